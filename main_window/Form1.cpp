#include "main_window/Form1.h"

#include "settings/SettingsFile.h"

#include <QDir>

Form1::Form1(GameState& gameState, const Clock& gameClock, Random& draws, ModalBoxes& modalBoxes)
    : state(gameState), clock(gameClock), random(draws), boxes(modalBoxes), Timer1(new QTimer(this)),
      client(new QWidget(this))
{
    setObjectName("Form1");
    setWindowIcon(BuiltIn(Picture::SoldierA));
    FixColours(*this);
    setCentralWidget(client);
    client->setFocusPolicy(Qt::ClickFocus); // a click on the map takes the keys away from the menu bar

    // From back to front.
    BuildMap();
    BuildTopBar();
    BuildQuizBox();
    BuildMenus();

    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    // Queued, so that the handler which opened the box finishes first.
    connect(&boxes, &ModalBoxes::Closed, this, &Form1::OfferScore, Qt::QueuedConnection);

    Form_Load();
}

void Form1::Form_Load()
{
    state.QuizFile = "Tavik.qtn";
    state.HomeDir = QDir::toNativeSeparators(QDir::currentPath());
    ApplyQuizSkin();

    state.ReloadQuestions = 0;
    state.ScoreFile = "Tavik.scr";
    state.CheckHighScore = 0;
    state.TimeLimit = 180;
    state.SoldiersToLocate = 10;
    state.Difficulty = Regular;

    ReadSettingsFile();
    LoadData();
    LoadHighScores();

    state.ProgramTitle = "Corvane by Ostrane";
    setWindowTitle(state.ProgramTitle);
    Timer1->start(1000);
    for (Image* crest : Crest)
        crest->hide();
}

void Form1::ReadSettingsFile()
{
    const WindowSettings settings = ReadSettings(SettingsFile, state);

    SetRestoredSize({settings.width.value_or(DesignWidth), settings.height.value_or(DesignHeight)});
    Frame2->MoveTo(settings.quizLeft.value_or(Frame2->Place().left),
                   settings.quizTop.value_or(Frame2->Place().top));
    if (!settings.quizPicture.isNull()) {
        imgQuiz->SetPicture(settings.quizPicture);
        ApplyQuizSkin();
    }
}

void Form1::ExitProgram()
{
    optionsDialog.Unload();
    chooser.Unload();
    scoresWindow.Unload();
    aboutBox.Unload();
    MinimizeForm(*this);

    // The program ends with its last window.
    defaultsEditor.Unload();
    CommonDialog1.Unload();
    close();
}

void Form1::closeEvent(QCloseEvent*)
{
    // Other windows may stay open, but a game that nobody can see must not go on to ask for a name.
    closed = true;
    Timer1->stop();
}
