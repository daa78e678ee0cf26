/*
 * Declares an information window that takes its title, picture and position at construction and
 * has no fields of its own.
 */
#pragma once

#include "controls/Form.h"
#include "game/modTavik.h"

/// The About box.
class frmAbout : public Form {
    Q_OBJECT

public:
    frmAbout(const GameState& state, const QPixmap& quizPicture, const QRect& screenArea);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(const GameState& state, const QPixmap& quizPicture);
    void cmdOK_Click();
};
