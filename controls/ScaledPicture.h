#pragma once

#include <QPixmap>

class QWidget;

/// A picture together with a copy scaled to a widget, which is made once for each size and not per paint.
class ScaledPicture {
public:
    enum class Fit {
        Stretch, // the whole picture, out of proportion if need be
        Crop,    // as much of its middle as fills the widget, in proportion
    };

    explicit ScaledPicture(Fit howToFit) : fit(howToFit) {}

    const QPixmap& Original() const { return original; }
    void Set(const QPixmap& picture);

    const QPixmap& ScaledTo(const QWidget& widget);

private:
    Fit fit;
    QPixmap original;
    QPixmap scaled;
};
