/*
 * Turns a long double into its decimal digits and builds the scientific, general and fixed shapes
 * from them. exactDigits takes 18 significant digits through std::to_chars, which writes a point
 * whatever the locale. roundedTo cuts those digits, and the formatters read them through digitAt.
 * special handles NaN and infinities before any digits are made.
 */
#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace numerva::detail {
namespace {

// value = 0.d1 d2 d3 ... * 10^exponent; digits empty for zero.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits exactDigits(long double value) {
  Digits d;
  d.negative = value < 0;
  if (value == 0) return d;
  // "d.ddddddddddddddddde+XX", with a point whatever the locale.
  char buf[64];
  // Writing 17 digits after the point gives 18 significant ones: 123.4 becomes
  // 1.23400000000000000e+02, which is read back as digits 1234 and exponent 3.
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                     std::chars_format::scientific, kMaxDigits - 1);
  const char* p = buf;
  for (; p != written.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  int exponent = 0;
  // from_chars takes no leading plus, so a plus is skipped while a minus is kept.
  if (p != written.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);
  d.exponent = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `count` significant digits, rounding halves away from zero.
Digits roundedTo(Digits d, int count) {
  if (d.digits.empty()) return d;
  // A negative count means every digit lies below the place kept, so the value becomes zero.
  if (count < 0) {
    d.digits.clear();
    return d;
  }
  if (static_cast<int>(d.digits.size()) <= count) return d;
  // Only the first dropped digit decides the rounding. A carry through every digit leaves a single
  // 1 one place higher: 995 rounded to 2 digits becomes 10 with the exponent up by one, then 1
  // once the trailing zero goes.
  const bool up = d.digits[count] >= '5';
  d.digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
      // With count zero the value rounds up to one unit at its own exponent: digits 7 at exponent
      // -2 (0.007) become 1 at exponent -1 (0.01).
      if (count == 0) d.digits.assign(1, '1');
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

char digitAt(const Digits& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

bool special(long double value, QString& text) {
  if (std::isnan(value)) {
    text = QStringLiteral("NAN");
    return true;
  }
  if (std::isinf(value)) {
    text = value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return true;
  }
  return false;
}

QString exponentText(int exponent, bool alwaysSign, int minDigits) {
  QString text = QString::number(std::abs(exponent));
  while (text.size() < minDigits) text.prepend(u'0');
  if (exponent < 0) return u'-' + text;
  return alwaysSign ? u'+' + text : text;
}

}  // namespace

QString formatScientific(long double value, int precision, int expDigits, QChar separator) {
  QString text;
  if (special(value, text)) return text;
  precision = std::clamp(precision, 1, kMaxDigits);
  const Digits d = roundedTo(exactDigits(value), precision);
  if (d.negative) text += u'-';
  text += QChar::fromLatin1(digitAt(d, 0));
  if (precision > 1) {
    text += separator;
    for (int i = 1; i < precision; ++i) text += QChar::fromLatin1(digitAt(d, i));
  }
  // The d.ddd shape needs one less than the 0.ddd exponent; zero is written with exponent 0.
  const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  text += u'E';
  text += exponentText(exponent, true, std::max(expDigits, 1));
  return text;
}

QString formatGeneral(long double value, int precision, QChar separator) {
  QString text;
  if (special(value, text)) return text;
  precision = std::clamp(precision, 1, kMaxDigits);
  const Digits d = roundedTo(exactDigits(value), precision);
  if (d.digits.empty()) return QStringLiteral("0");
  if (d.negative) text += u'-';
  const int n = static_cast<int>(d.digits.size());
  // d.exponent counts the integer digits: 0.00001 has exponent -4 and stays fixed, while 0.000001
  // has -5 and turns scientific (1E-6).
  if (d.exponent > precision || d.exponent < -4) {
    text += QChar::fromLatin1(d.digits[0]);
    if (n > 1) {
      text += separator;
      for (int i = 1; i < n; ++i) text += QChar::fromLatin1(d.digits[i]);
    }
    text += u'E';
    text += exponentText(d.exponent - 1, false, 1);
    return text;
  }
  if (d.exponent <= 0) {
    text += u'0';
  } else {
    for (int i = 0; i < d.exponent; ++i) text += QChar::fromLatin1(digitAt(d, i));
  }
  if (n > d.exponent) {
    text += separator;
    // digitAt reads zeros before index 0, so 0.00123 (digits 123, exponent -2) writes 0, the
    // separator, then 00123.
    for (int i = d.exponent; i < n; ++i) text += QChar::fromLatin1(digitAt(d, i));
  }
  return text;
}

QString formatFixed(long double value, int precision, int decimals, QChar separator) {
  QString text;
  if (special(value, text)) return text;
  precision = std::clamp(precision, 1, kMaxDigits);
  const Digits exact = exactDigits(value);
  const Digits limited = roundedTo(exact, precision);
  // Rounding to precision first lets a carry that adds an integer digit send the value to the
  // general shape: 999.99 at precision 3 becomes 1000.
  if (!limited.digits.empty() && limited.exponent > precision)
    return formatGeneral(value, precision, separator);
  const Digits d = exact.digits.empty()
                       ? exact
                       : roundedTo(exact, std::min(precision, exact.exponent + decimals));
  if (d.negative) text += u'-';
  if (d.digits.empty() || d.exponent <= 0) {
    text += u'0';
  } else {
    for (int i = 0; i < d.exponent; ++i) text += QChar::fromLatin1(digitAt(d, i));
  }
  if (decimals > 0) {
    text += separator;
    const int first = d.digits.empty() ? 0 : d.exponent;
    for (int i = 0; i < decimals; ++i)
      text += d.digits.empty() ? QChar(u'0') : QChar::fromLatin1(digitAt(d, first + i));
  }
  return text;
}

}  // namespace numerva::detail
