/*
 * Runs the turns of a game. NextQuestion draws a question, DisplayQuestion shows it or ends the
 * game when the turns are used up, and btnAnswer_Click judges the answer. At Regular a right first
 * answer brings the soldier home at once, while at Expert the game waits for Europe_Click to take
 * a click on the map. FreshQuestion tells a first try from a repeat, and AwaitingMapClick holds
 * back the next question until the map has been clicked.
 */
#include "main_window/Form1.h"

#include "game/QuestionBank.h"
#include "game/Rules.h"

namespace {

void ShowMessage(Label* label, const QString& message)
{
    label->setText(message);
    label->show();
}

} // namespace

void Form1::LoadData()
{
    LoadQuestionBank(state);
}

void Form1::NextQuestion()
{
    // Kept for BeginNewGame, which hides the message in Label6 before it tries again.
    nothingToAsk = !DrawQuestion(state, random);
    if (nothingToAsk) {
        Frame2->hide();
        lblMessage->setText("No questions to ask.");
        ShowMessage(Label6, "No questions could be read from \"" + state.QuizFile +
                                "\". Choose New Questions in the Files menu to pick another file.");
        cmdExit->setEnabled(true);
        return;
    }
    DisplayQuestion();
    RefillQuestionPool(state);
}

void Form1::DisplayQuestion()
{
    setFocus(); // Exit may have it, and would leave it to nobody
    cmdExit->setEnabled(false);
    if (state.Difficulty == Expert) {
        Label6->hide();
        Label8->hide();
    }
    // A turn is counted at the first answer, so with 10 soldiers the tenth answer makes TurnsTaken
    // 10 and the next call ends the game here. That includes the call after a wrong tenth answer,
    // which therefore gets no second try.
    if (state.TurnsTaken >= state.SoldiersToLocate) {
        state.CheckHighScore = 1;
        EndGame();
        return;
    }

    shownAnswers = ShuffledAnswers(state, random);
    ShowMessage(lblQuestion, u'\r' + state.CurrentQuestion);
    KeepQuizBoxInReach();
    Frame2->show();
    // Answers count from 1. An empty one leaves its button hidden, so a question may offer fewer
    // than AnswersPerQuestion.
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        const bool offered = !shownAnswers[i].isEmpty();
        if (offered)
            btnAnswer[i]->SetLiteralCaption(shownAnswers[i]);
        btnAnswer[i]->setVisible(offered);
    }
    // Entry 1 of the unshuffled answers is the right one. It is kept as text because shuffling can
    // put it on another button.
    state.CorrectAnswerText = state.CurrentAnswers[1];
    lblMessage->setText("Select the best answer.");
}

void Form1::btnAnswer_Click(int Index)
{
    // A button that was held down while its question went away can still be let go.
    if (Frame2->isHidden())
        return;

    // Only the first try uses up a turn and draws a country. A repeat keeps the same soldier.
    if (state.FreshQuestion) {
        ++state.TurnsTaken;
        PickSoldierCountry();
    }

    state.AwaitingMapClick = 0;
    if (shownAnswers[Index] != state.CorrectAnswerText) {
        boxes.Tell(this, state.CorrectAnswerText, "WRONG!  The correct answer is:");
        state.FreshQuestion = 0;
        Europe[state.SoldierCountry]->SetPicture(imgCross->Picture());
    } else if (!state.FreshQuestion) {
        // Right at the second try: the game goes on, but the soldier stays lost.
        state.FreshQuestion = 1;
    } else {
        ScoreRightAnswer(state);
        lblScore->setNum(state.Score);
        if (state.Difficulty == Regular) {
            BringSoldierHome();
            ShowMessage(Label6, "You brought home the soldier stationed in " + state.SoldierCountryName);
        } else {
            state.AwaitingMapClick = 1;
            for (Label* label : {Label6, Label8})
                ShowMessage(label, "Locate the soldier stationed in " + state.SoldierCountryName);
            lblMessage->setText("Go to " + state.SoldierCountryName);
        }
    }

    Frame2->hide();
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        btnAnswer[i]->hide();
    lblQuestion->hide();
    cmdExit->setEnabled(true);

    // Time may have run out under the message box.
    if (!state.GameRunning)
        return;
    // After a wrong answer the same question returns, newly shuffled. After a right one a new
    // question is drawn, here or, when a map click is awaited, in Europe_Click.
    if (!state.FreshQuestion)
        DisplayQuestion();
    else if (!state.AwaitingMapClick)
        NextQuestion();
}

void Form1::Europe_Click(int Index)
{
    const QString country = CountryNames[Index];
    // Countries are named only between games, since during play the name would help to find the
    // soldier.
    if (!state.GameRunning)
        ShowMessage(Label8, country);
    if (state.Difficulty != Expert || !state.AwaitingMapClick)
        return;

    if (Index == state.SoldierCountry) {
        // Must come before BringSoldierHome, which raises SoldiersHome: with 3 home, the picture
        // goes to Crest[3], the very one shown next.
        Crest[state.SoldiersHome]->SetPicture(imgSoldier->Picture());
        BringSoldierHome();
        state.Score += MapClickPoints;
    } else {
        Europe[state.SoldierCountry]->SetPicture(imgCross->Picture());
        boxes.Tell(this, "You went to " + country + " instead of " + state.SoldierCountryName + ".", "");
    }
    state.AwaitingMapClick = 0;

    // Time may have run out under the message box.
    if (state.GameRunning)
        NextQuestion();
}

void Form1::PickSoldierCountry()
{
    DrawSoldierCountry(state, random);
}

void Form1::BringSoldierHome()
{
    // SoldiersHome is both the count and the index of the next free crest, so it rises last.
    Europe[state.SoldierCountry]->hide();
    Crest[state.SoldiersHome]->show();
    ++state.SoldiersHome;
}
