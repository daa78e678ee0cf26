#include "main_window/Form1.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

// Stands in for the window's frame until the real one is known.
constexpr QMargins UsualFrame(4, 23, 4, 4);

// Still large enough to be found and taken hold of.
constexpr QSize LeastRestoredSize(160, 120);

/// The indexes of cmdMove.
enum Arrow { Up, Down, Left, Right };

} // namespace

bool Form1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);

    // The frame arrives after the first show and changes with the window's state. No event tells of that,
    // so the outer size is looked at whenever one comes that may go with it.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
        AllowForRealFrame();
        if (OuterSize(*this) != laidOutFor)
            Form_Resize();
        break;
    default:
        break;
    }
    return handled;
}

void Form1::SetRestoredSize(TwipSize outer)
{
    restoredSize = ToPixels(outer).boundedTo(screen()->virtualSize()).expandedTo(LeastRestoredSize);

    QRect place({0, 0}, *restoredSize);
    place.moveCenter(screen()->availableGeometry().center());
    setGeometry(place.marginsRemoved(UsualFrame));
}

void Form1::AllowForRealFrame()
{
    if (!restoredSize || !isVisible())
        return;
    if (size() != restoredSize->shrunkBy(UsualFrame)) {
        leftRestoredSize = true;
        return;
    }
    // The frame of a restored window can be measured only once the player has restored it. The state alone
    // does not tell: it can be normal for a moment at the first show, and a resize then stops the maximising.
    if (!leftRestoredSize || windowState() != Qt::WindowNoState)
        return;

    const QSize frame = ToPixels(OuterSize(*this)) - size();
    resize(*std::exchange(restoredSize, std::nullopt) - frame);
}

void Form1::ScaleLayout()
{
    laidOutFor = OuterSize(*this);
    const auto place = [this](QWidget* control, const TwipRect& row) {
        control->setGeometry(ToPixels(Scaled(row, laidOutFor)));
    };

    CoverMap();
    place(imgBackGround, LayoutTable::imgBackGround);
    for (int i = 0; i < CountryCount; ++i)
        place(Europe[i], LayoutTable::Europe[i]);
    for (int i = 0; i < MostSoldiers; ++i)
        place(Crest[i], LayoutTable::Crest[i]);
    place(Label6, LayoutTable::Label6);
    place(Label8, LayoutTable::Label8);
    for (int i = 0; i < MostSoldiers; ++i)
        place(imgFinale[i], LayoutTable::imgFinale(i));

    SpanTopBar();
    cmdExit->move(ToPixels(TwipRect{.left = laidOutFor.width - 900}).left(), cmdExit->y());
    UncoverMap();
}

void Form1::SpanTopBar()
{
    // The bar begins just left of the window, so in one without side borders the outer width falls short.
    TwipRect bar = Frame1->Place();
    bar.width = std::max(OuterSize(*this).width, ToTwips(width()) - bar.left);
    Frame1->SetPlace(bar);
    imgStatus->resize(Frame1->size());
}

// These two bracket a change of the whole scene. Qt paints only afterwards, so the raised map is never seen.
void Form1::CoverMap()
{
    setCursor(Qt::WaitCursor);
    imgBackGround->stackUnder(Frame1);
}

void Form1::UncoverMap()
{
    imgBackGround->lower();
    unsetCursor();
}

void Form1::Form_DragDrop(Frame& source, float x, float y)
{
    source.MoveTo(x, y);
}

void Form1::cmdMove_Click(int index)
{
    constexpr float step = 200;

    const TwipSize outer = OuterSize(*this);
    TwipRect box = Frame2->Place();
    if (index == Up && box.top > 400)
        box.top -= step;
    else if (index == Down && box.top < outer.height - box.height)
        box.top += step;
    else if (index == Left && box.left > 200)
        box.left -= step;
    else if (index == Right && box.left < outer.width - box.width)
        box.left += step;
    Frame2->SetPlace(box);
}

// A place saved on a larger screen, for one, can leave the box with no arrow to fetch it by.
void Form1::KeepQuizBoxInReach()
{
    const QRect room = client->rect();
    const QRect box = Frame2->geometry();
    const auto fetches = [&](Arrow arrow, bool needed) {
        return needed && room.contains(Frame2->mapToParent(cmdMove[arrow]->geometry().center()));
    };

    const bool inReach = room.contains(box) || fetches(Up, box.bottom() > room.bottom()) ||
                         fetches(Down, box.top() < room.top()) || fetches(Left, box.right() > room.right()) ||
                         fetches(Right, box.left() < room.left());
    if (!inReach)
        Frame2->SetPlace(QuizBoxDesign);
}
