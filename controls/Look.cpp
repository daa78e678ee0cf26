#include "controls/Look.h"

#include "controls/Twips.h"

#include <QWidget>

QFont GameFont(double points, QFont::Weight weight)
{
    constexpr int twipsPerPoint = 20;

    // The designs leave no room for anything wider. A size in pixels keeps the text in step with them
    // whatever resolution the screen claims.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * twipsPerPoint / TwipsPerPixel));
    font.setWeight(weight);
    return font;
}

void FixColours(QWidget& window, const QColor& background)
{
    QPalette colours(FaceGrey, background);
    colours.setColor(QPalette::Highlight, QColor(0, 64, 128));
    colours.setColor(QPalette::HighlightedText, Qt::white);

    // A widget inherits every role that was not set by name, even from a palette that is complete.
    QPalette fixed;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int number = 0; number < QPalette::NColorRoles; ++number) {
            const auto role = static_cast<QPalette::ColorRole>(number);
            fixed.setBrush(group, role, colours.brush(group, role));
        }
    }
    window.setPalette(fixed);
}

void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = control.palette();
    colours.setColor(role, colour);
    control.setPalette(colours);
}

void FillBackground(QWidget& control, const QColor& colour)
{
    SetColour(control, QPalette::Window, colour);
    control.setAutoFillBackground(true);
}
