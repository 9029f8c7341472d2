// Fitting texts into the room they are given.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFontMetrics>

namespace varnix {

// The narrowest width at which `text` wraps into no more lines than at
// `width`: the lines come out of about equal length, so no word is left
// alone on the last one.
inline int balancedWidth(const QFontMetrics& fm, const QString& text, int width) {
  auto lines = [&](int w) {
    return fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, text).height() /
           fm.lineSpacing();
  };
  const int wanted = lines(width);
  int low = 1, high = width;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (lines(mid) <= wanted)
      high = mid;
    else
      low = mid + 1;
  }
  return high;
}

}  // namespace varnix
