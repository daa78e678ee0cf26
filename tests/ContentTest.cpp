/*
 * Checks the shipped data rather than the play: where the soldiers stand on the map, whether the
 * questions fit their controls, and whether the help's links have targets. The map test samples
 * pixels of the built-in picture, and the help test compares two sets of names taken from the
 * text. Only the quiz test starts the program, after copying the real quiz into the scratch
 * folder, because it measures the live label and button.
 */
#include "Playing.h"
#include "platform/TextFile.h"

#include <QRegularExpression>

namespace {

using Content = Playing;

TEST_F(Content, EverySoldierStandsInHisOwnCountry)
{
    QMap<QString, QColor> colours;
    for (TextFile file = TextFile::Open(PROJECT_FOLDER "/assets/source/map_colours.txt").value();
         !file.AtEnd();) {
        const QString line = file.ReadLine();
        const QColor colour(line.section(u' ', 0, 0));
        // Two countries of one colour could not be told apart by the pixel checks below.
        EXPECT_FALSE(colours.values().contains(colour)) << line.toStdString();
        colours[line.section(u' ', 1)] = colour;
    }

    const QImage map = BuiltIn(Picture::Map).toImage();
    const int scale = map.width() / 800;
    // The division rounds down, so a width of 1700 gives scale 2 and fails here against 1600.
    ASSERT_EQ(map.size(), QSize(800, 420) * scale);

    const auto expectStandsIn = [&](const TwipRect& place, const char* country) {
        for (const double down : {0.5, 0.85}) { // his middle and his feet
            const int x = static_cast<int>((place.left + place.width / 2) / TwipsPerPixel);
            const int y = static_cast<int>((place.top + place.height * down) / TwipsPerPixel);
            // Starting two pixels up and left centres the block on the point. At scale 2 it is 10
            // by 10, so 85 of its 100 pixels must match.
            const QImage block = map.copy((x - 2) * scale, (y - 2) * scale, 5 * scale, 5 * scale);
            const int pixels = block.width() * block.height();
            int matching = 0;
            for (int i = 0; i < pixels; ++i)
                matching += block.pixelColor(i % block.width(), i / block.width()) == colours[country];

            // The smallest countries are hardly larger than the block, so a border may cross its corner.
            EXPECT_EQ(block.pixelColor(block.rect().center()), colours[country]) << country;
            EXPECT_GE(matching, 0.85 * pixels) << country;
        }
    };
    for (int index = 0; index < CountryCount; ++index)
        expectStandsIn(LayoutTable::Europe[index], CountryNames[index]);
    for (const TwipRect& crest : LayoutTable::Crest)
        expectStandsIn(crest, "Canada");
}

TEST_F(Content, TheQuestionsAreWellFormedAndFitTheQuizBox)
{
    const QByteArray bytes = ReadFile(PROJECT_FOLDER "/data/Tavik.qtn");
    // Equal counts mean that no bare line feed is left; 500 lines are 100 questions with four
    // answers each.
    EXPECT_EQ(bytes.count("\r\n"), 500);
    EXPECT_EQ(bytes.count('\n'), 500);
    WriteFile("Tavik.qtn", bytes);
    Start();

    auto& label = Find<Label>("lblQuestion");
    auto& button = Find<Button>("btnAnswer(1)");
    QSet<QString> questions;
    int rightIsLongest = 0;
    for (int slot = 1; slot <= state.QuestionCount; ++slot) {
        SCOPED_TRACE(state.Questions[slot].toStdString());
        questions << state.Questions[slot];
        label.setText(u'\r' + state.Questions[slot]);
        EXPECT_EQ(label.Fitted().font, label.font());

        const AnswerList& answers = state.Answers[slot];
        EXPECT_EQ(QSet(answers.begin(), answers.end()).size(), 5); // four, and the empty slot 0
        for (const QString& answer : answers) {
            button.SetLiteralCaption(answer);
            EXPECT_EQ(button.Fitted().font, button.font());
        }
        // Ties add nothing: the right answer, in slot 1, must be longer than all three others.
        rightIsLongest +=
            answers[1].size() > std::max({answers[2].size(), answers[3].size(), answers[4].size()});
    }
    EXPECT_EQ(questions.size(), 100);
    EXPECT_LE(rightIsLongest, 33);
}

TEST_F(Content, EveryLinkInTheHelpLeadsSomewhere)
{
    const QString help = ReadFile(PROJECT_FOLDER "/data/Tavik.hlp");
    const auto all = [&](const char* pattern) {
        QSet<QString> found;
        for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(help))
            found << match.captured(1);
        return found;
    };
    EXPECT_TRUE(all("name=\"(.*?)\"").contains("contents"));
    // Equality works both ways: a link without a target fails, and so does a target without a
    // link.
    EXPECT_EQ(all("href=\"#?(.*?)\""), all("name=\"(.*?)\""));
}

} // namespace
