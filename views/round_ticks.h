// Value axes of the charts that tick at the round steps of data/round_ticks.h.
#pragma once

#include "data/round_ticks.h"

class QValueAxis;

namespace varnix {

// Ticks at the multiples of a round step (never finer than `finestStep`)
// inside the axis' present range; returns the step.
double tickAtRoundSteps(QValueAxis* axis, int maxSteps, double finestStep);

}  // namespace varnix
