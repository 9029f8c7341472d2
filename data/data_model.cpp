/*
 * Reads an interval count from text and applies a new count to the model, setting TridaN,
 * TridaNna2 and both class widths.
 */
#include "data/data_model.h"

#include <algorithm>

namespace varnix {

int wholeNumberWithin(const QString& text, int minimum, int maximum) {
  const QString t = text.trimmed();
  bool ok = false;
  const qlonglong value = t.toLongLong(&ok);
  // toLongLong fails on overflow, which the digit scan below handles.
  if (ok) return static_cast<int>(std::clamp<qlonglong>(value, minimum, maximum));
  // A whole number too long for any integer type still has a nearer bound.
  qsizetype i = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
  // A lone sign is no number, so it gives the minimum.
  if (i == t.size()) return minimum;
  for (; i < t.size(); ++i)
    if (t[i] < u'0' || t[i] > u'9') return minimum;
  // Only digits, but too long: "99999999999999999999" gives the maximum, and with a leading "-"
  // the minimum.
  return t.startsWith(u'-') ? minimum : maximum;
}

int intervalCountOf(const QString& text) {
  return wholeNumberWithin(text, kMinTridaN, kMaxTridaN);
}

double classWidth(double min, double max, int n) {
  return static_cast<double>((static_cast<long double>(max) - static_cast<long double>(min)) /
                             static_cast<long double>(n));
}

void setIntervalCount(DataModel& model, int n) {
  // For example, 200 becomes 150 and 0 becomes 4.
  n = std::clamp(n, kMinTridaN, kMaxTridaN);
  model.TridaN = n;
  model.TridaNna2 = n * n;
  for (int c = 1; c <= 2; ++c)
    model.MinMax[3][c] = classWidth(model.MinMax[1][c], model.MinMax[2][c], n);
}

}  // namespace varnix
