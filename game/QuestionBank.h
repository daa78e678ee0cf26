#pragma once

#include "game/modTavik.h"
#include "platform/Random.h"

/// Reads QuizFile: up to 100 records of five lines, a question, its correct answer and three others.
/// A file that cannot be read changes nothing, so a pending reload is tried again at the next game.
void LoadQuestionBank(GameState& state);

/// Takes a question out of the pool and makes it the current one. False when the bank has none to ask.
[[nodiscard]] bool DrawQuestion(GameState& state, Random& random);

/// Once every question has been asked, all of them can be drawn again.
void RefillQuestionPool(GameState& state);

/// The current answers in the order of the buttons.
AnswerList ShuffledAnswers(const GameState& state, Random& random);
