#pragma once

#include <QRect>
#include <QString>

// Every window is designed in twips, and the settings file stores them. They become pixels here alone.
constexpr int TwipsPerPixel = 15;

struct TwipSize {
    float width = 0;
    float height = 0;

    bool operator==(const TwipSize&) const = default;
};

/// A place within the control's container.
struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// One row of a window's design.
struct ControlDesign {
    QString name; // becomes the objectName
    QString caption;
    TwipRect place;
};

/// The name of one of an array of controls, such as "Europe(7)".
QString IndexedName(const char* name, int index);

float ToTwips(int pixels);
TwipSize ToTwips(QSize pixels);

/// Any finite value is safe: one far beyond every screen is cut down to what Qt can hold.
QSize ToPixels(TwipSize size);
QRect ToPixels(const TwipRect& place);
