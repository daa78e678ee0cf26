// Seeded random abuse. For a longer run, set CORVANE_TEST_ROUNDS to the number of actions or files.

#include "Playing.h"
#include "game/QuestionBank.h"
#include "game/Rules.h"
#include "scores/HighScoreTable.h"
#include "settings/SettingsFile.h"

#include <QApplication>

#include <set>

namespace {

// An unset or unreadable variable reads as 0 and so gives the usual number, as a negative one
// does.
int Rounds(int usual)
{
    const int wanted = qEnvironmentVariableIntValue("CORVANE_TEST_ROUNDS");
    return wanted > 0 ? wanted : usual;
}

// Two random sources are at work: the dice choose the actions and the damage to files, while the
// game draws from its own. Both start from fixed seeds, so a failing run can be repeated. The
// first test performs random actions and checks ExpectInvariants() after each; the others feed the
// program broken files and use ExpectItSurvives().
class RoughUse : public Playing {
protected:
    // Gives 0 to n - 1, so it can index a list of n items. Where n may be 0, callers add 1 or test
    // for an empty list first.
    int Below(qsizetype n) { return dice.Draw(static_cast<int>(n)) - 1; }

    template <class Control>
    void ClickAny(const QWidget* owner)
    {
        QList<Control*> controls = owner ? owner->findChildren<Control*>() : QList<Control*>();
        controls.removeIf(
            [](const Control* control) { return !control->isVisible() || !control->isEnabled(); });
        if (!controls.isEmpty())
            QTest::mouseClick(controls[Below(controls.size())], Qt::LeftButton);
    }

    void PlayWell()
    {
        // Takes one step at most: an answer, or the map click that an Expert owes, or a new game
        // when neither is due.
        if (Shown("Frame2"))
            AnswerRight();
        else if (state.AwaitingMapClick && state.Difficulty == Expert)
            ClickCountry(state.SoldierCountry);
        else if (Shown("btnBegin"))
            Click("btnBegin");
    }

    void DoAnything()
    {
        static const QStringList commands = {"mnuBegin",       "mnuEndGame", "mnuQuiz",  "mnuSetOptions",
                                             "mnuSaveOptions", "mnuScores",  "mnuAbout", "mnuTavikHelp"};
        static const QStringList others = {"Form4", "Form5", "Form6", "Form7", "frmAbout"};

        QWidget* other = Window(others[Below(others.size())]);
        // Each branch takes the rolls below its bound that earlier ones left: 45 of 100 play well,
        // 5 press a key and 10 click an answer button. Rolls 94 and 95 do nothing if the chosen
        // window is not open, 99 does nothing at all, and 98 closes the main window one time in
        // four.
        const int roll = Below(100);
        if (roll < 45)
            PlayWell();
        else if (roll < 50)
            QTest::keyClick(window->windowHandle(), Below(2) ? Qt::Key_Tab : Qt::Key_Return, {}, 2);
        else if (roll < 60)
            ClickAny<Button>(&Find("Frame2"));
        else if (roll < 67)
            ClickAny<Figure>(window.get());
        else if (roll < 77)
            Tick(Below(10) ? Below(20) : 1e5);
        else if (roll < 89)
            ClickAny<Button>(other);
        else if (roll < 94)
            Command(commands[Below(commands.size())]);
        else if (roll < 96 && other)
            other->close();
        else if (roll == 96 && Window("Form5"))
            QTest::keyClick(&Find("Form5/File1"), Qt::Key_Down);
        else if (roll == 97)
            boxes.onNext = [this](QDialog&) { Tick(Below(400)); };
        else if (roll == 98 && Below(4) == 0)
            window->close();
    }

    // Meant for the pause between actions, once waiting events have been handled. The assertions
    // are fatal but leave just this method, so the caller has to check for a failure.
    void ExpectInvariants() const
    {
        ASSERT_LE(state.SoldiersHome, state.CorrectAnswers);
        ASSERT_LE(state.CorrectAnswers, state.TurnsTaken);
        ASSERT_LE(state.TurnsTaken, MostSoldiers);
        ASSERT_GE(std::min({state.Score, state.TimeBonus, int{state.SecondsLeft}}), 0);
        ASSERT_TRUE(std::ranges::is_sorted(state.HighScoreValues, std::greater()));
        ASSERT_EQ(Shown("btnBegin"), !state.GameRunning);
        ASSERT_EQ(Shown("Frame2"), state.GameRunning && !state.AwaitingMapClick);
        ASSERT_EQ(Find("cmdExit").isEnabled(), !Shown("Frame2"));
        ASSERT_EQ(state.CheckHighScore, 0);
        if (!state.GameRunning) {
            ASSERT_EQ(state.AwaitingMapClick, 0);
            return;
        }

        // Country 0 keeps the front of the order and is not counted, which leaves 33 of the 34:
        // after five turns, 28.
        ASSERT_EQ(state.CountriesLeft, 33 - state.TurnsTaken);
        ASSERT_EQ(state.CountryOrder[0], 0);
        ASSERT_EQ(std::set(state.CountryOrder.begin(), state.CountryOrder.end()).size(), 34u);
        ASSERT_EQ(Row("Crest").size(), state.SoldiersHome);
        const QString abroad = Row("Europe");
        ASSERT_EQ(abroad.size(), 34 - state.SoldiersHome);
        // Turns that brought nobody home are crosses, except one still waiting for its map click:
        // 6 turns, 3 home and 1 waiting leave 2.
        ASSERT_EQ(abroad.count(u'X'), state.TurnsTaken - state.SoldiersHome - state.AwaitingMapClick);
    }

    QByteArray Mutated(QByteArray bytes)
    {
        static const QByteArrayList splinters = {"\r",
                                                 "\n",
                                                 "\r\n",
                                                 ":",
                                                 "-",
                                                 ".",
                                                 " ",
                                                 "99999",
                                                 QByteArray(45, '9'),
                                                 "\xEF\xBB\xBF",
                                                 "\xF0\x9F",
                                                 "&",
                                                 "<img src=x>",
                                                 "Quiz:",
                                                 "QuizPic:"};
        for (int changes = 1 + Below(6); changes > 0; --changes) {
            // The extra 1 allows the position after the last byte, and keeps the range valid once
            // the bytes are all gone.
            const int at = Below(bytes.size() + 1);
            switch (Below(4)) {
            case 0:
                bytes.insert(at, splinters[Below(splinters.size())]);
                break;
            case 1:
                bytes.insert(at, static_cast<char>(Below(256)));
                break;
            case 2:
                // One time in eight everything from here on is cut off; otherwise 0 to 11 bytes
                // go.
                bytes.remove(at, Below(8) ? Below(12) : bytes.size());
                break;
            default:
                bytes.insert(at, bytes.mid(Below(bytes.size() + 1), Below(300)));
            }
        }
        return bytes;
    }

    /// Whatever the files hold, the program starts, shows its windows, and a game can be ended and left.
    void ExpectItSurvives()
    {
        Start();
        Command("mnuScores");
        Command("mnuSaveOptions");
        Click("btnBegin");
        ClickAny<Button>(&Find("Frame2"));
        Tick();
        // While a question is shown cmdExit is disabled, so the game has to be ended first.
        Command("mnuEndGame");
        Click("cmdExit");
        ASSERT_FALSE(Window("Form1"));
    }

    Random dice{2024};
    // The order matters: MutatedFilesAreReadSafely pairs each name with the sound contents at the
    // same index.
    const QStringList files = {"Tavik.qtn", "Tavik.scr", "Tavik.ini"};
};

TEST_F(RoughUse, RandomActionsKeepTheGameConsistent)
{
    WriteFile("Other.qtn", Quiz(3) + "\r\n");
    Start();
    for (int action = 0; action < Rounds(1500); ++action) {
        // Now and then a second action is already waiting, and so may run inside the end of a game.
        if (Below(8) == 0)
            QMetaObject::invokeMethod(
                window.get(),
                [this] {
                    // Tested when the action runs, not when it is queued: a box may have opened or
                    // the window closed by then.
                    if (!boxes.AnyOpen() && window->isVisible())
                        DoAnything();
                },
                Qt::QueuedConnection);
        DoAnything();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(); // whatever the second action has left waiting in its turn
        // Qt holds deferred deletions back for an event loop, and none is running here, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (!window->isVisible())
            Start();
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants()) << "after action " << action;
    }
    EXPECT_TRUE(boxes.titles.contains("High Score")) << "the run was too tame to prove much";
}

TEST_F(RoughUse, MutatedFilesAreReadSafely)
{
    const QByteArray sound[] = {
        Quiz(4),
        QByteArray("Zo\xC3\xAB\r\n 1500 \r\n").repeated(15),
        "Quiz: Tavik.qtn\r\nGamewidth: 12000\r\nGameheight: 9000\r\nQuiztop: 2805\r\nQuizleft: 375\r\n"
        "Dooroption: 10\r\nTimeoption: 3\r\nDifficulty: Expert\r\n",
    };
    // Rounds() counts files and each round uses three, so 3000 gives 1000 rounds.
    for (int round = 0; round * files.size() < Rounds(3000); ++round) {
        SCOPED_TRACE(round);
        QByteArrayList written;
        for (int kind = 0; kind < files.size(); ++kind) {
            written << Mutated(sound[kind]);
            WriteFile(files[kind], written.last());
        }

        // The readers see every file; the windows, which are slower, see a share of them.
        if (round % 25 == 0)
            ExpectItSurvives();
        GameState read;
        // A value in range to start with, so the check below fails only if reading the file brings
        // in a bad one.
        read.SoldiersToLocate = 10;
        ReadSettings("Tavik.ini", read);
        ASSERT_TRUE(read.SoldiersToLocate >= 1 && read.SoldiersToLocate <= MostSoldiers);
        // Damaged settings may name other files, so the names are put back before the readers use
        // them.
        read.QuizFile = "Tavik.qtn";
        read.ScoreFile = "Tavik.scr";
        ReadHighScores(read);
        LoadQuestionBank(read);
        StartGame(read, 0);
        // Stops early when nothing can be drawn. What is drawn must hold the question and its four
        // answers.
        for (int turn = 0; turn < MostSoldiers && DrawQuestion(read, random); ++turn)
            ASSERT_GE(read.CurrentQuestion.size(), 5);

        for (int kind = 0; kind < files.size(); ++kind)
            ASSERT_EQ(ReadFile(files[kind]), written[kind]);
    }
}

TEST_F(RoughUse, MonstrousFilesDoNoHarm)
{
    QByteArray noise(200'000, 0);
    std::ranges::generate(noise, [this] { return static_cast<char>(Below(256)); });
    const QByteArray line(2'000'000, 'x');
    const QByteArray digits(2'000'000, '9');

    // Each content goes into all three files, whatever their kind. 38 nines come to almost 1e38,
    // which a float can hold but a 64-bit integer cannot.
    for (const QByteArray& bytes :
         {noise, (line + "\r\n").repeated(5), "Quiz: " + line, "Timeoption: " + digits,
          "Quiztop: -" + digits.left(38) + "\nQuizleft: " + digits.left(38)}) {
        for (const QString& file : files)
            WriteFile(file, bytes);
        ExpectItSurvives();
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
        for (const QString& file : files)
            EXPECT_TRUE(ReadFile(file) == bytes);
    }

    // Folders now take the files' names, so the names exist but cannot be read as files.
    for (const QString& file : files)
        ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    ExpectItSurvives();
}

} // namespace
