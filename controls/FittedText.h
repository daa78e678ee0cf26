#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

/// A text made to fit a box. It wraps; if that is not enough its font shrinks, and only what does not fit
/// even at the least legible size is cut short, with an ellipsis.
struct FittedText {
    QString text;
    QFont font;
    QRect box;
    int flags = 0; // as for QPainter::drawText

    void Paint(QPainter& painter) const;
};

FittedText FitText(const QString& text, const QFont& font, const QRect& box, int flags);

/// The text as Qt should be given it: with "\n" for a carriage return, at which Qt does not break a line,
/// and no longer than can be laid out in a moment.
QString ForDisplay(const QString& text);
