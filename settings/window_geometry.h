// Fitting a window's stored position and size to the screens there are now.
//
// The configuration file keeps where a window was: the top-left corner of its
// frame and the size inside the frame. The file may come from a larger
// screen, a second monitor since removed, or an editor, so the values may lie
// anywhere, huge or negative. fitWindowToScreens turns them into a place where
// the window can be seen and moved:
//
// 1. The size. A width or height below `minimum` (including zero and negative
//    values) becomes the minimum. Then the size is capped to the available
//    area of the target screen (step 2), less the frame around the window;
//    the minimum gives way where that screen is smaller than it.
// 2. The target screen: the one the stored rectangle overlaps most; when it
//    overlaps none, the one nearest to it; among equals the first. The first
//    screen of the list is the primary one, so with no better choice the
//    window goes there.
// 3. The position. A window whose title bar can be grabbed stays where it is:
//    the top strip of its frame (kTitleStrip pixels, or the frame's own top
//    when it is taller) lies within the height of some screen's available
//    area and overlaps it over at least min(kGripWidth, frame width) pixels.
//    Any other window moves onto the target screen by the least distance that
//    brings all of it inside the available area, so that a window stored to
//    the right of the screen ends at its right edge.
//
// All arithmetic is done in 64 bits, so that values such as 1000000000 or
// -2147483648 neither overflow nor wrap; the result always lies on a screen.
// With no screens at all the rectangle is only made sane: its size at least
// the minimum and at most kLargestSide, its position within ±kLargestSide.
#pragma once

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QSize>

namespace varnix {

// A window's place as the configuration file keeps it.
struct StoredGeometry {
  int left = 0;    // of the frame
  int top = 0;     // of the frame
  int width = 0;   // inside the frame
  int height = 0;  // inside the frame
};

// The height of the strip at the top of a frame that must be on a screen.
inline constexpr int kTitleStrip = 24;
// How much of the title strip's width must be on a screen to grab the window.
inline constexpr int kGripWidth = 160;
// The largest side or coordinate that a window is given when there is no screen.
inline constexpr int kLargestSide = 16384;

// The place for a window stored as `stored`, given the available areas of the
// screens (the primary one first), the window's least size and the frame the
// window system puts around it (zero where it is not known yet). The result
// is in the terms of `stored`: the top-left corner of the frame and the size
// inside it.
QRect fitWindowToScreens(const StoredGeometry& stored, const QList<QRect>& screens,
                         QSize minimum = QSize(0, 0), QMargins frame = QMargins());

}  // namespace varnix
