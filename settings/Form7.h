#pragma once

#include "controls/Form.h"
#include "controls/ModalBoxes.h"
#include "game/modTavik.h"

class QLineEdit;

/// The defaults editor: the settings in force as ten texts, to be saved as a new settings file.
/// Nothing typed here is checked; the file's reader makes of it what it can.
class Form7 : public Form {
    Q_OBJECT

public:
    Form7(GameState& gameState, ModalBoxes& modalBoxes, const QPixmap& quizPicture, TwipSize mainWindow,
          const TwipRect& quizBox);

private:
    void Form_Load(const QPixmap& quizPicture, TwipSize mainWindow, const TwipRect& quizBox);
    void Cmdsave_Click();
    void cmdCancel_Click();
    void CollectDefaults();
    void WriteSettingsFile(const QString& path);

    GameState& state;
    ModalBoxes& boxes;

    std::array<QLineEdit*, 10> Text1; // the boxes
};
