/*
 * Handles the main window's menu commands, each of which opens a window or box. The windows come
 * from Load calls that pass in the shared state and the place or picture to use. Choosing
 * questions or setting options also ends the game in progress, and CheckHighScore is cleared first
 * so that EndGame makes no offer to record the score.
 */
#include "main_window/Form1.h"

#include "platform/TextFile.h"

#include <QScreen>

void Form1::mnuQuiz_Click()
{
    state.ChooserMode = 1;
    Frame2->hide();

    Form5& window = chooser.Load(state, imgQuiz->Picture(), frameGeometry());
    // Should Load return the same window as before, the unique connection keeps one pick from
    // refreshing the scores twice.
    connect(&window, &Form5::QuizPicked, this, &Form1::RefreshScoresWindow, Qt::UniqueConnection);
    window.SetCaption(state.ProgramTitle + "--Load New Questions");
    window.ListFiles();
    window.Show();

    state.CheckHighScore = 0;
    EndGame();
    // Loads whatever QuizFile names at this point. A later pick sets ReloadQuestions, and
    // BeginNewGame then loads again.
    LoadData();
}

void Form1::mnuSetOptions_Click()
{
    ClearMessages();
    SetOptionButtons();
    OptionsDialog().Show();
    state.CheckHighScore = 0;
    EndGame();
}

void Form1::mnuSaveOptions_Click()
{
    ClearMessages();
    SetOptionButtons();
    defaultsEditor.Load(state, boxes, imgQuiz->Picture(), OuterSize(*this), Frame2->Place()).Show();
    state.CheckHighScore = 0;
    EndGame();
}

void Form1::mnuScores_Click()
{
    ScoresWindow().ShowTable();
}

void Form1::mnuTavikHelp_Click()
{
    const QString helpFile = "Tavik.hlp";
    if (const std::optional<TextFile> help = TextFile::Open(helpFile))
        CommonDialog1.Load().ShowContents(help->WholeText());
    else
        boxes.Tell(this, "The help file " + helpFile + " is missing or cannot be read.", "Help");
}

void Form1::mnuAbout_Click()
{
    aboutBox.Load(state, imgQuiz->Picture(), screen()->geometry()).Show();
}

void Form1::ClearMessages()
{
    Label6->hide();
    Label8->hide();
    HideFinale();
}

void Form1::SetOptionButtons()
{
    OptionsDialog().SelectSettingsInForce();
}

Form4& Form1::OptionsDialog()
{
    return optionsDialog.Load(state, imgQuiz->Picture(), *Frame2, frameGeometry());
}

Form6& Form1::ScoresWindow()
{
    return scoresWindow.Load(state, imgQuiz->Picture(), frameGeometry());
}

void Form1::RefreshScoresWindow()
{
    // ScoresWindow calls Load, so the check comes first to leave an unopened window alone.
    if (scoresWindow.IsLoaded())
        ScoresWindow().Refresh();
}
