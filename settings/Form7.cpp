/*
 * Builds ten labelled edit boxes from one table of rows, fills them with the settings in force
 * and, after a confirmed save, copies their texts into the state and writes the settings file from
 * there. A Box value ties the steps together, as the index into Text1 for building, filling and
 * collecting. The editor closes when the write succeeds. After a failed write the collected texts
 * remain in the state, even if the user then cancels.
 */
#include "settings/Form7.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "platform/Numbers.h"
#include "settings/SettingsFile.h"

#include <QLineEdit>

namespace {

/// The indexes of Text1.
enum Box { Quiz, Minutes, Soldiers, Width, Height, QuizLeft, QuizTop, Home, LevelText, Background };

// One line of the editor, placed in twips. Rows has to name each Box once, because Text1 starts
// uninitialised and Form_Load uses all ten pointers.
struct Row {
    Box box;
    const char* label;
    const char* caption;
    float labelLeft, labelTop, boxLeft, boxTop;
};

// From top to bottom, which is also the tab order.
constexpr Row Rows[] = {
    {Quiz, "Label1", "Quiz:", 375, 375, 2805, 360},
    {Minutes, "Label5", "Game Length (1,3,5,10):", 480, 780, 2805, 788},
    {Soldiers, "Label6(0)", "Soldiers to Locate (5, 10, 15):", 480, 1200, 2805, 1216},
    {LevelText, "Label6(1)", "Difficulty (Regular/Expert):", 495, 1635, 2820, 1635},
    {Width, "Label7", "Game Width:", 495, 2055, 2820, 2070},
    {Height, "Label8", "Game Height:", 495, 2490, 2820, 2490},
    {QuizLeft, "Label11", "Quiz Box Left:", 540, 2940, 2820, 2925},
    {QuizTop, "Label12(0)", "Quiz Box Top:", 540, 3375, 2820, 3345},
    {Home, "Label12(1)", "Home Directory:", 510, 3795, 2835, 3750},
    {Background, "Label12(2)", "Quiz Box Background:", 510, 4125, 2835, 4110},
};

} // namespace

Form7::Form7(GameState& gameState, ModalBoxes& modalBoxes, const QPixmap& quizPicture, TwipSize mainWindow,
             const TwipRect& quizBox)
    : Form({"Form7", {7140, 5430}, FaceGrey, Picture::SoldierB}), state(gameState), boxes(modalBoxes)
{
    SetCaption("Corvane--Initialization File Defaults");
    AddBackground("imgBackGround");

    for (const Row& row : Rows) {
        auto* label = new Label(this, {row.label, row.caption, {row.labelLeft, row.labelTop, 2295, 300}},
                                GameFont(), Qt::AlignRight | Qt::AlignVCenter);
        // For "Quiz Box Left:" the label ends at 540 + 2295 = 2835, while its box begins at 2820.
        label->setContentsMargins(0, 0, 3, 0); // some labels reach under their box

        // Stored by Box and not by row: the fourth row, LevelText, fills Text1[8].
        auto* box = Text1[row.box] = new QLineEdit(this);
        box->setObjectName(IndexedName("Text1", row.box));
        box->setAccessibleDescription(row.caption);
        box->setGeometry(ToPixels(TwipRect{row.boxLeft, row.boxTop, 4230, 300}));
    }

    auto* cmdSave = new Button(this, {"cmdSave", "&Save Initialization File", {2805, 4965, 2445, 390}});
    auto* cmdCancel = new Button(this, {"cmdCancel", "&Cancel", {5790, 4965, 1365, 390}});
    connect(cmdSave, &Button::clicked, this, &Form7::Cmdsave_Click);
    connect(cmdCancel, &Button::clicked, this, &Form7::cmdCancel_Click);

    Form_Load(quizPicture, mainWindow, quizBox);
}

void Form7::Form_Load(const QPixmap& quizPicture, TwipSize mainWindow, const TwipRect& quizBox)
{
    ApplySkin(quizPicture);

    Text1[Quiz]->setText(state.QuizFile);
    // The state counts seconds and the file minutes: 90 is shown as "1.5", which the reader
    // multiplies by 60 again.
    Text1[Minutes]->setText(DecimalText(state.TimeLimit / 60.0f));
    Text1[Soldiers]->setText(QString::number(state.SoldiersToLocate));
    Text1[Width]->setText(DecimalText(mainWindow.width));
    Text1[Height]->setText(DecimalText(mainWindow.height));
    Text1[QuizLeft]->setText(DecimalText(quizBox.left));
    Text1[QuizTop]->setText(DecimalText(quizBox.top));
    Text1[Home]->setText(state.HomeDir);
    Text1[LevelText]->setText(LevelName(state.Difficulty));
    Text1[Background]->setText(state.QuizPicture);
}

void Form7::Cmdsave_Click()
{
    // Declining leaves the state untouched, because nothing has been collected yet.
    if (!boxes.Confirm(this, " Are you certain this should become the default Corvane Game settings?",
                       "MsgBox Demonstration"))
        return;

    // The path comes first: a new home directory counts from the next save on.
    const QString path = JoinPath(state.HomeDir, SettingsFile);
    CollectDefaults();
    WriteSettingsFile(path);
}

void Form7::cmdCancel_Click()
{
    close();
}

// The size, place, time and soldier texts are kept as typed for WriteSettings, and TimeLimit and
// SoldiersToLocate do not change here. The quiz file, home directory, difficulty and picture
// replace the values in force at once.
void Form7::CollectDefaults()
{
    state.QuizFile = Text1[Quiz]->text();
    state.DefaultTimeText = Text1[Minutes]->text();
    state.DefaultSoldiersText = Text1[Soldiers]->text();
    state.DefaultWidthText = Text1[Width]->text();
    state.DefaultHeightText = Text1[Height]->text();
    state.DefaultQuizLeftText = Text1[QuizLeft]->text();
    state.DefaultQuizTopText = Text1[QuizTop]->text();
    // With an empty home directory JoinPath would give a separator and the bare name, a file in
    // the root folder. The old directory is kept instead. It is not written to the settings file
    // and only decides where that goes.
    if (!Text1[Home]->text().isEmpty())
        state.HomeDir = Text1[Home]->text();
    // Free text is accepted: whatever lacks the word "expert", such as "Hard", becomes Regular.
    state.Difficulty = LevelNamedIn(Text1[LevelText]->text());
    state.QuizPicture = Text1[Background]->text();
}

void Form7::WriteSettingsFile(const QString& path)
{
    // An editor that stays open is the sign that the save failed.
    if (WriteSettings(path, state).written)
        cmdCancel_Click();
}
