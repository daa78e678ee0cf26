#include "controls/Button.h"

#include <QHideEvent>
#include <QPainter>
#include <qdrawutil.h>

Button::Button(QWidget* parent, const ControlDesign& design, const QFont& font)
    : QPushButton(design.caption, parent)
{
    setObjectName(design.name);
    setGeometry(ToPixels(design.place));
    setFont(font);
    setAutoDefault(true); // Enter presses the button that has the focus
    setAttribute(Qt::WA_Hover);
}

void Button::SetPicture(const QPixmap& replacement)
{
    picture.Set(replacement);
    update();
}

void Button::SetLiteralCaption(const QString& caption)
{
    setText(QString(caption).replace("&", "&&"));
    setAccessibleName(caption);
}

FittedText Button::Fitted() const
{
    return FitText(text(), font(), rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextShowMnemonic);
}

void Button::hideEvent(QHideEvent* event)
{
    // The window itself takes the focus. Left to Qt it would stay here, out of sight, or pass to a neighbour
    // such as Exit; and a focus that nothing holds goes to the first button or stays with the menu bar.
    if (!event->spontaneous() && window()->focusWidget() == this)
        window()->setFocus();
}

void Button::paintEvent(QPaintEvent*)
{
    const bool down = isDown() || isChecked();

    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.drawPixmap(0, 0, picture.ScaledTo(*this));
    // A veil sets the face off from a background of the same stone.
    if (isChecked())
        painter.fillRect(rect(), QColor(DarkRed.red(), DarkRed.green(), DarkRed.blue(), 220));
    else if (!down)
        painter.fillRect(rect(), QColor(255, 255, 255, isEnabled() && underMouse() ? 170 : 80));
    qDrawWinButton(&painter, rect(), QPalette(FaceGrey), down);

    const QColor ink = isChecked() ? QColor(Qt::white) : palette().color(QPalette::ButtonText);
    // Only for a player who uses the keyboard: to any other, a marked answer would look like a hint.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -4, -4));
    }

    painter.setPen(ink);
    if (isDown())
        painter.translate(1, 1);
    PaintCaption(painter);
}

void Button::PaintCaption(QPainter& painter) const
{
    Fitted().Paint(painter);
}

void ArrowButton::PaintCaption(QPainter& painter) const
{
    const int degreesFromUp = text() == "3" ? -90 : text() == "4" ? 90 : text() == "6" ? 180 : 0;
    constexpr QPointF triangle[] = {{0, -3}, {5, 2.5}, {-5, 2.5}};

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center() - QPointF(0.5, 0.5));
    painter.rotate(degreesFromUp);
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle, std::size(triangle));
}
