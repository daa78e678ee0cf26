// Started by ./run, on a display that shows nothing else. Linux only: it reads /proc.

#include "main_window/Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Samples = std::vector<double>;

// Takes a copy, so sorting leaves the caller's samples in order. There must be at least one
// sample. Of 15 it gives index 7, the middle; of 40 it gives index 20, the upper of the two middle
// ones.
double Median(Samples samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

/// Asks the X server, so whatever this program has painted has arrived by the time it returns.
bool DesktopIsBare()
{
    // The screen must reach beyond this pixel and be black there, and a window under test must
    // cover it with another colour.
    const QImage spot = QGuiApplication::primaryScreen()->grabWindow(0, 1500, 1000, 1, 1).toImage();
    return spot.pixelColor(0, 0) == Qt::black;
}

template <class Condition>
void SpinUntil(Condition condition)
{
    // Tests first and then sleeps a quarter of a millisecond, which is roughly the error it adds
    // to a timing. After ten seconds the whole benchmark is aborted.
    for (const QDeadlineTimer deadline(10'000); !condition(); QThread::usleep(250)) {
        if (deadline.hasExpired())
            qFatal("The window did not come or go.");
    }
}

/// The number that follows a word in one of a process's files in /proc, or else the file's first number.
double ProcNumber(const QProcess& process, const char* name, const QByteArray& word = {})
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s.", qPrintable(file.fileName()));
    const QByteArrayList words = file.readAll().simplified().split(' ');
    // A word that is not found has index -1, and adding 1 then gives the first entry. An empty
    // word is never found, because simplified() leaves single spaces only.
    return words.value(words.indexOf(word) + 1).toDouble();
}

struct Program {
    QString path;
    Samples firstPaint{}, peakMegabytes{};
    double idleCpuPercent = 0;

    void Run(bool watchIdle)
    {
        QProcess process;
        QElapsedTimer timer;
        // Started before the process, so loading the program counts too.
        timer.start();
        process.start(path, {});
        SpinUntil([] { return !DesktopIsBare(); });
        firstPaint.push_back(Milliseconds(timer));

        QThread::msleep(500);
        // VmHWM is the peak so far in kB, so reading it late misses nothing: 51200 gives 50 MB.
        peakMegabytes.push_back(ProcNumber(process, "status", "VmHWM:") / 1024);
        if (watchIdle) {
            // The first number in schedstat is the time spent on the CPU in nanoseconds. 5,000,000
            // of them within the five seconds make 0.1 %.
            const double nanoseconds = ProcNumber(process, "schedstat");
            QThread::sleep(5);
            idleCpuPercent = (ProcNumber(process, "schedstat") - nanoseconds) / 5e9 * 100;
        }
        process.terminate();
        process.waitForFinished();
        // The next run takes any colour but black for its own window, so the old one must be gone
        // first.
        SpinUntil(DesktopIsBare);
    }
};

// Handles events for 100 ms, so that earlier paints stay out of the next timing; a plain sleep
// would handle none.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Notes when a widget has been painted.
struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted |= event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

/// The times from an action until the widget has been repainted and the X server has the result.
template <class Action>
Samples TimeRepaints(QWidget& widget, Action action)
{
    Samples samples;
    for (int round = 0; round < 40; ++round) {
        Settle();
        // A fresh watch for each round; its destruction also removes it as an event filter.
        PaintWatch watch;
        widget.installEventFilter(&watch);
        QElapsedTimer timer;
        timer.start();
        action(round);
        SpinUntil([&] {
            QCoreApplication::processEvents();
            return watch.painted;
        });
        // Called only for its round trip to the X server; the answer is ignored.
        DesktopIsBare();
        samples.push_back(Milliseconds(timer));
    }
    return samples;
}

void MeasureResponses()
{
    GameState state;
    SteadyClock clock;
    Random random(1);
    ModalBoxes boxes;
    Form1 window(state, clock, random, boxes);
    window.showMaximized();
    Settle();
    window.findChild<Button*>("btnBegin")->click();

    const Samples answers = TimeRepaints(*window.findChild<QWidget*>("lblQuestion"), [&](int) {
        const QList<Button*> buttons = window.findChildren<Button*>();
        (*std::ranges::find(buttons, state.CorrectAnswerText, &QWidget::accessibleName))->click();
        // The new game starts 50 ms later, which is during the next Settle if the repaint was
        // quicker, and so stays out of the timings.
        if (state.TurnsTaken == 9) // stop short of the name prompt
            QTimer::singleShot(50, window.findChild<QAction*>("mnuBegin"), &QAction::trigger);
    });
    std::printf("answer to next question  %6.1f ms, worst %.1f  (aim: 16)\n", Median(answers),
                std::ranges::max(answers));

    window.showNormal();
    Settle();
    window.move(0, 0);
    // Each round asks for a new size, from 1918 by 1055 down to 1879 by 1016. An unchanged size
    // would bring no repaint, and SpinUntil would abort.
    const Samples resizes = TimeRepaints(*window.findChild<QWidget*>("imgBackGround"),
                                         [&](int round) { window.resize(1918 - round, 1055 - round); });
    std::printf("resize to repainted      %6.1f ms, worst %.1f  (aim: 33)\n", Median(resizes),
                std::ranges::max(resizes));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
        qFatal("Usage: benchmark EMPTY_WINDOW CORVANE");

    // In turns, so that both meet the same machine.
    Program empty{argv[1]}, game{argv[2]};
    // Watching the idle CPU adds five seconds, so it is done in the first round only.
    for (int round = 0; round < 15; ++round) {
        empty.Run(round == 0);
        game.Run(round == 0);
    }

    std::printf("Medians; in brackets the empty window's.\n");
    std::printf("first window painted     %6.1f ms (%.1f): %.2f times  (aim: 1.5)\n", Median(game.firstPaint),
                Median(empty.firstPaint), Median(game.firstPaint) / Median(empty.firstPaint));
    std::printf("peak memory              %6.1f MB (%.1f): %.1f more  (aim: 30)\n",
                Median(game.peakMegabytes), Median(empty.peakMegabytes),
                Median(game.peakMegabytes) - Median(empty.peakMegabytes));
    std::printf("CPU between games        %6.3f %%  (%.3f)\n", game.idleCpuPercent, empty.idleCpuPercent);
    MeasureResponses();
}
