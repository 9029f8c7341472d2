// The program's own table shapes. Numerva exports functions of the same names;
// only StrNaCarku4 formats the same way, the other two differ.
#pragma once

#include <QtCore/QString>

namespace varnix {

// Right-aligned integer: "        -" for 0; 8, 6, 5, 3 or 1 blanks before
// numbers below 10, 100, 1000, 10000 and from 10000 (negatives count as below 10).
QString StrNaInt2(int i);
// Fixed, 5 decimals, 12 significant digits, point, blank before non-negatives.
QString StrNaCarku4(double x);
// Fixed, 6 decimals, 7 significant digits, point, blank before non-negatives;
// " -" for a text that contains "0.000000".
QString StrNaCarku5(double x);

// `x` with up to `digits` significant digits and a point, with an exponent
// only where plain digits would need more than `digits` places or four zeros
// after the point ("3.6E-6", "1.25E15", "0.0025"): the form five-decimal
// tables switch to for values too large for them.
QString generalForm(double x, int digits);

}  // namespace varnix
