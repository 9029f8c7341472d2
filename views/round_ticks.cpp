#include "views/round_ticks.h"

#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace varnix {

double roundStep(double span, int maxSteps) {
  if (!(span > 0) || !std::isfinite(span) || maxSteps < 1) return 1;
  const double rough = span / maxSteps;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (factor * power >= rough * (1 - 1e-9)) return factor * power;
  return 10 * power;
}

int decimalsOf(double step) {
  for (int decimals = 0; decimals < 10; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return decimals;
  }
  return 10;
}

double tickAtRoundSteps(QValueAxis* axis, int maxSteps, double finestStep) {
  const double step = std::max(roundStep(axis->max() - axis->min(), maxSteps), finestStep);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  return step;
}

}  // namespace varnix
