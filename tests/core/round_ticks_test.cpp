// Round steps shared by every axis: the chart axes, the tower's value axis and
// the joint map's axes and colour bar.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cmath>
#include <limits>

#include "data/round_ticks.h"

namespace {

using namespace varnix;

// Each case gives a span, the most steps allowed and the expected step. For example, 11.75 in at
// most 5 steps needs at least 2.35, and the next round step is 2.5. A zero, negative or infinite
// span, or no steps at all, expects step 1.
TEST(RoundSteps, SmallestRoundStepWithinTheCount) {
  struct Case {
    double span;
    int maxSteps;
    double step;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1, 5, 0.2}, {11.75, 5, 2.5},   {6.4, 6, 2},     {100, 8, 20},      {0.97, 8, 0.2},
      {10, 10, 1}, {0.003, 3, 0.001}, {3e-7, 3, 1e-7}, {2.4e6, 1, 2.5e6}, {0, 5, 1},
      {-1, 5, 1},  {inf, 5, 1},       {5, 0, 1},
  };
  for (const Case& c : cases) {
    const double step = roundStep(c.span, c.maxSteps);
    // The tolerance scales with the expected step, so a step of 1e-7 is checked as strictly as one
    // of 2.5e6.
    EXPECT_NEAR(step, c.step, 1e-12 * c.step) << c.span << " / " << c.maxSteps;
    // The count bound is checked only for real spans. The small slack absorbs rounding in span /
    // step, as in 10 / 1, which lands exactly on the limit of 10.
    if (c.span > 0 && std::isfinite(c.span) && c.maxSteps > 0)
      EXPECT_LE(c.span / step, c.maxSteps * (1 + 1e-9)) << c.span << " / " << c.maxSteps;
  }
}

TEST(RoundSteps, DecimalsShowEveryMultiple) {
  struct Case {
    double step;
    int decimals;
  };
  const Case cases[] = {{1, 0},    {20, 0},    {2.5e6, 0},  {0.2, 1},
                        {0.25, 2}, {0.001, 3}, {2.5e-7, 8}, {1e-8, 8}};
  // The expected count is the digits after the point needed to write every multiple exactly: 0.25
  // needs 2, 2.5e-7 needs 8, and whole steps need none.
  for (const Case& c : cases) EXPECT_EQ(decimalsOf(c.step), c.decimals) << c.step;
}

TEST(RoundSteps, TicksOfAQuarterStepGetItsDecimals) {
  QStringList texts;
  for (const Tick& t : roundTicks(-0.1, 12, 3)) texts << t.text;
  // The ticks stay inside -0.1 .. 12 on multiples of 2.5, so 12 itself is not a tick. Every text
  // carries one decimal, the whole values 5.0 and 10.0 included.
  EXPECT_EQ(texts, (QStringList{"0.0", "2.5", "5.0", "7.5", "10.0"}));
}

}  // namespace
