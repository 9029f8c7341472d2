/*
 * Fits a stored window rectangle to the current screens by turning every rectangle into a 64-bit
 * Area. It picks a target screen by shared area, then by gap, and caps the size to that screen
 * less the frame. The frame is moved onto the target screen only when its title strip cannot be
 * grabbed on any screen. The helpers are pure functions called only from fitWindowToScreens.
 */
#include "settings/window_geometry.h"

#include <QtCore/QtGlobal>

#include <algorithm>

namespace varnix {
namespace {

// A rectangle in 64 bits, its right and bottom edges excluded.
struct Area {
  // These are 64-bit so that left + width near the int limits cannot wrap; 2147483647 + 2147483647
  // still fits.
  qint64 left = 0, top = 0, width = 0, height = 0;
  qint64 right() const { return left + width; }
  qint64 bottom() const { return top + height; }
};

Area areaOf(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// Gives the length of the intersection of [from1, to1) and [from2, to2), never negative. For
// example, [0, 100) and [80, 200) give 20, and [0, 100) and [150, 200) give 0 rather than -50.
qint64 overlap(qint64 from1, qint64 to1, qint64 from2, qint64 to2) {
  return std::max<qint64>(0, std::min(to1, to2) - std::max(from1, from2));
}

qint64 sharedArea(const Area& a, const Area& b) {
  // Each side is at most a screen's, so the product cannot overflow.
  return overlap(a.left, a.right(), b.left, b.right()) *
         overlap(a.top, a.bottom(), b.top, b.bottom());
}

// The gap between two rectangles along x plus the gap along y.
qint64 gap(const Area& a, const Area& b) {
  // At most one difference per axis is positive. For example, a window ending at x = 100 and a
  // screen starting at 130 give dx = 30.
  const qint64 dx = std::max<qint64>({0, b.left - a.right(), a.left - b.right()});
  const qint64 dy = std::max<qint64>({0, b.top - a.bottom(), a.top - b.bottom()});
  return dx + dy;
}

// The screen the window overlaps most, else the nearest; the first among equals.
qsizetype targetScreen(const Area& window, const QList<Area>& screens) {
  qsizetype best = 0;
  qint64 bestShared = 0;
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const qint64 shared = sharedArea(window, screens[i]);
    if (shared > bestShared) {
      best = i;
      bestShared = shared;
    }
  }
  // With no overlap anywhere, the smallest gap wins. The search starts from best = 0 and uses a
  // strict <, so ties keep the earlier screen.
  if (bestShared > 0) return best;
  for (qsizetype i = 1; i < screens.size(); ++i)
    if (gap(window, screens[i]) < gap(window, screens[best])) best = i;
  return best;
}

// Whether the title strip of `frame` lies within the height of some screen
// and on it over a width the window can be grabbed by.
bool titleBarOnScreen(const Area& frame, qint64 strip, const QList<Area>& screens) {
  // A frame narrower than kGripWidth needs only its own width on a screen.
  const qint64 grip = std::min<qint64>(kGripWidth, frame.width);
  return std::any_of(screens.begin(), screens.end(), [&](const Area& screen) {
    return frame.top >= screen.top && frame.top + strip <= screen.bottom() &&
           overlap(frame.left, frame.right(), screen.left, screen.right()) >= grip;
  });
}

qint64 clamp64(qint64 value, qint64 low, qint64 high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

QRect fitWindowToScreens(const StoredGeometry& stored, const QList<QRect>& screens, QSize minimum,
                         QMargins frame) {
  // A minimum of zero or below still leaves at least one pixel.
  const qint64 leastWidth = std::max(1, minimum.width());
  const qint64 leastHeight = std::max(1, minimum.height());
  qint64 width = std::max<qint64>(stored.width, leastWidth);
  qint64 height = std::max<qint64>(stored.height, leastHeight);
  const qint64 frameWidth = std::max(0, frame.left()) + std::max(0, frame.right());
  const qint64 frameHeight = std::max(0, frame.top()) + std::max(0, frame.bottom());

  QList<Area> areas;
  for (const QRect& screen : screens)
    if (screen.width() > 0 && screen.height() > 0) areas << areaOf(screen);
  if (areas.isEmpty()) {
    const auto side = [](qint64 value, qint64 least) {
      // The lower bound is min(least, kLargestSide), so a minimum above kLargestSide still gives a
      // valid range.
      return static_cast<int>(clamp64(value, std::min<qint64>(least, kLargestSide), kLargestSide));
    };
    const auto coordinate = [](qint64 value) {
      return static_cast<int>(clamp64(value, -kLargestSide, kLargestSide));
    };
    return QRect(coordinate(stored.left), coordinate(stored.top), side(width, leastWidth),
                 side(height, leastHeight));
  }

  // The frame is included because the stored corner is the frame's corner and the overlap is
  // judged for all that is seen.
  const Area stretched{stored.left, stored.top, width + frameWidth, height + frameHeight};
  const Area& screen = areas[targetScreen(stretched, areas)];
  // This is at least 1, so a frame wider than the screen gives no zero size. For example, a
  // 1920-pixel screen with a frame of 10 caps the width at 1910.
  const qint64 roomWidth = std::max<qint64>(1, screen.width - frameWidth);
  const qint64 roomHeight = std::max<qint64>(1, screen.height - frameHeight);
  width = std::min(width, roomWidth);
  height = std::min(height, roomHeight);

  Area placed{stored.left, stored.top, width + frameWidth, height + frameHeight};
  const qint64 strip = std::max<qint64>(kTitleStrip, frame.top());
  if (!titleBarOnScreen(placed, strip, areas)) {
    // The upper bound never falls below the left edge, so a window wider than the screen lands at
    // that edge. For example, on screen 0..1920 with a placed width of 800, a left of 5000 becomes
    // 1120.
    placed.left =
        clamp64(placed.left, screen.left, std::max(screen.left, screen.right() - placed.width));
    placed.top =
        clamp64(placed.top, screen.top, std::max(screen.top, screen.bottom() - placed.height));
  }
  return QRect(static_cast<int>(placed.left), static_cast<int>(placed.top), static_cast<int>(width),
               static_cast<int>(height));
}

}  // namespace varnix
