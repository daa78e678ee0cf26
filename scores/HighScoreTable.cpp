/*
 * Keeps the high-score table in the game state in step with score files that other copies may
 * change. ReadTable returns a table together with its source, the path and lines it stands for,
 * and TableInForce compares that with the state's HighScoreSource to notice a change. A save runs
 * through WriteRecord: wait for a turn, follow the file, insert, write back. IsHighScore looks
 * only at the table in memory, so that must be brought up to date first.
 */
#include "scores/HighScoreTable.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int LeastCorrectAnswers = 5;

struct Reading {
    HighScoreTable table;
    int entries = 0;
    bool cutShort = false; // the file may hold entries that were not read
};

QStringList Lines(const HighScoreTable& table)
{
    QStringList lines;
    for (int slot = 0; slot < HighScoreEntries; ++slot)
        lines << table.names[slot] << QString::number(table.values[slot]);
    return lines;
}

Reading ReadTable(const QString& path)
{
    Reading read;
    std::fill_n(read.table.names.begin(), HighScoreEntries, QString(20, u' '));

    std::optional<TextFile> file = TextFile::Open(path);
    if (!file) {
        // A file that exists but cannot be opened counts as cut short, so that it is backed up
        // before a write. A missing one does not.
        read.cutShort = QFileInfo(path).isFile();
        return read;
    }

    while (read.entries < HighScoreEntries && !file->AtEnd()) {
        read.table.names[read.entries] = file->ReadLine();
        bool isNumber = false;
        // A score such as 40000 does not fit 16 bits and ends the reading, as does a name with no
        // score line after it. That name stays in its slot with the value 0 but is not counted in
        // entries.
        const std::int16_t value = file->ReadLine().toShort(&isNumber);
        if (!isNumber) {
            read.cutShort = true;
            break;
        }
        read.table.values[read.entries++] = value;
    }
    read.table.source = {path, Lines(read.table)};
    return read;
}

HighScoreTable InMemory(const GameState& state)
{
    return {state.HighScoreNames, state.HighScoreValues, state.HighScoreSource};
}

void Adopt(GameState& state, const HighScoreTable& table)
{
    state.HighScoreNames = table.names;
    state.HighScoreValues = table.values;
    state.HighScoreSource = table.source;
}

void InsertHighScore(GameState& state, QString carriedName, std::int16_t carriedValue)
{
    // Each entry that is beaten is carried down to the next one that it beats itself.
    for (int slot = 0; slot < HighScoreEntries; ++slot) {
        // With 50, 40, 30 in the table, a 45 takes the place of the 40, the 40 that of the 30, and
        // what is still carried after the last slot drops out. An equal score is not beaten, so
        // the older entry stays above.
        if (carriedValue > state.HighScoreValues[slot]) {
            std::swap(carriedName, state.HighScoreNames[slot]);
            std::swap(carriedValue, state.HighScoreValues[slot]);
        }
    }
}

WriteResult WriteHighScores(GameState& state)
{
    // The write would lose whatever was not read, so without a backup the file is left alone.
    if (ReadTable(state.ScoreFile).cutShort) {
        if (const WriteResult kept = KeepBackup(state.ScoreFile); !kept.written)
            return kept;
    }
    const WriteResult result = WriteLines(state.ScoreFile, Lines(InMemory(state)));

    // Even a write that failed may have changed the file, and that must not pass for another copy's work.
    if (const ScoreFileSeen seen = ReadTable(state.ScoreFile).table.source; !seen.name.isEmpty())
        state.HighScoreSource = seen;
    return result;
}

} // namespace

void ReadHighScores(GameState& state)
{
    CreateIfMissing(state.ScoreFile);
    // Unlike FollowScoreFile, this takes the file's table even when it has no entries.
    Adopt(state, ReadTable(state.ScoreFile).table);
}

HighScoreTable TableInForce(const GameState& state)
{
    for (const QString& path : {state.ScoreFile, state.HighScoreSource.name}) {
        const Reading read = ReadTable(path);
        // A file without entries, such as one just created, must not blank the table in use.
        if (read.entries > 0 && read.table.source != state.HighScoreSource)
            return read.table;
    }
    return InMemory(state);
}

void FollowScoreFile(GameState& state)
{
    Adopt(state, TableInForce(state));
}

std::int16_t ScoreToEnter(const GameState& state)
{
    // A Score of 40000 is entered as 32767.
    return static_cast<std::int16_t>(
        std::min<std::int32_t>(state.Score, std::numeric_limits<std::int16_t>::max()));
}

bool IsHighScore(const GameState& state)
{
    return ScoreToEnter(state) > state.HighScoreValues[HighScoreEntries - 1] &&
           state.CorrectAnswers >= LeastCorrectAnswers;
}

WriteResult WriteRecord(GameState& state, const QString& name, std::int16_t score)
{
    // Copies that save at the same moment take turns. Without a turn, as in a read-only folder, saving is
    // still better than not.
    QLockFile turn(state.ScoreFile + ".lock");
    turn.tryLock(std::chrono::seconds(5));

    // This belongs inside the turn: a record that another copy has just saved is then read and
    // kept, not overwritten. The lock is released when the function returns, after the write.
    FollowScoreFile(state);
    InsertHighScore(state, name, score);
    return WriteHighScores(state);
}

QString ScoreFileFor(const QString& quizName)
{
    // The first dot counts: "Vimy.1917.QTN" gives "Vimy.scr". A name that begins with a dot is
    // kept whole.
    const qsizetype dot = quizName.indexOf(u'.');
    return (dot > 0 ? quizName.left(dot) : quizName) + ".scr";
}
