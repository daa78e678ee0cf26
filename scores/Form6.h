#pragma once

#include "controls/Form.h"
#include "controls/Label.h"
#include "game/modTavik.h"

/// The High Scores window.
class Form6 : public Form {
    Q_OBJECT

public:
    Form6(const GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow);

    /// Bring the window up, each under a caption of its own.
    void ShowTable() { ShowAs("--"); }
    void ShowNewRecord() { ShowAs(" Scores--"); }

    /// Names the score file in force and shows the table that the next record would enter.
    void Refresh();

private:
    void Form_Load(const QPixmap& quizPicture);
    void Command1_Click();
    void ShowAs(const QString& joint);

    const GameState& state;
    QString captionJoint; // between the program's title and the file's name

    std::array<Label*, HighScoreEntries> lblHighScores; // the names
    std::array<Label*, HighScoreEntries> lblScores;
};
