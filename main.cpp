#include "main_window/Form1.h"

#include <QApplication>

int main(int, char** argv)
{
    // The game takes no arguments, so Qt is not shown any either.
    int argc = 1;
    QApplication application(argc, argv);
    // Native styles ignore the colours that the windows ask for.
    QApplication::setStyle("Fusion");

    GameState state;
    SteadyClock clock;
    Random random(std::random_device{}());
    ModalBoxes boxes;

    Form1 window(state, clock, random, boxes);
    window.showMaximized();
    return QApplication::exec();
}
