#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// The nearest whole number, halves to even.
double Nearest(double value);

/// Nearest(value), or nothing when that does not fit 16 bits.
std::optional<std::int16_t> Nearest16(double value);

/// The number that a text begins with: a sign, digits and at most one ".", in any locale. 0 when there is
/// none, infinite when it is too large for a double.
double LeadingNumber(const QString& text);

/// At most seven significant digits and never an exponent, so that LeadingNumber reads it back.
QString DecimalText(float value);
