/*
 * Checks how the settings file is read, edited in a window and saved, and how the options dialog
 * changes a game. Start puts its text into Tavik.ini and opens the game; without a text it takes
 * the file as it stands, which is how a second run is played. The options dialog changes the
 * GameState at once, whereas a number of soldiers saved in the editor counts from the next run.
 */
#include "Playing.h"
#include "settings/SettingsFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class Settings : public Playing {
protected:
    QStringList OptionsDown() const
    {
        QStringList captions;
        // A value without a button of its own leaves its group with none down, so 90 seconds and 7
        // soldiers give just "Regular Game".
        for (const Button* button : Window("Form4")->findChildren<Button*>()) {
            if (button->isChecked())
                captions << button->text();
        }
        return captions;
    }

    QStringList EditorBoxes() const
    {
        QStringList texts;
        // The boxes run: quiz, minutes, soldiers, width, height, left, top, folder, level,
        // picture.
        for (int index = 0; index < 10; ++index)
            texts << Text(IndexedName("Form7/Text1", index));
        return texts;
    }
};

TEST_F(Settings, LinesAreAppliedUpToTheFirstError)
{
    // Expected: the question file, seconds, soldiers and level.
    const std::pair<QByteArray, QString> cases[] = {
        {"nothing here\n\n", "|180|10|0"},
        {"my quiz:   A b.qtn \nTIMEoption:1.5 minutes", "A b.qtn |90|10|0"},
        {"Quiz: a\nQuiz:\tb\nQuiztop: 5", "\tb|180|10|0"},
        {"Dooroption: 5 Quiz: a", "5 Quiz: a|180|10|0"},
        {"Timeoption: 1 inexpertly Difficulty:", "|180|10|1"},
        {"Difficulty: Expert\nDifficulty: hard", "|180|10|0"},
        {"Timeoption: 3,5\nDooroption: 12.5", "|180|12|0"},
        {"Timeoption: soon\nDooroption: +13.5.1", "|0|14|0"},
        {"Timeoption: -.5\nDooroption: 3.e2", "|-30|3|0"},
        {"Dooroption: 32767", "|180|15|0"},
        {"Dooroption: -4", "|180|1|0"},
        {"Timeoption: 1\nDooroption: 32768\nQuiz: a", "|60|10|0"},
        {"Timeoption: 547\nQuiz: a", "|180|10|0"},
        {"Gamewidth: " + QByteArray(400, '9') + "\nQuiz: a", "|180|10|0"},
        {"QuizPic: missing.png\nQuiz: a", "|180|10|0"},
        {"QuizPic:\nQuiz: a", "|180|10|0"},
    };
    for (const auto& [bytes, expected] : cases) {
        WriteFile("settings", bytes);
        state = {};
        state.TimeLimit = 180;
        state.SoldiersToLocate = 10;
        ReadSettings("settings", state);
        EXPECT_EQ(QString("%1|%2|%3|%4")
                      .arg(state.QuizFile)
                      .arg(state.TimeLimit)
                      .arg(state.SoldiersToLocate)
                      .arg(state.Difficulty),
                  expected)
            << bytes.toStdString();
    }
}

TEST_F(Settings, APictureReplacesTheStoneEverywhereUnlessItCannotBeLoaded)
{
    QImage paper(3, 2, QImage::Format_RGB32);
    paper.fill(Qt::yellow);
    for (const char* file : {"paper.bmp", "paper.jpg", "paper.png"})
        ASSERT_TRUE(paper.save(file));
    // The GIF is given as bytes because Qt reads this format but does not write it.
    WriteFile("paper.gif",
              QByteArray::fromHex("47494638396103000200800000ffff000000002c0000000003000200000202845f003b"));
    WriteFile("broken.png", "no picture");

    for (const QByteArray file : {"paper.bmp", "paper.gif", "paper.jpg", "paper.png", "broken.png"}) {
        SCOPED_TRACE(file.data());
        Start("QuizPic: " + file);
        Command("mnuSetOptions");
        // A broken picture leaves the stone in place, yet its name is kept in the state.
        const QSize expected = file == "broken.png" ? BuiltIn(Picture::Stone).size() : paper.size();
        for (const char* image : {"imgQuiz", "imgStatus", "Form4/imgBackGround", "Form4/imgLength"})
            EXPECT_EQ(Find<Image>(image).Picture().size(), expected) << image;
        for (const char* button : {"btnBegin", "cmdExit", "btnAnswer(4)", "cmdMove(0)", "Form4/Option11"})
            EXPECT_EQ(Find<Button>(button).Picture().size(), expected) << button;
        EXPECT_EQ(state.QuizPicture, file);
    }
}

TEST_F(Settings, TheSizeIsTheOneThatTheWindowReturnsTo)
{
    const QByteArray huge(30, '9');
    // The file counts 15 units to a pixel, so 9000 by 7500 gives 600 by 500. Thirty nines still
    // pass as a number, and the size is then held to a width of 160 and the height of the screen.
    const std::pair<QByteArray, QSize> cases[] = {
        {"Gamewidth: 9000\nGameheight: 7500", {600, 500}},
        {"Gamewidth: -" + huge + "\nGameheight: " + huge,
         {160, QGuiApplication::primaryScreen()->size().height()}},
    };
    for (const auto& [settings, outer] : cases) {
        Start(settings);
        EXPECT_TRUE(window->isMaximized());
        window->showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(ToPixels(OuterSize(*window)), outer);
    }
}

TEST_F(Settings, TheWindowIsNotResizedOnItsWayToBeingMaximised)
{
    // Some window managers show it in its normal state first, and take a resize for a change of mind.
    window = std::make_unique<Form1>(state, clock, random, boxes);
    const QSize asked = window->size();
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), asked);
}

TEST_F(Settings, TheOptionsDialogShowsAndSetsEachValue)
{
    Start("Timeoption: 1.5\nDooroption: 7");
    Command("mnuSetOptions");
    EXPECT_EQ(Window("Form4")->windowTitle(), "Corvane by Ostrane--Options");
    EXPECT_EQ(OptionsDown(), QStringList{"Regular Game"});
    EXPECT_EQ(state.TimeLimit, 90);

    // The member setting refers to the field in state, so it shows the value after the clicks.
    const struct {
        const char* button;
        const std::int16_t& setting;
        int value;
    } cases[] = {
        {"Option4", state.TimeLimit, 60},        {"Option5", state.TimeLimit, 180},
        {"Option6", state.TimeLimit, 300},       {"Option7", state.TimeLimit, 600},
        {"Option2", state.SoldiersToLocate, 5},  {"Option3", state.SoldiersToLocate, 10},
        {"Option1", state.SoldiersToLocate, 15}, {"Option11", state.Difficulty, Expert},
        {"Option10", state.Difficulty, Regular},
    };
    for (const auto& [button, setting, value] : cases) {
        const QString path = QString("Form4/") + button;
        Click(path);
        Click("Form4/Command1");
        Command("mnuSetOptions");
        EXPECT_EQ(setting, value) << button;
        EXPECT_TRUE(Find<Button>(path).isChecked()) << button;
    }
    Click("Form4/Option4");
    Click("Form4/Option4");
    EXPECT_EQ(OptionsDown(), (QStringList{" 1 minute", "15 Soldiers", "Regular Game"}));
}

TEST_F(Settings, AnOptionClickedDuringAGameCountsAtOnceButLeavesItsEndTime)
{
    Start("Timeoption: 10");
    Command("mnuSetOptions");
    Click("btnBegin");
    Click("Form4/Option4");
    Click("Form4/Option11");
    Tick(100);
    // 500 of the first 600 seconds remain, but they are paid at the rate of a one-minute game: 500
    // * 250 = 125000.
    EXPECT_EQ(Text("lblBonus"), "125000");
    AnswerRight();
    EXPECT_TRUE(Text("lblMessage").startsWith("Go to "));
}

TEST_F(Settings, FewerSoldiersThanTurnsPlayedEndTheGameAtTheNextAnswer)
{
    Start();
    Command("mnuSetOptions");
    Click("btnBegin");
    AnswerRight(7);
    // Seven turns are already past the new number, so a test for exactly five turns would miss the
    // end of the game.
    Click("Form4/Option2");
    AnswerRight();
    EXPECT_FALSE(state.GameRunning);
    EXPECT_EQ(Row("imgFinale"), "MMMMM");
}

TEST_F(Settings, SavedOptionsComeBackInTheNextRun)
{
    Start("Timeoption: 1.5\nQuiztop: -100.25");
    ResizeOuter(800, 600);
    Command("mnuSaveOptions");
    EXPECT_FALSE(Window("Form4"));
    EXPECT_EQ(EditorBoxes(), (QStringList{"Tavik.qtn", "1.5", "10", "12000", "9000", "375", "-100.25",
                                          QDir::currentPath(), "Regular", ""}));

    Type("Form7/Text1(0)", "Vimy.qtn");
    // A line break would start a new line in the file, so it is saved as a space, and the next run
    // reads "5 Quiz" as 5. The width emptied below leaves its line out of the file.
    Type("Form7/Text1(2)", "5\nQuiz");
    Type("Form7/Text1(3)", "");
    Type("Form7/Text1(8)", "an expert game");
    Type("Form7/Text1(9)", "paper.png");
    Click("Form7/cmdSave");
    EXPECT_EQ(boxes.titles, QStringList{"MsgBox Demonstration"});
    EXPECT_FALSE(Window("Form7"));
    // No paper.png exists in this test, so the next run stops reading at QuizPic. As that line
    // comes last, the other settings are applied before it.
    EXPECT_EQ(
        ReadFile("Tavik.ini").toStdString(),
        "Quiz: Vimy.qtn\r\nGameheight: 9000\r\nQuiztop: -100.25\r\nQuizleft: 375\r\nDooroption: 5 Quiz\r\n"
        "Timeoption: 1.5\r\nDifficulty: Expert\r\nQuizPic: paper.png\r\n");
    EXPECT_EQ(state.Difficulty, Expert);
    EXPECT_EQ(state.SoldiersToLocate, 10); // only the file has the new number

    Start();
    Command("mnuSetOptions");
    EXPECT_EQ(OptionsDown(), (QStringList{"5 Soldiers", "Expert Game"}));
    EXPECT_EQ(state.TimeLimit, 90);
}

TEST_F(Settings, UnchangedBoxesAreReadBackToTheEndHoweverOddTheirValues)
{
    // 546.12 minutes are 32767.2 seconds, kept as 32767. Rounded up to 547 they would end the
    // reading before Difficulty, and 0.00001 written as "1e-05" would come back as 1.
    Start("Timeoption: 546.12\nQuiztop: 0.00001\nQuizleft: " + QByteArray(38, '9') + "\nDifficulty: Expert");
    Command("mnuSaveOptions");
    const QStringList before = EditorBoxes();
    Click("Form7/cmdSave");
    Start();
    Command("mnuSaveOptions");
    EXPECT_EQ(EditorBoxes(), before);
    EXPECT_EQ(state.TimeLimit, 32767);
    EXPECT_EQ(state.Difficulty, Expert);
}

TEST_F(Settings, NoAndCancelStoreNothing)
{
    Start();
    Command("mnuSaveOptions");
    Type("Form7/Text1(0)", "other.qtn");
    // No leaves the editor with the typed text, while Cancel drops it, so that the box shows the
    // stored name again.
    boxes.confirmation = QMessageBox::No;
    Click("Form7/cmdSave");
    Command("mnuSaveOptions");
    EXPECT_EQ(Text("Form7/Text1(0)"), "other.qtn");

    Click("Form7/cmdCancel");
    Command("mnuSaveOptions");
    EXPECT_EQ(Text("Form7/Text1(0)"), "Tavik.qtn");
    EXPECT_FALSE(QFile::exists("Tavik.ini"));
}

TEST_F(Settings, ANewHomeDirectoryCountsFromTheNextSave)
{
    Start();
    Command("mnuSaveOptions");
    Type("Form7/Text1(7)", "elsewhere");
    Click("Form7/cmdSave");
    EXPECT_TRUE(QFile::exists("Tavik.ini"));

    Command("mnuSaveOptions");
    // This save goes to "elsewhere", which the save before took over, and not to what the box now
    // says. Having failed, it must not take over the empty box either, as the retry still writes
    // to that folder.
    Type("Form7/Text1(7)", "");
    Click("Form7/cmdSave");
    ASSERT_TRUE(Window("Form7")); // there is no such folder
    QDir().mkdir("elsewhere");
    Click("Form7/cmdSave");
    EXPECT_TRUE(QFile::exists("elsewhere/Tavik.ini"));
}

TEST_F(Settings, AFailedSaveKeepsTheOldFileAndTheEditor)
{
    Start("Dooroption: 5");
    Command("mnuSaveOptions");
    {
        const FullDisk full;
        Click("Form7/cmdSave");
    }
    EXPECT_TRUE(Window("Form7"));
    EXPECT_EQ(ReadFile("Tavik.ini"), "Dooroption: 5");
}

} // namespace
