#include "views/joint_map.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

#include "texts/message_catalogue.h"
#include "views/interface_font.h"

namespace varnix {
namespace {

const QColor kBars(96, 112, 138);
const QColor kFrame(90, 90, 90);
const QColor kWarning(160, 32, 32);
// The hatching over the faded cells where they are large enough for it.
const QColor kHatch(120, 120, 120);

// Occupied cells are drawn at least this many pixels wide and high.
constexpr double kSmallestMark = 4;
// Cells at least this large get slashes, hatching and white partings.
constexpr double kRoomForLines = 8;

QColor qcolor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

double widestText(const QFontMetricsF& metrics, const std::vector<Tick>& ticks) {
  double w = 0;
  for (const Tick& t : ticks) w = std::max(w, metrics.horizontalAdvance(t.text));
  return w;
}

// About `count` round ticks, fewer when their texts would not fit `length`
// pixels side by side (`across` true) or one text line apart.
std::vector<Tick> fittingTicks(double low, double high, double length, const QFontMetricsF& m,
                               bool across) {
  int count = std::max(2, static_cast<int>(length / (across ? 70 : 36)));
  std::vector<Tick> ticks = roundTicks(low, high, count);
  while (count > 2) {
    const double need = across ? widestText(m, ticks) + 12 : m.height() + 4;
    if (need * static_cast<double>(ticks.size()) <= length) break;
    count = count * 2 / 3;
    ticks = roundTicks(low, high, count);
  }
  return ticks;
}

// The colour bar's labels: the round ticks of the scale, and on a residual
// scale its two labelled ends, which push aside the ticks too close to them.
std::vector<Tick> colourBarLabels(const ColourScale& s, double barHeight, double line) {
  std::vector<Tick> labels = s.ticks(std::max(2, static_cast<int>(barHeight / 45)));
  const std::vector<Tick> ends = s.endTicks();
  if (ends.empty()) return labels;
  const double room = (line + 5) / barHeight;  // a text line and a gap, as a share of the bar
  std::erase_if(labels, [&](const Tick& t) {
    const double at = s.position(t.value);
    return at < room || at > 1 - room;
  });
  labels.insert(labels.end(), ends.begin(), ends.end());
  return labels;
}

QString shortNumber(double v) {
  return QString::number(v, 'g', 3);
}

}  // namespace

struct JointMap::Layout {
  QRectF title, top, map, right, bar, corner, notes;
  QFont small, tiny, bold;
  double line = 14;
  std::vector<Tick> ticks1, ticks2, barLabels;
  double low1 = 0, high1 = 1, low2 = 0, high2 = 1;
  int i0 = 1, i1 = 1, j0 = 1, j1 = 1;

  double xEdge(double i) const { return map.left() + (i - (i0 - 1)) * map.width() / (i1 - i0 + 1); }
  double yEdge(double j) const {
    return map.bottom() - (j - (j0 - 1)) * map.height() / (j1 - j0 + 1);
  }
  QRectF cellRect(int i, int j) const {
    return QRectF(QPointF(xEdge(i - 1), yEdge(j)), QPointF(xEdge(i), yEdge(j - 1)));
  }
  double cellWidth() const { return map.width() / (i1 - i0 + 1); }
  double cellHeight() const { return map.height() / (j1 - j0 + 1); }
  double xOf(double v) const { return map.left() + (v - low1) / (high1 - low1) * map.width(); }
  double yOf(double v) const { return map.bottom() - (v - low2) / (high2 - low2) * map.height(); }
};

// A line of text of the chart, shortened with "…" to its place when too long.
struct JointMap::ShownText {
  QRectF place;  // in the widget; a rotated text reads upwards through it
  QString whole, shown;
  QFont font;
  QColor colour;
  Qt::Alignment alignment;
  bool rotated = false;
};

JointMap::JointMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("JointMap"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void JointMap::setData(JointMapData data, const QString& title) {
  const bool sameGrid = data.N == data_.N;
  data_ = std::move(data);
  title_ = title;
  if (!sameGrid) {
    markedI_ = markedJ_ = 0;
    resetView();
  }
  rebuildImage();
  update();
}

void JointMap::setLogarithmic(bool logarithmic) {
  if (logarithmic == logarithmic_) return;
  logarithmic_ = logarithmic;
  rebuildImage();
  update();
}

void JointMap::resetView() {
  i0_ = j0_ = 1;
  i1_ = j1_ = data_.N;
  update();
}

void JointMap::zoom(double factor, QPointF around) {
  const int N = data_.N;
  if (N <= 0) return;
  const Layout l = layoutFor(size());
  const double fx = std::clamp((around.x() - l.map.left()) / l.map.width(), 0.0, 1.0);
  const double fy = std::clamp((l.map.bottom() - around.y()) / l.map.height(), 0.0, 1.0);
  auto rescale = [N, factor](int& from, int& to, double f) {
    const int span = to - from + 1;
    const int next = std::clamp(static_cast<int>(std::lround(span * factor)), std::min(4, N), N);
    const double at = (from - 1) + f * span;  // the edge position under the pointer
    from = std::clamp(static_cast<int>(std::lround(at - f * next)) + 1, 1, N - next + 1);
    to = from + next - 1;
  };
  rescale(i0_, i1_, fx);
  rescale(j0_, j1_, fy);
  update();
}

void JointMap::setMarkedCell(int i, int j) {
  markedI_ = i;
  markedJ_ = j;
  update();
}

// One pixel per cell, faded where the residual rests on fewer than one
// expected pair.
void JointMap::rebuildImage() {
  const int N = data_.N;
  if (N <= 0) {
    cells_ = QImage();
    return;
  }
  cells_ = QImage(N, N, QImage::Format_RGB32);
  const ColourScale s = scale();
  const QRgb empty = qRgb(kEmptyCellColour.r, kEmptyCellColour.g, kEmptyCellColour.b);
  for (int j = 1; j <= N; ++j) {
    auto* line = reinterpret_cast<QRgb*>(cells_.scanLine(N - j));
    for (int i = 1; i <= N; ++i) {
      const std::size_t c = data_.cell(i, j);
      if (data_.empty[c]) {
        line[i - 1] = empty;
      } else {
        Rgb rgb = s.colour(data_.value[c]);
        if (data_.lowExpectation[c]) rgb = faded(rgb);
        line[i - 1] = qRgb(rgb.r, rgb.g, rgb.b);
      }
    }
  }
}

// The same places for every content: the colour bar's labels get room for
// the widest a probability or a residual scale needs, and the notes under
// the map their two lines whether there is something to say or not.
JointMap::Layout JointMap::layoutFor(QSize size) const {
  Layout l;
  l.small = pixelFont(font(), 11);
  l.tiny = pixelFont(font(), 10);
  l.bold = pixelFont(font(), 12, true);
  const QFontMetricsF m(l.small);
  l.line = std::ceil(m.height());
  const double W = size.width(), H = size.height();
  l.i0 = std::max(1, i0_);
  l.i1 = std::max(l.i0, i1_);
  l.j0 = std::max(1, j0_);
  l.j1 = std::max(l.j0, j1_);
  if (data_.N > 0) {
    l.low1 = data_.classLow1(l.i0);
    l.high1 = data_.classHigh1(l.i1);
    l.low2 = data_.classLow2(l.j0);
    l.high2 = data_.classHigh2(l.j1);
  }

  const double titleHeight = 2 * l.line + 8;
  const double marginal = std::round(std::clamp(std::min(W, H) * 0.15, 36.0, 90.0));
  const double notesHeight = 2 * l.line + 4;
  const double bottom = 6 + l.line + 4 + l.line + 4 + notesHeight;
  const double mapTop = std::round(titleHeight + marginal + 6);
  const double mapHeight = std::floor(std::max(40.0, H - mapTop - bottom));
  l.barLabels = colourBarLabels(scale(), mapHeight, l.line);
  const double labelRoom =
      std::max({widestText(m, l.barLabels), m.horizontalAdvance(QStringLiteral("0.00025")),
                m.horizontalAdvance(QStringLiteral("≤ -88.8"))});
  const double rightBlock = 8 + marginal + 14 + 14 + 4 + labelRoom + 6 + l.line + 6;
  l.ticks2 = fittingTicks(l.low2, l.high2, mapHeight, m, false);
  const double left = std::round(6 + l.line + 6 + widestText(m, l.ticks2) + 8);
  const double mapWidth = std::floor(std::max(40.0, W - left - rightBlock));
  l.ticks1 = fittingTicks(l.low1, l.high1, mapWidth, m, true);

  l.title = QRectF(0, 2, W, titleHeight - 2);
  l.map = QRectF(left, mapTop, mapWidth, mapHeight);
  l.top = QRectF(left, titleHeight, mapWidth, marginal);
  l.right = QRectF(l.map.right() + 8, mapTop, marginal, mapHeight);
  l.bar = QRectF(l.right.right() + 14, mapTop, 14, mapHeight);
  l.corner = QRectF(l.right.left(), titleHeight, W - l.right.left() - 4, marginal);
  l.notes = QRectF(6, H - notesHeight - 2, W - 12, notesHeight);
  return l;
}

// The title lines, the axis names and the notes under a residual map.
std::vector<JointMap::ShownText> JointMap::shownTexts(const Layout& l) const {
  const bool czech = Cestina();
  std::vector<ShownText> texts;
  // The title loses the middle of its names, keeping the time at its end;
  // names and notes lose their end.
  const auto add = [&](QRectF place, const QString& whole, const QFont& font, QColor colour,
                       Qt::Alignment alignment, bool rotated = false) {
    const Qt::TextElideMode mode = texts.empty() ? Qt::ElideMiddle : Qt::ElideRight;
    const double room = rotated ? place.height() : place.width();
    const QString shown = QFontMetricsF(font).elidedText(whole, mode, room);
    texts.push_back({place, whole, shown, font, colour, alignment, rotated});
  };
  const double w = l.title.width();
  add(QRectF(l.title.left() + 4, l.title.top(), w - 8, l.line), title_, l.small, kNavy,
      Qt::AlignHCenter | Qt::AlignVCenter);
  add(QRectF(l.title.left() + 4, l.title.top() + l.line + 2, w - 8, l.line + 2),
      mapContentTitle(data_.content, czech), l.bold, Qt::black,
      Qt::AlignHCenter | Qt::AlignVCenter);
  if (data_.N <= 0) return texts;
  add(QRectF(l.map.left(), l.map.bottom() + 6 + l.line + 2, l.map.width(), l.line + 2), data_.name1,
      l.small, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
  add(QRectF(4, l.map.top(), l.line + 2, l.map.height()), data_.name2, l.small, Qt::black,
      Qt::AlignHCenter | Qt::AlignTop, true);
  const QRectF first(l.notes.left(), l.notes.top(), l.notes.width(), l.line);
  add(first, scaleCutText(data_, scale(), czech), l.small, Qt::black,
      Qt::AlignLeft | Qt::AlignVCenter);
  add(first.translated(0, l.line + 2), tooFineForResiduals(data_) ? tooFineText(czech) : QString(),
      l.small, kWarning, Qt::AlignLeft | Qt::AlignVCenter);
  return texts;
}

void JointMap::paint(QPainter& p, QSize size) const {
  p.save();
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  const Layout l = layoutFor(size);
  for (const ShownText& t : shownTexts(l)) {
    if (t.shown.isEmpty()) continue;
    p.setFont(t.font);
    p.setPen(t.colour);
    if (!t.rotated) {
      p.drawText(t.place, t.alignment, t.shown);
      continue;
    }
    p.save();
    p.translate(t.place.left(), t.place.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-t.place.height() / 2, 0, t.place.height(), t.place.width()), t.alignment,
               t.shown);
    p.restore();
  }
  if (data_.N > 0) {
    paintCells(p, l);
    paintAxes(p, l);
    paintMarginals(p, l);
    paintColourBar(p, l, size);
    paintKey(p, l);
  }
  p.restore();
}

// The cells: vector rectangles while few, else the one-pixel-per-cell image;
// then the marks of small occupied cells; the frame just outside, so that no
// cell hides under it.
void JointMap::paintCells(QPainter& p, const Layout& l) const {
  const int spanI = l.i1 - l.i0 + 1, spanJ = l.j1 - l.j0 + 1;
  const double cw = l.cellWidth(), ch = l.cellHeight();
  const auto colourOf = [&](int i, int j) { return cells_.pixelColor(i - 1, data_.N - j); };
  p.setRenderHint(QPainter::Antialiasing, false);
  if (spanI * spanJ <= 2500) {
    for (int i = l.i0; i <= l.i1; ++i)
      for (int j = l.j0; j <= l.j1; ++j) p.fillRect(l.cellRect(i, j), colourOf(i, j));
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(l.map, cells_, QRectF(l.i0 - 1, data_.N - l.j1, spanI, spanJ));
  }
  paintMarks(p, l);
  // Empty cells get a slash and faded cells a hatching where there is room;
  // cells are parted by thin white lines where they are large.
  if (cw >= kRoomForLines && ch >= kRoomForLines) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = l.i0; i <= l.i1; ++i)
      for (int j = l.j0; j <= l.j1; ++j) {
        const std::size_t c = data_.cell(i, j);
        if (data_.lowExpectation[c]) p.fillRect(l.cellRect(i, j), QBrush(kHatch, Qt::BDiagPattern));
        if (!data_.empty[c]) continue;
        const QRectF r = l.cellRect(i, j).adjusted(2, 2, -2, -2);
        p.drawLine(r.bottomLeft(), r.topRight());
      }
    p.setPen(QPen(Qt::white, 1));
    for (int i = l.i0; i < l.i1; ++i)
      p.drawLine(QPointF(l.xEdge(i), l.map.top()), QPointF(l.xEdge(i), l.map.bottom()));
    for (int j = l.j0; j < l.j1; ++j)
      p.drawLine(QPointF(l.map.left(), l.yEdge(j)), QPointF(l.map.right(), l.yEdge(j)));
  }
  if (markedI_ >= l.i0 && markedI_ <= l.i1 && markedJ_ >= l.j0 && markedJ_ <= l.j1) {
    QRectF r = l.cellRect(markedI_, markedJ_);
    if (r.width() < 7) r.adjust(-(7 - r.width()) / 2, 0, (7 - r.width()) / 2, 0);
    if (r.height() < 7) r.adjust(0, -(7 - r.height()) / 2, 0, (7 - r.height()) / 2);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(r);
  }
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(l.map.adjusted(-1, -1, 0, 0));
}

// Occupied cells too small to see, drawn as marks of the smallest size, the
// stronger colours over the weaker and the faded ones below all others. The
// product map has no sparse cells to mark.
void JointMap::paintMarks(QPainter& p, const Layout& l) const {
  const double cw = l.cellWidth(), ch = l.cellHeight();
  if ((cw >= kSmallestMark && ch >= kSmallestMark) || data_.content == MapContent::Independent)
    return;
  const ColourScale s = scale();
  struct Mark {
    double strength;
    int i, j;
  };
  std::vector<Mark> marks;
  for (int i = l.i0; i <= l.i1; ++i)
    for (int j = l.j0; j <= l.j1; ++j) {
      const std::size_t c = data_.cell(i, j);
      if (data_.observed[c] <= 0 || data_.empty[c]) continue;
      const double t = s.position(data_.value[c]);
      const double strength = s.diverging ? std::fabs(t - 0.5) : t;
      marks.push_back({strength - (data_.lowExpectation[c] ? 1 : 0), i, j});
    }
  std::sort(marks.begin(), marks.end(),
            [](const Mark& a, const Mark& b) { return a.strength < b.strength; });
  const double w = std::max(cw, kSmallestMark), h = std::max(ch, kSmallestMark);
  for (const Mark& m : marks) {
    const QPointF centre = l.cellRect(m.i, m.j).center();
    const double x = std::clamp(centre.x() - w / 2, l.map.left(), l.map.right() - w);
    const double y = std::clamp(centre.y() - h / 2, l.map.top(), l.map.bottom() - h);
    p.fillRect(QRectF(x, y, w, h), cells_.pixelColor(m.i - 1, data_.N - m.j));
  }
}

// Axes in the quantities' values; their names are among the shown texts.
void JointMap::paintAxes(QPainter& p, const Layout& l) const {
  p.setFont(l.small);
  p.setPen(Qt::black);
  for (const Tick& t : l.ticks1) {
    const double x = l.xOf(t.value);
    p.drawLine(QPointF(x, l.map.bottom()), QPointF(x, l.map.bottom() + 4));
    p.drawText(QRectF(x - 60, l.map.bottom() + 5, 120, l.line), Qt::AlignHCenter | Qt::AlignTop,
               t.text);
  }
  for (const Tick& t : l.ticks2) {
    const double y = l.yOf(t.value);
    p.drawLine(QPointF(l.map.left() - 5, y), QPointF(l.map.left() - 1, y));
    p.drawText(QRectF(0, y - l.line / 2, l.map.left() - 8, l.line),
               Qt::AlignRight | Qt::AlignVCenter, t.text);
  }
}

// The marginal histograms, aligned with the classes shown, and their scales:
// the highest probability at the far end of each.
void JointMap::paintMarginals(QPainter& p, const Layout& l) const {
  double top1 = 0, top2 = 0;
  for (int i = l.i0; i <= l.i1; ++i) top1 = std::max(top1, data_.marginal1[i - 1]);
  for (int j = l.j0; j <= l.j1; ++j) top2 = std::max(top2, data_.marginal2[j - 1]);
  const double gap1 = l.cellWidth() >= 4 ? 1 : 0, gap2 = l.cellHeight() >= 4 ? 1 : 0;
  if (top1 > 0)
    for (int i = l.i0; i <= l.i1; ++i) {
      const double h = data_.marginal1[i - 1] / top1 * (l.top.height() - 4);
      if (h > 0)
        p.fillRect(QRectF(QPointF(l.xEdge(i - 1) + gap1 / 2, l.top.bottom() - h),
                          QPointF(l.xEdge(i) - gap1 / 2, l.top.bottom())),
                   kBars);
    }
  if (top2 > 0)
    for (int j = l.j0; j <= l.j1; ++j) {
      const double w = data_.marginal2[j - 1] / top2 * (l.right.width() - 4);
      if (w > 0)
        p.fillRect(QRectF(QPointF(l.right.left(), l.yEdge(j) + gap2 / 2),
                          QPointF(l.right.left() + w, l.yEdge(j - 1) - gap2 / 2)),
                   kBars);
    }
  p.setPen(QPen(kFrame, 1));
  p.drawLine(l.top.bottomLeft(), l.top.bottomRight());
  p.drawLine(l.right.topLeft(), l.right.bottomLeft());
  p.setFont(l.tiny);
  p.setPen(Qt::black);
  const double barTop = l.top.bottom() - (l.top.height() - 4);
  p.drawLine(QPointF(l.map.left() - 5, barTop), QPointF(l.map.left() - 1, barTop));
  p.drawText(QRectF(0, barTop - l.line / 2, l.map.left() - 8, l.line),
             Qt::AlignRight | Qt::AlignVCenter, shortNumber(top1));
  // The number stands clear below the end of its tick.
  const double barEnd = l.right.left() + l.right.width() - 4;
  p.drawLine(QPointF(barEnd, l.map.bottom() + 1), QPointF(barEnd, l.map.bottom() + 4));
  p.drawText(QRectF(barEnd - 40, l.map.bottom() + 7, 80, l.line), Qt::AlignHCenter | Qt::AlignTop,
             shortNumber(top2));
}

// The colour bar, its labels (on a residual scale its ends say what they
// hold) and its title.
void JointMap::paintColourBar(QPainter& p, const Layout& l, QSize size) const {
  const ColourScale s = scale();
  QLinearGradient gradient(l.bar.bottomLeft(), l.bar.topLeft());
  for (int k = 0; k <= 20; ++k) {
    const double t = k / 20.0;
    gradient.setColorAt(t, qcolor(s.diverging ? redBlue(t) : viridis(t)));
  }
  p.fillRect(l.bar, gradient);
  p.setPen(QPen(kFrame, 1));
  p.drawRect(l.bar);
  p.setFont(l.small);
  p.setPen(Qt::black);
  for (const Tick& t : l.barLabels) {
    const double y = l.bar.bottom() - s.position(t.value) * l.bar.height();
    p.drawLine(QPointF(l.bar.right(), y), QPointF(l.bar.right() + 3, y));
    p.drawText(QRectF(l.bar.right() + 5, y - l.line / 2, 200, l.line),
               Qt::AlignLeft | Qt::AlignVCenter, t.text);
  }
  p.save();
  p.translate(size.width() - 4, l.bar.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-l.bar.height() / 2, -l.line - 2, l.bar.height(), l.line + 2),
             Qt::AlignHCenter | Qt::AlignBottom,
             colourBarTitle(data_.content, Cestina()) +
                 (s.logarithmic ? QStringLiteral("  (log)") : QString()));
  p.restore();
}

// The key in the corner: what an empty cell looks like, and in the dependence
// view what the two ends of the scale mean and, when there are any, what a
// faded cell is.
void JointMap::paintKey(QPainter& p, const Layout& l) const {
  const bool czech = Cestina();
  const ColourScale s = scale();
  const bool hatched = l.cellWidth() >= kRoomForLines && l.cellHeight() >= kRoomForLines;
  struct Entry {
    QColor colour;
    bool slash, hatch;
    QString text;
  };
  std::vector<Entry> entries{{qcolor(kEmptyCellColour), true, false, emptyCellText(czech)}};
  if (s.diverging) {
    entries.push_back({qcolor(redBlue(0.85)), false, false, morePairsText(czech)});
    entries.push_back({qcolor(redBlue(0.15)), false, false, fewerPairsText(czech)});
  }
  if (std::find(data_.lowExpectation.begin(), data_.lowExpectation.end(), 1) !=
      data_.lowExpectation.end())
    entries.push_back({qcolor(faded(redBlue(0.95))), false, hatched, lowExpectationText(czech)});
  p.setFont(l.tiny);
  const QFontMetricsF tm(l.tiny);
  double y = l.corner.top() + 2;
  for (const Entry& e : entries) {
    const QRectF swatch(l.corner.left(), y + 1, 11, 11);
    p.fillRect(swatch, e.colour);
    if (e.hatch) p.fillRect(swatch, QBrush(kHatch, Qt::BDiagPattern));
    p.setPen(QPen(kFrame, 1));
    p.drawRect(swatch);
    if (e.slash) p.drawLine(swatch.bottomLeft(), swatch.topRight());
    p.setPen(Qt::black);
    const QRectF text(swatch.right() + 5, y, l.corner.right() - swatch.right() - 5,
                      l.corner.bottom() - y);
    const QRectF used = tm.boundingRect(text, Qt::TextWordWrap, e.text);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.text);
    y += std::max(13.0, used.height()) + 3;
  }
}

QImage JointMap::toImage() const {
  QImage image(size(), QImage::Format_RGB32);
  QPainter p(&image);
  paint(p, size());
  return image;
}

void JointMap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint(p, size());
}

std::pair<int, int> JointMap::cellAt(QPoint point) const {
  if (data_.N <= 0) return {0, 0};
  const Layout l = layoutFor(size());
  if (!l.map.contains(point)) return {0, 0};
  const int spanI = l.i1 - l.i0 + 1, spanJ = l.j1 - l.j0 + 1;
  const int i = l.i0 + static_cast<int>((point.x() - l.map.left()) / l.map.width() * spanI);
  const int j = l.j0 + static_cast<int>((l.map.bottom() - point.y()) / l.map.height() * spanJ);
  return {std::clamp(i, l.i0, l.i1), std::clamp(j, l.j0, l.j1)};
}

QPoint JointMap::cellCentre(int i, int j) const {
  return layoutFor(size()).cellRect(i, j).center().toPoint();
}

QRectF JointMap::plotArea() const {
  return layoutFor(size()).map;
}

QString JointMap::shownTitle() const {
  return shownTexts(layoutFor(size())).front().shown;
}

QString JointMap::hoverText(QPoint point) const {
  if (const auto [i, j] = cellAt(point); i > 0) return jointMapHoverText(data_, i, j, Cestina());
  for (const ShownText& t : shownTexts(layoutFor(size())))
    if (t.shown != t.whole && t.place.contains(point)) return t.whole;
  return {};
}

bool JointMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = hoverText(help->pos());
    if (!text.isEmpty()) {
      const auto [i, j] = cellAt(help->pos());
      const QRect cell = i > 0 ? layoutFor(size()).cellRect(i, j).toAlignedRect() : QRect();
      QToolTip::showText(help->globalPos(), text, this, cell);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void JointMap::mousePressEvent(QMouseEvent* event) {
  const auto [i, j] = cellAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || i <= 0) return QWidget::mousePressEvent(event);
  setMarkedCell(i, j);
  if (cellClicked) cellClicked(i, j);
}

void JointMap::wheelEvent(QWheelEvent* event) {
  if (event->angleDelta().y() == 0) return QWidget::wheelEvent(event);
  zoom(event->angleDelta().y() > 0 ? 0.8 : 1.25, event->position());
}

}  // namespace varnix
