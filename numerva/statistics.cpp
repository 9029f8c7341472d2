// Descriptive statistics of a discrete histogram, in extended precision.
//
// Choices for the cases that the callers' contract leaves open:
// - n below 2 (no class width): the histogram has one class, of value min,
//   for the routines that need class values; n <= 0 reads no class at all.
// - PrumerY of no value returns 0.
// - Skewness and Kurtosis with all probability in one class (S2 = 0) return
//   NaN: the moment coefficients are undefined there.
// - TCetnost with a number text longer than the field returns the whole text.
// - Classes are read only within the array passed, whatever n says.
#include <algorithm>
#include <cmath>
#include <limits>

#include "numerva.h"

namespace numerva {
namespace {

using Ext = long double;

// The number of classes actually read is n clamped to the array length and to zero: n = 10 with 4
// probabilities reads 4, and n = -3 reads none.
int classCount(std::span<const double> pole, int n) {
  return std::max(0, std::min<int>(n, static_cast<int>(pole.size())));
}

// Value of class k: min + k * dx, dx = (max - min) / (n - 1).
struct ClassValues {
  // min is the value of class 0 and dx the spacing between classes; dx is 0 when n < 2, so every
  // class then has the value min.
  Ext min;
  Ext dx;
  // Example: lo 0, hi 10, n 5 gives dx = 10 / 4 = 2.5, so classes 0 to 4 have the values 0, 2.5,
  // 5, 7.5 and 10.
  ClassValues(double lo, double hi, int n)
      : min(lo), dx(n > 1 ? (Ext(hi) - Ext(lo)) / Ext(n - 1) : Ext(0)) {}
  Ext operator()(int k) const { return min + Ext(k) * dx; }
};

}  // namespace

// Walks the cumulative probability until it first reaches 0.5. With TypHist false the median is
// that class's value. With TypHist true the class is an interval of width dx centred on its value,
// and the median is interpolated inside it: value 3, dx 1, before 0.4 and p 0.2 give 2.5 + 0.1 /
// 0.2 = 3. The result is an empty text when the probabilities never reach 0.5.
QString VypMedian(bool TypHist, std::span<const double> PoleA2, double min, double max, int n) {
  const ClassValues x(min, max, n);
  const int count = classCount(PoleA2, n);
  Ext before = 0;
  for (int k = 0; k < count; ++k) {
    const Ext p = PoleA2[k];
    const Ext f = before + p;
    if (f >= 0.5L) {
      if (!TypHist) return StrNaCarku(static_cast<double>(x(k)));
      // p is positive here, because before stayed below 0.5 while f reached it.
      const Ext median = (x(k) - x.dx / 2) + (0.5L - before) * x.dx / p;
      return StrNaCarku(static_cast<double>(median));
    }
    before = f;
  }
  return {};
}

// The first class with the largest probability wins, and later ties do not replace it. With no
// class read, the mode is the value of class 0, which is min.
QString VypMode(std::span<const double> Pole, double min, double max, int n) {
  const ClassValues x(min, max, n);
  const int count = classCount(Pole, n);
  Ext mode = x(0);
  Ext best = count > 0 ? Ext(Pole[0]) : Ext(0);
  for (int k = 1; k < count; ++k) {
    if (Ext(Pole[k]) > best) {
      best = Pole[k];
      mode = x(k);
    }
  }
  // Keeps the result inside the interval spanned by min and max, whichever of the two is larger.
  mode = std::clamp<Ext>(mode, std::min<Ext>(min, max), std::max<Ext>(min, max));
  return StrNaCarku(static_cast<double>(mode));
}

double PrumerX(std::span<const double> Pole, double min, double max, int n) {
  const ClassValues x(min, max, n);
  Ext sum = 0;
  for (int k = 0; k < classCount(Pole, n); ++k) sum += x(k) * Ext(Pole[k]);
  // A magnitude below 1e-16 is returned as exactly 0, so a rounding residue around a zero mean is
  // shown as 0.
  return std::fabs(sum) < 1e-16L ? 0.0 : static_cast<double>(sum);
}

// The mean absolute deviation of the class values from PrumerX, weighted by probability.
double StrHodX(std::span<const double> Pole, double min, double max, double PrumerX, int n) {
  const ClassValues x(min, max, n);
  Ext sum = 0;
  for (int k = 0; k < classCount(Pole, n); ++k) sum += std::fabs(x(k) - PrumerX) * Ext(Pole[k]);
  return static_cast<double>(sum);
}

// The probability-weighted mean squared deviation; no square root is taken.
double RozptylX(std::span<const double> Pole, double min, double max, double PrumerX, int n) {
  const ClassValues x(min, max, n);
  Ext sum = 0;
  for (int k = 0; k < classCount(Pole, n); ++k) {
    const Ext d = x(k) - PrumerX;
    sum += d * d * Ext(Pole[k]);
  }
  return static_cast<double>(sum);
}

namespace {

// Sums of c_k (x_k - mu)^2 and c_k (x_k - mu)^power with c_k = p_k * S.
std::pair<Ext, Ext> centralSums(std::span<const double> pole, double min, double max, double mu,
                                double suma, int n, int power) {
  // suma turns each probability into a frequency c_k; the callers pass power 3 or 4.
  const ClassValues x(min, max, n);
  Ext s2 = 0, sp = 0;
  for (int k = 0; k < classCount(pole, n); ++k) {
    const Ext c = Ext(pole[k]) * Ext(suma);
    const Ext d = x(k) - mu;
    s2 += c * d * d;
    sp += c * std::pow(d, Ext(power));
  }
  return {s2, sp};
}

}  // namespace

// Because c_k = p_k S, the expression equals m3 / m2^1.5 of the probability moments, so a positive
// SumaCetn cancels out.
double Skewness(std::span<const double> Pole, double min, double max, double PrumerX,
                double SumaCetn, int n) {
  const auto [s2, s3] = centralSums(Pole, min, max, PrumerX, SumaCetn, n, 3);
  if (s2 == 0) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(std::sqrt(Ext(SumaCetn)) * s3 / std::pow(s2, 1.5L));
}

// As with Skewness, S cancels out for a positive SumaCetn, leaving the excess m4 / m2^2 - 3.
double Kurtosis(std::span<const double> Pole, double min, double max, double PrumerX,
                double SumaCetn, int n) {
  const auto [s2, s4] = centralSums(Pole, min, max, PrumerX, SumaCetn, n, 4);
  if (s2 == 0) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(Ext(SumaCetn) * s4 / (s2 * s2) - 3);
}

// The coefficient of variation in percent, taken against the absolute mean: SigmaX 2 with a mean
// of -8 gives 25. A zero mean gives 0 instead of a division by zero.
double KoefVariX(double PrumerX, double SigmaX) {
  if (PrumerX == 0) return 0;
  return static_cast<double>(Ext(SigmaX) / std::fabs(Ext(PrumerX)) * 100);
}

// No percent here, and the sign of MiY is kept; a zero mean gives a single blank.
QString KoefVariY(double MiY, double SigmaY) {
  if (MiY == 0) return QStringLiteral(" ");
  return StrNaCarku1(static_cast<double>(Ext(SigmaY) / Ext(MiY)));
}

double PrumerY(std::span<const double> Pole, int n) {
  const int count = classCount(Pole, n);
  if (count == 0) return 0;
  Ext sum = 0;
  for (int k = 0; k < count; ++k) sum += Pole[k];
  // The sum is divided by n, not by the number of values read, so values missing beyond the array
  // count as zeros.
  return static_cast<double>(sum / Ext(n));
}

// Each squared deviation is weighted by the value itself, and the square root of the sum is
// returned.
double RozptylY(std::span<const double> Pole, double MiY, int n) {
  Ext sum = 0;
  for (int k = 0; k < classCount(Pole, n); ++k) {
    const Ext d = Ext(Pole[k]) - MiY;
    sum += d * d * Ext(Pole[k]);
  }
  return static_cast<double>(std::sqrt(sum));
}

double PrumerXY(std::span<const double> Pole, double min, double max, double MiX, double MiY,
                int n) {
  const ClassValues x(min, max, n);
  Ext sum = 0;
  for (int k = 0; k < classCount(Pole, n); ++k) {
    // A class with zero probability is skipped, although its Pole[k] - MiY would not be zero.
    if (Pole[k] == 0) continue;
    sum += (x(k) - MiX) * (Ext(Pole[k]) - MiY);
  }
  return std::fabs(sum) < 1e-13L ? 0.0 : static_cast<double>(sum);
}

namespace {

const QString kUndefined = QStringLiteral(" undefined");

// Magnitudes below 1e-13 become 0 before StrNaCarku1 prints them, so 1e-15 is shown as zero.
QString smallAsZero(Ext value) {
  return StrNaCarku1(std::fabs(value) < 1e-13L ? 0.0 : static_cast<double>(value));
}

}  // namespace

QString KoefKorel(double SigmaX, double SigmaY, double SigmaXY) {
  if (SigmaX == 0 || SigmaY == 0) return kUndefined;
  return smallAsZero(Ext(SigmaXY) / (Ext(SigmaX) * Ext(SigmaY)));
}

QString KoefRegreseX(double SigmaX, double SigmaX2, double SigmaXY) {
  if (SigmaX == 0) return kUndefined;
  return smallAsZero(Ext(SigmaXY) / Ext(SigmaX2));
}

QString KoefRegreseY(double SigmaY, double SigmaY2, double SigmaXY) {
  if (SigmaY == 0) return kUndefined;
  return smallAsZero(Ext(SigmaXY) / Ext(SigmaY2));
}

// PrumerMY and SigmaVY2 are not read. Only classes present in both arrays are read. The result is
// 1 minus (the mean squared difference between polePD and Pole, plus 2 / n times the sum of each
// difference times Pole's deviation from its mean) divided by SigmaMY2. Having no class to read,
// or SigmaMY2 of 0, gives 0.
double VypocetCharTesnosti(int n, std::span<const double> Pole, std::span<const double> polePD,
                           double /*PrumerMY*/, double SigmaMY2, double /*SigmaVY2*/) {
  const int count = std::min(classCount(Pole, n), classCount(polePD, n));
  if (count == 0 || SigmaMY2 == 0) return 0;
  Ext mean = 0;
  for (int k = 0; k < count; ++k) mean += Pole[k];
  mean /= Ext(n);
  Ext sxy = 0, c = 0;
  for (int k = 0; k < count; ++k) {
    const Ext d = Ext(polePD[k]) - Ext(Pole[k]);
    sxy += d * d;
    c += d * (Ext(Pole[k]) - mean);
  }
  sxy /= Ext(n);
  if (std::fabs(sxy) < 1e-13L) sxy = 0;
  return static_cast<double>(1 - (sxy + 2 * c / Ext(n)) / Ext(SigmaMY2));
}

// Totals from just above -1e15 up to 1e6 are rounded by nearbyint and printed without decimals;
// any other total goes through StrNaCarku. The text is right-aligned in Mist characters: Mist 8
// with 1234 gives four blanks and then 1234.
QString TCetnost(int Mist, double SumaCetn) {
  const QString number = SumaCetn <= 1000000 && SumaCetn > -1e15
                             ? QString::number(static_cast<qint64>(std::nearbyint(SumaCetn)))
                             : StrNaCarku(SumaCetn);
  if (number.size() >= Mist) return number;
  return QString(Mist - number.size(), u' ') + number;
}

}  // namespace numerva
