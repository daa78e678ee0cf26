/*
 * Paints a label's plain text through FitText instead of QLabel's own drawing, with a thin outline
 * if it has a frame.
 */
#include "controls/Label.h"

#include <QPainter>

Label::Label(QWidget* parent, const ControlDesign& design, const QFont& font, Qt::Alignment alignment)
    : QLabel(parent)
{
    setObjectName(design.name);
    setGeometry(ToPixels(design.place));
    setFont(font);
    setAlignment(alignment);
    setTextFormat(Qt::PlainText);
    setText(design.caption);
}

FittedText Label::Fitted() const
{
    // Text keeps its distance from a border.
    const int inset = 2 * frameWidth();
    return FitText(text(), font(), contentsRect().adjusted(inset, 0, -inset, 0), alignment().toInt());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle given, hence the
    // -1.
    if (frameWidth() > 0)
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    Fitted().Paint(painter);
}
