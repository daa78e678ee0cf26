#pragma once

#include "controls/FileLists.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "game/modTavik.h"

/// The question-file chooser. It only notes a pick; the file is loaded when the next game begins.
class Form5 : public Form {
    Q_OBJECT

public:
    Form5(GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow);

    /// Lists the files of the open folder afresh.
    void ListFiles();

signals:
    void QuizPicked();

private:
    void Form_Load(const QPixmap& quizPicture);
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick(); // or Enter
    void Command1_Click(); // OK

    GameState& state;

    FileList* File1;
    DriveList* Drive1;
    FolderList* Dir1;
    Label* Label1; // the path picked
};
