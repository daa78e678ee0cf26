#pragma once

#include "controls/FittedText.h"
#include "controls/Look.h"
#include "controls/ScaledPicture.h"
#include "controls/Twips.h"

#include <QPushButton>

/// A push button with a picture for its face and its caption fitted over that. Made checkable, it stays
/// down while it is checked.
class Button : public QPushButton {
    Q_OBJECT

public:
    /// In the design's caption "&" marks the access key.
    Button(QWidget* parent, const ControlDesign& design, const QFont& font = GameFont());

    const QPixmap& Picture() const { return picture.Original(); }
    void SetPicture(const QPixmap& replacement);

    /// For a text from a file: every character is shown, and none becomes an access key.
    void SetLiteralCaption(const QString& caption);

    /// The caption as it is painted.
    FittedText Fitted() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    virtual void PaintCaption(QPainter& painter) const;

private:
    ScaledPicture picture{ScaledPicture::Fit::Crop};
};

/// Shows a triangle in place of its caption, which is the character that a symbol font has for it:
/// "3" points left, "4" right, "5" up and "6" down.
class ArrowButton : public Button {
    Q_OBJECT

public:
    using Button::Button;

protected:
    void PaintCaption(QPainter& painter) const override;
};
