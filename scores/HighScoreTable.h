#pragma once

#include "game/modTavik.h"
#include "platform/TextFile.h"

// The score file holds the 15 entries in the table's order, each as a name line and a score line.

/// Fills the table from ScoreFile, in the file's order and up to the first line that makes no sense.
/// The entries that the file lacks are blank. A missing file is created empty.
void ReadHighScores(GameState& state);

/// Every quiz has a score file of its own. When ScoreFile has changed to one that holds entries, the table
/// is read from it, so that the next record does not overwrite them. Otherwise the table carries over.
void FollowScoreFile(GameState& state);

/// Whether the game just played has earned a place.
bool IsHighScore(const GameState& state);

/// Enters a Score that has earned a place, as yet without a name, and returns its slot.
int InsertHighScore(GameState& state);

WriteResult WriteHighScores(GameState& state);

/// The bare name of the score file that belongs to a question file of this bare name.
QString ScoreFileFor(const QString& quizName);
