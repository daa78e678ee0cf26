#pragma once

#include "controls/ScaledPicture.h"
#include "controls/Twips.h"

#include <QWidget>

#include <future>

/// Stretches a picture over its whole size.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QWidget* parent, const QString& name, const TwipRect& place = {}, const QPixmap& initial = {});

    const QPixmap& Picture() const { return Ready().Original(); }
    void SetPicture(const QPixmap& replacement);

    /// For an opaque picture that is still being unpacked. Whatever needs it first waits for it.
    void SetPictureWhenReady(std::future<QImage> unpacking);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture& Ready() const;

    mutable ScaledPicture picture{ScaledPicture::Fit::Stretch};
    mutable std::future<QImage> coming;
};

/// An image that can be clicked. Where the rectangles of several overlap, the click goes to the one whose
/// figure is seen under the pointer, not to the one whose transparent corner lies on top.
class Figure : public Image {
    Q_OBJECT

public:
    using Image::Image;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsDrawnAt(QPoint pointInParent) const;
};
