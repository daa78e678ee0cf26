#pragma once

#include <QPixmap>

#include <future>

enum class Picture {
    Map,
    Stone,
    SoldierA, // rifle at the shoulder, feet apart
    SoldierB, // standing to attention
    GraveCross,
    Medal,
    Poppy,
    RedCrossFlag,
    CanadianFlag,
};

QPixmap BuiltIn(Picture picture);

/// Starts to unpack a large opaque picture, and returns at once.
std::future<QImage> UnpackInBackground(Picture picture);

/// A null picture when the file is missing or holds none.
QPixmap LoadPicture(const QString& path);
