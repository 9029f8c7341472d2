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

namespace varnix {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kBars(96, 112, 138);
const QColor kFrame(90, 90, 90);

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

QString shortNumber(double v) {
  return QString::number(v, 'g', 3);
}

}  // namespace

struct JointMap::Layout {
  QRectF title, top, map, right, bar, corner;
  QFont small, tiny, bold;
  double line = 14;
  std::vector<Tick> ticks1, ticks2, barTicks;
  double low1 = 0, high1 = 1, low2 = 0, high2 = 1;
  int i0 = 1, i1 = 1, j0 = 1, j1 = 1;

  double xEdge(double i) const { return map.left() + (i - (i0 - 1)) * map.width() / (i1 - i0 + 1); }
  double yEdge(double j) const {
    return map.bottom() - (j - (j0 - 1)) * map.height() / (j1 - j0 + 1);
  }
  QRectF cellRect(int i, int j) const {
    return QRectF(QPointF(xEdge(i - 1), yEdge(j)), QPointF(xEdge(i), yEdge(j - 1)));
  }
  double xOf(double v) const { return map.left() + (v - low1) / (high1 - low1) * map.width(); }
  double yOf(double v) const { return map.bottom() - (v - low2) / (high2 - low2) * map.height(); }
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
        const Rgb rgb = s.colour(data_.value[c]);
        line[i - 1] = qRgb(rgb.r, rgb.g, rgb.b);
      }
    }
  }
}

JointMap::Layout JointMap::layoutFor(QSize size) const {
  Layout l;
  l.small = pixelFont(font(), 11);
  l.tiny = pixelFont(font(), 10);
  l.bold = pixelFont(font(), 12, true);
  const QFontMetricsF m(l.small);
  l.line = m.height();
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
  const double marginal = std::clamp(std::min(W, H) * 0.15, 36.0, 90.0);
  const double bottom = 6 + l.line + 4 + l.line + 6;
  const double mapTop = titleHeight + marginal + 6;
  const double mapHeight = std::max(40.0, H - mapTop - bottom);
  l.barTicks = scale().ticks(std::max(2, static_cast<int>(mapHeight / 45)));
  const double rightBlock = 8 + marginal + 14 + 14 + 4 + widestText(m, l.barTicks) + 6 + l.line + 6;
  l.ticks2 = fittingTicks(l.low2, l.high2, mapHeight, m, false);
  const double left = 6 + l.line + 6 + widestText(m, l.ticks2) + 8;
  const double mapWidth = std::max(40.0, W - left - rightBlock);
  l.ticks1 = fittingTicks(l.low1, l.high1, mapWidth, m, true);

  l.title = QRectF(0, 2, W, titleHeight - 2);
  l.map = QRectF(left, mapTop, mapWidth, mapHeight);
  l.top = QRectF(left, titleHeight, mapWidth, marginal);
  l.right = QRectF(l.map.right() + 8, mapTop, marginal, mapHeight);
  l.bar = QRectF(l.right.right() + 14, mapTop, 14, mapHeight);
  l.corner = QRectF(l.right.left(), titleHeight, W - l.right.left() - 4, marginal);
  return l;
}

void JointMap::paint(QPainter& p, QSize size) const {
  p.save();
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  const Layout l = layoutFor(size);
  const bool czech = Cestina();

  // Title: the histogram and the time of the computation, then what the colours show.
  p.setPen(kNavy);
  p.setFont(l.small);
  p.drawText(QRectF(l.title.left(), l.title.top(), l.title.width(), l.line),
             Qt::AlignHCenter | Qt::AlignVCenter, title_);
  p.setPen(Qt::black);
  p.setFont(l.bold);
  p.drawText(QRectF(l.title.left(), l.title.top() + l.line + 2, l.title.width(), l.line + 2),
             Qt::AlignHCenter | Qt::AlignVCenter, mapContentTitle(data_.content, czech));
  if (data_.N <= 0) {
    p.restore();
    return;
  }

  // The cells: vector rectangles while few, else the one-pixel-per-cell image.
  const int spanI = l.i1 - l.i0 + 1, spanJ = l.j1 - l.j0 + 1;
  const double cw = l.map.width() / spanI, ch = l.map.height() / spanJ;
  if (spanI * spanJ <= 2500) {
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = l.i0; i <= l.i1; ++i)
      for (int j = l.j0; j <= l.j1; ++j)
        p.fillRect(l.cellRect(i, j), cells_.pixelColor(i - 1, data_.N - j));
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(l.map, cells_, QRectF(l.i0 - 1, data_.N - l.j1, spanI, spanJ));
  }
  // Empty cells get a slash where there is room for one; cells are parted by
  // thin white lines where they are large.
  if (cw >= 8 && ch >= 8) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = l.i0; i <= l.i1; ++i)
      for (int j = l.j0; j <= l.j1; ++j)
        if (data_.empty[data_.cell(i, j)]) {
          const QRectF r = l.cellRect(i, j).adjusted(2, 2, -2, -2);
          p.drawLine(r.bottomLeft(), r.topRight());
        }
  }
  if (cw >= 10 && ch >= 10) {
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
  p.drawRect(l.map);

  // Axes in the quantities' values, the names as titles.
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
    p.drawLine(QPointF(l.map.left() - 4, y), QPointF(l.map.left(), y));
    p.drawText(QRectF(0, y - l.line / 2, l.map.left() - 7, l.line),
               Qt::AlignRight | Qt::AlignVCenter, t.text);
  }
  p.drawText(QRectF(l.map.left(), l.map.bottom() + 6 + l.line + 2, l.map.width(), l.line + 2),
             Qt::AlignHCenter | Qt::AlignTop, data_.name1);
  p.save();
  p.translate(4, l.map.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-l.map.height() / 2, 0, l.map.height(), l.line + 2),
             Qt::AlignHCenter | Qt::AlignTop, data_.name2);
  p.restore();

  // The marginal histograms, aligned with the classes shown.
  double top1 = 0, top2 = 0;
  for (int i = l.i0; i <= l.i1; ++i) top1 = std::max(top1, data_.marginal1[i - 1]);
  for (int j = l.j0; j <= l.j1; ++j) top2 = std::max(top2, data_.marginal2[j - 1]);
  const double gap1 = cw >= 4 ? 1 : 0, gap2 = ch >= 4 ? 1 : 0;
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
  // Their scales: the highest probability at the far end of each.
  p.setFont(l.tiny);
  p.setPen(Qt::black);
  const double barTop = l.top.bottom() - (l.top.height() - 4);
  p.drawLine(QPointF(l.map.left() - 4, barTop), QPointF(l.map.left(), barTop));
  p.drawText(QRectF(0, barTop - l.line / 2, l.map.left() - 7, l.line),
             Qt::AlignRight | Qt::AlignVCenter, shortNumber(top1));
  const double barEnd = l.right.left() + l.right.width() - 4;
  p.drawLine(QPointF(barEnd, l.map.bottom()), QPointF(barEnd, l.map.bottom() + 4));
  p.drawText(QRectF(barEnd - 40, l.map.bottom() + 5, 80, l.line), Qt::AlignHCenter | Qt::AlignTop,
             shortNumber(top2));

  // The colour bar and its scale.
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
  for (const Tick& t : l.barTicks) {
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
             colourBarTitle(data_.content, czech) +
                 (s.logarithmic ? QStringLiteral("  (log)") : QString()));
  p.restore();

  // The key in the corner: what an empty cell looks like, and in the dependence
  // view what the two ends of the scale mean.
  struct Entry {
    QColor colour;
    bool slash;
    QString text;
  };
  std::vector<Entry> entries{{qcolor(kEmptyCellColour), true, emptyCellText(czech)}};
  if (s.diverging) {
    entries.push_back({qcolor(redBlue(0.85)), false, morePairsText(czech)});
    entries.push_back({qcolor(redBlue(0.15)), false, fewerPairsText(czech)});
  }
  p.setFont(l.tiny);
  const QFontMetricsF tm(l.tiny);
  double y = l.corner.top() + 2;
  for (const Entry& e : entries) {
    const QRectF swatch(l.corner.left(), y + 1, 11, 11);
    p.fillRect(swatch, e.colour);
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
  p.restore();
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

QString JointMap::hoverText(QPoint point) const {
  const auto [i, j] = cellAt(point);
  return i > 0 ? jointMapHoverText(data_, i, j, Cestina()) : QString();
}

bool JointMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const auto [i, j] = cellAt(help->pos());
    if (i > 0) {
      const QRect cell = layoutFor(size()).cellRect(i, j).toAlignedRect();
      QToolTip::showText(help->globalPos(), jointMapHoverText(data_, i, j, Cestina()), this, cell);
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
