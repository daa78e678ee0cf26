#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

constexpr QColor DarkRed(128, 0, 0);
constexpr QColor FaceGrey(224, 224, 224);

/// The game's typeface, at a size in points.
QFont GameFont(double points = 8.25, QFont::Weight weight = QFont::Normal);

/// Gives a window, and all that it holds, colours that owe nothing to the desktop's theme.
void FixColours(QWidget& window, const QColor& background = FaceGrey);

/// Sets one colour of one control.
void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

/// Makes a control opaque, in this colour.
void FillBackground(QWidget& control, const QColor& colour);
