/*
 * Formats numbers for the program's table shapes: integers padded by their size, and fixed forms
 * built on numerva's formatting helpers.
 */
#include "data/table_format.h"

#include "numerva/decimal_text.h"
#include "numerva/numerva.h"

namespace varnix {

QString StrNaInt2(int i) {
  if (i == 0) return QStringLiteral("        -");
  const QString digits = QString::number(i);
  int blanks = 1;
  if (i < 10) {
    blanks = 8;
  } else if (i < 100) {
    blanks = 6;
  } else if (i < 1000) {
    blanks = 5;
  } else if (i < 10000) {
    blanks = 3;
  }
  return QString(blanks, u' ') + digits;
}

QString StrNaCarku4(double x) {
  return numerva::StrNaCarku4(x);
}

QString StrNaCarku5(double x) {
  QString text = numerva::detail::formatFixed(x, 7, 6, u'.');
  // The check is !(x < 0) rather than x >= 0, so NaN also gets the blank and lines up with the
  // minus sign of negatives.
  if (!(x < 0)) text.prepend(u' ');
  if (text.contains(QLatin1String("0.000000"))) return QStringLiteral(" -");
  return text;
}

QString generalForm(double x, int digits) {
  return numerva::detail::formatGeneral(x, digits, u'.');
}

}  // namespace varnix
