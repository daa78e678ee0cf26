/*
 * Checks the rules of the game without a window: loading a question file, drawing questions,
 * answers and countries, and turning clock readings into seconds left and a bonus. The tests pass
 * one GameState through free functions and then look at its fields. A bank has to be loaded before
 * a question is drawn.
 */
#include "game/Rules.h"
#include "Scratch.h"
#include "game/QuestionBank.h"
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <map>
#include <set>

namespace {

class Rules : public Scratch {
protected:
    void Load(const QByteArray& bytes)
    {
        WriteFile("quiz", bytes);
        state.QuizFile = "quiz";
        state.ReloadQuestions = 1;
        LoadQuestionBank(state);
        StartGame(state, 0);
    }

    // The refill follows each draw, or the pool would run dry after a round. It must leave a
    // partly used pool alone, since no question may come twice within a round.
    QString Draw()
    {
        EXPECT_TRUE(DrawQuestion(state, random));
        RefillQuestionPool(state);
        return state.CurrentQuestion;
    }

    GameState state;
    Random random{7};
};

TEST_F(Rules, RecordsAreCounted)
{
    // What follows the last whole record counts as one more, even a bare line end, but "x", with
    // no line end at all, gives -1. The count stops at 100.
    const std::pair<QByteArray, int> cases[] = {
        {Quiz(3), 3}, {Quiz(101), 100}, {Quiz(3) + "\r\n", 4}, {Quiz(3) + "End of quiz", 4}, {"\r\n", 1},
        {"x", -1},    {"", -1},
    };
    for (const auto& [bytes, count] : cases) {
        Load(bytes);
        EXPECT_EQ(state.QuestionCount, count);
        EXPECT_EQ(state.ReloadQuestions, 0);
    }
}

TEST_F(Rules, ARecordCutShortKeepsNoAnswerOfAnEarlierFile)
{
    Load(Quiz(1));
    Load("Is it so?\r\nYes\r\nNo");
    EXPECT_EQ(state.Answers[1], (AnswerList{"", "Yes", "No", "", ""}));
}

TEST_F(Rules, AFailedLoadKeepsTheBankAndThePendingReload)
{
    Load(Quiz(2));
    state.QuizFile = "missing";
    state.ReloadQuestions = 1;
    LoadQuestionBank(state);
    EXPECT_EQ(state.QuestionCount, 2);
    EXPECT_EQ(state.ReloadQuestions, 1);
}

TEST_F(Rules, EveryQuestionIsAskedOnceBeforeAnyComesAgain)
{
    // No record may stall the game whose question is too short or whose right answer is missing.
    for (const char* tail : {"", "\r\n", "Why?\r\na\r\nb\r\nc\r\nd\r\n", "🌺🌺🌺🌺\r\na", "End of quiz", "     ",
                             "Which?\r\n\r\nb\r\nc\r\nd\r\n", "Which?\r\n  \r\nb"}) {
        // Each flower takes two UTF-16 units, so four of them have a length of 8 there and must
        // still be too short, while the five characters of "Five?" are enough.
        Load(Quiz(2) + "Five?\r\na\r\nb\r\nc\r\nd\r\n" + tail);
        for (int round = 0; round < 4; ++round)
            EXPECT_EQ((std::set{Draw(), Draw(), Draw()}),
                      (std::set<QString>{"Question 1", "Question 2", "Five?"}));
    }
}

TEST_F(Rules, EmptyAnswersAtTheEndAreNotShuffledIn)
{
    // Element 0 holds no answer. The empty answer in the middle is shuffled like its neighbours
    // and just the last stays put, which leaves 3! = 6 orders.
    state.CurrentAnswers = {"", "a", "", "c", ""};
    std::set<AnswerList> orders;
    for (int i = 0; i < 200; ++i) {
        const AnswerList order = ShuffledAnswers(state, random);
        EXPECT_EQ(order[4], "");
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Rules, EveryButtonQuestionAndCountryIsEquallyLikely)
{
    // This divides evenly by 4, 10 and 33. A country is due 1000 times, give or take 4 *
    // sqrt(1000), about 126.
    constexpr int games = 33'000;
    Load(Quiz(10));
    std::map<QString, int> onFirstButton, questions, countries;
    for (int game = 0; game < games; ++game) {
        StartGame(state, 0);
        ++questions[Draw()];
        // Without their digits the right answers of the ten questions share one name, so four
        // names remain.
        ++onFirstButton[ShuffledAnswers(state, random)[1].remove(QRegularExpression("[0-9]"))];
        DrawSoldierCountry(state, random);
        ++countries[state.SoldierCountryName];
    }

    EXPECT_FALSE(countries.contains("United Kingdom"));
    for (const auto& [counts, choices] : {std::pair{onFirstButton, 4}, {questions, 10}, {countries, 33}}) {
        EXPECT_EQ(std::ssize(counts), choices);
        for (const auto& [name, count] : counts)
            EXPECT_NEAR(count, games / choices, 4 * std::sqrt(games / choices)) << name.toStdString();
    }
}

TEST_F(Rules, TheClockGivesSecondsLeftAndBonus)
{
    // A second left earns 250, 50, 15 or 5 points for limits of 60, 180, 300 and 600: 60 - 20 = 40
    // seconds give 10000.
    const struct {
        std::int16_t limit;
        double start, now;
        int secondsLeft, bonus;
    } cases[] = {
        {60, 0, 20, 40, 10000}, {180, 0, 140, 40, 2000},     {300, 0, 260, 40, 600},
        {600, 0, 0, 600, 3000}, {120, 0, 80, 40, 0}, // not one of the limits on offer
        {60, 0, 58.5, 2, 500},                       // halves go to the even number
        {60, 0, 59.5, 0, 0},    {60, 0.5, 10, 50, 12500},    {180, 86390, 86410, 160, 8000},
        {60, 0, 65, 0, 0}, // a late tick
        {60, 0, 40000, 0, 0},   {32767, 0.5, 0.5, 32767, 0},
    };
    for (const auto& c : cases) {
        state.TimeLimit = c.limit;
        StartGame(state, c.start);
        UpdateClock(state, c.now);
        EXPECT_EQ(state.SecondsLeft, c.secondsLeft) << c.limit << " at " << c.now;
        EXPECT_EQ(state.TimeBonus, c.bonus) << c.limit << " at " << c.now;
    }
}

TEST(TheRealClock, CountsSeconds)
{
    // Started before the clock is made, the stopwatch gives an upper bound for its reading.
    QElapsedTimer stopwatch;
    stopwatch.start();
    const SteadyClock clock;
    QThread::msleep(50);
    const double reading = clock.Reading();
    EXPECT_GE(reading, 0.05);
    EXPECT_LE(reading, stopwatch.nsecsElapsed() / 1e9);
}

} // namespace
