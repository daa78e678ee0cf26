#include "Playing.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

namespace {

/// Keys and clicks go to a window here, as real ones do, and Qt finds the control.
class StrayInput : public Playing {
protected:
    StrayInput() { WriteFile("Tavik.qtn", "Question 1\nRight 1\n"); }

    static void Activate(QWidget& target)
    {
        target.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &target; }));
    }

    void Press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(window->windowHandle(), key, {}, 2); // no finger is up and down in no time
    }

    /// One of the presses that a key repeats while it is held down.
    static void Repeat(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Activate(target);
        QWidget* receiver = target.focusWidget() ? target.focusWidget() : &target;
        QTest::simulateEvent(receiver, true, key, modifiers, {}, true);
        QTest::qWait(150); // an access key holds its button down for a moment
    }

    QPoint Middle(const QString& path) const { return Find(path).mapToGlobal(Find(path).rect().center()); }

    /// A click on a point of the screen, this many milliseconds after the last one.
    void ClickAfter(int milliseconds, QPoint point, QWidget* target = nullptr)
    {
        QWindow* handle = (target ? target : window.get())->windowHandle();
        pointerTime += milliseconds;
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, handle->mapFromGlobal(point), point, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            event.setTimestamp(pointerTime);
            QCoreApplication::sendEvent(handle, &event);
        }
    }

    static constexpr int quickly = 150, later = 2000;
    quint64 pointerTime = 0;
};

TEST_F(StrayInput, AHiddenButtonTakesNoKeyAndHandsNoneToExit)
{
    Start("Difficulty: Expert");
    Activate(*window);
    Press({Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}); // begin, and answer
    Press({Qt::Key_Return, Qt::Key_Space});
    Command("mnuScores");
    Activate(*Window("Form6"));
    Activate(*window);
    Press({Qt::Key_Return, Qt::Key_Space});
    EXPECT_EQ(state.TurnsTaken, 1);
    ASSERT_TRUE(Window("Form1"));

    // Time runs out while an answer is held down.
    Command("mnuBegin");
    QTest::mousePress(&Find("btnAnswer(1)"), Qt::LeftButton);
    Tick(180);
    QTest::mouseRelease(&Find("btnAnswer(1)"), Qt::LeftButton);
    EXPECT_FALSE(Shown("Frame2") || state.FreshQuestion);

    Start("Quiz: missing.qtn");
    Activate(*window);
    Press({Qt::Key_Return, Qt::Key_Return});
    EXPECT_TRUE(Window("Form1") && state.GameRunning);
    Press({Qt::Key_Tab, Qt::Key_Space}); // a player who means it
    EXPECT_FALSE(Window("Form1"));
}

TEST_F(StrayInput, TheMenuBarGivesTheFocusBack)
{
    for (const char* focused : {"btnBegin", "cmdExit"}) {
        Start();
        Activate(*window);
        Find(focused).setFocus();
        for (int time = 1; time <= 2; ++time) {
            QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
            QTest::keyClick(&Find("mnuFiles"), 'b');
            EXPECT_TRUE(state.GameRunning);
            EXPECT_FALSE(window->menuBar()->hasFocus()) << focused;
        }
    }

    window->menuBar()->setFocus(); // as a tap on Alt does
    ASSERT_TRUE(window->menuBar()->hasFocus());
    ClickAfter(later, Middle("Label8"));
    EXPECT_FALSE(window->menuBar()->hasFocus());
}

TEST_F(StrayInput, AHeldKeyPressesNoButton)
{
    Start("Dooroption: 5");
    Repeat(*window, Qt::Key_Return);
    Repeat(*window, Qt::Key_B, Qt::AltModifier);
    ASSERT_FALSE(state.GameRunning);

    Click("btnBegin");
    boxes.onNext = [](QDialog& box) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A})
            Repeat(box, key);
        EXPECT_TRUE(box.isVisible());
    };
    AnswerRight(5);
    EXPECT_EQ(boxes.titles, QStringList{"High Score"});
    Repeat(*Window("Form6"), Qt::Key_Enter);
    ASSERT_TRUE(Window("Form6"));

    // On a busy X11 desktop Qt fails to mark some repeats: they are a release and a press at the same
    // instant.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent unmarked(type, key, {});
            unmarked.setTimestamp(5000);
            QCoreApplication::sendEvent(Window("Form6")->windowHandle(), &unmarked);
            ASSERT_TRUE(Window("Form6")) << key;
        }
    }

    Command("mnuSaveOptions");
    Find<QLineEdit>("Form7/Text1(0)").deselect();
    Repeat(*Window("Form7"), Qt::Key_Backspace); // in a text, keys repeat as ever
    EXPECT_NE(Text("Form7/Text1(0)"), "Tavik.qtn");
    boxes.onNext = [](QDialog& box) {
        Repeat(box, Qt::Key_Y);
        EXPECT_TRUE(box.isVisible());
    };
    Click("Form7/cmdSave");
    EXPECT_EQ(boxes.titles.size(), 2);
}

TEST_F(StrayInput, ADoubleClickAnswersOnce)
{
    Start();
    Click("btnBegin");
    const QPoint answer = Middle("btnAnswer(1)");
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(answer));
    EXPECT_EQ(state.TurnsTaken, 1);

    ClickAfter(later, answer);
    ClickAfter(quickly, answer + QPoint(2, 1));
    ClickAfter(quickly, answer);
    EXPECT_EQ(state.TurnsTaken, 2);
    ClickAfter(quickly, answer + QPoint(30, 0)); // elsewhere
    EXPECT_EQ(state.TurnsTaken, 3);
    ClickAfter(later, answer + QPoint(30, 0));
    EXPECT_EQ(state.TurnsTaken, 4);
}

TEST_F(StrayInput, ASecondClickPressesNothingThatTheFirstHasUncoveredButAnArrow)
{
    WriteFile("Tavik.qtn", Quiz(3));
    Start("Difficulty: Expert");
    Click("btnBegin");
    const QPoint arrow = Middle("cmdMove(3)");
    for (int click = 0; click < 4; ++click)
        ClickAfter(quickly, arrow);
    EXPECT_EQ(state.TurnsTaken, 0);

    const QPoint edge = Find("cmdMove(1)").mapToGlobal(QPoint(9, 13)); // still on the arrow after one step
    ClickAfter(later, edge);
    ClickAfter(quickly, edge);
    EXPECT_EQ(Find<Frame>("Frame2").Place().top, 2805 + 2 * 200);

    // An answer that lies over a soldier.
    const QPoint soldier = Middle("Europe(0)");
    Find("Frame2").move(Find("Frame2").pos() + soldier - AnswerButton(true).mapToGlobal(QPoint(9, 9)));
    ClickAfter(later, soldier);
    ClickAfter(quickly, soldier);
    EXPECT_TRUE(state.AwaitingMapClick);

    // A command that lies over the Begin button.
    auto& menu = Find<QMenu>("mnuFiles");
    const QPoint begin = Middle("btnBegin");
    menu.popup(begin);
    menu.move(begin - menu.actionGeometry(&Find<QAction>("mnuEndGame")).center());
    ClickAfter(later, begin, &menu);
    ASSERT_FALSE(state.GameRunning);
    ClickAfter(quickly, begin);
    EXPECT_FALSE(state.GameRunning);
}

} // namespace
