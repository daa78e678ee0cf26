/*
 * Gives fixed-size windows their common look, placing, skin and way of closing. A background added
 * by AddBackground stays without a picture until ApplySkin supplies one. Closing marks the form as
 * unloaded at once, although Qt deletes it later.
 */
#include "controls/Form.h"

#include "controls/Button.h"
#include "controls/Image.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

Form::Form(const FormDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(design.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ToPixels(design.clientSize));
    setWindowIcon(BuiltIn(design.icon));
    setFont(GameFont());
    FixColours(*this, design.background);
}

void Form::Show()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::SetCaption(QString caption)
{
    // Qt takes a single "[*]" for a placeholder.
    setWindowTitle(caption.replace("[*]", "[*][*]"));
}

void Form::CentreOver(const QRect& area)
{
    const QScreen* there = QGuiApplication::screenAt(area.center());
    const int roomForTitleBar = 30;
    // A window's geometry leaves out its title bar, so room for that is kept free at the top.
    const QRect room = (there ? there : screen())->availableGeometry().adjusted(0, roomForTitleBar, 0, 0);

    QRect place = rect();
    place.moveCenter(area.center());
    // The outer max wins when the window is larger than the room, so its left and top edges stay
    // in view. In a room from 0 to 1919, a window 600 wide starts at 1320 at most.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - height())));
    setGeometry(place);
}

void Form::AddBackground(const QString& name)
{
    auto* image = new Image(this, name);
    image->setGeometry(rect());
    image->lower();
}

void Form::ApplySkin(const QPixmap& quizPicture)
{
    for (Image* image : findChildren<Image*>()) {
        // An image skinned once has a picture and keeps it at the next call, whereas buttons take
        // the new one each time.
        if (image->Picture().isNull())
            image->SetPicture(quizPicture);
    }
    for (Button* button : findChildren<Button*>())
        button->SetPicture(quizPicture);
}

void Form::closeEvent(QCloseEvent*)
{
    // FormSlot reads this to make a new form while the old one still awaits deletion.
    unloaded = true;
}

TwipSize OuterSize(const QWidget& window)
{
    // QWidget::frameSize() can lag behind the window manager; the QWindow asks it afresh.
    const QWindow* handle = window.windowHandle();
    return ToTwips(window.size().grownBy(handle ? handle->frameMargins() : QMargins()));
}

void MinimizeForm(QWidget& window)
{
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
}
