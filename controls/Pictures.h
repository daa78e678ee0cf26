#pragma once

#include <QPixmap>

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

/// A null picture when the file is missing or holds none.
QPixmap LoadPicture(const QString& path);
