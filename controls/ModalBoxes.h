#pragma once

#include <QObject>

class QDialog;

/// The modal message and input boxes. Every text is shown literally. Timers go on ticking under a box.
class ModalBoxes : public QObject {
    Q_OBJECT

public:
    /// A message with an OK button and no icon.
    void Tell(QWidget* owner, const QString& prompt, const QString& title);

    /// Yes or No under a stop sign. No is the default.
    bool Confirm(QWidget* owner, const QString& prompt, const QString& title);

    /// The text typed, or an empty one on Cancel.
    QString Ask(QWidget* owner, const QString& prompt, const QString& title);

    bool AnyOpen() const { return openBoxes > 0; }

signals:
    void Closed();

protected:
    /// Shows the box and returns when it has been answered.
    virtual void WaitForPlayer(QDialog& box);

private:
    void Run(QDialog& box, const QString& title);

    int openBoxes = 0;
};
