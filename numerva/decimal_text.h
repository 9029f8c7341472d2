// Decimal digits of a floating-point value and the three text shapes built from
// them (scientific, fixed, general). Rounding works on the decimal digits,
// halves away from zero, after the value has been taken to 18 significant
// digits, the precision of the extended format.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

namespace numerva::detail {

inline constexpr int kMaxDigits = 18;

// Scientific: one digit, separator, precision-1 digits, "E", sign, at least
// expDigits exponent digits. NAN, INF and -INF for the special values.
QString formatScientific(long double value, int precision, int expDigits, QChar separator);

// Fixed: exactly `decimals` decimals, at most `precision` significant digits;
// a value with more than `precision` integer digits is written in the general
// shape instead.
QString formatFixed(long double value, int precision, int decimals, QChar separator);

// General: at most `precision` significant digits, trailing zeros dropped; fixed
// notation from 0.00001 up to `precision` integer digits, otherwise scientific
// with as few exponent digits as needed ("1E-6", "1.5E20").
QString formatGeneral(long double value, int precision, QChar separator);

}  // namespace numerva::detail
