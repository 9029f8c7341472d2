/*
 * Builds the tower scene from a two-dimensional view, formats the number shown over a tower, picks
 * which marks fit without crowding, and chooses how sparsely class labels run. `towerScene` fills
 * the heights and `markOrder` that `chooseMarks` later relies on, since marks are offered highest
 * tower first.
 */
#include "views/tower_scene.h"

#include <algorithm>
#include <cmath>

namespace varnix {

TowerScene towerScene(const TwoDView& view, const TowerChartTitles& titles, bool axisTitles,
                      bool marks) {
  TowerScene scene;
  const int N = view.N;
  scene.N = N;
  scene.heights.assign(static_cast<std::size_t>(N) * N, 0.0f);
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      // The view stores cell (i, j) row-major by i, the scene by j, so the heights are transposed:
      // with N = 3, i = 2, j = 1 reads view cell 3 and writes scene index 1.
      const std::size_t cell = static_cast<std::size_t>(i - 1) * N + (j - 1);
      // A cell without pairs in the dependent view has no tower.
      if (!view.hasTower[cell] || !(view.heights[cell] > 0)) continue;
      scene.heights[static_cast<std::size_t>(j - 1) * N + (i - 1)] =
          static_cast<float>(view.heights[cell]);
      scene.markOrder.emplace_back(i, j);
    }
  }
  // Stable, so towers of equal height keep the loop's order, i first, then j.
  std::stable_sort(scene.markOrder.begin(), scene.markOrder.end(),
                   [&](const auto& a, const auto& b) {
                     return scene.height(a.first, a.second) > scene.height(b.first, b.second);
                   });
  // A zero or missing maximum becomes 1, so the tower scale never divides by zero.
  scene.valueMax = view.maxProbability > 0 ? view.maxProbability : 1;
  scene.bottomAxisTitle = titles.bottomAxisTitle.trimmed();
  scene.depthAxisTitle = titles.depthAxisTitle.trimmed();
  scene.valueAxisTitle = titles.leftAxisTitle.trimmed();
  scene.axisTitles = axisTitles;
  scene.marks = marks;
  return scene;
}

QString markText(double probability) {
  // Trailing zeros and the point are dropped, e.g. 0.1200 gives "0.120", then "0.12", and 2.0
  // gives "2"; -0.0001 ends as "-0", turned into "0".
  QString text = QString::number(probability, 'f', 3);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  // Only a positive probability that rounds to "0" goes on, e.g. 0.00033.
  if (text != QLatin1String("0") || !(probability > 0)) return text;
  // Too small for three decimals: two significant digits, in the exponent
  // form only where the plain one would run long.
  text = QString::number(probability, 'g', 2);
  return text.replace(u'e', u'E');
}

std::vector<int> chooseMarks(const std::vector<MarkPlace>& marks, const QRectF& area) {
  // Taken places on a grid of 4-pixel squares; a mark whose squares are all
  // free is drawn and takes them.
  constexpr double kSquare = 4;
  const int columns = std::max(1, static_cast<int>(std::ceil(area.width() / kSquare)));
  const int rows = std::max(1, static_cast<int>(std::ceil(area.height() / kSquare)));
  std::vector<char> taken(static_cast<std::size_t>(columns) * rows, 0);
  auto square = [&](double at, double origin, int count) {
    return std::clamp(static_cast<int>(std::floor((at - origin) / kSquare)), 0, count - 1);
  };
  std::vector<int> drawn;
  for (int m = 0; m < static_cast<int>(marks.size()); ++m) {
    // A mark not wholly inside `area` is never drawn and takes no squares.
    if (!area.contains(marks[m].rect)) continue;
    const QRectF& text = marks[m].rect;
    // A mark wider than its tower claims a box twice its width and height, centred on it.
    const QRectF r = marks[m].fitsTower ? text
                                        : text.adjusted(-text.width() / 2, -text.height() / 2,
                                                        text.width() / 2, text.height() / 2);
    const int left = square(r.left(), area.left(), columns);
    const int right = square(r.right(), area.left(), columns);
    const int top = square(r.top(), area.top(), rows);
    const int bottom = square(r.bottom(), area.top(), rows);
    bool free = true;
    for (int y = top; y <= bottom && free; ++y)
      for (int x = left; x <= right && free; ++x)
        free = !taken[static_cast<std::size_t>(y) * columns + x];
    if (!free) continue;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) taken[static_cast<std::size_t>(y) * columns + x] = 1;
    drawn.push_back(m);
  }
  return drawn;
}

int classLabelStep(int N, double spacing, double labelWidth) {
  static const int steps[] = {1, 2, 5, 10, 20, 25, 50, 75};
  for (int step : steps) {
    if (step >= N) return N;
    // Spacing may be negative along a reversed axis. With spacing 10 and width 40, steps 1, 2 and
    // 5 give under 52; step 10 is chosen.
    if (std::fabs(spacing) * step >= labelWidth * 1.3) return step;
  }
  return N;
}

}  // namespace varnix
