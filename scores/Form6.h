#pragma once

#include "controls/Form.h"
#include "controls/Label.h"
#include "game/modTavik.h"

/// The High Scores window.
class Form6 : public Form {
    Q_OBJECT

public:
    Form6(const GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow);

    /// Brings the window up with the rows that it has.
    void ShowTable();

    /// Brings it up with the table as a new record has left it.
    void ShowNewRecord();

private:
    void Form_Load(const QPixmap& quizPicture);
    void Command1_Click();
    void FillRows();

    const GameState& state;

    std::array<Label*, HighScoreEntries> lblHighScores; // the names
    std::array<Label*, HighScoreEntries> lblScores;
};
