/*
 * Converts between twips and whole pixels, cutting extreme values down before they become int.
 */
#include "controls/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

double InReach(float twips)
{
    // This is a million pixels. Even a left edge plus a width stays within two million, which an
    // int holds.
    constexpr double farthest = 1'000'000.0 * TwipsPerPixel;
    return std::clamp<double>(twips, -farthest, farthest);
}

int NearestPixel(double twips)
{
    // Halves go up on both sides of zero: 22.5 twips give 2 and -7.5 give 0, where std::round
    // would give -1.
    return static_cast<int>(std::floor(twips / TwipsPerPixel + 0.5));
}

} // namespace

QString IndexedName(const char* name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

float ToTwips(int pixels)
{
    return static_cast<float>(pixels) * TwipsPerPixel;
}

TwipSize ToTwips(QSize pixels)
{
    return {ToTwips(pixels.width()), ToTwips(pixels.height())};
}

QSize ToPixels(TwipSize size)
{
    return {NearestPixel(InReach(size.width)), NearestPixel(InReach(size.height))};
}

QRect ToPixels(const TwipRect& place)
{
    // The edges are rounded, not the sizes, so controls that touch in twips touch on the screen.
    const double left = InReach(place.left);
    const double top = InReach(place.top);
    const QPoint first(NearestPixel(left), NearestPixel(top));
    const QPoint beyond(NearestPixel(left + InReach(place.width)), NearestPixel(top + InReach(place.height)));
    // A QRect includes both its corners: 0 to 300 twips become pixels 0 to 19.
    return {first, beyond - QPoint(1, 1)};
}
