/*
 * Checks how text files are opened, read and written, by comparing exact bytes and lines. Reading
 * copes with several line ends and encodings, while writing gives a single form, UTF-8 with CR LF.
 */
#include "platform/TextFile.h"
#include "Scratch.h"

using TextFiles = Scratch;

TEST_F(TextFiles, LinesAreReadFromAnyEditorsFile)
{
    // Some literals are split before "bec" because b, e and c are hex digits and would otherwise
    // join the escape in front of them.
    const std::pair<QByteArray, QStringList> cases[] = {
        {" a, \"b\" \r\n\r\nc", {" a, \"b\" ", "", "c"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\nb\r\nc\r\n\n", {"a\nb", "c", "\n"}}, // beside a CR, a lone LF is no line end
        {"\xEF\xBB\xBFQu\xC3\xA9"
         "bec",
         {"Québec"}},
        {"\x93Qu\xE9"
         "bec\x94 \x80",
         {"“Québec” €"}},
        {"caf\xE9", {"café"}}, // looks like the start of a UTF-8 sequence
        {QByteArray("a\0b", 3), {QString::fromLatin1("a\0b", 3)}},
        {"", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        WriteFile("text", bytes);
        QStringList lines;
        // AtEnd is asked before the first read, so an empty file gives no lines at all.
        for (TextFile file = TextFile::Open("text").value(); !file.AtEnd();)
            lines << file.ReadLine();
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(TextFiles, OnlyPlainFilesAreOpened)
{
    for (const char* path : {"", "missing", ".", "/dev/zero"})
        EXPECT_FALSE(TextFile::Open(path)) << path;
}

TEST_F(TextFiles, LinesAreWrittenInUtf8WithCrLfAndNeverSplit)
{
    // The CR LF pair inside the last line becomes one space, not two.
    EXPECT_TRUE(WriteLines("text", {"Zoë", "", "a\r\nb\nc\rd"}).written);
    EXPECT_EQ(ReadFile("text").toStdString(), "Zo\xC3\xAB\r\n\r\na b c d\r\n");
}

TEST_F(TextFiles, PathsAreJoinedWithOneSeparator)
{
    EXPECT_EQ(JoinPath("/games", "a.qtn"), "/games/a.qtn");
    EXPECT_EQ(JoinPath("/games/", "a.qtn"), "/games/a.qtn");
    EXPECT_EQ(JoinPath("/", "a.qtn"), "/a.qtn");
    EXPECT_EQ(JoinPath("/games", ":a.qtn"), "/games/:a.qtn"); // to Qt, such a name is a built-in file
}
