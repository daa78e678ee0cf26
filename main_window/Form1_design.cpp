/*
 * Builds the main window's controls and menus, connects them to Form1's handlers, and spreads the
 * quiz picture over the buttons. The map, the top bar and the quiz box are children of client, and
 * Qt puts later siblings above earlier ones, so the order of the build calls decides what covers
 * what. Places are given in twips. Controls in arrays pass their index to a shared handler.
 * ApplyQuizSkin follows pointers that BuildTopBar and BuildQuizBox set, so it must run after both.
 */
#include "main_window/Form1.h"

#include <QMenuBar>

namespace {

constexpr QColor Cyan(0, 255, 255);

constexpr char Mission[] =
    "You are a Red Cross volunteer. Your mission is to help Canadian soldiers get home safely to "
    "Canada from Europe by answering questions about Remembrance Day.";

QFont TextFont()
{
    return GameFont(9.75, QFont::Bold);
}

QFont LargeFont()
{
    return GameFont(12, QFont::Bold);
}

} // namespace

void Form1::BuildMap()
{
    FillBackground(*client, Cyan);
    imgBackGround = new Image(client, "imgBackGround", LayoutTable::imgBackGround);
    // Unpacking the map takes as long as all the rest of start-up, so the two go side by side.
    imgBackGround->SetPictureWhenReady(UnpackInBackground(Picture::Map));

    for (int i = 0; i < CountryCount; ++i) {
        // One index ties together the figure, its place, its country's name and the number that
        // Europe_Click receives, so the tables must keep the same order.
        Europe[i] = new Figure(client, IndexedName("Europe", i), LayoutTable::Europe[i]);
        Europe[i]->setAccessibleName(CountryNames[i]);
        Europe[i]->hide();
        connect(Europe[i], &Figure::Clicked, this, [this, i] { Europe_Click(i); });
    }

    // Unpacked once here for all the crests, not again in each pass of the loop.
    const QPixmap soldierAtHome = BuiltIn(Picture::SoldierA);
    for (int i = 0; i < MostSoldiers; ++i)
        Crest[i] = new Image(client, IndexedName("Crest", i), LayoutTable::Crest[i], soldierAtHome);

    Label6 = new Label(client, {"Label6", Mission, LayoutTable::Label6}, TextFont(), Centred);
    Label8 = new Label(client, {"Label8", {}, LayoutTable::Label8}, TextFont(), Centred);
    FillBackground(*Label6, Cyan);
    FillBackground(*Label8, Cyan);

    for (int i = 0; i < MostSoldiers; ++i)
        imgFinale[i] = new Image(client, IndexedName("imgFinale", i), LayoutTable::imgFinale(i));
    HideFinale();

    // These images have an all-zero place and stay hidden. Their parent, client, deletes them.
    const auto holder = [this](const char* name, Picture picture) {
        auto* image = new Image(client, name, {}, BuiltIn(picture));
        image->hide();
        return image;
    };
    imgSoldier = holder("imgSoldier", Picture::SoldierB);
    imgCross = holder("imgCross", Picture::GraveCross);
    imgVCross = holder("imgVCross", Picture::Medal);
    imgPoppy = holder("imgPoppy", Picture::Poppy);
}

void Form1::BuildTopBar()
{
    Frame1 = new Frame(client, {"Frame1", {}, {-15, -15, 11985, 630}});
    FillBackground(*Frame1, FaceGrey);
    imgStatus = Frame1->AddBackground("imgStatus", {0, 0, 1305, 300});

    lblMessage = new Label(Frame1, {"lblMessage", "Select the best answer.", {240, 240, 3000, 285}},
                           LargeFont(), Centred);
    // The label ends at 240 + 3000 = 3240 twips and btnBegin at -30 + 3060 = 3030. The 210 between
    // them are 14 pixels, so a change to either place changes this margin.
    lblMessage->setContentsMargins(0, 0, 14, 0); // or its full stop would peep out beside btnBegin

    // Each row pairs a design with the address of the member that is to point at the label. Those
    // with nullptr have fixed wording and are reached through no member.
    const std::pair<ControlDesign, Label**> labels[] = {
        {{"Label1", "Time  Left:", {3225, 90, 1140, 225}}, nullptr},
        {{"lblmin", "0", {4380, 105, 255, 210}}, &lblmin},
        {{"Label2", "min.", {4620, 90, 495, 195}}, nullptr},
        {{"lblsec", "0", {5115, 90, 315, 240}}, &lblsec},
        {{"Label3", "sec.", {5385, 90, 420, 225}}, nullptr},
        {{"Label7", "Turns Left:", {3255, 300, 1095, 255}}, nullptr},
        {{"lblTurnsLeft", "0", {4380, 315, 300, 255}}, &lblTurnsLeft},
        {{"Label4", "Score:", {6120, 60, 645, 240}}, nullptr},
        {{"lblScore", "0", {6930, 75, 810, 225}}, &lblScore},
        {{"Label5", "Bonus:", {6105, 330, 780, 255}}, nullptr},
        {{"lblBonus", "0", {6930, 330, 825, 210}}, &lblBonus},
    };
    for (const auto& [design, member] : labels) {
        auto* label = new Label(Frame1, design, TextFont());
        if (member)
            *member = label;
    }

    // Made after lblMessage, so it lies above it and can cover it. Made earlier, it would lie
    // beneath.
    btnBegin = new Button(Frame1, {"btnBegin", "&BEGIN NEW GAME", {-30, 135, 3060, 435}}, TextFont());
    cmdExit = new Button(Frame1, {"cmdExit", "E&xit", {10965, 105, 855, 450}}, LargeFont());
    connect(btnBegin, &Button::clicked, this, &Form1::btnBegin_Click);
    connect(cmdExit, &Button::clicked, this, &Form1::cmdexit_Click);
}

void Form1::BuildQuizBox()
{
    Frame2 = new DraggableFrame(client, {"Frame2", "Select the Best Answer", QuizBoxDesign});
    FillBackground(*Frame2, QColor(128, 128, 128));
    Frame2->hide();
    // The point is in client's pixels, while the handler takes twips: a drop at x = 40 arrives as
    // 600.
    connect(Frame2, &DraggableFrame::Dropped, this, [this](QPoint point) {
        // Only the bare background takes a drop.
        if (client->rect().contains(point) && !client->childAt(point))
            Form_DragDrop(*Frame2, ToTwips(point.x()), ToTwips(point.y()));
    });

    imgQuiz = Frame2->AddBackground("imgQuiz", {0, 0, 1335, 3225});
    imgQuiz->SetPicture(BuiltIn(Picture::Stone));

    lblQuestion = new Label(Frame2, {"lblQuestion", "Question", {255, 345, 6375, 810}}, TextFont(), Centred);
    lblQuestion->hide();

    // Slot 0 stays null, so every loop over btnAnswer has to begin at 1.
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        // The tops are 1170, 1650, 2130 and 2610. A height of 495 against a step of 480 makes
        // neighbours overlap by 15 twips, which is one pixel.
        const TwipRect place = {240, 1170 + 480.0f * (i - 1), 6375, 495};
        btnAnswer[i] =
            new Button(Frame2, {IndexedName("btnAnswer", i), QString("Answer %1").arg(i), place}, TextFont());
        SetColour(*btnAnswer[i], QPalette::Button, QColor(192, 192, 192));
        connect(btnAnswer[i], &Button::clicked, this, [this, i] { btnAnswer_Click(i); });
    }

    // The row number becomes the index given to cmdMove_Click, so the order up, down, left, right
    // must stay.
    const std::pair<ControlDesign, const char*> arrows[] = {
        {{"cmdMove(0)", "5", {3165, 90, 465, 210}}, "Move up"},
        {{"cmdMove(1)", "6", {3120, 3210, 465, 210}}, "Move down"},
        {{"cmdMove(2)", "3", {0, 1650, 210, 465}}, "Move left"},
        {{"cmdMove(3)", "4", {6690, 1455, 210, 465}}, "Move right"},
    };
    for (int i = 0; const auto& [design, spokenName] : arrows) {
        cmdMove[i] = new ArrowButton(Frame2, design);
        cmdMove[i]->setAccessibleName(spokenName);
        // The lambda copies i before it is raised, so each arrow keeps its own number. A reference
        // would outlive the loop's variable.
        connect(cmdMove[i], &Button::clicked, this, [this, i] { cmdMove_Click(i); });
        ++i;
    }
}

void Form1::BuildMenus()
{
    // A desktop's global menu bar has no room for a command like High Scores, which opens no menu.
    menuBar()->setNativeMenuBar(false);
    menuBar()->setFont(GameFont(9.75));

    const auto menu = [this](const char* name, const char* caption) {
        QMenu* added = menuBar()->addMenu(caption);
        added->setObjectName(name);
        added->setFont(menuBar()->font());
        FixColours(*added);
        return added;
    };
    // Taking a QWidget as owner lets the same helper fill a menu and put High Scores straight on
    // the menu bar.
    const auto command = [this](QWidget* owner, const char* name, const char* caption,
                                void (Form1::*handler)()) {
        QAction* action = owner->addAction(caption);
        action->setObjectName(name);
        // The signal carries a bool that the handlers do not take, and Qt drops it.
        connect(action, &QAction::triggered, this, handler);
    };

    QMenu* mnuFiles = menu("mnuFiles", "&Files");
    command(mnuFiles, "mnuBegin", "&Begin New Game", &Form1::mnuBegin_Click);
    command(mnuFiles, "mnuEndGame", "&End Game", &Form1::mnuEndGame_Click);
    mnuFiles->addSeparator()->setObjectName("bar1");
    command(mnuFiles, "mnuQuiz", "New &Questions", &Form1::mnuQuiz_Click);
    mnuFiles->addSeparator()->setObjectName("bar2");
    command(mnuFiles, "mnuExit", "E&xit", &Form1::mnuExit_Click);

    QMenu* mnuOptions = menu("mnuOptions", "&Options");
    command(mnuOptions, "mnuSetOptions", "Set Game Options", &Form1::mnuSetOptions_Click);
    mnuOptions->addSeparator()->setObjectName("bar3");
    command(mnuOptions, "mnuSaveOptions", "Save Game Options", &Form1::mnuSaveOptions_Click);

    command(menuBar(), "mnuScores", "High &Scores", &Form1::mnuScores_Click);

    QMenu* mnuHelp = menu("mnuHelp", "&Help");
    command(mnuHelp, "mnuTavikHelp", "&Help", &Form1::mnuTavikHelp_Click);
    mnuHelp->addSeparator()->setObjectName("bar4");
    command(mnuHelp, "mnuAbout", "&About", &Form1::mnuAbout_Click);
}

// Form_Load runs this with the built-in stone, and ReadSettingsFile runs it again if the settings
// bring a picture. Whoever changes imgQuiz's picture must call it, or the buttons and the top bar
// keep the old one.
void Form1::ApplyQuizSkin()
{
    const QPixmap picture = imgQuiz->Picture();

    // The design gives imgQuiz a width of only 1335 twips. Here it grows to fill Frame2.
    imgQuiz->resize(Frame2->size());
    for (Button* arrow : cmdMove)
        arrow->SetPicture(picture);
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        btnAnswer[i]->SetPicture(picture);

    SpanTopBar();
    imgStatus->SetPicture(picture);
    cmdExit->SetPicture(picture);
    btnBegin->SetPicture(picture);
}
