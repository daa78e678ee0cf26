#pragma once

#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Frame.h"
#include "game/modTavik.h"

/// The Options dialog. A click takes effect at once, even in the middle of a game; nothing is saved.
class Form4 : public Form {
    Q_OBJECT

public:
    Form4(GameState& gameState, const QPixmap& quizPicture, QWidget& quizBox, const QRect& mainWindow);

    /// Presses the buttons that match the settings. A value that no button offers presses none.
    void SelectSettingsInForce();

private:
    Frame* AddGroup(const ControlDesign& frame, const ControlDesign& heading);
    Button* AddOption(Frame* group, const ControlDesign& design, void (Form4::*handler)());

    void Form_Load(const QPixmap& quizPicture, QWidget& quizBox);
    void Command1_Click() { close(); }

    void Option4_Click() { state.TimeLimit = 60; }
    void Option5_Click() { state.TimeLimit = 180; }
    void Option6_Click() { state.TimeLimit = 300; }
    void Option7_Click() { state.TimeLimit = 600; }
    void Option2_Click() { state.SoldiersToLocate = 5; }
    void Option3_Click() { state.SoldiersToLocate = 10; }
    void Option1_Click() { state.SoldiersToLocate = 15; }
    void Option10_Click() { state.Difficulty = Regular; }
    void Option11_Click() { state.Difficulty = Expert; }

    GameState& state;

    Button *Option4, *Option5, *Option6, *Option7; // length of game
    Button *Option2, *Option3, *Option1;           // soldiers
    Button *Option10, *Option11;                   // level
};
