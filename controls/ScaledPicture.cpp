/*
 * Keeps an original and one scaled copy: Set drops the copy, and ScaledTo makes it again when the
 * widget's size or pixel ratio differs.
 */
#include "controls/ScaledPicture.h"

#include <QWidget>

void ScaledPicture::Set(const QPixmap& picture)
{
    if (picture.cacheKey() == original.cacheKey())
        return;
    original = picture;
    scaled = {};
}

const QPixmap& ScaledPicture::ScaledTo(const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatio();
    const QSize size = widget.size() * ratio;
    if (original.isNull() || (scaled.size() == size && scaled.devicePixelRatio() == ratio))
        return scaled;

    QPixmap source = original;
    if (fit == Fit::Crop) {
        // A 100 by 50 widget takes 300 by 150 from a 300 by 300 original. Without expandedTo an
        // extreme shape could give an empty rectangle, which copies everything.
        QRect middle({0, 0}, size.scaled(original.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        middle.moveCenter(original.rect().center());
        source = original.copy(middle);
    }
    scaled = {}; // the old copy goes first: the map's takes megabytes
    scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}
