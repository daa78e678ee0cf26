/*
 * Finds a font size, a way of wrapping and, if need be, a shorter text with which a caption fits
 * its box. FitText tries the sizes downwards, measuring each with Fits, and returns a FittedText
 * that Paint can draw with the same font, box and flags.
 */
#include "controls/FittedText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int LeastPixelSize = 8;
constexpr qsizetype MostCharacters = 1000;

QString Shortened(const QString& text, qsizetype length)
{
    return text.left(length) + u'…';
}

bool Fits(const FittedText& fitted)
{
    const QFontMetrics metrics(fitted.font);
    const QRect needed = metrics.boundingRect(fitted.box, fitted.flags, fitted.text);

    // Some labels are only as high as their letters, which will do as long as none hangs below the line.
    const int inkBelowLine = std::max(0, metrics.tightBoundingRect(fitted.text).bottom() + 1);
    // With a descent of 3 and no letter below the line, a box may be 3 pixels lower than the
    // measured height.
    const int spare = fitted.flags & Qt::AlignVCenter ? 0 : std::max(0, metrics.descent() - inkBelowLine);
    return needed.width() <= fitted.box.width() && needed.height() - spare <= fitted.box.height();
}

} // namespace

void FittedText::Paint(QPainter& painter) const
{
    painter.setFont(font);
    painter.drawText(box, flags, text);
}

FittedText FitText(const QString& text, const QFont& font, const QRect& box, int flags)
{
    const QString shown = ForDisplay(text);
    FittedText fitted{shown, font, box, flags};

    // Smaller letters read better than a word broken in the middle.
    for (const int wrapping : {Qt::TextWordWrap, Qt::TextWrapAnywhere}) {
        fitted.flags = flags | wrapping;
        // The font needs a size in pixels; for one set in points pixelSize() is -1, and no size
        // would be tried.
        for (int size = font.pixelSize(); size >= LeastPixelSize; --size) {
            fitted.font.setPixelSize(size);
            if (Fits(fitted))
                return fitted;
        }
    }

    qsizetype length = shown.size();
    do {
        // Rounding down guarantees an end, since 1 becomes 0; then the ellipsis alone is returned,
        // fitting or not.
        length = length * 9 / 10;
        fitted.text = Shortened(shown, length);
    } while (length > 0 && !Fits(fitted));
    return fitted;
}

QString ForDisplay(const QString& text)
{
    QString shown = text.size() > MostCharacters ? Shortened(text, MostCharacters) : text;
    return shown.replace(u'\r', u'\n');
}
