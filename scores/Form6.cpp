#include "scores/Form6.h"

#include "controls/Button.h"
#include "platform/TextFile.h"

Form6::Form6(const GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow)
    : Form({"Form6", {6795, 4305}, QColor(0, 255, 0), Picture::SoldierB}), state(gameState)
{
    AddBackground("imgBackGround");

    auto* Command1 = new Button(this, {"Command1", "OK", {3120, 3840, 975, 375}});
    SetColour(*Command1, QPalette::Button, QColor(0, 192, 0));
    connect(Command1, &Button::clicked, this, &Form6::Command1_Click);

    const auto addCell = [this](const char* name, int row, float left, float width) {
        auto* cell = new Label(this, {IndexedName(name, row), {}, {left, 120 + 240.0f * row, width, 255}},
                               GameFont(9.75), Qt::AlignLeft | Qt::AlignVCenter);
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        return cell;
    };
    for (int row = 0; row < HighScoreEntries; ++row) {
        lblHighScores[row] = addCell("lblHighScores", row, 720, 4215);
        lblScores[row] = addCell("lblScores", row, 5040, 1095);
    }

    CentreOver(mainWindow);
    Form_Load(quizPicture);
}

void Form6::ShowTable()
{
    SetCaption(state.ProgramTitle + "--" + state.ScoreFile);
    Show();
}

void Form6::ShowNewRecord()
{
    SetCaption(state.ProgramTitle + " Scores--" + state.ScoreFile);
    FillRows();
    Show();
}

void Form6::Form_Load(const QPixmap& quizPicture)
{
    ApplySkin(quizPicture);
    FillRows();
}

void Form6::Command1_Click()
{
    close();
}

void Form6::FillRows()
{
    for (int row = 0; row < HighScoreEntries; ++row) {
        lblHighScores[row]->setText(OneLine(state.HighScoreNames[row]));
        lblScores[row]->setNum(state.HighScoreValues[row]);
    }
}
