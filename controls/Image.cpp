/*
 * Paints stretched pictures, which may still be unpacking, and passes clicks on overlapping
 * figures to the one drawn there. Both painting and Picture() go through Ready, which waits for a
 * pending picture and stores it.
 */
#include "controls/Image.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(QWidget* parent, const QString& name, const TwipRect& place, const QPixmap& initial)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(ToPixels(place));
    SetPicture(initial);
}

void Image::SetPicture(const QPixmap& replacement)
{
    // A picture still on its way would otherwise replace this one at the next use.
    coming = {};
    picture.Set(replacement);
    // Qt paints nothing behind an opaque widget, so the picture must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, !replacement.isNull() && !replacement.hasAlphaChannel());
    update();
}

void Image::SetPictureWhenReady(std::future<QImage> unpacking)
{
    coming = std::move(unpacking);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, Ready().ScaledTo(*this));
}

ScaledPicture& Image::Ready() const
{
    // After get() the future is no longer valid, so the picture is taken over just once.
    if (coming.valid())
        picture.Set(QPixmap::fromImage(coming.get()));
    return picture;
}

void Figure::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // or the release would go elsewhere
}

void Figure::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !rect().contains(point))
        return;

    // Children are listed from back to front. A click beside every figure still counts for this one.
    Figure* target = this;
    for (Figure* figure : parentWidget()->findChildren<Figure*>(Qt::FindDirectChildrenOnly)) {
        if (figure->IsDrawnAt(mapToParent(point)))
            target = figure;
    }
    emit target->Clicked();
}

bool Figure::IsDrawnAt(QPoint pointInParent) const
{
    if (isHidden() || Picture().isNull() || !geometry().contains(pointInParent))
        return false;

    const QImage image = Picture().toImage();
    // Measured from the pixel's centre: in a figure 100 wide with an image of 50 columns, x = 99
    // gives 49.75, thus column 49, the last.
    const QPointF centre = mapFromParent(pointInParent) + QPointF(0.5, 0.5);
    const int column = static_cast<int>(centre.x() * image.width() / width());
    const int row = static_cast<int>(centre.y() * image.height() / height());
    return qAlpha(image.pixel(column, row)) >= 128;
}
