/*
 * Draws the two charts for choosing the number of classes N. The criteria chart plots cvRisk and
 * knuthLogPosterior against N on their own left and right axes, and the dependence chart plots
 * cramersV and normalizedMutualInformation on a fixed 0 .. 1 axis, with a shade from
 * poorApproximationFrom onward. NChoiceChart owns the shared N axis, builds the lines and the
 * NMark vertical marks, and moves every mark's label whenever the plot area or the N range
 * changes. Each show call first sets titles and names from ChoiceTexts. It then replaces the data,
 * resets zoom and the N range, and places the marks last.
 */
#include "views/n_choice_charts.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsSimpleTextItem>

#include <cmath>

#include "correlation/sweep.h"
#include "views/interface_font.h"
#include "views/round_ticks.h"

namespace varnix {
namespace {

// Used for the CV line, axis labels and mark, and also for the V line of the dependence chart.
const QColor kCvColour(0, 0, 200);
const QColor kKnuthColour(200, 0, 0);
const QColor kNmiColour(0, 130, 0);

// The values' range with a little room above and below; [0, 1] without values.
std::pair<double, double> paddedRange(const QList<QPointF>& points) {
  // For a single point at 3, room is max(0.15, 1e-12) = 0.15, giving [2.85, 3.15]. When all values
  // are 0, room 1e-12 still keeps the range from being empty. For points at 2 and 12, room is 0.5,
  // giving [1.5, 12.5].
  if (points.isEmpty()) return {0, 1};
  double low = points.front().y(), high = low;
  for (const QPointF& p : points) {
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  const double room = high > low ? (high - low) * 0.05 : std::max(std::fabs(low) * 0.05, 1e-12);
  return {low - room, high + room};
}

// Round ticks with as many decimals as the step needs; a huge or tiny range
// is labelled in the exponent form.
void fitValueAxis(QValueAxis* axis, const QList<QPointF>& points) {
  const auto [low, high] = paddedRange(points);
  axis->setRange(low, high);
  const double step = tickAtRoundSteps(axis, 6, 0);
  const double largest = std::max(std::fabs(low), std::fabs(high));
  // When every value is 0, largest is 0 and the fixed-point branch is taken.
  if (largest >= 1e6 || (largest < 1e-3 && largest > 0))
    axis->setLabelFormat(QStringLiteral("%.2e"));
  else
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(std::min(decimalsOf(step), 6)) +
                         u'f');
}

// Only finite values become points, with the row's N as x, so non-finite rows leave a gap instead
// of stretching the axis range.
QList<QPointF> pointsOf(const NChoice& choice, double (*value)(const NChoiceRow&)) {
  QList<QPointF> points;
  for (const NChoiceRow& row : choice.rows)
    if (const double v = value(row); std::isfinite(v)) points.append(QPointF(row.N, v));
  return points;
}

}  // namespace

// --- The marks of an N --------------------------------------------------------

NMark::NMark(QChart* chart, QValueAxis* nAxis, const QColor& colour, Qt::PenStyle style, int line,
             const char* objectName)
    : chart_(chart), line_(line) {
  series_ = new QLineSeries();
  series_->setObjectName(QString::fromLatin1(objectName));
  QPen pen(colour);
  pen.setWidth(2);
  pen.setStyle(style);
  series_->setPen(pen);
  // Its own axis of 0 .. 1 keeps the line from the bottom to the top of the plot.
  auto* height = new QValueAxis();
  height->setRange(0, 1);
  height->setVisible(false);
  // The series and its axis must both be in the chart before attachAxis can tie them together.
  chart->addSeries(series_);
  chart->addAxis(height, Qt::AlignLeft);
  series_->attachAxis(nAxis);
  series_->attachAxis(height);
  for (QLegendMarker* marker : chart->legend()->markers(series_)) marker->setVisible(false);
  // The name on a light ground, readable over the lines it crosses.
  ground_ = new QGraphicsRectItem(chart);
  ground_->setBrush(QColor(255, 255, 255, 200));
  ground_->setPen(Qt::NoPen);
  ground_->setZValue(20);
  ground_->hide();
  label_ = new QGraphicsSimpleTextItem(ground_);
  label_->setBrush(colour);
  // Stays hidden until set receives a positive N.
  series_->hide();
}

void NMark::set(int N, const QString& text) {
  N_ = N;
  label_->setText(text);
  // The ground is resized to the new text with 2 pixels either side, even when the mark is about
  // to be hidden.
  ground_->setRect(label_->boundingRect().adjusted(-2, 0, 2, 0));
  // An N of zero or less means nothing to mark, and text() then returns an empty string.
  if (N <= 0) {
    series_->hide();
    ground_->hide();
    return;
  }
  // Running from 0 to 1 on the mark's hidden 0 .. 1 axis makes the line span the full plot height.
  series_->replace({QPointF(N, 0), QPointF(N, 1)});
  series_->show();
  // The name stands at the line, not in the legend.
  for (QLegendMarker* marker : chart_->legend()->markers(series_)) marker->setVisible(false);
  place();
}

QString NMark::text() const {
  return N_ > 0 ? label_->text() : QString();
}

// The name stands at the line's right, or at its left when it would leave the
// plot; it is hidden while the line is outside the N axis' range.
void NMark::place() {
  if (N_ <= 0) return;
  const QRectF plot = chart_->plotArea();
  const QPointF at = chart_->mapToPosition(QPointF(N_, 1), series_);
  const QRectF text = label_->boundingRect();
  // The half-pixel tolerance keeps a mark exactly at the range's edge visible.
  const bool inside = at.x() >= plot.left() - 0.5 && at.x() <= plot.right() + 0.5;
  ground_->setVisible(inside && plot.width() > 0);
  double x = at.x() + 5;
  // With the line at x 590, a 40-pixel-wide text and the plot's right edge at 600, the label would
  // end at 635, so it moves to 590 − 5 − 40 = 545.
  if (x + text.width() > plot.right()) x = at.x() - 5 - text.width();
  ground_->setPos(x, plot.top() + 2 + line_ * (text.height() + 1));
}

// --- Shared ---------------------------------------------------------------------

NChoiceChart::NChoiceChart(const char* objectName, QWidget* parent) : QChartView(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setRenderHint(QPainter::Antialiasing);
  chart_ = new QChart();
  chart_->legend()->setAlignment(Qt::AlignTop);
  chart_->setTitleBrush(kNavy);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  setChart(chart_);
  nAxis_ = new QValueAxis();
  // The N axis always starts at the full sweep range, and each show restores it.
  nAxis_->setRange(kSweepFirstN, kSweepLastN);
  nAxis_->setTickType(QValueAxis::TicksDynamic);
  nAxis_->setTickAnchor(0);
  nAxis_->setTickInterval(10);
  nAxis_->setLabelFormat(QStringLiteral("%d"));
  chart_->addAxis(nAxis_, Qt::AlignBottom);
  connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
    // Labels of three digits need about 40 pixels each.
    const double interval = plot.width() >= 600 ? 10 : plot.width() >= 250 ? 20 : 50;
    if (nAxis_->tickInterval() != interval) nAxis_->setTickInterval(interval);
    // Label positions come from mapToPosition, which depends on the plot area, so they must be
    // recomputed after it changes.
    placeMarks();
  });
  // Zooming changes the N range and moves each line, so the labels follow.
  connect(nAxis_, &QValueAxis::rangeChanged, this, [this] { placeMarks(); });
}

QLineSeries* NChoiceChart::addLine(QValueAxis* axis, const QColor& colour, const char* objectName) {
  auto* series = new QLineSeries();
  series->setObjectName(QString::fromLatin1(objectName));
  QPen pen(colour);
  pen.setWidth(2);
  series->setPen(pen);
  chart_->addSeries(series);
  series->attachAxis(nAxis_);
  series->attachAxis(axis);
  return series;
}

NMark* NChoiceChart::addMark(const QColor& colour, Qt::PenStyle style, int line,
                             const char* objectName) {
  marks_.push_back(std::make_unique<NMark>(chart_, nAxis_, colour, style, line, objectName));
  return marks_.back().get();
}

void NChoiceChart::placeMarks() {
  for (const auto& mark : marks_) mark->place();
}

void NChoiceChart::markEntered(int N, const QString& text) {
  // entered_ is assigned by each subclass constructor, so this must not be called before one has
  // run.
  entered_->set(N, text);
}

// --- Criteria -------------------------------------------------------------------

CriteriaChart::CriteriaChart(QWidget* parent) : NChoiceChart("criteriaChart", parent) {
  cvAxis_ = new QValueAxis();
  knuthAxis_ = new QValueAxis();
  cvAxis_->setLabelsColor(kCvColour);
  knuthAxis_->setLabelsColor(kKnuthColour);
  chart_->addAxis(cvAxis_, Qt::AlignLeft);
  chart_->addAxis(knuthAxis_, Qt::AlignRight);
  cv_ = addLine(cvAxis_, kCvColour, "cvRiskSeries");
  knuth_ = addLine(knuthAxis_, kKnuthColour, "knuthSeries");
  // Line indices 0, 1 and 2 put the three labels one under another.
  cvMark_ = addMark(kCvColour, Qt::DashLine, 0, "cvMark");
  knuthMark_ = addMark(kKnuthColour, Qt::DashLine, 1, "knuthMark");
  entered_ = addMark(Qt::black, Qt::DotLine, 2, "enteredMarkCriteria");
}

void CriteriaChart::show(const NChoice& choice, const ChoiceTexts& texts) {
  chart_->setTitle(texts.criteriaTitle);
  cv_->setName(texts.cvSeries);
  knuth_->setName(texts.knuthSeries);
  cvAxis_->setTitleText(texts.cvAxis);
  knuthAxis_->setTitleText(texts.knuthAxis);
  nAxis_->setTitleText(texts.nAxis);
  const QList<QPointF> cv = pointsOf(choice, [](const NChoiceRow& r) { return r.cvRisk; });
  const QList<QPointF> knuth =
      pointsOf(choice, [](const NChoiceRow& r) { return r.knuthLogPosterior; });
  cv_->replace(cv);
  knuth_->replace(knuth);
  // zoomReset runs before setRange so that the full sweep range is what remains after a user zoom.
  chart_->zoomReset();
  nAxis_->setRange(kSweepFirstN, kSweepLastN);
  fitValueAxis(cvAxis_, cv);
  fitValueAxis(knuthAxis_, knuth);
  // The suggested N fills the mark text's placeholder. A suggestion of 0 or less hides the mark.
  cvMark_->set(choice.suggestedByCv, texts.cvMark.arg(choice.suggestedByCv));
  knuthMark_->set(choice.suggestedByKnuth, texts.knuthMark.arg(choice.suggestedByKnuth));
  placeMarks();
}

// --- Dependence -----------------------------------------------------------------

DependenceOverNChart::DependenceOverNChart(QWidget* parent)
    : NChoiceChart("choiceDependenceChart", parent) {
  valueAxis_ = new QValueAxis();
  valueAxis_->setRange(0, 1);
  valueAxis_->setTickType(QValueAxis::TicksDynamic);
  valueAxis_->setTickAnchor(0);
  valueAxis_->setTickInterval(0.2);
  valueAxis_->setLabelFormat(QStringLiteral("%.1f"));
  chart_->addAxis(valueAxis_, Qt::AlignLeft);
  // The shade first, so that the lines are drawn over it.
  auto* upper = new QLineSeries(this);
  auto* lower = new QLineSeries(this);
  shade_ = new QAreaSeries(upper, lower);
  shade_->setObjectName(QStringLiteral("poorApproximationShade"));
  shade_->setBrush(QColor(230, 0, 0, 40));
  shade_->setPen(Qt::NoPen);
  chart_->addSeries(shade_);
  shade_->attachAxis(nAxis_);
  shade_->attachAxis(valueAxis_);
  v_ = addLine(valueAxis_, kCvColour, "cramersVSeries");
  nmi_ = addLine(valueAxis_, kNmiColour, "nmiSeries");
  for (QLegendMarker* marker : chart_->legend()->markers(shade_)) marker->setVisible(false);
  // The shade's left edge says what it means.
  poorMark_ = addMark(QColor(192, 0, 0), Qt::SolidLine, 1, "poorApproximationMark");
  entered_ = addMark(Qt::black, Qt::DotLine, 0, "enteredMarkDependence");
}

void DependenceOverNChart::show(const NChoice& choice, const ChoiceTexts& texts) {
  chart_->setTitle(texts.dependenceTitle);
  v_->setName(texts.vSeries);
  nmi_->setName(texts.nmiSeries);
  shade_->setName(texts.poorShade);
  valueAxis_->setTitleText(texts.dependenceAxis);
  nAxis_->setTitleText(texts.nAxis);
  v_->replace(pointsOf(choice, [](const NChoiceRow& r) { return r.table.cramersV; }));
  nmi_->replace(
      pointsOf(choice, [](const NChoiceRow& r) { return r.table.normalizedMutualInformation; }));
  const int from = choice.poorApproximationFrom;
  // With a positive start, the shade is a rectangle from that N to kSweepLastN over the whole 0 ..
  // 1 height. Otherwise both edges are cleared and no shade is drawn.
  if (from > 0) {
    shade_->upperSeries()->replace({QPointF(from, 1), QPointF(kSweepLastN, 1)});
    shade_->lowerSeries()->replace({QPointF(from, 0), QPointF(kSweepLastN, 0)});
  } else {
    shade_->upperSeries()->clear();
    shade_->lowerSeries()->clear();
  }
  // The mark hides itself when from is zero or less, matching the cleared shade.
  poorMark_->set(from, texts.poorShade);
  chart_->zoomReset();
  nAxis_->setRange(kSweepFirstN, kSweepLastN);
  placeMarks();
}

}  // namespace varnix
