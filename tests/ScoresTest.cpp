/*
 * Checks the high score table, both through its functions and through the game's windows. A file
 * holds names and scores on alternating lines, up to fifteen pairs, and is read into the
 * GameState. A record passes through a name box, a fresh look at the file and a save, so that
 * copies of the game running side by side keep each other's records. Some tests change the file
 * behind the game's back, others make the save fail and check that nothing is lost.
 */
#include "Playing.h"
#include "scores/HighScoreTable.h"

#include <sys/stat.h>
#include <thread>

namespace {

class Scores : public Playing {
protected:
    void Read(const QByteArray& bytes)
    {
        WriteFile("Tavik.scr", bytes);
        state.ScoreFile = "Tavik.scr";
        ReadHighScores(state);
    }

    /// The table up to its blank entries, as "Ann=400 Ben=300".
    QString Table() const
    {
        QStringList entries;
        for (int slot = 0; slot < HighScoreEntries; ++slot) {
            // A blank entry has twenty spaces for a name and a score of 0. An empty name with a
            // score still shows, as "=300".
            if (state.HighScoreNames[slot] != QString(20, u' ') || state.HighScoreValues[slot] != 0)
                entries << state.HighScoreNames[slot] + "=" + QString::number(state.HighScoreValues[slot]);
        }
        return entries.join(u' ');
    }

    /// Ten right answers before the first tick: 1500 points.
    void PlayAs(const std::optional<QString>& name)
    {
        boxes.name = name;
        Click("btnBegin");
        AnswerRight(10);
    }

    void Pick(const QString& quiz)
    {
        Command("mnuQuiz");
        auto& files = Find<FileList>("Form5/File1");
        files.setCurrentItem(files.findItems(quiz, Qt::MatchExactly).value(0));
        Click("Form5/Command1");
    }
};

TEST_F(Scores, TheFileIsReadInItsOrderUpToTheFirstError)
{
    // The name is stored before its score is read, so the entry at which reading stops keeps its
    // name with a score of 0: 32768 is too high, which leaves "Ben=0" and drops Cal. An empty name
    // is valid, and pairs after the fifteenth are ignored.
    const std::pair<QByteArray, QString> cases[] = {
        {"Ann\r\n 100 \r\n\r\n300\r\nCal\r\n-5\r\n", "Ann=100 =300 Cal=-5"},
        {"Ann\n100\nBen\n", "Ann=100 Ben=0"},
        {"Ann\n32767\nBen\n32768\nCal\n1\n", "Ann=32767 Ben=0"},
        {"Ann\nmany\nBen\n1\n", "Ann=0"},
        {QByteArray("A\n1\n").repeated(20), QString("A=1 ").repeated(15).trimmed()},
    };
    for (const auto& [bytes, table] : cases) {
        Read(bytes);
        EXPECT_EQ(Table(), table);
        EXPECT_EQ(ReadFile("Tavik.scr"), bytes);
    }
}

TEST_F(Scores, AScoreEntersBelowItsEqualsAndMustBeatTheLastEntry)
{
    const QByteArray five = "Ann\n400\nBen\n400\nCal\n300\nDee\n300\nEve\n200\n";
    // The score is cut to 32767 before it is compared, so 40,000 does not beat a last entry of
    // 32767. In the first case equal entries below the new one change places, Ben before Ann and
    // Dee before Cal, while in the second those above it keep their order.
    const struct {
        QByteArray file;
        int score, correctAnswers;
        QString table; // empty when the score does not enter
    } cases[] = {
        {five, 450, 5, "***=450 Ben=400 Ann=400 Dee=300 Cal=300 Eve=200"},
        {five, 300, 5, "Ann=400 Ben=400 Cal=300 Dee=300 ***=300 Eve=200"},
        {five, 450, 4, ""},
        {"", 151'500, 5, "***=32767"},
        {QByteArray("A\n9\n").repeated(15), 9, 5, ""},
        {QByteArray("A\n9\n").repeated(15), 10, 5, "***=10" + QString(" A=9").repeated(14)},
        {QByteArray("A\n32767\n").repeated(15), 40'000, 5, ""},
    };
    for (const auto& c : cases) {
        Read(c.file);
        state.Score = c.score;
        state.CorrectAnswers = static_cast<std::int16_t>(c.correctAnswers);
        ASSERT_EQ(IsHighScore(state), !c.table.isEmpty()) << c.score;
        if (!c.table.isEmpty()) {
            EXPECT_TRUE(WriteRecord(state, "***", ScoreToEnter(state)).written);
            EXPECT_EQ(Table(), c.table);
        }
    }
}

TEST_F(Scores, ARecordIsShownAtOnceAndIsThereAfterARestart)
{
    Start();
    Command("mnuScores");
    PlayAs("<b>Zoë</b> & co");
    EXPECT_EQ(boxes.titles, QStringList{"High Score"});
    EXPECT_EQ(boxes.prompts[0],
              "Your score of  1500 adds your name to the high score list\nEnter your name:");
    EXPECT_EQ(Window("Form6")->windowTitle(), "Corvane by Ostrane Scores--Tavik.scr");
    EXPECT_EQ(Text("Form6/lblScores(0)"), "1500");
    EXPECT_EQ(Text("lblScore"), "1500");
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(ReadFile("Tavik.scr"),
              "<b>Zoë</b> & co\r\n1500\r\n" + (QByteArray(20, ' ') + "\r\n0\r\n").repeated(14));

    Start();
    Command("mnuScores");
    EXPECT_EQ(Window("Form6")->windowTitle(), "Corvane by Ostrane--Tavik.scr");
    EXPECT_EQ(Text("Form6/lblHighScores(0)"), "<b>Zoë</b> & co");
    Click("Form6/Command1");
    EXPECT_FALSE(Window("Form6"));
}

TEST_F(Scores, NoNameDisturbsAnotherEntry)
{
    Start();
    PlayAs("***");
    // A line break kept in a name would shift the pairs that follow it in the file, so it becomes
    // a space.
    PlayAs("two\nlines");
    PlayAs(std::nullopt);
    PlayAs("Ann");
    Start();
    EXPECT_EQ(Table(), "***=1500 two lines=1500 =1500 Ann=1500");
}

TEST_F(Scores, AFailedSaveIsReportedAndLosesNothing)
{
    WriteFile("Tavik.scr", "Old Hand\r\n2000\r\n");
    Start();
    {
        // The limit has to end with this block, because the next game must be able to save. Ann is
        // still in memory then and reaches the file together with Ben.
        const FullDisk full;
        PlayAs("Ann");
    }
    ASSERT_EQ(boxes.prompts.size(), 2);
    EXPECT_EQ(boxes.prompts[1], "The high scores could not be saved in Tavik.scr:\nFile too large");
    EXPECT_EQ(Text("Form6/lblHighScores(1)"), "Ann");
    EXPECT_EQ(ReadFile("Tavik.scr"), "Old Hand\r\n2000\r\n");
    EXPECT_EQ(QDir().entryList(QDir::Files), (QStringList{"Tavik.qtn", "Tavik.scr"}));

    PlayAs("Ben");
    Start();
    EXPECT_EQ(Table(), "Old Hand=2000 Ann=1500 Ben=1500");
}

TEST_F(Scores, ARecordJoinsThoseThatAnotherCopyHasSaved)
{
    Start();
    WriteFile("Tavik.scr", "Ben\n2000\n");
    // This runs once the score has qualified and the name box is open. Ann must still land below
    // Cal, so the file has to be read again after the name is given.
    boxes.onNext = [](QDialog&) { WriteFile("Tavik.scr", "Ben\n2000\nCal\n1800\n"); };
    PlayAs("Ann");
    Start();
    EXPECT_EQ(Table(), "Ben=2000 Cal=1800 Ann=1500");

    // The other copy takes the last places while the name is being typed.
    const QByteArray full = QByteArray("Dee\r\n1600\r\n").repeated(15);
    boxes.onNext = [&](QDialog&) { WriteFile("Tavik.scr", full); };
    PlayAs("Eve");
    EXPECT_EQ(ReadFile("Tavik.scr"), full);
}

TEST_F(Scores, CopiesThatSaveAtTheSameMomentTakeTurns)
{
    const auto saveFive = [] {
        GameState copy;
        copy.ScoreFile = "Tavik.scr";
        ReadHighScores(copy);
        for (int record = 0; record < 5; ++record)
            EXPECT_TRUE(WriteRecord(copy, "A", 9).written);
    };
    {
        // Three copies with five records each fill the fifteen places exactly, so a record lost
        // between reading and writing would leave a gap. The threads join at the end of the block,
        // before the file is checked.
        const std::jthread copies[] = {std::jthread(saveFive), std::jthread(saveFive),
                                       std::jthread(saveFive)};
    }
    EXPECT_EQ(ReadFile("Tavik.scr"), QByteArray("A\r\n9\r\n").repeated(15));
}

TEST_F(Scores, AFileThatWasNotReadToItsEndIsKeptBesideTheNewOne)
{
    // In the first file the blank line is taken as a name and "Cal" as its score, so reading stops
    // there and Cal survives in the backup alone.
    const QByteArray damaged[] = {"Ben\n2000\n\nCal\n1800\n", "Dee\nmany\nEve\n1700\n"};
    Start();
    for (const QByteArray& bytes : damaged) {
        WriteFile("Tavik.scr", bytes);
        PlayAs("Ann");
    }
    // This save finds the sound file that the last one wrote, so it adds no third backup.
    PlayAs("Ann");
    EXPECT_EQ(QDir().entryList({"*.bak"}).size(), 2);
    EXPECT_EQ(ReadFile("Tavik.scr.1.bak"), damaged[0]);
    EXPECT_EQ(ReadFile("Tavik.scr.2.bak"), damaged[1]);
    Start();
    EXPECT_EQ(Table(), "Ben=2000 Ann=1500 Ann=1500 Ann=1500");

    WriteFile("Tavik.scr", damaged[0]);
    // The limit starts after the file is written, since its 19 bytes are more than the 8 allowed.
    const FullDisk full;
    PlayAs("Ann");
    EXPECT_EQ(ReadFile("Tavik.scr"), damaged[0]);
    EXPECT_FALSE(QFile::exists("Tavik.scr.3.bak")); // half a copy would pass for a whole one
}

TEST_F(Scores, ASaveGoesAsFarAsThePermissionsAllowAndLosesNothing)
{
    const QByteArray sound = "Ben\n2000\n", damaged = "Ben\n2000\n\nCal\n1800\n";
    // The modes give owner, group and others the same rights, so a case means the same for the
    // folder's owner and for the user that root turns into. A folder of 0555 takes no new files: a
    // sound table can still be written in place, but a damaged or unreadable one cannot be backed
    // up first and has to stay as it is.
    const struct {
        mode_t folder, file;
        QByteArray bytes;
        bool saved;
        const char* keptIn; // the file that holds the old bytes afterwards
    } cases[] = {
        {0555, 0666, sound, true, nullptr},           {0555, 0444, sound, false, "Tavik.scr"},
        {0555, 0666, damaged, false, "Tavik.scr"},    {0555, 0222, sound, false, "Tavik.scr"},
        {0777, 0222, sound, true, "Tavik.scr.1.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        WriteFile("Tavik.scr", c.bytes);
        Start();
        boxes.prompts.clear();
        chmod("Tavik.scr", c.file);
        chmod(".", c.folder);
        {
            const OrdinaryUser pupil;
            PlayAs("Ann");
        }
        // The rights come back before the checks and the next round, which read and replace these
        // files. Where no backup exists, chmod merely fails.
        for (const char* path : {".", "Tavik.scr", "Tavik.scr.1.bak"})
            chmod(path, 0700);

        EXPECT_EQ(ReadFile("Tavik.scr").contains("Ann\r\n1500"), c.saved);
        EXPECT_EQ(boxes.prompts.last().startsWith("The high scores could not be saved"), !c.saved);
        if (c.keptIn) {
            EXPECT_EQ(ReadFile(c.keptIn), c.bytes);
        }
    }
}

TEST_F(Scores, TheWindowShowsTheTableThatTheNextRecordWouldEnter)
{
    const auto shown = [this] {
        return Window("Form6")->windowTitle().section("--", 1) + " " + Text("Form6/lblHighScores(0)");
    };
    WriteFile("Tavik.scr", "Ann\n2000\n");
    WriteFile("Vimy.scr", "Ben\n2000\n");
    WriteFile("Vimy.qtn", Quiz(3));
    WriteFile("New.qtn", Quiz(3));
    Start();
    Pick("Vimy.qtn");
    Command("mnuScores");
    EXPECT_EQ(shown(), "Vimy.scr Ben");
    Pick("New.qtn"); // looking at a table has not put it to use
    // There is no New.scr yet: the title names the file that a record would create, while the
    // entries are those of the table in use, Ann's and not Ben's.
    EXPECT_EQ(shown(), "New.scr Ann");
    WriteFile("Tavik.scr", "Amy\n2500\n"); // another copy changes the table in use
    Command("mnuScores");
    EXPECT_EQ(shown(), "New.scr Amy");

    WriteFile("New.scr", "Cal\n2000\n");
    Command("mnuScores");
    EXPECT_EQ(shown(), "New.scr Cal");

    WriteFile("New.scr", QByteArray("Dee\n2000\n").repeated(15));
    PlayAs("Eve");
    EXPECT_TRUE(boxes.titles.isEmpty());
    EXPECT_EQ(shown(), "New.scr Dee");
}

TEST_F(Scores, APickedQuizKeepsItsOwnRecords)
{
    WriteFile("Vimy.qtn", Quiz(3));
    WriteFile("Tavik.scr", "Ann\n1500\n");
    Start();
    Pick("Vimy.qtn");
    PlayAs("Ben"); // with no file of its own yet, the table carries over
    EXPECT_EQ(Window("Form6")->windowTitle(), "Corvane by Ostrane Scores--Vimy.scr");
    Pick("Tavik.qtn");
    PlayAs("Cal");

    // By now the files have parted: both hold Ann, but Ben stands in Vimy.scr and Cal in
    // Tavik.scr. Equal scores stay in the order of play.
    Start();
    Pick("Vimy.qtn");
    PlayAs("Dee");
    EXPECT_EQ(Table(), "Ann=1500 Ben=1500 Dee=1500");
    Pick("Tavik.qtn");
    PlayAs("Eve");
    EXPECT_EQ(Table(), "Ann=1500 Cal=1500 Eve=1500");
}

TEST_F(Scores, TheScoreFileIsNamedAfterTheQuiz)
{
    // The name is cut at its first dot, but a dot at the very start does not count, as nothing
    // would be left before it.
    EXPECT_EQ(ScoreFileFor("a.b.qtn"), "a.scr");
    EXPECT_EQ(ScoreFileFor("quiz"), "quiz.scr");
    EXPECT_EQ(ScoreFileFor(".qtn"), ".qtn.scr");
}

} // namespace
