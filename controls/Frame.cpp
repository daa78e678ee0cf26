/*
 * Builds bordered boxes that keep their place in twips, and lets the draggable kind report where
 * it was dropped. A left press stores the grip, moves shift only an outline, and the release ends
 * the drag before emitting Dropped.
 */
#include "controls/Frame.h"

#include "controls/Label.h"

#include <QMouseEvent>

Frame::Frame(QWidget* parent, const ControlDesign& design) : QWidget(parent), border(new QFrame(this))
{
    setObjectName(design.name);
    setAccessibleName(design.caption);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    // The border covers the whole frame and would otherwise take the presses that start a drag.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetPlace(design.place);

    if (!design.caption.isEmpty()) {
        auto* caption =
            new Label(border, {{}, design.caption, {135, 75, 2700, 255}}, GameFont(9.75, QFont::Bold));
        SetColour(*caption, QPalette::WindowText, DarkRed);
    }
}

void Frame::SetPlace(const TwipRect& newPlace)
{
    place = newPlace;
    setGeometry(ToPixels(place));
    border->setGeometry(rect());
}

void Frame::MoveTo(float left, float top)
{
    SetPlace({left, top, place.width, place.height});
}

Image* Frame::AddBackground(const QString& name, const TwipRect& where)
{
    auto* image = new Image(this, name, where);
    image->lower();
    return image;
}

DraggableFrame::DraggableFrame(QWidget* parent, const ControlDesign& design)
    : Frame(parent, design), outline(new QFrame(parent))
{
    outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    outline->setLineWidth(2);
    outline->hide();
}

void DraggableFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        grabbedAt = event->position().toPoint();
}

void DraggableFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!grabbedAt)
        return;
    // For a frame at (100, 50) gripped at (10, 10), a pointer at (40, 15) puts the outline at
    // (130, 55).
    outline->setGeometry(geometry().translated(event->position().toPoint() - *grabbedAt));
    outline->raise();
    outline->show();
}

void DraggableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!grabbedAt || event->button() != Qt::LeftButton)
        return;
    EndDrag();
    emit Dropped(mapToParent(event->position().toPoint()));
}

void DraggableFrame::hideEvent(QHideEvent*)
{
    // The outline is a sibling, so it would stay on screen when the frame is hidden in mid-drag.
    EndDrag();
}

void DraggableFrame::EndDrag()
{
    grabbedAt.reset();
    outline->hide();
}
