#include "game/Rules.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The answers of a perfect game add up to this, however many soldiers it has.
constexpr int PointsPerGame = 1500;

struct BonusRate {
    int timeLimit;
    int perSecondLeft;
};

// Other limits can only come from the settings file, and earn no bonus.
constexpr BonusRate BonusRates[] = {{60, 250}, {180, 50}, {300, 15}, {600, 5}};

} // namespace

void StartGame(GameState& state, double clockReading)
{
    state.CorrectAnswers = 0;
    state.ChooserMode = 0;
    state.SoldiersHome = 0;
    state.QuestionsLeft = state.QuestionCount;
    state.Score = 0;
    state.TimeBonus = 0;
    // Slot 0 is the United Kingdom, whose soldier is never drawn.
    state.CountriesLeft = CountryCount - 1;
    std::iota(state.CountryOrder.begin(), state.CountryOrder.end(), std::int16_t{0});
    state.TurnsTaken = 0;
    state.AwaitingMapClick = 0;
    state.EndTime = static_cast<std::int32_t>(Nearest(clockReading + state.TimeLimit));
    state.GameRunning = 1;
}

void UpdateClock(GameState& state, double clockReading)
{
    // Never below 0: a tick that comes late must not take away points already earned.
    constexpr double most = std::numeric_limits<std::int16_t>::max();
    state.SecondsLeft =
        static_cast<std::int16_t>(std::clamp(Nearest(state.EndTime - clockReading), 0.0, most));

    for (const BonusRate& rate : BonusRates) {
        if (rate.timeLimit == state.TimeLimit)
            state.TimeBonus = state.SecondsLeft * rate.perSecondLeft;
    }
}

void DrawSoldierCountry(GameState& state, Random& random)
{
    const int last = state.CountriesLeft;
    std::swap(state.CountryOrder[random.Draw(last)], state.CountryOrder[last]);
    state.SoldierCountry = state.CountryOrder[last];
    state.SoldierCountryName = CountryNames[state.SoldierCountry];
    --state.CountriesLeft;
}

void ScoreRightAnswer(GameState& state)
{
    ++state.CorrectAnswers;
    state.Score += PointsPerGame / state.SoldiersToLocate;
}

void StopGame(GameState& state)
{
    if (state.GameRunning)
        state.Score += state.TimeBonus;
    state.GameRunning = 0;
    state.FreshQuestion = 0;
    state.AwaitingMapClick = 0;
}
