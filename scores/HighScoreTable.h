#pragma once

#include "game/modTavik.h"
#include "platform/TextFile.h"

// The score file holds the 15 entries in the table's order, each as a name line and a score line.

struct HighScoreTable {
    decltype(GameState::HighScoreNames) names;
    decltype(GameState::HighScoreValues) values{};
    ScoreFileSeen source; // empty when the file could not be read
};

/// Fills the table from ScoreFile, in the file's order and up to the first line that makes no sense.
/// The entries that the file lacks are blank. A missing file is created empty.
void ReadHighScores(GameState& state);

/// The table that the next record would enter. Every quiz has a score file of its own, and other copies of
/// the game may write to it, so that is ScoreFile's table if it has entries and is not the one last seen.
/// Otherwise the table in use carries over: from its own file if that has changed, or else from memory, with
/// any record that could not be saved.
HighScoreTable TableInForce(const GameState& state);

/// Takes TableInForce into memory.
void FollowScoreFile(GameState& state);

/// The game's Score, as far as the table has room for it.
std::int16_t ScoreToEnter(const GameState& state);

/// Whether the game just played has earned a place.
bool IsHighScore(const GameState& state);

/// Enters a record in the table as ScoreFile holds it now, and writes that back. A file that cannot be read
/// to the table's end is first kept under another name. After a failure the record is still in memory.
WriteResult WriteRecord(GameState& state, const QString& name, std::int16_t score);

/// The bare name of the score file that belongs to a question file of this bare name.
QString ScoreFileFor(const QString& quizName);
