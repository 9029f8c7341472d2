// Value axes that tick at round steps (1, 2, 2.5 or 5 times a power of ten)
// instead of dividing their range into equal, odd-looking parts.
#pragma once

class QValueAxis;

namespace varnix {

// The smallest round step that divides `span` into at most `maxSteps` parts.
double roundStep(double span, int maxSteps);
// Decimals a label needs to show every multiple of `step` exactly.
int decimalsOf(double step);
// Ticks at the multiples of a round step (never finer than `finestStep`)
// inside the axis' present range; returns the step.
double tickAtRoundSteps(QValueAxis* axis, int maxSteps, double finestStep);

}  // namespace varnix
