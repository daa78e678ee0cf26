#include "game/QuestionBank.h"

#include "platform/TextFile.h"

#include <utility>

namespace {

constexpr int MostQuestions = 100;
constexpr int ShortestQuestion = 5;

bool IsAskable(const GameState& state, int slot)
{
    // Characters are counted, and one may take two UTF-16 units.
    const bool longEnough =
        state.Questions[slot].left(2 * ShortestQuestion).toUcs4().size() >= ShortestQuestion;
    // Without a right answer to click, the game could not go on.
    return longEnough && !state.Answers[slot][1].trimmed().isEmpty();
}

bool AnyAskable(const GameState& state, int lastSlot)
{
    for (int slot = 1; slot <= lastSlot; ++slot) {
        if (IsAskable(state, slot))
            return true;
    }
    return false;
}

} // namespace

void LoadQuestionBank(GameState& state)
{
    std::optional<TextFile> file = TextFile::Open(state.QuizFile);
    if (!file)
        return;

    state.ReloadQuestions = 0;
    if (file->SizeInBytes() < 2) {
        state.QuestionCount = -1;
        return;
    }

    state.QuestionCount = 0;
    while (state.QuestionCount < MostQuestions && !file->AtEnd()) {
        const int slot = ++state.QuestionCount;
        state.Questions[slot] = file->ReadLine();
        for (int answer = 1; answer <= AnswersPerQuestion; ++answer)
            state.Answers[slot][answer] = file->ReadLine();
    }
}

bool DrawQuestion(GameState& state, Random& random)
{
    if (!AnyAskable(state, state.QuestionCount))
        return false;
    // Records that cannot be asked never leave the pool, so it can be used up without being empty.
    if (!AnyAskable(state, state.QuestionsLeft))
        state.QuestionsLeft = state.QuestionCount;

    const int last = state.QuestionsLeft;
    do {
        state.DrawnQuestion = static_cast<std::int16_t>(random.Draw(last));
        std::swap(state.Questions[last], state.Questions[state.DrawnQuestion]);
        std::swap(state.Answers[last], state.Answers[state.DrawnQuestion]);
    } while (!IsAskable(state, last));

    state.CurrentQuestion = state.Questions[last];
    state.CurrentAnswers = state.Answers[last];
    --state.QuestionsLeft;
    state.FreshQuestion = 1;
    return true;
}

void RefillQuestionPool(GameState& state)
{
    if (state.QuestionsLeft < 1 || state.QuestionsLeft > state.QuestionCount)
        state.QuestionsLeft = state.QuestionCount;
}

AnswerList ShuffledAnswers(const GameState& state, Random& random)
{
    AnswerList answers = state.CurrentAnswers;

    // Empty places at the end stay there, so that two answers go to the top two buttons.
    int filled = AnswersPerQuestion;
    while (filled > 0 && answers[filled].isEmpty())
        --filled;

    for (int place = filled; place >= 1; --place)
        std::swap(answers[place], answers[random.Draw(place)]);
    return answers;
}
