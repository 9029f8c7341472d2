/*
 * Sets a value axis to dynamic ticks anchored at zero, spaced by a round step that is never below
 * the given floor.
 */
#include "views/round_ticks.h"

#include <QtCharts/QValueAxis>

#include <algorithm>

namespace varnix {

double tickAtRoundSteps(QValueAxis* axis, int maxSteps, double finestStep) {
  const double step = std::max(roundStep(axis->max() - axis->min(), maxSteps), finestStep);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  return step;
}

}  // namespace varnix
