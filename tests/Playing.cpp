/*
 * Runs the program for the tests with parts they control: a clock moved by hand, a seeded random
 * source and boxes that answer themselves. A click goes to the real widget; if the program then
 * waits on a box, WaitForPlayer() records it, lets the test act and presses a button, so the click
 * returns with the box already dealt with. Start() must come before anything that looks up a
 * control, since it creates the window.
 */
#include "Playing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>

void ScriptedBoxes::WaitForPlayer(QDialog& box)
{
    const auto* message = qobject_cast<QMessageBox*>(&box);
    titles << box.windowTitle();
    prompts << (message ? message->text() : qobject_cast<QInputDialog*>(&box)->labelText());

    box.open();
    // The hook is emptied before it runs, so it may set a new one and does not run again for a box
    // that opens inside it.
    if (onNext)
        std::exchange(onNext, nullptr)(box);
    QCoreApplication::processEvents();

    if (message) {
        QAbstractButton* ok = message->button(QMessageBox::Ok);
        (ok ? ok : message->button(confirmation))->click();
    } else {
        box.findChild<QLineEdit*>()->insert(name.value_or("thought better of it"));
        box.findChild<QDialogButtonBox*>()
            ->button(name ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    }
}

Playing::Playing()
{
    WriteFile("Tavik.qtn", Quiz(20));
}

void Playing::Start(const QByteArray& settings)
{
    if (!settings.isEmpty())
        WriteFile("Tavik.ini", settings);
    // The window was built on the old state, so it goes before that is replaced. A settings file
    // from an earlier start stays unless new settings are given.
    window.reset();
    state = {};
    window = std::make_unique<Form1>(state, clock, random, boxes);
    // Only Tick() may tick, however slowly a test runs.
    QTimer& timer = Find<QTimer>("Timer1");
    EXPECT_EQ(timer.interval(), 1000);
    timer.setInterval(std::chrono::hours(24));

    window->showMaximized();
    QCoreApplication::processEvents();
}

QWidget* Playing::Window(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QString Playing::Row(const char* array) const
{
    const std::pair<Picture, char> letters[] = {{Picture::SoldierA, 'A'},
                                                {Picture::SoldierB, 'B'},
                                                {Picture::GraveCross, 'X'},
                                                {Picture::Medal, 'M'},
                                                {Picture::Poppy, 'P'}};

    QString row;
    // The search ends at the first index without an image, so arrays must count from 0 without
    // gaps. Hidden images leave no mark: the letters show order, not position.
    for (int index = 0; const auto* image = window->findChild<Image*>(IndexedName(array, index)); ++index) {
        for (const auto& [picture, letter] : letters) {
            if (image->isVisible() && image->Picture().toImage() == BuiltIn(picture).toImage())
                row += letter;
        }
    }
    return row;
}

void Playing::Click(const QString& path)
{
    Click(Find(path));
}

void Playing::Click(QWidget& control)
{
    ASSERT_TRUE(control.isVisible() && control.isEnabled()) << control.objectName().toStdString();
    QTest::mouseClick(&control, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void Playing::ResizeOuter(int width, int height)
{
    window->showNormal();
    QCoreApplication::processEvents();
    // With a frame that adds 16 by 39, asking for 1000 by 700 sets 984 by 661.
    window->resize(QSize(width, height) - (ToPixels(OuterSize(*window)) - window->size()));
    QCoreApplication::processEvents();
}

void Playing::Tick(double seconds)
{
    // The clock moves even while the timer is stopped, and however long the time, it brings one
    // tick at most.
    clock.now += seconds;
    QTimer& timer = Find<QTimer>("Timer1");
    if (timer.isActive()) {
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
    }
}

void Playing::AnswerRight(int times)
{
    while (times-- > 0)
        Click(AnswerButton(true));
}

// Relies on the texts that Quiz() makes: "Question 7" turns into "Right 7". For a wrong answer it
// takes the first visible button that differs.
QWidget& Playing::AnswerButton(bool right) const
{
    // Judged by what is on the screen, as a pupil would.
    const QString rightAnswer = Text("lblQuestion").trimmed().replace("Question", "Right");
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        QWidget& button = Find(IndexedName("btnAnswer", i));
        if (button.isVisible() && (button.accessibleName() == rightAnswer) == right)
            return button;
    }
    throw std::runtime_error("no such answer on the screen");
}
