/*
 * Builds the About box in its constructor and closes it by button or key. Pictures, texts and
 * lines are children of the window, placed in twips, and the order in which they are created
 * decides which lies on top. The game state is read only for the title, once the children exist.
 */
#include "main_window/frmAbout.h"

#include "controls/Button.h"
#include "controls/Image.h"
#include "controls/Label.h"

#include <QKeyEvent>

namespace {

// The index serves only to name the image, while the position in the table sets the stacking.
// Neighbours in a rank stand 240 twips apart but are 675 wide, so each overlaps the next by 435.
struct Soldier {
    int index;
    float left, top;
};

// From the back rank to the front.
constexpr Soldier Soldiers[] = {
    {0, 2040, 120}, {1, 2280, 120}, {2, 2520, 120}, {3, 2760, 120}, {6, 2160, 240},
    {5, 2400, 240}, {4, 2640, 240}, {7, 2280, 360}, {8, 2520, 360},
};

// A line is a plain widget filled with one colour, and the height of its place is the thickness.
// The window owns it as its parent.
void AddLine(QWidget* window, int index, const TwipRect& place, const QColor& colour)
{
    auto* line = new QWidget(window);
    line->setObjectName(IndexedName("Line1", index));
    line->setGeometry(ToPixels(place));
    FillBackground(*line, colour);
}

} // namespace

frmAbout::frmAbout(const GameState& state, const QPixmap& quizPicture, const QRect& screenArea)
    : Form({"frmAbout", {5880, 3735}, FaceGrey, Picture::SoldierA})
{
    // A tool window stays out of the task bar. It must still keep the program alive, like any other.
    setWindowFlags((windowFlags() | Qt::Tool) & ~Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_QuitOnClose);

    // Created first, so it lies beneath everything that follows.
    new Image(this, "Image4", {0, 0, 5857, 3767});
    new Image(this, "Image1", {240, 0, 480, 480}, BuiltIn(Picture::RedCrossFlag));
    new Image(this, "Image3", {5160, 0, 480, 480}, BuiltIn(Picture::CanadianFlag));
    for (const auto& [index, left, top] : Soldiers)
        new Image(this, IndexedName("Image2", index), {left, top, 675, 660}, BuiltIn(Picture::SoldierA));

    new Label(this, {"lblVersion", "Version " CORVANE_VERSION, {480, 1350, 4485, 300}},
              GameFont(9.75, QFont::Bold), Centred);
    const QString description =
        "Answer multiple-choice questions about Remembrance Day and Canada's war history.  "
        "Each correct answer allows a soldier to return safely to Canada.";
    auto* lblDescription =
        new Label(this, {"lblDescription", description, {480, 1920, 4485, 690}}, GameFont(9), Centred);
    SetColour(*lblDescription, QPalette::WindowText, QColor(0, 64, 0));

    // The grey strip, added second, covers the upper 15 of the white strip's 30 twips. The dark
    // edge above a light one makes the line look engraved, and swapping the calls would hide the
    // grey.
    AddLine(this, 0, {120, 2640, 5669 - 120, 30}, Qt::white);
    AddLine(this, 1, {120, 2640, 5684 - 120, 15}, QColor(128, 128, 128));

    auto* cmdOK = new Button(this, {"cmdOK", "OK", {2160, 3120, 1260, 345}}, GameFont(8.25, QFont::Bold));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &Button::clicked, this, &frmAbout::cmdOK_Click);

    CentreOver(screenArea);
    Form_Load(state, quizPicture);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tested. Other keys go on to the base class.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        cmdOK_Click();
    else
        Form::keyPressEvent(event);
}

void frmAbout::Form_Load(const GameState& state, const QPixmap& quizPicture)
{
    SetCaption("About " + state.ProgramTitle);
    ApplySkin(quizPicture);
}

void frmAbout::cmdOK_Click()
{
    close();
}
