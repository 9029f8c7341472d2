// Fitting a stored window place to the screens there are now.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

#include "settings/window_geometry.h"

namespace {

using varnix::fitWindowToScreens;
using varnix::StoredGeometry;

// The single screen of most cases, at the origin; most expected rects below are worked out against
// its 1280 × 1024.
const QRect kScreen(0, 0, 1280, 1024);
// A second monitor to the right of the first, and one to its left.
const QRect kRightScreen(1280, 0, 1920, 1080);
// kRightScreen spans x 1280 to 3199 and kLeftScreen x −1280 to −1, so each touches kScreen edge to
// edge and a window can lie across two screens with no gap.
const QRect kLeftScreen(-1280, 0, 1280, 1024);

// One row of the table: a stored place, the screens present now (the cases treat the first as
// primary), the least size, the frame's margins and the rect fitWindowToScreens should return.
struct FitCase {
  const char* name;
  StoredGeometry stored;
  QList<QRect> screens;
  QSize minimum;
  // Margins taken off the screen's room: in "the frame takes its part", 4 + 4 leave 1272 of 1280
  // wide and 30 + 4 leave 990 of 1024 high.
  QMargins frame;
  QRect expected;
};

// Found by gtest through argument-dependent lookup and used whenever it prints a FitCase, so a
// failure names the case by its description instead of a byte dump.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, LandsWhereItCanBeSeen) {
  const FitCase& c = GetParam();
  const QRect fitted = fitWindowToScreens(c.stored, c.screens, c.minimum, c.frame);
  // Spells out the fitted rect as x,y w×h, so a failure shows the numbers directly.
  EXPECT_EQ(fitted, c.expected) << "got " << fitted.x() << ',' << fitted.y() << ' '
                                << fitted.width() << 'x' << fitted.height();
}

// Worked examples: 3000,2000 at 1000×600 moves to 1280 − 1000 = 280 and 1024 − 600 = 424; left at
// 50000 or at 1200 with width 800 ends at 1280 − 800 = 480; at 5000 beside two screens the
// nearest, kRightScreen, ends at 3200, and 3200 − 800 gives 2400; 0,−5000 is equally near kScreen
// and kLeftScreen, the first listed wins, and swapping their order moves the result from 0 to
// −800.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    ::testing::Values(
        // Visible windows stay as they are.
        FitCase{"visible", {100, 50, 800, 600}, {kScreen}, {}, {}, {100, 50, 800, 600}},
        FitCase{"title bar grabbable though partly off the left",
                {-300, 100, 800, 600},
                {kScreen},
                {},
                {},
                {-300, 100, 800, 600}},
        FitCase{"on the second screen",
                {1500, 100, 1000, 700},
                {kScreen, kRightScreen},
                {},
                {},
                {1500, 100, 1000, 700}},
        FitCase{"across two screens",
                {1000, 100, 800, 600},
                {kScreen, kRightScreen},
                {},
                {},
                {1000, 100, 800, 600}},
        // Sizes larger than the screen, or below the least.
        FitCase{
            "huge width", {0, 0, 1000000000, 600}, {kScreen}, {1000, 600}, {}, {0, 0, 1280, 600}},
        FitCase{"huge width and height",
                {0, 0, 1000000000, 1000000000},
                {kScreen},
                {1000, 600},
                {},
                {0, 0, 1280, 1024}},
        FitCase{"huge width goes to the screen it starts on",
                {1280, 0, 1000000000, 600},
                {kScreen, kRightScreen},
                {},
                {},
                {1280, 0, 1920, 600}},
        FitCase{"the frame takes its part",
                {0, 0, 1000000000, 1000000000},
                {kScreen},
                {},
                {4, 30, 4, 4},
                {0, 0, 1272, 990}},
        FitCase{"negative sizes become the least",
                {100, 100, -5, -100},
                {kScreen},
                {200, 100},
                {},
                {100, 100, 200, 100}},
        FitCase{"the least gives way on a small screen",
                {0, 0, 1000, 600},
                {{0, 0, 800, 500}},
                {1000, 600},
                {},
                {0, 0, 800, 500}},
        // Windows off the screen move onto it by the least distance.
        FitCase{"off to the right and bottom",
                {3000, 2000, 1000, 600},
                {kScreen},
                {1000, 600},
                {},
                {280, 424, 1000, 600}},
        FitCase{"far to the left and below",
                {-3000, 5000, 515, 125},
                {kScreen},
                {},
                {},
                {0, 899, 515, 125}},
        FitCase{
            "left beyond 16 bits", {50000, 100, 800, 600}, {kScreen}, {}, {}, {480, 100, 800, 600}},
        FitCase{"only a sliver of the title bar shows",
                {1200, 100, 800, 600},
                {kScreen},
                {},
                {},
                {480, 100, 800, 600}},
        FitCase{"title bar above the screen",
                {100, -10, 800, 600},
                {kScreen},
                {},
                {},
                {100, 0, 800, 600}},
        FitCase{"title bar under a panel",
                {100, 10, 800, 600},
                {{0, 30, 1280, 994}},
                {},
                {},
                {100, 30, 800, 600}},
        FitCase{"title bar below the screen",
                {100, 1010, 800, 600},
                {kScreen},
                {},
                {},
                {100, 424, 800, 600}},
        // Two screens, then one of them removed.
        FitCase{"second screen removed",
                {1500, 100, 1000, 700},
                {kScreen},
                {},
                {},
                {280, 100, 1000, 700}},
        FitCase{"to the screen it overlaps most",
                {1000, -100, 800, 600},
                {kScreen, kRightScreen},
                {},
                {},
                {1280, 0, 800, 600}},
        FitCase{"to the nearest screen",
                {5000, 200, 800, 600},
                {kScreen, kRightScreen},
                {},
                {},
                {2400, 200, 800, 600}},
        FitCase{"to the primary among equally near",
                {0, -5000, 800, 600},
                {kScreen, kLeftScreen},
                {},
                {},
                {0, 0, 800, 600}},
        FitCase{"the primary is the first listed",
                {0, -5000, 800, 600},
                {kLeftScreen, kScreen},
                {},
                {},
                {-800, 0, 800, 600}},
        // Absurd values neither overflow nor wrap.
        FitCase{"extremes",
                {INT_MIN, INT_MAX, INT_MAX, INT_MIN},
                {kScreen},
                {100, 50},
                {},
                {0, 974, 1280, 50}},
        FitCase{"extremes the other way",
                {INT_MAX, INT_MIN, INT_MIN, INT_MAX},
                {kScreen},
                {},
                {},
                {1279, 0, 1, 1024}},
        FitCase{"no screens",
                {50000, -50000, 1000000000, -3},
                {},
                {100, 100},
                {},
                {16384, -16384, 16384, 100}},
        FitCase{"empty screens count as none",
                {50, 60, 700, 500},
                {QRect()},
                {},
                {},
                {50, 60, 700, 500}}));

// Whatever the stored values, the window fits its screen and its title bar is on it.
TEST(WindowFit, AlwaysOnTheScreen) {
  // Thirteen values from INT_MIN to INT_MAX, near the screen's edges and beyond 16 bits, used as
  // left, top and the side of a square window: 13³ = 2197 combinations.
  const int values[] = {INT_MIN, -1000000000, -50000, -3000, -1,         0,      1,
                        700,     1279,        3000,   50000, 1000000000, INT_MAX};
  for (const int left : values)
    for (const int top : values)
      for (const int size : values) {
        // Called without a frame, on kScreen only, with a least size of 100 × 100, which fits
        // inside 1280 × 1024, so the bounds below can all hold at once.
        const QRect fitted = fitWindowToScreens({left, top, size, size}, {kScreen}, {100, 100});
        // Names the failing combination, which the loops alone would not show.
        SCOPED_TRACE(testing::Message() << left << ' ' << top << ' ' << size);
        // ASSERT rather than EXPECT ends the test at the first bad combination instead of
        // reporting hundreds.
        ASSERT_LE(fitted.width(), kScreen.width());
        ASSERT_LE(fitted.height(), kScreen.height());
        ASSERT_GE(fitted.width(), 100);
        ASSERT_GE(fitted.height(), 100);
        // The strip of kTitleStrip rows across the fitted window's top; its intersection with the
        // screen must keep the whole height, so the strip lies vertically within the screen.
        const QRect titleBar(fitted.x(), fitted.y(), fitted.width(), varnix::kTitleStrip);
        const QRect shown = titleBar & kScreen;
        ASSERT_EQ(shown.height(), varnix::kTitleStrip);
        // At least kGripWidth of the strip must show across, or the whole width when the window is
        // narrower than that.
        ASSERT_GE(shown.width(), std::min(varnix::kGripWidth, fitted.width()));
      }
}

}  // namespace
