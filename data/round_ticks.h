// Round steps and ticks for value axes and the colour bar: the multiples of 1,
// 2, 2.5 or 5 times a power of ten, instead of equal, odd-looking parts of a
// range. Every axis of the program takes its steps from here.
#pragma once

#include <QtCore/QString>

#include <vector>

namespace varnix {

// The smallest round step that divides `span` into at most `maxSteps` parts;
// 1 when the span is not a positive finite number.
double roundStep(double span, int maxSteps);
// Decimals a label needs to show every multiple of `step` exactly.
int decimalsOf(double step);

// A round tick of an axis or of the colour bar: its value and its text.
struct Tick {
  double value = 0;
  QString text;
};
// The multiples of a round step from low to high, about `count` of them (at
// most half as many again), with texts of as many decimals as the step needs.
std::vector<Tick> roundTicks(double low, double high, int count);

}  // namespace varnix
