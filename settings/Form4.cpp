/*
 * Lays out three groups of option buttons whose clicks write straight into the game state, held by
 * reference. Each option has two click handlers, one that marks it as the group's only pressed
 * button and one that stores its value. SelectSettingsInForce goes the other way and clicks the
 * buttons that match the stored values. The constructor does not call it, so the owner has to.
 */
#include "settings/Form4.h"

#include "controls/Label.h"

namespace {

// A real click marks the button through the same handlers as the user's, and stores the value that
// is already there. With no match, the group's buttons stay as they were.
void Select(int value, std::initializer_list<std::pair<int, Button*>> options)
{
    for (const auto& [offered, button] : options) {
        if (offered == value)
            button->click();
    }
}

} // namespace

Form4::Form4(GameState& gameState, const QPixmap& quizPicture, QWidget& quizBox, const QRect& mainWindow)
    : Form({"Form4", {7140, 2775}, QColor(192, 192, 192), Picture::SoldierA}), state(gameState)
{
    AddBackground("imgBackGround");

    auto* Command1 = new Button(this, {"Command1", "OK", {2895, 2340, 1815, 375}});
    connect(Command1, &Button::clicked, this, &Form4::Command1_Click);
    Command1->setFocus();

    Frame* length =
        AddGroup({"Frame2", {}, {120, 120, 1935, 2160}}, {"Label1", "Length of Game", {330, 195, 1305, 300}});
    length->AddBackground("imgLength", {0, 0, 2000, 2222});
    Option4 = AddOption(length, {"Option4", " 1 minute", {240, 735, 1455, 255}}, &Form4::Option4_Click);
    Option5 = AddOption(length, {"Option5", " 3 minutes", {240, 1095, 1455, 255}}, &Form4::Option5_Click);
    Option6 = AddOption(length, {"Option6", " 5 minutes", {240, 1455, 1455, 255}}, &Form4::Option6_Click);
    Option7 = AddOption(length, {"Option7", "10 minutes", {240, 1815, 1455, 255}}, &Form4::Option7_Click);

    Frame* soldiers = AddGroup({"Frame1", {}, {2445, 120, 2445, 2160}},
                               {"Label2", "Number of Soldiers to Locate", {60, 180, 2385, 270}});
    soldiers->AddBackground("imgSoldiers", {0, 0, 2666, 2222});
    // The numbers in the names do not follow the amounts: Option2 is 5, Option3 is 10 and Option1
    // is 15.
    Option2 = AddOption(soldiers, {"Option2", "5 Soldiers", {240, 720, 1920, 255}}, &Form4::Option2_Click);
    Option3 = AddOption(soldiers, {"Option3", "10 Soldiers", {240, 1260, 1920, 255}}, &Form4::Option3_Click);
    Option1 = AddOption(soldiers, {"Option1", "15 Soldiers", {240, 1725, 1920, 255}}, &Form4::Option1_Click);

    Frame* level = AddGroup({"Frame4", {}, {5280, 120, 1815, 2160}},
                            {"Label3", "Level of Difficulty", {150, 180, 1575, 240}});
    level->AddBackground("imgDifficulty", {0, 0, 1800, 2222});
    Option10 = AddOption(level, {"Option10", "Regular Game", {120, 1020, 1575, 285}}, &Form4::Option10_Click);
    Option11 = AddOption(level, {"Option11", "Expert Game", {120, 1500, 1575, 285}}, &Form4::Option11_Click);

    CentreOver(mainWindow);
    Form_Load(quizPicture, quizBox);
}

void Form4::SelectSettingsInForce()
{
    Select(state.SoldiersToLocate, {{5, Option2}, {10, Option3}, {15, Option1}});
    // TimeLimit is in seconds, so 180 presses " 3 minutes".
    Select(state.TimeLimit, {{60, Option4}, {180, Option5}, {300, Option6}, {600, Option7}});
    Select(state.Difficulty, {{Regular, Option10}, {Expert, Option11}});
}

Frame* Form4::AddGroup(const ControlDesign& frame, const ControlDesign& heading)
{
    auto* group = new Frame(this, frame);
    // The heading is made inside the frame, so its position counts from the frame's corner and not
    // the form's.
    new Label(group, heading, GameFont(), Centred);
    return group;
}

Button* Form4::AddOption(Frame* group, const ControlDesign& design, void (Form4::*handler)())
{
    auto* option = new Button(group, design);
    option->setCheckable(true);
    // Not one of Qt's exclusive groups, in which Tab would reach only the button that is down.
    connect(option, &Button::clicked, this, [group, option] {
        // Clicking a checkable button that is already down lets it up before this runs. The loop
        // presses it again, so a click cannot leave the group without a choice. The search covers
        // this frame alone, which keeps the three groups independent.
        for (Button* button : group->findChildren<Button*>())
            button->setChecked(button == option);
    });
    // Qt calls handlers in the order of connection, so the buttons are already marked when the
    // setting is stored.
    connect(option, &Button::clicked, this, handler);
    return option;
}

void Form4::Form_Load(const QPixmap& quizPicture, QWidget& quizBox)
{
    SetCaption(state.ProgramTitle + "--Options");
    // Hidden as soon as the dialog is constructed. Nothing in this class shows it again.
    quizBox.hide();
    ApplySkin(quizPicture);
}
