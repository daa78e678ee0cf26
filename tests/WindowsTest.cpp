/*
 * Drives the program through its windows with simulated clicks, commands and clock ticks, then
 * checks geometry, painted pixels, texts and files. Tests that need the main window call Start
 * first, often fix its outer size because places on the map depend on it, and then look controls
 * up by name. Places in the settings and in QuizBox are in twips, 15 to a pixel, while widget
 * geometry is in pixels.
 */
#include "Playing.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

class Windows : public Playing {
protected:
    // The help file must exist before mnuTavikHelp, which otherwise shows a message instead of
    // opening HelpViewer.
    void OpenAll()
    {
        WriteFile("Tavik.hlp", "Help");
        for (const char* command :
             {"mnuQuiz", "mnuSetOptions", "mnuSaveOptions", "mnuScores", "mnuAbout", "mnuTavikHelp"})
            Command(command);
    }

    // In twips, as the settings hold it: 375, 2805 is pixel 25, 187.
    QPointF QuizBox() const
    {
        const TwipRect& place = Find<Frame>("Frame2").Place();
        return {place.left, place.top};
    }

    // What OpenAll opens, without the main window Form1, which tests add where they want it. A
    // command added there needs its window added here.
    const QStringList smallWindows = {"Form4", "Form5", "Form6", "Form7", "frmAbout", "HelpViewer"};
};

TEST_F(Windows, TheMapStretchesWithTheOuterSizeAndTheBarSpansIt)
{
    Start();
    ResizeOuter(800, 600);
    EXPECT_EQ(Find("imgBackGround").geometry(), QRect(0, 0, 800, 420));
    EXPECT_EQ(Find("Europe(7)").geometry(), QRect(544, 272, 25, 33));

    // Three times as wide and twice as high as before, so Europe(7) moves from 544, 272 to 1632,
    // 544. The map keeps 0.7 of the outer height: 420 of 600 and 840 of 1200.
    ResizeOuter(2400, 1200);
    EXPECT_EQ(Find("imgBackGround").geometry(), QRect(0, 0, 2400, 840));
    EXPECT_EQ(Find("Europe(7)").geometry(), QRect(1632, 544, 75, 66));
    EXPECT_EQ(Find("Crest(14)").geometry(), QRect(384, 496, 93, 62));
    EXPECT_EQ(Find("Label8").geometry(), QRect(1335, 872, 921, 64));
    EXPECT_EQ(Find("imgFinale(14)").geometry(), QRect(2100, 996, 150, 112));
    EXPECT_EQ(Find("Frame2").geometry(), QRect(25, 187, 461, 233));
    EXPECT_EQ(Find("cmdExit").geometry(), QRect(2340, 7, 57, 30));
    EXPECT_GE(Find("Frame1").geometry().right(), window->rect().right());
    EXPECT_EQ(Find("imgStatus").size(), Find("Frame1").size());
}

TEST_F(Windows, TheArrowsMoveTheQuizBoxWithinItsLimits)
{
    // A click moves the box 200 twips if its place before the click is within the limit, so one
    // step may pass the limit and the second click then does nothing. From a top of 401 the box
    // goes to 201 and stays there; from 400 it does not move at all.
    const struct {
        const char* settings;
        int arrow;
        QPointF afterTwoClicks;
    } cases[] = {
        {"Quiztop: 400", 0, {375, 400}},     {"Quiztop: 401", 0, {375, 201}},
        {"Quiztop: 5504", 1, {375, 5704}},   {"Quizleft: 375", 2, {175, 2805}},
        {"Quizleft: 4885", 3, {5085, 2805}},
    };
    for (const auto& [settings, arrow, expected] : cases) {
        Start(settings);
        ResizeOuter(800, 600);
        Click("btnBegin");
        Click(IndexedName("cmdMove", arrow));
        Click(IndexedName("cmdMove", arrow));
        EXPECT_EQ(QuizBox(), expected) << settings;
    }
}

TEST_F(Windows, AQuizBoxThatNoArrowCanFetchComesBackForAQuestion)
{
    // The window is 12000 twips wide and the box 6915 by 3495 (461 by 233 pixels). A left of -7000
    // therefore hides it wholly, while -6500 leaves 415 twips in view, and there it stays.
    const struct {
        QPointF place;
        bool comesBack;
    } cases[] = {
        {{25000, 14000}, true}, {{-7000, 2805}, true},
        {{375, -3600}, true},   {{9500, 7500}, true}, // only its corner shows
        {{11700, 2805}, false}, {{-6500, 2805}, false},
        {{375, -3000}, false},  {{5250, 7500}, false}, // the up arrow shows, though the left one does not
    };
    for (const auto& [place, comesBack] : cases) {
        Start(QString("Quizleft: %1\nQuiztop: %2").arg(place.x()).arg(place.y()).toUtf8());
        ResizeOuter(800, 600);
        Click("btnBegin");
        EXPECT_EQ(QuizBox(), comesBack ? QPointF(375, 2805) : place) << place.x() << ", " << place.y();
    }
}

TEST_F(Windows, TheQuizBoxDropsOnlyOnBareBackground)
{
    Start();
    ResizeOuter(800, 600);
    Click("btnBegin");
    // The press goes to the picture, the move and the release to the box. The point is in the
    // parent's coordinates and is mapped afresh for each event, so it stays right even if the move
    // has shifted the box.
    const auto dragTo = [this](QPoint point) {
        QWidget& box = Find("Frame2");
        QTest::mousePress(&Find("imgQuiz"), Qt::LeftButton, {}, {10, 10});
        QTest::mouseMove(&box, box.mapFromParent(point));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, box.mapFromParent(point));
    };

    for (const QPoint refused : {QPoint(600, 100), QPoint(100, 450), QPoint(300, 20), QPoint(900, 500)})
        dragTo(refused); // the map, a label, the top bar, outside
    EXPECT_EQ(QuizBox(), QPointF(375, 2805));
    dragTo({350, 480});
    // The drop point becomes the box's top left corner: 350 * 15 = 5250 and 480 * 15 = 7200.
    EXPECT_EQ(QuizBox(), QPointF(5250, 7200));
}

TEST_F(Windows, AClickOnAFigureGoesToItThroughANeighboursCorner)
{
    Start();
    Click("btnBegin");
    Command("mnuEndGame");
    ResizeOuter(800, 600);

    QWidget& map = *window->centralWidget();
    const QImage soldier = BuiltIn(Picture::SoldierB).toImage();
    int throughCorners = 0;
    for (int index = 0; index < CountryCount; ++index) {
        const QRect place = Find(IndexedName("Europe", index)).geometry();
        // Fractions of the figure's width and height. The assertion below makes sure that each
        // falls on an opaque pixel of the soldier.
        for (const QPointF part :
             {QPointF(0.5, 0.2), QPointF(0.5, 0.5), QPointF(0.58, 0.7), QPointF(0.45, 0.9)}) {
            ASSERT_EQ(qAlpha(soldier.pixel(part.x() * soldier.width(), part.y() * soldier.height())), 255);
            const QPoint point =
                place.topLeft() + QPoint(part.x() * place.width(), part.y() * place.height());
            // QTest sends a click straight to the widget it is given, so the topmost one has to be
            // looked up first. It may be a neighbour whose rectangle overlaps this figure, and the
            // click must still reach the figure.
            QWidget* onTop = map.childAt(point);
            throughCorners += onTop->geometry() != place;
            QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFromParent(point));
            EXPECT_EQ(Text("Label8"), CountryNames[index]) << part.x() << ", " << part.y();
        }
    }
    // If no point had been covered by a neighbour, the test would have proved nothing about
    // overlaps.
    EXPECT_GT(throughCorners, 0);
}

TEST_F(Windows, EveryCaptionShowsWholeAtItsFullSize)
{
    Start();
    ResizeOuter(800, 600);
    OpenAll();
    Click("btnBegin");
    Tick();

    // Judges a caption by its paint: the control is grabbed, emptied and grabbed again, and the
    // two pictures may be equal only if the caption was blank. The controls are left empty, so
    // nothing that needs their texts can follow.
    const auto expectFullSize = [](const auto& controls) {
        for (auto* control : controls) {
            if (control->inherits("ArrowButton"))
                continue;
            EXPECT_EQ(control->Fitted().font.pixelSize(), control->font().pixelSize())
                << control->text().toStdString();

            const QString caption = control->text();
            const QImage painted = control->grab().toImage();
            control->setText({});
            EXPECT_EQ(control->grab().toImage() == painted, caption.trimmed().isEmpty())
                << caption.toStdString();
        }
    };
    for (const QString& name : smallWindows + QStringList{"Form1"}) {
        expectFullSize(Window(name)->findChildren<Label*>());
        expectFullSize(Window(name)->findChildren<Button*>());
    }
}

TEST_F(Windows, LongTextsShrinkUntilTheyShowWhole)
{
    // The last text has no spaces, so wrapping between words cannot help it.
    for (const QString words :
         {"Whose Canadian regiment marched where? ", "NEWFOUNDLAND REGIMENT ", "unbroken"}) {
        const QString text = words.repeated(30);
        WriteFile("Tavik.qtn", (text.left(200) + "\n" + text.left(120)).toUtf8());
        Start();
        Click("btnBegin");
        Find<Label>("lblMessage").setText("Go to Bosnia and Herzogovena");

        for (FittedText fitted : {Find<Label>("lblQuestion").Fitted(), Find<Button>("btnAnswer(1)").Fitted(),
                                  Find<Label>("lblMessage").Fitted()}) {
            EXPECT_FALSE(fitted.text.endsWith(u'…')) << fitted.text.toStdString();

            // Painted without clipping, no ink may fall outside the box.
            QImage paper(600, 200, QImage::Format_RGB32);
            paper.fill(Qt::white);
            const QImage blank = paper.copy();
            QPainter painter(&paper);
            // The margin of 50 pixels lets stray ink show to the left of the box and above it.
            painter.translate(50, 50);
            fitted.flags |= Qt::TextDontClip;
            fitted.Paint(painter);
            // Something must have been painted, or an empty result would pass. Then the box is
            // whited out, and whatever still differs from the blank paper lay outside it.
            EXPECT_NE(paper, blank);
            painter.fillRect(fitted.box, Qt::white);
            EXPECT_EQ(paper, blank) << fitted.text.toStdString();
        }
    }
}

TEST_F(Windows, AMessageBoxIsWideEnoughForItsPromptAndItsTitle)
{
    const auto expectRoom = [](QDialog& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        EXPECT_GE(label->width(), label->minimumSizeHint().width());
        const int titleBarButtons = 120;
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarButtons);
    };
    Start();
    Command("mnuSaveOptions");
    boxes.onNext = expectRoom;
    Click("Form7/cmdSave"); // a long prompt
    Click("btnBegin");
    boxes.onNext = expectRoom;
    AnswerWrong(); // a long title
    // The room is checked only while a box is up, so the count confirms that both actions opened
    // one.
    EXPECT_EQ(boxes.titles.size(), 2);
}

TEST_F(Windows, APictureStillBeingUnpackedIsLikeAnyOther)
{
    Image image(nullptr, "image");
    image.SetPictureWhenReady(UnpackInBackground(Picture::Stone));
    // Asking for the picture must give the finished one, even if it is still being unpacked.
    EXPECT_EQ(image.Picture().size(), BuiltIn(Picture::Stone).size());

    image.SetPictureWhenReady(UnpackInBackground(Picture::Stone));
    // A picture set later wins over one still on its way, and painting must not bring the earlier
    // one back.
    image.SetPicture(BuiltIn(Picture::Poppy));
    image.resize(10, 10);
    image.grab();
    EXPECT_EQ(image.Picture().size(), BuiltIn(Picture::Poppy).size());
}

TEST_F(Windows, ADarkThemeChangesNothing)
{
    const auto photograph = [this] {
        // The same seed for both rounds, so that their pictures can be compared pixel by pixel.
        random = Random(1);
        Start();
        OpenAll();
        Click("btnBegin");
        QList<QImage> pictures;
        for (const QString& name : smallWindows + QStringList{"Form1"})
            pictures << Window(name)->grab().toImage();
        pictures << Find("mnuFiles").grab().toImage();
        auto& drives = Find<DriveList>("Form5/Drive1");
        drives.addItem("/second");
        drives.showPopup();
        // The open list is a window of its own, so a grab of the closed control would miss it.
        pictures << drives.view()->window()->grab().toImage();
        drives.hidePopup();
        // The lambda refers to the local list, so the box must come up before photograph returns.
        boxes.onNext = [&](QDialog& box) { pictures << box.grab().toImage(); };
        AnswerWrong();
        return pictures;
    };

    const QPalette usual = QApplication::palette();
    const QList<QImage> light = photograph();
    QApplication::setPalette(QPalette(QColor(40, 40, 40), QColor(20, 20, 20)));
    const QList<QImage> dark = photograph();
    // The palette belongs to the whole application and would otherwise carry over to later tests.
    QApplication::setPalette(usual);
    for (int i = 0; i < light.size(); ++i)
        EXPECT_TRUE(light[i] == dark[i]) << "picture " << i;
}

TEST_F(Windows, NothingRepaintsBetweenGames)
{
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } counter;

    Start();
    // The first paints must be over before the counting starts.
    QCoreApplication::processEvents();
    qApp->installEventFilter(&counter);
    Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    Click("btnBegin");
    // Shows that the counter does count, which gives the zero above its meaning.
    EXPECT_GT(counter.paints, 0);
}

TEST_F(Windows, ExitClosesThemAllAndSavesNothing)
{
    Start();
    OpenAll();
    Click("btnBegin");
    AnswerRight(6);
    Command("mnuExit");
    for (const QString& name : smallWindows + QStringList{"Form1"})
        EXPECT_FALSE(Window(name)) << name.toStdString();
    EXPECT_EQ(ReadFile("Tavik.scr"), "");
    EXPECT_FALSE(QFile::exists("Tavik.ini"));
}

TEST_F(Windows, TheCloseBoxStopsTheClockAndLeavesTheOthersWorking)
{
    Start();
    OpenAll();
    Click("btnBegin");
    AnswerRight(6);
    Tick(30);
    window->close();
    // A clock still running would use up the 150 seconds left, since 200 more pass here.
    Tick(200);
    EXPECT_EQ(state.SecondsLeft, 150);
    EXPECT_TRUE(boxes.titles.isEmpty());

    for (const QString& name : smallWindows)
        EXPECT_TRUE(Window(name)) << name.toStdString();
    Click("Form7/cmdSave");
    EXPECT_TRUE(QFile::exists("Tavik.ini"));
}

TEST_F(Windows, ThereIsOneAboutBoxAndEnterOrEscapeClosesIt)
{
    Start();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The second command must not make a second box, or one would remain after the key has
        // closed the other.
        Command("mnuAbout");
        Command("mnuAbout");
        EXPECT_EQ(Window("frmAbout")->windowTitle(), "About Corvane by Ostrane");
        QTest::keyClick(&Find("frmAbout/cmdOK"), key);
        EXPECT_FALSE(Window("frmAbout"));
    }
}

TEST_F(Windows, HelpOpensAtItsContentsAndStaysInsideItsFile)
{
    Start();
    Command("mnuTavikHelp");
    EXPECT_TRUE(boxes.prompts.value(0).contains("Tavik.hlp"));
    EXPECT_FALSE(Window("HelpViewer"));

    // The linked page and the picture really exist, so the checks below cannot pass merely because
    // their targets are missing.
    WriteFile("other.html", "Elsewhere");
    ASSERT_TRUE(BuiltIn(Picture::Poppy).save("poppy.png"));
    WriteFile("Tavik.hlp", "<a href='other.html#end'>Away</a> <a href='#end'>Down</a><img src='poppy.png'>" +
                               QByteArray("<p>Text</p>").repeated(100) + "<a name='end'>End</a>");
    Command("mnuTavikHelp");
    auto& page = Find<QTextBrowser>("HelpViewer/HelpPage");
    EXPECT_EQ(
        page.document()->resource(QTextDocument::ImageResource, QUrl("poppy.png")).value<QImage>().width(),
        1);

    // Position 2 lies in "Away", which leads to another file and must leave the page at its top.
    // Position 7 lies in "Down", which must scroll. "Away" goes first because its check needs a
    // page that has not been scrolled yet.
    for (const bool inside : {false, true}) {
        QTextCursor link(page.document());
        link.setPosition(inside ? 7 : 2);
        QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.cursorRect(link).center());
        EXPECT_TRUE(page.toPlainText().startsWith("Away"));
        EXPECT_EQ(page.verticalScrollBar()->value() > 0, inside);
    }
    // The open viewer is used again and goes back to its top.
    Command("mnuTavikHelp");
    EXPECT_EQ(page.verticalScrollBar()->value(), 0);
}

} // namespace
