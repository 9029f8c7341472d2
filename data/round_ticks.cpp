/*
 * Picks round tick positions for an axis. roundStep chooses a step of 1, 2, 2.5, 5 or 10 times a
 * power of ten. decimalsOf finds how many decimals that step needs, and roundTicks lays the step's
 * multiples across the range, labelled with that many decimals.
 */
#include "data/round_ticks.h"

#include <algorithm>
#include <cmath>

namespace varnix {
namespace {

// Text of a value with `decimals` decimals, a point, no "-0".
QString tickText(double value, int decimals) {
  // A value that would print as zero at these decimals becomes exactly 0, so a tiny negative never
  // shows as "-0.00".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return QString::number(value, 'f', std::max(0, decimals));
}

}  // namespace

double roundStep(double span, int maxSteps) {
  if (!(span > 0) || !std::isfinite(span) || maxSteps < 1) return 1;
  const double rough = span / maxSteps;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Example: span 7, maxSteps 4 gives rough 1.75 and power 1, so factor 2 wins and the step is 2.
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (factor * power >= rough * (1 - 1e-9)) return factor * power;
  return 10 * power;
}

int decimalsOf(double step) {
  for (int decimals = 0; decimals < 10; ++decimals) {
    // Example: step 0.25 fails at 0 and 1 decimals (scaled 2.5 is not whole) and passes at 2.
    const double scaled = step * std::pow(10.0, decimals);
    if (std::round(scaled) >= 1 &&
        std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
      return decimals;
  }
  return 10;
}

std::vector<Tick> roundTicks(double low, double high, int count) {
  std::vector<Tick> ticks;
  if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) return ticks;
  // Example: count 5 gives most 8.
  const int most = (3 * std::max(1, count) + 1) / 2;  // 1.5 count, rounded up
  const double step = roundStep(high - low, most);
  const int decimals = decimalsOf(step);
  const double first = std::ceil(low / step - 1e-9);
  for (double k = first; k * step <= high + step * 1e-9; k += 1) {
    const double v = k * step;
    ticks.push_back({v, tickText(v, decimals)});
  }
  return ticks;
}

}  // namespace varnix
