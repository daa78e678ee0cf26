/*
 * Translates between the settings file and the game state. ReadSettings hands each line to
 * ApplyLine, which puts game settings straight into the state and collects those for the window in
 * the WindowSettings that is returned; the first false ends the reading. WriteSettings takes most
 * values as the texts that the defaults editor left in the state, so they are first interpreted
 * when the file is next read.
 */
#include "settings/SettingsFile.h"

#include "controls/Pictures.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// What follows the line's first colon, less the blanks before it. Blanks at its end belong to it.
QString ValueOf(const QString& line)
{
    // Only the first colon separates, so a path may contain one of its own. Without a colon,
    // indexOf gives -1 and the whole line is the value.
    qsizetype start = line.indexOf(u':') + 1;
    while (start < line.size() && line[start] == u' ')
        ++start;
    return line.sliced(start);
}

bool SetTwips(std::optional<float>& setting, const QString& value)
{
    const double twips = LeadingNumber(value);
    // LeadingNumber may give infinity, or a number beyond a float's range. Both are refused and
    // the setting stays as it was. A text without a number is accepted as 0.
    if (std::abs(twips) > std::numeric_limits<float>::max())
        return false;
    setting = static_cast<float>(twips);
    return true;
}

/// False on an error. A key counts anywhere in the line, and the order of the tests decides between two.
bool ApplyLine(const QString& line, GameState& state, WindowSettings& window)
{
    // Only the key is compared in capitals. The value comes from the original line, so that paths
    // keep their letter case.
    const QString upper = line.toUpper();
    const QString value = ValueOf(line);

    if (upper.contains(u"QUIZ:")) {
        state.QuizFile = value;
        state.ReloadQuestions = 1;
    } else if (upper.contains(u"DIFFICULTY:")) {
        state.Difficulty = LevelNamedIn(line);
    } else if (upper.contains(u"TIMEOPTION:")) {
        // Minutes become whole seconds: "1.5" gives 90. 546 minutes are 32760 seconds and fit 16
        // bits, but 547 are 32820 and end the reading.
        const auto seconds = Nearest16(LeadingNumber(value) * 60);
        if (!seconds)
            return false;
        state.TimeLimit = *seconds;
    } else if (upper.contains(u"DOOROPTION:")) {
        const auto soldiers = Nearest16(LeadingNumber(value));
        if (!soldiers)
            return false;
        // Zero, a negative number or a text without digits becomes 1. A number beyond 16 bits has
        // already ended the reading and is not clamped.
        state.SoldiersToLocate = std::clamp<std::int16_t>(*soldiers, 1, MostSoldiers);
    } else if (upper.contains(u"GAMEWIDTH:")) {
        return SetTwips(window.width, value);
    } else if (upper.contains(u"GAMEHEIGHT:")) {
        return SetTwips(window.height, value);
    } else if (upper.contains(u"QUIZTOP:")) {
        return SetTwips(window.quizTop, value);
    } else if (upper.contains(u"QUIZLEFT:")) {
        return SetTwips(window.quizLeft, value);
    } else if (upper.contains(u"QUIZPIC:")) {
        // The path is kept even when it is wrong, so that the defaults editor shows it for mending.
        state.QuizPicture = value;
        const QPixmap picture = LoadPicture(value);
        if (picture.isNull())
            return false;
        window.quizPicture = picture;
    }
    // Blank lines and unknown keys are skipped and do not count as errors.
    return true;
}

} // namespace

WindowSettings ReadSettings(const QString& path, GameState& state)
{
    WindowSettings window;
    std::optional<TextFile> file = TextFile::Open(path);
    while (file && !file->AtEnd()) {
        if (!ApplyLine(file->ReadLine(), state, window))
            break;
    }
    return window;
}

WriteResult WriteSettings(const QString& path, const GameState& state)
{
    // QuizPic stands last because a picture that cannot be loaded ends the reading. In this order
    // it costs no other setting.
    const std::pair<const char*, QString> settings[] = {
        {"Quiz: ", state.QuizFile},
        {"Gamewidth: ", state.DefaultWidthText},
        {"Gameheight: ", state.DefaultHeightText},
        {"Quiztop: ", state.DefaultQuizTopText},
        {"Quizleft: ", state.DefaultQuizLeftText},
        {"Dooroption: ", state.DefaultSoldiersText},
        {"Timeoption: ", state.DefaultTimeText},
        {"Difficulty: ", LevelName(state.Difficulty)},
        {"QuizPic: ", state.QuizPicture},
    };

    QStringList lines;
    for (const auto& [key, value] : settings) {
        // A key without a value would be read back as 0 for a width or height. Leaving the line
        // out keeps the reader's own default.
        if (!value.isEmpty())
            lines << key + value;
    }
    return WriteLines(path, lines);
}

Level LevelNamedIn(const QString& text)
{
    return text.toUpper().contains(u"EXPERT") ? Expert : Regular;
}

QString LevelName(int difficulty)
{
    // Any value other than Regular is named "Expert".
    return difficulty == Regular ? "Regular" : "Expert";
}
