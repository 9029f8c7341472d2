// Number formatting: fixed text shapes with a point as decimal separator and a
// blank in front of non-negative values, so that columns of signed numbers line up.

#include <cmath>

#include "decimal_text.h"
#include "numerva.h"
#include "regional.h"
#include "widgets_module.h"

namespace numerva {
namespace {

using detail::formatFixed;
using detail::formatGeneral;
using detail::formatScientific;

// The last two steps shared by the StrNaCarku family: the first comma becomes a
// point, and a non-negative value gets one leading blank.
QString pointAndSign(QString text, long double value) {
  const qsizetype comma = text.indexOf(u',');
  if (comma >= 0) text[comma] = u'.';
  // NaN also gets the blank, since it is not below zero.
  if (!(value < 0)) text.prepend(u' ');
  return text;
}

QString scientific(long double x, int precision, int expDigits) {
  return pointAndSign(formatScientific(x, precision, expDigits, u'.'), x);
}

QString fixed(long double x, int precision, int decimals) {
  return pointAndSign(formatFixed(x, precision, decimals, u'.'), x);
}

QString padLeft(const QString& text, int width) {
  return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

QString rightAlignedInt(qint64 x, int width) {
  // Values from one million up take StrNaCarku1's scientific shape: 1234567 gives " 1.23457E+06".
  // Negative values are always padded.
  if (static_cast<double>(x) >= 1000000.0) return StrNaCarku1(static_cast<double>(x));
  return padLeft(QString::number(x), width);
}

}  // namespace

QString StrNaCarku(double X) {
  // Six significant digits with a two-digit signed exponent: 0.5 gives " 5.00000E-01".
  return scientific(X, 6, 2);
}
QString StrNaCarku1(double X) {
  return scientific(X, 6, 2);
}
QString StrNaCarku2(double X) {
  return scientific(X, 3, 2);
}

QString StrNaCarku3(double X) {
  const double a = std::fabs(X);
  // Nonzero values below 0.00001 would show only zeros in ten decimals, so they are written in the
  // scientific shape.
  if (a > 0 && a < 0.00001) return StrNaCarku1(X);
  return fixed(X, 15, 10);
}

QString StrNaCarku4(double X) {
  return fixed(X, 12, 5);
}

QString StrNaCarku5(double X) {
  const QString text = fixed(X, 10, 9);
  // A value that rounds to zero at nine decimals returns the non-negative text, whatever its sign.
  if (text.trimmed() == QLatin1String("0.000000000") ||
      text.trimmed() == QLatin1String("-0.000000000"))
    return QStringLiteral(" 0.000000000");
  return text;
}

QString StrNaCarku6(double X) {
  return scientific(X, 5, 2);
}

QString TiskPrv(long double X) {
  // Precision is clamped to 18, and an exponent width of 0 becomes 1, so the exponent takes only
  // the digits it needs.
  return scientific(X, 30, 0);
}

QString StrBottomGraf(double X) {
  const QChar sep = detail::regional().decimalSeparator;
  const double a = std::fabs(X);
  // Decimals drop by one per decade, so about five significant digits show: 12.3456 gives 12.346.
  // Zero, values under 0.01 and values from 100000 up are written in the scientific shape, e.g.
  // 0.0000E+0 for zero.
  if (a >= 0.01 && a < 1) return formatFixed(X, 7, 5, sep);
  if (a >= 1 && a < 10) return formatFixed(X, 7, 4, sep);
  if (a >= 10 && a < 100) return formatFixed(X, 7, 3, sep);
  if (a >= 100 && a < 1000) return formatFixed(X, 7, 2, sep);
  if (a >= 1000 && a < 10000) return formatFixed(X, 7, 1, sep);
  if (a >= 10000 && a < 100000) return formatFixed(X, 7, 0, sep);
  return formatScientific(X, 5, 1, sep);
}

QString StrNaInt(qint64 X) {
  return rightAlignedInt(X, 12);
}
QString StrNaInt1(qint64 X) {
  return rightAlignedInt(X, 6);
}

QString StrNaInt2(int i) {
  const QString digits = QString::number(i);
  // Negative numbers fall in this first case, so -5 gets four blanks as well.
  if (i < 10) return QStringLiteral("    ") + digits;
  if (i < 100) return QStringLiteral("   ") + digits;
  if (i < 1000) return QStringLiteral("  ") + digits;
  return digits;
}

QString StrNa10(const QString& s) {
  return s.size() >= 11 ? s : s + QString(11 - s.size(), u' ');
}

QString StrNa5(double s) {
  return padLeft(formatGeneral(s, 15, detail::regional().decimalSeparator), 6) + u' ';
}

void Centr(QLabel* Lab, int L, int W) {
  if (!Lab) return;
  // The first call loads the widgets module; when it cannot be loaded, the label is left as it is.
  if (const auto* widgets = detail::widgetsModule()) widgets->centreLabel(Lab, L, W);
}

}  // namespace numerva
