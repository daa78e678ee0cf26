/*
 * Builds a fixed grid of name and score labels once and fills it from TableInForce at each
 * Refresh. ShowAs keeps the caption's joint, refreshes and then shows, so the window comes up with
 * the table as it stands. The state is only read, through a reference, and must outlive the
 * window.
 */
#include "scores/Form6.h"

#include "controls/Button.h"
#include "scores/HighScoreTable.h"

Form6::Form6(const GameState& gameState, const QPixmap& quizPicture, const QRect& mainWindow)
    : Form({"Form6", {6795, 4305}, QColor(0, 255, 0), Picture::SoldierB}), state(gameState)
{
    AddBackground("imgBackGround");

    auto* Command1 = new Button(this, {"Command1", "OK", {3120, 3840, 975, 375}});
    SetColour(*Command1, QPalette::Button, QColor(0, 192, 0));
    connect(Command1, &Button::clicked, this, &Form6::Command1_Click);

    const auto addCell = [this](const char* name, int row, float left, float width) {
        // Rows are 240 twips apart but 255 high, so neighbouring frames overlap: row 0 ends at 375
        // and row 1 begins at 360.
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

void Form6::Refresh()
{
    SetCaption(state.ProgramTitle + captionJoint + state.ScoreFile);
    const HighScoreTable table = TableInForce(state);
    for (int row = 0; row < HighScoreEntries; ++row) {
        // A file that holds a CR is split only at CRs, so a name read from it may still contain a
        // lone LF.
        lblHighScores[row]->setText(OneLine(table.names[row]));
        lblScores[row]->setNum(table.values[row]);
    }
}

void Form6::Form_Load(const QPixmap& quizPicture)
{
    ApplySkin(quizPicture);
}

void Form6::Command1_Click()
{
    close();
}

void Form6::ShowAs(const QString& joint)
{
    captionJoint = joint;
    Refresh();
    Show();
}
