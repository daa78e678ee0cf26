/*
 * Plays games through the real widgets and compares the labels, the pictures and the state with
 * what the rules should give. Time moves only through Tick(), so the expected scores can be worked
 * out by hand: 1500 points are shared among the soldiers to locate, rounded down for each, and a
 * second left at the end adds 50. Boxes that open during a click are answered before the click
 * returns, so their titles and prompts can be checked straight afterwards.
 */
#include "Playing.h"

namespace {

using Game = Playing;

TEST_F(Game, StartsWithTheDefaultsAndAnEmptyMap)
{
    Start();
    EXPECT_EQ(window->windowTitle(), "Corvane by Ostrane");
    EXPECT_EQ(state.QuestionCount, 20);
    EXPECT_EQ(state.TimeLimit, 180);
    EXPECT_EQ(state.SoldiersToLocate, 10);
    EXPECT_EQ(Row("Europe") + Row("Crest") + Row("imgFinale"), "");
    EXPECT_FALSE(Shown("Frame2"));
    EXPECT_TRUE(Shown("Label6"));
    EXPECT_EQ(ReadFile("Tavik.scr"), "");

    Tick(500);
    EXPECT_EQ(Text("lblsec"), "0");
    EXPECT_TRUE(boxes.titles.isEmpty());
}

TEST_F(Game, ARegularGameIsPlayedToItsLastTurn)
{
    Start("Dooroption: 7");
    Click("btnBegin");
    EXPECT_EQ(Row("Europe"), QString(34, u'B'));
    EXPECT_FALSE(Shown("btnBegin") || Find("cmdExit").isEnabled());
    EXPECT_TRUE(Text("lblQuestion").startsWith("\rQuestion "));

    AnswerRight();
    const QString country = IndexedName("Europe", state.SoldierCountry);
    EXPECT_FALSE(Shown(country));
    EXPECT_EQ(Text("Label6"), "You brought home the soldier stationed in " + Find(country).accessibleName());
    EXPECT_EQ(Text("lblScore"), "214");
    ClickCountry(0); // the map plays no part
    EXPECT_EQ(Text("Label8"), "");

    Tick(55);
    // 55 of 180 seconds are gone, which leaves 125: two minutes and five seconds, and at 50 points
    // each 6250.
    EXPECT_EQ((QStringList{Text("lblmin"), Text("lblsec"), Text("lblTurnsLeft"), Text("lblBonus")}),
              (QStringList{"2", "5", "6", "6250"}));

    // Each of these costs one turn and one soldier, however often it is missed.
    for (int turn = 2; turn <= 4; ++turn) {
        const QString question = Text("lblQuestion");
        // A second miss on the same question opens the box again but must neither change the
        // question nor take another turn.
        AnswerWrong();
        AnswerWrong();
        EXPECT_EQ(Text("lblQuestion"), question);
        EXPECT_EQ(boxes.titles.last(), "WRONG!  The correct answer is:");
        EXPECT_EQ(boxes.prompts.last(), question.trimmed().replace("Question", "Right"));
        AnswerRight();
        EXPECT_NE(Text("lblQuestion"), question);
    }

    AnswerRight(3);
    // Only turns 1, 5, 6 and 7 score; a right answer after a miss just moves on. That gives 856
    // and the bonus, 7106.
    EXPECT_EQ(Text("lblScore"), QString::number(4 * 214 + 6250));
    EXPECT_EQ(Row("Crest"), "AAAA");
    EXPECT_EQ(Row("Europe").count(u'X'), 3);
    EXPECT_EQ(Row("Europe").count(u'B'), 27);
    EXPECT_EQ(Row("imgFinale"), "MMMMPPP");
    EXPECT_EQ(Text("lblmin") + Text("lblsec") + Text("lblTurnsLeft") + Text("lblBonus") + Text("lblMessage"),
              "");
    EXPECT_TRUE(Shown("btnBegin") && Find("cmdExit").isEnabled());
    EXPECT_FALSE(Shown("Frame2") || Shown("Label6"));
    EXPECT_FALSE(boxes.titles.contains("High Score")); // four right answers are too few

    Click("btnBegin");
    EXPECT_EQ(Row("Europe") + Row("Crest") + Row("imgFinale"), QString(34, u'B'));
}

TEST_F(Game, AWrongAnswerInTheLastTurnEndsIt)
{
    Start("Dooroption: 1");
    Click("btnBegin");
    QImage soldier;
    const auto onScreen = [this] {
        return Find(IndexedName("Europe", state.SoldierCountry)).grab().toImage();
    };
    // Runs while the box is open: the soldier still stands then, and the cross replaces him only
    // after it closes.
    boxes.onNext = [&](QDialog&) {
        EXPECT_FALSE(Row("Europe").contains(u'X'));
        soldier = onScreen();
    };
    AnswerWrong();
    EXPECT_EQ(onScreen().size(), soldier.size());
    EXPECT_NE(onScreen(), soldier);
    EXPECT_TRUE(Shown("btnBegin"));
    EXPECT_EQ(Row("Europe").count(u'X'), 1);
    EXPECT_EQ(Row("imgFinale"), ""); // not even poppies, without one right answer
}

TEST_F(Game, AnExpertMustFindEachSoldier)
{
    Start("Dooroption: 2\nDifficulty: Expert");
    Click("btnBegin");
    AnswerRight();
    EXPECT_EQ(Text("Label6"), "Locate the soldier stationed in " + state.SoldierCountryName);
    EXPECT_EQ(Text("Label8"), Text("Label6"));
    EXPECT_EQ(Text("lblMessage"), "Go to " + state.SoldierCountryName);
    EXPECT_TRUE(!Shown("Frame2") && Find("cmdExit").isEnabled());

    ClickCountry(state.SoldierCountry);
    EXPECT_EQ(Text("lblScore"), "750"); // the 100 points show at the next tick
    Tick();
    EXPECT_EQ(Text("lblScore"), "850");
    EXPECT_EQ(Row("Crest"), "B");
    EXPECT_TRUE(Shown("Frame2") && !Shown("Label6") && !Shown("Label8"));

    AnswerRight();
    // Unlike after a wrong answer, the cross is already there while the box is open.
    boxes.onNext = [this](QDialog&) { EXPECT_EQ(Row("Europe").count(u'X'), 1); };
    ClickCountry(0);
    EXPECT_EQ(boxes.prompts,
              QStringList{"You went to United Kingdom instead of " + state.SoldierCountryName + "."});
    EXPECT_EQ(boxes.titles, QStringList{" "});
    // Two answers at 750 and one find at 100 make 1600. The single Tick() left 179 seconds.
    EXPECT_EQ(Text("lblScore"), QString::number(1600 + 179 * 50));
    EXPECT_EQ(Row("imgFinale"), "MP");

    // The place that was used keeps the Expert's pose.
    state.Difficulty = Regular;
    Click("btnBegin");
    AnswerRight(2);
    // The first place keeps its B from the game before; the second, not filled until now, gets the
    // Regular's A.
    EXPECT_EQ(Row("Crest"), "BA");
}

TEST_F(Game, TheClockEndsItAndALateTickTakesNothingAway)
{
    Start();
    Click("btnBegin");
    AnswerRight(3);
    Tick(179);
    EXPECT_TRUE(Shown("Frame2"));
    Tick(50'000);
    EXPECT_FALSE(Shown("Frame2"));
    EXPECT_EQ(Text("lblScore"), "450");
    EXPECT_EQ(Row("imgFinale"), "MMMPPPPPPP");
}

TEST_F(Game, ACommandEndsItWithItsBonusButOffersNoScore)
{
    for (const char* command : {"mnuEndGame", "mnuQuiz", "mnuSetOptions", "mnuSaveOptions"}) {
        SCOPED_TRACE(command);
        Start();
        Click("btnBegin");
        AnswerRight(5);
        Tick(140);
        // The second pass finds the game already over and must add nothing to 750 + 40 * 50.
        for (int time = 1; time <= 2; ++time) {
            Command(command);
            EXPECT_EQ(Text("lblScore"), "2750");
            EXPECT_EQ(Row("imgFinale"), "MMMMMPPPPP");
            EXPECT_TRUE(Shown("btnBegin") && !Shown("Frame2"));
        }
        // Five right answers are enough for the High Score box when time runs out, so its absence
        // here is due to the command.
        EXPECT_TRUE(boxes.titles.isEmpty());
    }
}

TEST_F(Game, AMapClickCountsOnlyInTheGameThatAskedForIt)
{
    Start("Difficulty: Expert");
    Click("btnBegin");
    AnswerRight();
    // The new game must drop the click that the old one was waiting for.
    Command("mnuBegin");
    ClickCountry(state.SoldierCountry);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(Row("Crest") + Row("imgFinale"), "");

    AnswerRight();
    Tick(180);
    // The time ran out while the map click was due. The click now only names the country and earns
    // no 100 points.
    ClickCountry(state.SoldierCountry);
    EXPECT_EQ(Text("Label8"), state.SoldierCountryName);
    EXPECT_EQ(state.Score, 150);
    EXPECT_FALSE(Shown("Frame2"));
}

TEST_F(Game, WhenTimeRunsOutUnderABoxTheScoreIsOfferedOnceAfterIt)
{
    const std::function<void()> waysToABox[] = {
        [this] { AnswerWrong(); },
        [this] {
            state.Difficulty = Expert;
            AnswerRight();
            ClickCountry(0);
        },
        [this] { Click("Form7/cmdSave"); },
    };
    boxes.confirmation = QMessageBox::No;
    for (const auto& openBox : waysToABox) {
        Start();
        // Form7 has to be opened before the game, since this command would end a running one.
        Command("mnuSaveOptions");
        Click("btnBegin");
        AnswerRight(5);
        Tick();
        boxes.titles.clear();
        // Ticks after the time is up must not offer the score while this box is still open.
        boxes.onNext = [this](QDialog&) {
            Tick(180);
            Tick();
            EXPECT_EQ(boxes.titles.size(), 1);
        };
        openBox();
        EXPECT_EQ(boxes.titles.mid(1), QStringList{"High Score"});
        // The Expert's way to a box includes a sixth right answer, which makes 900 there and 750
        // otherwise.
        EXPECT_EQ(Text("lblScore").toInt(), 150 * state.CorrectAnswers);
        EXPECT_TRUE(Shown("btnBegin") && !Shown("Frame2") && Find("cmdExit").isEnabled());
    }
}

TEST_F(Game, AnEventWaitingAtItsEndAddsNoSecondBonusOrOffer)
{
    // Five answers are worth 300 each, and 40 seconds are left before the event. Ten more seconds
    // leave 30, so 1500 + 1500; a hundred leave none; a command ends the game with all 40, so 1500
    // + 2000, and offers no box.
    const struct {
        std::function<void()> event;
        const char* score;
        int offers;
    } cases[] = {
        {[this] { Tick(10); }, "3000", 1},
        {[this] { Tick(100); }, "1500", 1},
        {[this] { Command("mnuEndGame"); }, "3500", 0},
        {[this] { Command("mnuExit"); }, "3500", 0},
    };
    for (const auto& [event, score, offers] : cases) {
        // With no earlier scores, entry 0 is this game's and entry 1 stays 0 unless the score is
        // entered twice.
        QFile::remove("Tavik.scr");
        Start("Dooroption: 5");
        Click("btnBegin");
        AnswerRight(4);
        Tick(140);
        boxes.titles.clear();
        QMetaObject::invokeMethod(window.get(), event, Qt::QueuedConnection);
        AnswerRight();
        EXPECT_EQ(boxes.titles.size(), offers);
        EXPECT_EQ(offers ? QString::number(state.HighScoreValues[0]) : Text("lblScore"), score);
        EXPECT_EQ(state.HighScoreValues[1], 0);
    }
}

TEST_F(Game, WithNothingToAskItSaysSoAndCanBeLeft)
{
    WriteFile("empty.qtn", "");
    WriteFile("short.qtn", "Why?\r\nBecause\r\n");
    for (const QByteArray file : {"empty.qtn", "short.qtn", "missing.qtn"}) {
        Start("Quiz: " + file);
        Click("btnBegin");
        EXPECT_EQ(Text("lblMessage"), "No questions to ask.");
        EXPECT_TRUE(Shown("Label6") && Text("Label6").contains(file));
        EXPECT_TRUE(Find("cmdExit").isEnabled() && !Shown("Frame2"));
        Command("mnuEndGame");
        EXPECT_TRUE(Shown("btnBegin"));
    }

    // The last pass left missing.qtn selected; once the file exists, beginning again must read it.
    Click("btnBegin");
    WriteFile("missing.qtn", Quiz(1));
    Command("mnuBegin");
    EXPECT_TRUE(Shown("Frame2") && !Shown("Label6"));

    Start("Quiz: empty.qtn");
    Click("btnBegin");
    state.QuizFile = "Tavik.qtn";
    state.ReloadQuestions = 1;
    Command("mnuBegin");
    EXPECT_TRUE(Shown("Frame2") && !Shown("Label6"));
}

TEST_F(Game, AnswersAreShownAndJudgedLiterally)
{
    // The answers differ only in an ampersand, in case or in a trailing space. The first is the
    // right one.
    WriteFile("Tavik.qtn", "<b>Which?</b>\n<i>R&D</i>\n<i>R&&D</i>\n<i>r&d</i>\n<i>R&D</i> \n");
    Start();
    Click("btnBegin");
    EXPECT_EQ(Find<Label>("lblQuestion").Fitted().text, "\n<b>Which?</b>");

    for (const QString answer : {"<i>R&D</i>", "<i>R&&D</i>", "<i>r&d</i>", "<i>R&D</i> "}) {
        Command("mnuBegin");
        boxes.onNext = [](QDialog& box) {
            EXPECT_EQ(box.property("text").toString(), "<i>R&D</i>");
            EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->textFormat(), Qt::PlainText);
        };
        const QList<Button*> buttons = Find("Frame2").findChildren<Button*>();
        Button* button = *std::ranges::find(buttons, answer, &QWidget::accessibleName);
        // Qt would make a shortcut out of a single ampersand in a button's text.
        EXPECT_TRUE(button->shortcut().isEmpty());
        Click(*button);
        EXPECT_EQ(state.CorrectAnswers, answer == "<i>R&D</i>");
    }
}

TEST_F(Game, TheRightAnswerComesOnEveryButton)
{
    Start();
    QSet<QWidget*> buttons;
    // With a fair draw the chance of missing a button in 40 games is about 1 in 25,000, and the
    // fixed seed makes the result repeatable.
    for (int question = 0; question < 40; ++question) {
        Command("mnuBegin");
        buttons << &AnswerButton(true);
    }
    EXPECT_EQ(buttons.size(), 4);
}

TEST_F(Game, AnEmptyAnswerLeavesItsButtonOut)
{
    // Blank lines keep their place, so the last two answers are empty rather than missing.
    WriteFile("Tavik.qtn", "Is it so?\nYes\nNo\n\n\n");
    Start();
    Click("btnBegin");
    EXPECT_TRUE(Shown("btnAnswer(1)") && Shown("btnAnswer(2)"));
    EXPECT_FALSE(Shown("btnAnswer(3)") || Shown("btnAnswer(4)"));
}

} // namespace
