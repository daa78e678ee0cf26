#pragma once

#include "controls/Image.h"
#include "controls/Twips.h"

#include <QFrame>

#include <optional>

/// A box of controls with a picture behind them, a border and perhaps a caption.
class Frame : public QWidget {
    Q_OBJECT

public:
    Frame(QWidget* parent, const ControlDesign& design);

    /// Kept in twips, so that moving the frame about loses nothing to rounding.
    const TwipRect& Place() const { return place; }
    void SetPlace(const TwipRect& newPlace);
    void MoveTo(float left, float top);

    /// Adds an image behind everything else in the frame, its border and caption included.
    Image* AddBackground(const QString& name, const TwipRect& where);

private:
    TwipRect place;
    QFrame* border;
};

/// A frame whose outline can be dragged. It does not move by itself: it tells where it was let go.
class DraggableFrame : public Frame {
    Q_OBJECT

public:
    DraggableFrame(QWidget* parent, const ControlDesign& design);

signals:
    void Dropped(QPoint pointInParent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void EndDrag();

    QFrame* outline;
    std::optional<QPoint> grabbedAt;
};
