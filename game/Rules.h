#pragma once

#include "game/modTavik.h"
#include "platform/Random.h"

/// What finding the soldier's country earns on the Expert level.
constexpr int MapClickPoints = 100;

/// Fills the pools, zeroes every count and starts the clock at this reading.
void StartGame(GameState& state, double clockReading);

/// Works out SecondsLeft and TimeBonus afresh, so a late or missed tick never moves the end of a game.
void UpdateClock(GameState& state, double clockReading);

/// Draws the country of this turn's soldier from those not yet drawn in this game.
void DrawSoldierCountry(GameState& state, Random& random);

/// Counts and scores a question answered right at the first try.
void ScoreRightAnswer(GameState& state);

/// Adds the time bonus and stops the game. With no game running the score stays as it is.
void StopGame(GameState& state);
