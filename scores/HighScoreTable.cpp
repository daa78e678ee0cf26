#include "scores/HighScoreTable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int LeastCorrectAnswers = 5;

struct Table {
    decltype(GameState::HighScoreNames) names;
    decltype(GameState::HighScoreValues) values{};
    QString source; // empty when the file could not be read
    int entriesRead = 0;
};

Table ReadTable(const QString& path)
{
    Table table;
    std::fill_n(table.names.begin(), HighScoreEntries, QString(20, u' '));

    std::optional<TextFile> file = TextFile::Open(path);
    if (!file)
        return table;

    table.source = path;
    while (table.entriesRead < HighScoreEntries && !file->AtEnd()) {
        table.names[table.entriesRead] = file->ReadLine();
        bool isNumber = false;
        const std::int16_t value = file->ReadLine().toShort(&isNumber);
        if (!isNumber)
            break;
        table.values[table.entriesRead++] = value;
    }
    return table;
}

void Adopt(GameState& state, const Table& table)
{
    state.HighScoreNames = table.names;
    state.HighScoreValues = table.values;
    state.HighScoreSource = table.source;
}

std::int16_t ScoreToEnter(const GameState& state)
{
    return static_cast<std::int16_t>(
        std::min<std::int32_t>(state.Score, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

void ReadHighScores(GameState& state)
{
    CreateIfMissing(state.ScoreFile);
    Adopt(state, ReadTable(state.ScoreFile));
}

void FollowScoreFile(GameState& state)
{
    if (state.ScoreFile == state.HighScoreSource)
        return;
    if (const Table table = ReadTable(state.ScoreFile); table.entriesRead > 0)
        Adopt(state, table);
}

bool IsHighScore(const GameState& state)
{
    return ScoreToEnter(state) > state.HighScoreValues[HighScoreEntries - 1] &&
           state.CorrectAnswers >= LeastCorrectAnswers;
}

int InsertHighScore(GameState& state)
{
    // Each entry that is beaten is carried down to the next one that it beats itself.
    QString carriedName = "***";
    std::int16_t carriedValue = ScoreToEnter(state);
    int newSlot = HighScoreEntries - 1;
    for (int slot = 0; slot < HighScoreEntries; ++slot) {
        if (carriedValue > state.HighScoreValues[slot]) {
            std::swap(carriedName, state.HighScoreNames[slot]);
            std::swap(carriedValue, state.HighScoreValues[slot]);
            newSlot = std::min(newSlot, slot);
        }
    }
    return newSlot;
}

WriteResult WriteHighScores(GameState& state)
{
    QStringList lines;
    for (int slot = 0; slot < HighScoreEntries; ++slot)
        lines << state.HighScoreNames[slot] << QString::number(state.HighScoreValues[slot]);

    const WriteResult result = WriteLines(state.ScoreFile, lines);
    if (result.written)
        state.HighScoreSource = state.ScoreFile;
    return result;
}

QString ScoreFileFor(const QString& quizName)
{
    const qsizetype dot = quizName.indexOf(u'.');
    return (dot > 0 ? quizName.left(dot) : quizName) + ".scr";
}
