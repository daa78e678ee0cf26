#pragma once

#include "game/Countries.h"

#include <QStringList>

#include <array>
#include <cstdint>

/// The map has this many places for soldiers brought home, so no game has more turns.
constexpr int MostSoldiers = 15;
constexpr int AnswersPerQuestion = 4;
constexpr int HighScoreEntries = 15;

/// The values of GameState::Difficulty.
enum Level : std::int16_t {
    Regular = 0,
    Expert = 1, // a right answer must be followed by a click on the soldier's country
};

/// The answers to one question, in slots 1 to 4. An empty text leaves its button out.
using AnswerList = std::array<QString, AnswersPerQuestion + 1>;

/// A score file and the table that it held at some moment.
struct ScoreFileSeen {
    QString name;
    QStringList lines;

    bool operator==(const ScoreFileSeen&) const = default;
};

/// Everything that the program knows. There is one, and the windows share it by reference.
/// A field whose comment begins with "1" is a flag and holds 0 or 1.
struct GameState {
    QString ProgramTitle;

    // Files. A bare name refers to the current directory.
    QString QuizFile;
    QString ScoreFile;
    QString HomeDir;     // receives a saved settings file
    QString QuizPicture; // empty for the built-in stone

    // The settings in force. An open Options dialog can change them in the middle of a game.
    std::int16_t TimeLimit = 0;        // seconds
    std::int16_t SoldiersToLocate = 0; // the turns in a game, 1 to MostSoldiers
    std::int16_t Difficulty = Regular;

    // The defaults editor's boxes as last saved. They reach the settings file and nothing else.
    QString DefaultTimeText;
    QString DefaultSoldiersText;
    QString DefaultWidthText;
    QString DefaultHeightText;
    QString DefaultQuizTopText;
    QString DefaultQuizLeftText;

    // The question bank is slots 1 to QuestionCount; slots 1 to QuestionsLeft are the pool not yet asked.
    std::array<QString, 201> Questions;
    std::array<AnswerList, 201> Answers; // answer 1 is the correct one
    std::int16_t QuestionCount = 0;      // -1 after a file of fewer than 2 bytes
    std::int16_t QuestionsLeft = 0;
    std::int16_t ReloadQuestions = 0; // 1: the next game loads QuizFile first
    std::int16_t ChooserMode = 0;     // 1: a pick in the chooser counts; a new game ends that

    // The question drawn last.
    std::int16_t DrawnQuestion = 0;
    QString CurrentQuestion;
    AnswerList CurrentAnswers; // in the order of the file
    QString CorrectAnswerText;
    std::int16_t FreshQuestion = 0; // 1: it has not been answered wrongly

    // The turn. Slots 1 to CountriesLeft of CountryOrder are the countries not yet drawn.
    std::int16_t TurnsTaken = 0;
    std::int16_t CountriesLeft = 0;
    std::array<std::int16_t, CountryCount> CountryOrder{};
    std::int16_t SoldierCountry = 0;
    QString SoldierCountryName;
    std::int16_t AwaitingMapClick = 0; // 1: the Expert level waits for a click on SoldierCountry

    // The game.
    std::int16_t GameRunning = 0; // 1: from the start of a game to its end
    std::int16_t SoldiersHome = 0;
    std::int16_t CorrectAnswers = 0; // right at the first try
    std::int32_t Score = 0;
    std::int32_t TimeBonus = 0;
    std::int32_t EndTime = 0; // the clock reading at which time runs out
    std::int16_t SecondsLeft = 0;
    std::int16_t CheckHighScore = 0; // 1: the score is to be offered to the high-score table

    // The high-score table is slots 0 to 14, best first.
    std::array<QString, HighScoreEntries + 1> HighScoreNames;
    std::array<std::int16_t, HighScoreEntries + 1> HighScoreValues{};
    ScoreFileSeen HighScoreSource; // the file that the table was last read from or written to
};
