#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QKeyEvent;
class QMouseEvent;

/// While one exists, input that was meant for what has just gone from the screen does not act on what has
/// taken its place, in any window:
///  - A key that is merely being held down presses no button.
///  - The second click of a double click, and any as quick after it, presses no button and no figure.
///    Arrow buttons are made for quick clicks, and take them all.
class StrayInputFilter : public QObject {
public:
    StrayInputFilter();

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsHeld(const QKeyEvent& press) const;

    /// Notes the press, and tells whether it came hard upon the last one and in the same place.
    bool RepeatsLastClick(const QMouseEvent& press);

    struct Release {
        quint64 time = 0;
        int key = 0;
    } lastRelease;

    struct Click {
        quint64 time;
        QPoint place;
    };
    std::optional<Click> lastClick;
};
