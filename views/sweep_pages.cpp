/*
 * Two sweep pages, each a chart beside text tables, showing coefficients or dependence indices for
 * each N from kSweepFirstN to kSweepLastN. SweepGraphPage owns the chart, an N category axis, a
 * value axis, a toolbar with a hidden interrupt button, and per-series buffers of points. start
 * clears tables and series and sets titles; each addSweepRow writes a table row and buffers
 * points, which showPending moves into the series. The coefficient page widens its value axis as
 * values arrive; the index page keeps a fixed range.
 */
#include "views/sweep_pages.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "correlation/sweep.h"
#include "data/table_models.h"
#include "views/cell_painter.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/interface_font.h"
#include "views/round_ticks.h"

namespace varnix {
namespace {

// One heading row plus one row per N; addRow puts N in row N − 3.
constexpr int kSweepRows = kSweepLastN - kSweepFirstN + 2;  // heading and 147 rows

QChart* newChart() {
  auto* chart = new QChart();
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->setTitleBrush(kNavy);
  return chart;
}

QLineSeries* newSeries(const QString& name, const QColor& colour, int width,
                       const char* objectName) {
  auto* series = new QLineSeries();
  series->setName(name);
  series->setObjectName(QString::fromLatin1(objectName));
  QPen pen(colour);
  pen.setWidth(width);
  series->setPen(pen);
  return series;
}

QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignHCenter);
  return l;
}

// Column widths are fixed at 52, 80 and 80 pixels for the three columns of each sweep table.
GridView* grid(QWidget* parent, const char* name, TextGridModel* model,
               QAbstractItemDelegate* painter) {
  auto* g = new GridView(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGridModel(model);
  g->setColumnWidths({52, 80, 80});
  g->setItemDelegate(painter);
  return g;
}

// Chart titles of several lines, blanks kept.
QString titleText(const QStringList& lines) {
  QStringList shown;
  for (QString line : lines) shown << line.replace(u' ', QChar(0x00A0)).toHtmlEscaped();
  return shown.join(QStringLiteral("<br>"));
}

}  // namespace

// The x of a point is p.next, the count of values appended since the reset, so it stays the N
// position even after skipped values. For 0.5, NaN, 0.7 the points are (0, 0.5) and (2, 0.7).
void SweepGraphPage::appendPoint(QLineSeries* series, double value) {
  Pending& p = pending_[series];
  // A coefficient that is not a number leaves a gap: the point is not drawn.
  if (std::isfinite(value)) p.points.append(QPointF(p.next, value));
  ++p.next;
}

// Clears the series and its buffer together, so the next point starts again at x 0.
void SweepGraphPage::resetSeries(QLineSeries* series) {
  series->clear();
  pending_[series] = Pending{};
}

// Buffered points are added with one replace per series rather than point by point; empty buffers
// are skipped, and the others are cleared once shown.
void SweepGraphPage::showPending() {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->points.isEmpty()) continue;
    QList<QPointF> points = it.key()->points();
    points += it->points;
    it.key()->replace(points);
    it->points.clear();
  }
}

// Axis position is N − kSweepFirstN. Labels sit at the first N, at each multiple of 10 and at the
// last N, on the value rather than between values.
QCategoryAxis* sweepAxis(QObject* parent) {
  auto* axis = new QCategoryAxis(parent);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(0, kSweepLastN - kSweepFirstN);
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N)
    if (N == kSweepFirstN || N % 10 == 0 || N == kSweepLastN)
      axis->append(QString::number(N), N - kSweepFirstN);
  return axis;
}

// --- Shared -------------------------------------------------------------

SweepGraphPage::SweepGraphPage(const char* name, const char* chartName, const char* toolbarName,
                               const char* interruptName, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  chart_ = newChart();
  valueAxis_ = new QValueAxis();
  nAxis_ = sweepAxis();
  chart_->addAxis(nAxis_, Qt::AlignBottom);
  chart_->addAxis(valueAxis_, Qt::AlignLeft);
  view_ = new QChartView(chart_, this);
  view_->setObjectName(QString::fromLatin1(chartName));
  toolbar_ = new ChartToolbar(view_, this);
  toolbar_->setObjectName(QString::fromLatin1(toolbarName));
  interrupt_ = new QPushButton(this);
  interrupt_->setObjectName(QString::fromLatin1(interruptName));
  interruptAction_ = toolbar_->addWidget(interrupt_);
  interruptAction_->setVisible(false);
  // The starting title font, from which fitAxisTitles shrinks each time, so a title can grow back
  // when room returns.
  titleFont_ = nAxis_->titleFont();
  connect(chart_, &QChart::plotAreaChanged, this, [this] { fitAxisTitles(); });
}

// A long axis title takes a smaller font rather than being cut: the N axis
// title has to fit the plot's width, the value axis title its height.
void SweepGraphPage::fitAxisTitles() {
  const QRectF plot = chart_->plotArea();
  // Until the plot has real size there is nothing to fit against.
  if (plot.width() < 50 || plot.height() < 50) return;
  // A pixel-sized font is converted at 0.75 point per pixel, as at 96 pixels per inch.
  auto points = [](const QFont& f) {
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
  };
  const std::pair<QAbstractAxis*, qreal> axes[] = {{nAxis_, plot.width()},
                                                   {valueAxis_, plot.height()}};
  for (const auto& [axis, room] : axes) {
    QFont font = titleFont_;
    // Shrinks by 0.5 point or 1 pixel until the title fits its room less 4, or the font reaches 6
    // points.
    while (points(font) > 6 &&
           QFontMetricsF(font).horizontalAdvance(axis->titleText()) > room - 4) {
      if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
      else
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (axis->titleFont() != font) axis->setTitleFont(font);
  }
}

// The button lives in the toolbar, so its visibility goes through the action that addWidget
// returned.
void SweepGraphPage::setInterruptVisible(bool visible) {
  interruptAction_->setVisible(visible);
}
bool SweepGraphPage::interruptVisible() const {
  return interruptAction_->isVisible();
}

// The series goes into the chart before attachAxis, because Qt Charts attaches axes only to series
// already in a chart.
QLineSeries* SweepGraphPage::addSeries(const QString& name, const QColor& colour, int width,
                                       const char* objectName) {
  QLineSeries* series = newSeries(name, colour, width, objectName);
  chart_->addSeries(series);
  series->attachAxis(nAxis_);
  series->attachAxis(valueAxis_);
  return series;
}

void SweepGraphPage::finishLayout(QLayout* tables) {
  auto* left = new QVBoxLayout;
  left->addWidget(toolbar_);
  left->addWidget(view_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(left, 1);
  layout->addLayout(tables);
}

// The N axis range is set again on each start, and titles are refitted as their texts have
// changed.
void SweepGraphPage::setTitles(const QStringList& titleLines, const QString& valueTitle,
                               const QString& nTitle) {
  chart_->setTitle(titleText(titleLines));
  valueAxis_->setTitleText(valueTitle);
  nAxis_->setTitleText(nTitle);
  nAxis_->setRange(0, kSweepLastN - kSweepFirstN);
  fitAxisTitles();
}

// --- Coefficient graph -------------------------------------------------

CoefficientGraphPage::CoefficientGraphPage(const DataModel& model, QWidget* parent)
    : SweepGraphPage("Panel6", "Chart3", "TeeCommander3", "Prerus", parent) {
  raw_ = new TextGridModel(model, 3, 2, this);
  table_ = new TextGridModel(model, 3, kSweepRows, this);
  series4_ = addSeries(QStringLiteral("Pearson"), Qt::blue, 1, "Series4");
  series5_ = addSeries(QStringLiteral("Spearman"), Qt::red, 1, "Series5");
  series6_ = addSeries(QString(), Qt::blue, 2, "Series6");
  series7_ = addSeries(QString(), Qt::red, 2, "Series7");
  // The thick series 6 and 7 have no names and no legend markers, so the legend names only Pearson
  // and Spearman, in the same colours.
  for (QLineSeries* s : {series6_, series7_})
    for (QLegendMarker* marker : chart_->legend()->markers(s)) marker->setVisible(false);

  auto* tables = new QVBoxLayout;
  tables->addWidget(label(this, "Label4"));
  auto* rawGrid = grid(this, "StringGrid3", raw_, coefficientTablePainter(this));
  // Room for two rows of 17 pixels plus 4.
  rawGrid->setFixedHeight(2 * 17 + 4);
  tables->addWidget(rawGrid);
  tables->addWidget(label(this, "Label7"));
  tables->addWidget(label(this, "Label12"));
  tables->addWidget(grid(this, "StringGrid7", table_, coefficientTablePainter(this)), 1);
  finishLayout(tables);
}

QLineSeries* CoefficientGraphPage::series(int number) const {
  switch (number) {
    case 4:
      return series4_;
    case 5:
      return series5_;
    case 6:
      return series6_;
    case 7:
      return series7_;
  }
  return nullptr;
}

void CoefficientGraphPage::start(const QStringList& titleLines, const QString& valueTitle,
                                 const QString& nTitle) {
  table_->setRowCount(kSweepRows);
  table_->clearData();
  for (QLineSeries* s : {series4_, series5_, series6_, series7_}) resetSeries(s);
  setTitles(titleLines, valueTitle, nTitle);
  valueAxis_->setMax(1);
  valueAxis_->setMin(-1);
  // Running extremes start inverted, so the first finite value tested sets both, and each later
  // one can only widen them.
  runningMin_ = 1;
  runningMax_ = -1;
  roundValueTicks();
}

// Whatever range the fitting gives the value axis, its ticks fall on round
// values, labelled with the decimals the step needs (three at most).
void CoefficientGraphPage::roundValueTicks() {
  const double step = tickAtRoundSteps(valueAxis_, 8, 0.001);
  valueAxis_->setLabelFormat(QStringLiteral("%.") + QString::number(std::min(decimalsOf(step), 3)) +
                             u'f');
}

void CoefficientGraphPage::setRawCoefficients(const QString& pearson, const QString& spearman) {
  raw_->setCell(1, 0, QStringLiteral("  Pearson"));
  raw_->setCell(2, 0, QStringLiteral("  Spearman"));
  table_->setCell(1, 0, QStringLiteral("  Pearson"));
  table_->setCell(2, 0, QStringLiteral("  Spearman"));
  table_->setCell(0, 0, QStringLiteral("    N"));
  raw_->setCell(1, 1, pearson);
  raw_->setCell(2, 1, spearman);
}

// Non-finite values are ignored. A bound moves only outward, and ticks are recomputed only when
// one moved.
void CoefficientGraphPage::Test(double value) {
  if (!std::isfinite(value)) return;
  const bool lower = value < runningMin_;
  const bool higher = value > runningMax_;
  if (lower) {
    runningMin_ = value;
    valueAxis_->setMin(value);
  }
  if (higher) {
    runningMax_ = value;
    valueAxis_->setMax(value);
  }
  if (lower || higher) roundValueTicks();
}

// Only the plotted values are passed to Test before their points are buffered; the raw values of
// series 4 and 5 are tested only by addSweepRow at the first N.
void CoefficientGraphPage::addRow(int N, const QString& nText, const QString& pearsonText,
                                  const QString& spearmanText, double pearson, double spearman,
                                  double rawPearson, double rawSpearman) {
  const int row = N - 3;
  table_->setCell(1, row, pearsonText);
  table_->setCell(2, row, spearmanText);
  table_->setCell(0, row, nText);
  Test(pearson);
  appendPoint(series6_, pearson);
  Test(spearman);
  appendPoint(series7_, spearman);
  appendPoint(series4_, rawPearson);
  appendPoint(series5_, rawSpearman);
}

// --- Index graph -------------------------------------------------------

IndexGraphPage::IndexGraphPage(const DataModel& model, QWidget* parent)
    : SweepGraphPage("Panel7", "Chart4", "TeeCommander4", "Prerus1", parent) {
  dependent_ = new TextGridModel(model, 3, kSweepRows, this);
  independent_ = new TextGridModel(model, 3, kSweepRows, this);
  for (TextGridModel* t : {dependent_, independent_}) {
    t->setCell(0, 0, QStringLiteral("     N"));
    t->setCell(1, 0, QStringLiteral("  n > 0"));
    t->setCell(2, 0, QStringLiteral("        lk"));
  }
  series3_ = addSeries(QString(), Qt::blue, 2, "LineSeries3");
  series4_ = addSeries(QString(), Qt::red, 2, "LineSeries4");

  auto* tables = new QVBoxLayout;
  tables->addWidget(label(this, "Label10"));
  tables->addWidget(
      grid(this, "StringGrid8", dependent_, singleColourTablePainter(kPearsonFill, 3, this)), 1);
  tables->addWidget(label(this, "Label9"));
  tables->addWidget(
      grid(this, "StringGrid10", independent_, singleColourTablePainter(kSpearmanFill, 3, this)),
      1);
  finishLayout(tables);
}

QLineSeries* IndexGraphPage::series(int number) const {
  // Only 3 and 4 name series; any other number gives null.
  return number == 3 ? series3_ : number == 4 ? series4_ : nullptr;
}

// The value axis is fixed from −0.05 to 1, ticking every 0.25 from 0; the two series take their
// legend names here.
void IndexGraphPage::start(const QStringList& titleLines, const QString& valueTitle,
                           const QString& nTitle, const QString& dependentLegend,
                           const QString& independentLegend) {
  for (TextGridModel* t : {dependent_, independent_}) {
    t->setRowCount(kSweepRows);
    t->clearData();
  }
  for (QLineSeries* s : {series3_, series4_}) resetSeries(s);
  setTitles(titleLines, valueTitle, nTitle);
  valueAxis_->setRange(-0.05, 1);
  valueAxis_->setTickType(QValueAxis::TicksDynamic);
  valueAxis_->setTickAnchor(0);
  valueAxis_->setTickInterval(0.25);
  series3_->setName(dependentLegend);
  series4_->setName(independentLegend);
}

// Each table gets N, its count column and the index text; each index goes into its series buffer.
void IndexGraphPage::addRow(int N, const QString& nText, const QString& k1Text,
                            const QString& dependentText, double dependentIndex,
                            const QString& k2Text, const QString& independentText,
                            double independentIndex) {
  const int row = N - 3;
  dependent_->setCell(0, row, nText);
  independent_->setCell(0, row, nText);
  dependent_->setCell(1, row, k1Text);
  appendPoint(series3_, dependentIndex);
  dependent_->setCell(2, row, dependentText);
  independent_->setCell(1, row, k2Text);
  appendPoint(series4_, independentIndex);
  independent_->setCell(2, row, independentText);
}

void CoefficientGraphPage::addSweepRow(const CoefficientSweepRow& row, double rawPearson,
                                       double rawSpearman) {
  addRow(row.N, row.nText, row.pearsonText, row.spearmanText, row.pearsonPlotted,
         row.spearmanPlotted, rawPearson, rawSpearman);
  // The raw coefficients are tested once, at the first N of the sweep, so the value axis also
  // spans them.
  if (row.N == kSweepFirstN) {
    Test(rawPearson);
    Test(rawSpearman);
  }
}

void IndexGraphPage::addSweepRow(const IndexSweepRow& row) {
  addRow(row.N, row.nText, row.k1Text, row.dependentIndexText, row.dependentIndex, row.k2Text,
         row.independentIndexText, row.independentIndex);
}

}  // namespace varnix
