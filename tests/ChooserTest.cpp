/*
 * Drives the question chooser, Form5, by mouse and keyboard as a player would, and checks its
 * lists, its label and the game state. The fixture lays out a folder of question files, starts the
 * game and opens the chooser, so each of its tests begins with that window up. The drive rule is
 * tested on its own, without a window.
 */
#include "Playing.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class Chooser : public Playing {
protected:
    Chooser()
    {
        // The files hold 3 and 2 questions, so that QuestionCount tells which one was loaded. The
        // text file is there to be left out of the list.
        WriteFile("more/Vimy.1917.QTN", Quiz(3));
        WriteFile("more/dieppe.dat", Quiz(2));
        WriteFile("more/notes.txt", "");
        Start();
        Command("mnuQuiz");
    }

    QStringList Files() const
    {
        QStringList names;
        for (const QListWidgetItem* item : Find<FileList>("Form5/File1").findItems("", Qt::MatchContains))
            names << item->text();
        return names;
    }

    // Clicks the centre of the row with exactly this text. A failed ASSERT here leaves only this
    // helper, and the test that called it goes on.
    void ClickRow(const char* path, const QString& text, bool twice = false)
    {
        auto& list = Find<QListWidget>(path);
        const QListWidgetItem* item = list.findItems(text, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item) << text.toStdString();
        const QPoint point = list.visualItemRect(item).center();
        // Mouse events go to the viewport, the part of an item view that shows the rows. A double
        // click is preceded by a single one, as with a real mouse.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        if (twice)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    }

    void Open(const QString& folder) { ClickRow("Form5/Dir1", folder, true); }
};

TEST_F(Chooser, GoesDownAndUpAndListsOnlyQuestionFiles)
{
    EXPECT_EQ(Window("Form5")->windowTitle(), "Corvane by Ostrane--Load New Questions");
    Open("more");
    // Capitals sort before small letters by character code, so this order shows that letter case
    // is ignored.
    EXPECT_EQ(Files(), (QStringList{"dieppe.dat", "Vimy.1917.QTN"}));
    // The folder list also offers the folders above by name, and this goes back up to the starting
    // one.
    Open(QDir::current().dirName());
    EXPECT_EQ(Files(), QStringList{"Tavik.qtn"});

    // The folder vanishes while the list still shows it. Opening it must give an empty list and
    // pick nothing.
    QDir("more").removeRecursively();
    Open("more");
    EXPECT_EQ(Files(), QStringList{});
    EXPECT_EQ(Text("Form5/Label1"), " filename");
    EXPECT_EQ(state.ReloadQuestions, 0);
}

TEST_F(Chooser, ADoubleClickPicksTheFileForTheNextGameAndCloses)
{
    Open("more");
    ClickRow("Form5/File1", "Vimy.1917.QTN", true);
    EXPECT_FALSE(Window("Form5"));
    EXPECT_EQ(state.ScoreFile, "Vimy.scr");
    // The pick changes the score file at once, but the 20 questions already loaded stay until the
    // next game begins.
    EXPECT_EQ(state.QuestionCount, 20);
    Click("btnBegin");
    EXPECT_EQ(state.QuestionCount, 3);
}

TEST_F(Chooser, TheKeyboardPicksLikeAClickAndTheCommandLoadsThePickAtOnce)
{
    Open("more");
    QTest::keyClick(&Find("Form5/File1"), Qt::Key_Down);
    EXPECT_EQ(Text("Form5/Label1"), "quiz: " + QDir::currentPath() + "/more/dieppe.dat");
    // Repeating the command while the chooser is open loads the picked file without waiting for
    // btnBegin.
    Command("mnuQuiz");
    EXPECT_EQ(state.QuestionCount, 2);
}

TEST_F(Chooser, EnterPicksTheFileThatLooksChosenAndAtFirstNoneDoes)
{
    auto& files = Find<FileList>("Form5/File1");
    // The window system grants focus only while events are processed, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.hasFocus(); }));
    EXPECT_FALSE(files.currentItem());
    QTest::keyClick(&files, Qt::Key_Return);
    // An ASSERT, because files refers to a list inside this window and is used again below.
    ASSERT_TRUE(Window("Form5"));

    QTest::keyClick(&files, Qt::Key_Down, Qt::ControlModifier); // marks a file without selecting it
    QTest::keyClick(&files, Qt::Key_Return);
    EXPECT_FALSE(Window("Form5"));
    EXPECT_EQ(state.QuizFile, QDir::currentPath() + "/Tavik.qtn");
}

TEST_F(Chooser, OneClickOpensNothingWhateverTheDesktopPrefers)
{
    struct SingleClickDesktop : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* more) const override
        {
            return hint == SH_ItemView_ActivateItemOnSingleClick
                       ? 1
                       : QProxyStyle::styleHint(hint, option, widget, more);
        }
    };
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new SingleClickDesktop);
    ClickRow("Form5/Dir1", "more");
    EXPECT_EQ(Files(), QStringList{"Tavik.qtn"});
    ClickRow("Form5/File1", "Tavik.qtn");
    EXPECT_TRUE(Window("Form5"));
    // The style belongs to the whole application and would affect later tests. The EXPECT checks
    // above do not return on failure, so this line is still reached.
    QApplication::setStyle("Fusion");
}

// Once a game has begun, a click in the chooser leaves the file names and the label alone and only
// sets ReloadQuestions.
TEST_F(Chooser, LeftOpenIntoAGameItOnlyAsksForAReload)
{
    Click("btnBegin");
    Open("more");
    ClickRow("Form5/File1", "dieppe.dat");
    EXPECT_EQ(state.QuizFile + " " + state.ScoreFile, "Tavik.qtn Tavik.scr");
    EXPECT_EQ(Text("Form5/Label1"), " filename");
    EXPECT_EQ(state.ReloadQuestions, 1);
}

TEST_F(Chooser, ChoosingADriveOpensItsTopFolder)
{
    auto& drives = Find<DriveList>("Form5/Drive1");
    drives.addItem(QDir::currentPath() + "/more"); // as if a memory stick were mounted there
    drives.setCurrentIndex(drives.count() - 1);
    // The two question files of that folder show that it was opened.
    EXPECT_EQ(Files().size(), 2);
    Open("/");
    // The drive box follows the folder list back to the root.
    EXPECT_EQ(drives.Drive(), "/");
}

TEST(Drives, AreTheVolumesThatAPersonWouldRecognise)
{
    // "/variety" must not be taken for something under "/var", and "/run/media" counts although
    // "/run/user" does not. So neither a bare prefix nor all of "/run" can decide.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/", "overlay", true},
        {"/home", "ext4", true},
        {"/run/media/ann/STICK", "vfat", true},
        {"/variety", "nfs", true},
        {"/boot/efi", "vfat", false},
        {"/mnt/ram", "tmpfs", false},
        {"/run/user/1/doc", "fuse", false},
    };
    for (const auto& [mountPoint, fileSystem, isDrive] : cases)
        EXPECT_EQ(IsDrive(mountPoint, fileSystem), isDrive) << mountPoint;
}

} // namespace
