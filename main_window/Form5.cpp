/*
 * Lets the player browse drives and folders for a question file. The lists follow each other: a
 * new drive sets the folder, and a new folder sets the drive shown and refills the file list. A
 * pick goes into the shared GameState as a quiz file and its score file, and QuizPicked tells the
 * main window.
 */
#include "main_window/Form5.h"

#include "controls/Button.h"
#include "scores/HighScoreTable.h"

#include <QDir>

Form5::Form5(GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow)
    : Form({"Form5", {5175, 3540}, QColor(128, 255, 128), Picture::SoldierB}), state(gameState),
      File1(new FileList(this, {"File1", "Question files", {240, 120, 2295, 2430}})),
      Drive1(new DriveList(this, {"Drive1", "Drive", {2760, 120, 2295, 315}})),
      Dir1(new FolderList(this, {"Dir1", "Folders", {2760, 480, 2295, 2340}})),
      Label1(new Label(this, {"Label1", " filename", {240, 2880, 3135, 375}}))
{
    AddBackground("imgBackGround");
    auto* Command1 = new Button(this, {"Command1", "OK", {3720, 3000, 1095, 375}});
    SetColour(*Command1, QPalette::Button, QColor(0, 255, 0));

    connect(Drive1, &DriveList::currentIndexChanged, this, &Form5::Drive1_Change);
    connect(Dir1, &FolderList::Changed, this, &Form5::Dir1_Change);
    connect(File1, &FileList::Picked, this, &Form5::File1_Click);
    connect(File1, &FileList::itemActivated, this, &Form5::File1_DblClick);
    connect(Command1, &Button::clicked, this, &Form5::Command1_Click);

    CentreOver(mainWindow);
    // Comes after the connections, so that a change signalled while the starting folder is set can
    // reach its handler.
    Form_Load(quizPicture);
}

void Form5::ListFiles()
{
    File1->SetPath(Dir1->Path());
}

void Form5::Form_Load(const QPixmap& quizPicture)
{
    ApplySkin(quizPicture);
    File1->SetPattern("*.qtn;*.dat");
    Dir1->SetPath(QDir::currentPath());
}

void Form5::Drive1_Change()
{
    Dir1->SetPath(Drive1->Drive());
}

void Form5::Dir1_Change()
{
    // Drives are mounted within each other, so opening a folder can lead to another one.
    Drive1->ShowDriveOf(Dir1->Path());
    ListFiles();
}

void Form5::File1_Click()
{
    // A chooser left open into a new game must not move that game's score to another quiz's file.
    if (state.ChooserMode) {
        state.QuizFile = JoinPath(File1->Path(), File1->FileName());
        Label1->setText("quiz: " + state.QuizFile);
        // Only the bare file name is passed on, without its folder. Both names are in the state
        // before QuizPicked is emitted, because its receiver refreshes the scores from that state.
        state.ScoreFile = ScoreFileFor(File1->FileName());
        emit QuizPicked();
    }
    // Set even when ChooserMode is off: the next game then reloads the file that QuizFile already
    // names.
    state.ReloadQuestions = 1;
}

void Form5::File1_DblClick()
{
    // Notes the pick before closing, whether or not a Picked signal came first.
    File1_Click();
    Command1_Click();
}

void Form5::Command1_Click()
{
    close();
}
