#include "data/data_model.h"

#include <algorithm>

namespace varnix {

int intervalCountOf(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok) return kMinTridaN;
  return static_cast<int>(std::clamp<qlonglong>(value, kMinTridaN, kMaxTridaN));
}

double classWidth(double min, double max, int n) {
  return static_cast<double>((static_cast<long double>(max) - static_cast<long double>(min)) /
                             static_cast<long double>(n));
}

void setIntervalCount(DataModel& model, int n) {
  n = std::clamp(n, kMinTridaN, kMaxTridaN);
  model.TridaN = n;
  model.TridaNna2 = n * n;
  for (int c = 1; c <= 2; ++c)
    model.MinMax[3][c] = classWidth(model.MinMax[1][c], model.MinMax[2][c], n);
}

}  // namespace varnix
