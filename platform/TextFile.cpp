#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <string_view>

namespace {

// The chooser offers every ".dat" file, and that may be a film. Only this much of one is looked at.
constexpr qint64 MostBytesRead = 64 * 1024 * 1024;

QString FromWindows1252(const QByteArray& bytes)
{
    // The code page is Latin-1 but for 0x80 to 0x9F.
    constexpr std::u16string_view from0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    static_assert(from0x80.size() == 0x20);

    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& character : text) {
        if (character.unicode() >= 0x80 && character.unicode() < 0xA0)
            character = from0x80[character.unicode() - 0x80];
    }
    return text;
}

QString Decode(const QByteArray& bytes)
{
    // Stateless: a file that ends in the middle of a sequence is not UTF-8 either.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

/// A disk that fills up first takes part of the bytes, and gives its reason only at the next write.
bool WriteAll(QIODevice& file, QByteArray bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 taken = file.write(bytes);
        if (taken <= 0)
            return false;
        bytes.remove(0, taken);
    }
    return true;
}

} // namespace

std::optional<TextFile> TextFile::Open(const QString& path)
{
    // A pipe or a device could keep the game waiting for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(std::min(file.size(), MostBytesRead));
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return TextFile(bytes);
}

TextFile::TextFile(const QByteArray& bytes)
    : sizeInBytes(bytes.size()), text(Decode(bytes)), lineEnd(bytes.contains('\r') ? u'\r' : u'\n')
{
}

QString TextFile::ReadLine()
{
    if (AtEnd())
        return {};

    const qsizetype start = position;
    const qsizetype end = text.indexOf(lineEnd, start);
    if (end < 0) {
        position = text.size();
        return text.sliced(start);
    }
    position = end + (QStringView(text).sliced(end).startsWith(u"\r\n") ? 2 : 1);
    return text.sliced(start, end - start);
}

WriteResult WriteLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += OneLine(line).toUtf8() + "\r\n";

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, because commit() overlooks a write that fails only when the buffer is flushed.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.commit())
        return {true, {}};
    return {false, file.errorString()};
}

WriteResult KeepBackup(const QString& path)
{
    QString backup;
    for (int number = 1; backup.isEmpty() || QFileInfo::exists(backup); ++number)
        backup = path + u'.' + QString::number(number) + ".bak";

    QFile file(path);
    if (file.open(QIODevice::ReadOnly) ? file.copy(backup) : file.rename(backup))
        return {true, {}};
    return {false, file.errorString()};
}

QString OneLine(QString text)
{
    return text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
}

void CreateIfMissing(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::NewOnly))
        file.close();
}

QString JoinPath(const QString& folder, const QString& name)
{
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native + name : native + QDir::separator() + name;
}
