/*
 * Turns a Picture value into the PNG under :/assets/, either as a pixmap at once or as an image
 * unpacked on another thread, and loads other pictures from disk.
 */
#include "controls/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

const char* FileName(Picture picture)
{
    switch (picture) {
    case Picture::Map:
        return "map";
    case Picture::Stone:
        return "stone";
    case Picture::SoldierA:
        return "soldier_a";
    case Picture::SoldierB:
        return "soldier_b";
    case Picture::GraveCross:
        return "cross";
    case Picture::Medal:
        return "medal";
    case Picture::Poppy:
        return "poppy";
    case Picture::RedCrossFlag:
        return "flag_red_cross";
    case Picture::CanadianFlag:
        return "flag_canada";
    }
    // With no default above, a compiler can warn of a Picture that has no name. Any other value is
    // undefined behaviour here.
    Q_UNREACHABLE();
}

QString ResourcePath(Picture picture)
{
    return QString(":/assets/%1.png").arg(FileName(picture));
}

} // namespace

QPixmap BuiltIn(Picture picture)
{
    return QPixmap(ResourcePath(picture), "PNG");
}

std::future<QImage> UnpackInBackground(Picture picture)
{
    // A worker thread may make a QImage but not a QPixmap. Destroying the future waits for the
    // work to end.
    return std::async(std::launch::async, [picture] {
        return QImage(ResourcePath(picture), "PNG").convertToFormat(QImage::Format_RGB32);
    });
}

QPixmap LoadPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
}
