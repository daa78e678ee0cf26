#include "main_window/Form1.h"

#include "game/Rules.h"
#include "scores/HighScoreTable.h"

#include <QCoreApplication>

void Form1::btnBegin_Click()
{
    btnBegin->hide();
    BeginNewGame();
}

void Form1::mnuEndGame_Click()
{
    state.CheckHighScore = 0;
    EndGame();
}

void Form1::BeginNewGame()
{
    CoverMap();
    for (Image* crest : Crest)
        crest->hide();
    for (Figure* country : Europe) {
        country->SetPicture(imgSoldier->Picture());
        country->show();
    }
    HideFinale();
    // The question file may have turned up since.
    if (nothingToAsk)
        Label6->hide();

    if (state.ReloadQuestions)
        LoadData();
    StartGame(state, clock.Reading());
    NextQuestion();
    UncoverMap();
}

void Form1::Timer1_Timer()
{
    if (!state.GameRunning)
        return;
    UpdateClock(state, clock.Reading());
    ShowStatus();
    if (state.SecondsLeft < 1) {
        state.CheckHighScore = 1;
        EndGame();
    }
}

void Form1::ShowStatus()
{
    lblmin->setNum(state.SecondsLeft / 60);
    lblsec->setNum(state.SecondsLeft % 60);
    lblScore->setNum(state.Score);
    lblTurnsLeft->setNum(state.SoldiersToLocate - state.TurnsTaken);
    lblBonus->setNum(state.TimeBonus);
}

void Form1::EndGame()
{
    // Anything can happen in here, another EndGame included, so every step below is safe to take twice.
    QCoreApplication::processEvents();

    StopGame(state);
    Label6->hide();
    if (state.CorrectAnswers > 0)
        ShowFinale();
    lblScore->setNum(state.Score);
    Frame2->hide();
    btnBegin->show();
    cmdExit->setEnabled(true);
    for (Label* label : {lblBonus, lblmin, lblsec, lblTurnsLeft, lblMessage})
        label->clear();

    OfferScore();
}

void Form1::ShowFinale()
{
    for (int i = 0; i < state.SoldiersToLocate; ++i) {
        imgFinale[i]->SetPicture((i < state.SoldiersHome ? imgVCross : imgPoppy)->Picture());
        imgFinale[i]->show();
    }
}

void Form1::HideFinale()
{
    for (Image* place : imgFinale)
        place->hide();
}

// Runs at the end of a game and after every modal box: when time runs out under a box, the offer waits
// until the player has closed it.
void Form1::OfferScore()
{
    if (!state.CheckHighScore || state.GameRunning || boxes.AnyOpen() || closed)
        return;
    RecordHighScore();
    state.CheckHighScore = 0;
}

void Form1::LoadHighScores()
{
    ReadHighScores(state);
}

void Form1::RecordHighScore()
{
    FollowScoreFile(state);
    RefreshScoresWindow();
    if (!IsHighScore(state))
        return;

    const std::int16_t score = ScoreToEnter(state);
    state.Score = 0;
    state.TimeBonus = 0;

    // The second blank before the number is the place of its sign.
    const QString prompt =
        QString::asprintf("Your score of % d adds your name to the high score list\rEnter your name:", score);
    const QString name = boxes.Ask(this, prompt, "High Score");
    state.CheckHighScore = 0;

    // The record enters the table only now: another copy of the game may have saved under the prompt.
    SaveHighScores(name, score);
    ScoresWindow().ShowNewRecord();
}

void Form1::SaveHighScores(const QString& name, std::int16_t score)
{
    const WriteResult result = WriteRecord(state, name, score);
    if (!result.written) {
        const QString prompt =
            "The high scores could not be saved in " + state.ScoreFile + ":\r" + result.reason;
        boxes.Tell(this, prompt, "High Score");
    }
}
