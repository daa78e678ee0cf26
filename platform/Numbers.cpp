/*
 * Rounds numbers, narrows them to 16 bits and converts them from and to text.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

double Nearest(double value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}

std::optional<std::int16_t> Nearest16(double value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    const double whole = Nearest(value);
    // The range is tested after rounding: 32767.4 passes as 32767, but 32767.5 becomes 32768 and
    // gives nullopt. NaN fails both comparisons.
    if (whole >= Limits::min() && whole <= Limits::max())
        return static_cast<std::int16_t>(whole);
    return std::nullopt;
}

double LeadingNumber(const QString& text)
{
    // Reads "12abc" as 12. Text without leading digits gives 0.
    static const QRegularExpression number(R"(\A[+-]?[0-9]*+\.?[0-9]*+)");
    return number.match(text).captured().toDouble();
}

QString DecimalText(float value)
{
    // Seven digits drop the noise of widening a float, so 0.1f gives 0.1. The second pass writes
    // it without an exponent.
    const double rounded = QString::number(value, 'g', 7).toDouble();
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}
