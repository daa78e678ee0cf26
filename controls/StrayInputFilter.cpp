#include "controls/StrayInputFilter.h"

#include "controls/Button.h"
#include "controls/Image.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

bool MayPressButton(const QKeyEvent& press, const QObject* receiver)
{
    switch (press.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Space:
        return qobject_cast<const QAbstractButton*>(receiver);
    default:
        return qobject_cast<const QMessageBox*>(receiver); // where a plain letter is an access key
    }
}

bool IsGuarded(const QWindow& window, QPoint point)
{
    const QWidget* form = QWidget::find(window.winId());
    const QWidget* control = form ? form->childAt(point) : nullptr;
    return (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const Figure*>(control)) &&
           !qobject_cast<const ArrowButton*>(control);
}

} // namespace

StrayInputFilter::StrayInputFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool StrayInputFilter::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (const auto* release = static_cast<QKeyEvent*>(event); receiver->isWindowType())
            lastRelease = {release->timestamp(), release->key()};
        return false;
    case QEvent::ShortcutOverride:
        if (!IsHeld(*static_cast<QKeyEvent*>(event)))
            return false;
        event->accept(); // so it is not taken for an access key
        return true;
    case QEvent::KeyPress: {
        const auto& press = *static_cast<QKeyEvent*>(event);
        return IsHeld(press) && MayPressButton(press, receiver);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A click comes to its window first. Stopped there, it does not even move the focus.
        const auto* window = qobject_cast<QWindow*>(receiver);
        const auto& press = *static_cast<QMouseEvent*>(event);
        return window && press.button() == Qt::LeftButton && RepeatsLastClick(press) &&
               IsGuarded(*window, press.position().toPoint());
    }
    default:
        return false;
    }
}

bool StrayInputFilter::IsHeld(const QKeyEvent& press) const
{
    // X11 repeats a key as a release and a press at the same instant. On a busy machine Qt misses some.
    return press.isAutoRepeat() || (press.key() == lastRelease.key && press.timestamp() == lastRelease.time);
}

bool StrayInputFilter::RepeatsLastClick(const QMouseEvent& press)
{
    // Qt's own double click will not do: it takes a third click for a first one.
    const Click click = {press.timestamp(), press.globalPosition().toPoint()};
    const std::optional<Click> last = std::exchange(lastClick, click);
    if (!last)
        return false;

    const QStyleHints& desktop = *QGuiApplication::styleHints();
    const QPoint moved = click.place - last->place;
    return std::cmp_less(click.time - last->time, desktop.mouseDoubleClickInterval()) &&
           std::max(qAbs(moved.x()), qAbs(moved.y())) <= desktop.mouseDoubleClickDistance();
}
