#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// A text file, read line by line. It takes what teachers' editors produce:
///  - UTF-8, with or without a byte-order mark; anything that is not valid UTF-8 is Windows-1252.
///  - A line ends at a CR or CR LF; in a file that holds no CR at all, at an LF.
class TextFile {
public:
    /// Nothing when the path does not name a plain file that can be read.
    static std::optional<TextFile> Open(const QString& path);

    explicit TextFile(const QByteArray& bytes);

    qsizetype SizeInBytes() const { return sizeInBytes; }
    const QString& WholeText() const { return text; }

    bool AtEnd() const { return position >= text.size(); }

    /// The next line, whole and without its line end. Empty at the end of the file.
    QString ReadLine();

private:
    qsizetype sizeInBytes;
    QString text;
    QChar lineEnd;
    qsizetype position = 0;
};

struct [[nodiscard]] WriteResult {
    bool written = false;
    QString reason; // why not, in the system's words
};

/// Replaces a file with these lines, in UTF-8 with CR LF. After a failure the old content is whole,
/// except in a read-only folder, where a writable file can only be written in place.
WriteResult WriteLines(const QString& path, const QStringList& lines);

/// Keeps a plain file unchanged under the first free name of "path.1.bak", "path.2.bak" and so on. One that
/// cannot be read cannot be copied either, and is moved there.
WriteResult KeepBackup(const QString& path);

/// The text with each line break turned into a blank.
QString OneLine(QString text);

/// Leaves an existing file as it is. A file that cannot be created is no error.
void CreateIfMissing(const QString& path);

/// Joins with the platform's separator, never doubled.
QString JoinPath(const QString& folder, const QString& name);
