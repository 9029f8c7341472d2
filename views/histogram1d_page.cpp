/*
 * Builds a page with the tables of histograms 1 and 2 and a bar chart of the histogram picked in
 * the chooser, with boxes for bar marks, axis titles and a non-zero filter for the tables. Control
 * changes go through CBJednHistChange, CBValIndClick and CBNulPrv1Click. Drawing goes through
 * VykresH1D, which draws at once on a visible page and otherwise stores the number in
 * pendingChart_. That number is drawn on showEvent or when chart(), allBarLabels() or barLabels()
 * is asked for. drawChart rebuilds series and axes, then fitValueAxis sizes the value axis and
 * chooses upright, turned or thinned marks, and thinLabels picks the category labels; resizes and
 * plot-area changes repeat these steps.
 */
#include "views/histogram1d_page.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsSimpleTextItem>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/data_model.h"
#include "data/histogram_views.h"
#include "data/table_models.h"
#include "texts/message_catalogue.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/interface_font.h"
#include "views/round_ticks.h"
#include "views/short_label.h"

namespace varnix {
namespace {

// The widest the choosers get with long names.
constexpr int kWidestChooser = 200;
constexpr int kWidestLabelMode = 150;

// The chart draws its title and its axes' titles as rich text: the text as it
// is written, every blank kept.
QString asWritten(const QString& text) {
  // toHtmlEscaped keeps characters such as < and & from being read as markup, and U+00A0 stops
  // rich text from collapsing runs of ordinary spaces, so "a  b" keeps both blanks.
  return text.toHtmlEscaped().replace(u' ', QChar(0x00A0));
}

// The box gets the page as parent, so Qt deletes it with the page; the object name lets other code
// find it with findChild.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

Histogram1DPage::Histogram1DPage(DataModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("Panel4"));
  chooser_ = new QComboBox(this);
  chooser_->setObjectName(QStringLiteral("CBJednHist"));
  // Editable with NoInsert: typed text never adds an item, so items 0 and 1 stay the only ones and
  // selectedHistogram always maps to histogram 1 or 2.
  chooser_->setEditable(true);
  chooser_->setInsertPolicy(QComboBox::NoInsert);
  // The choosers are as wide as their longest item, no wider.
  chooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  limitChooserWidth(chooser_, kWidestChooser);
  // Two empty placeholders whose texts nameHistograms fills in later.
  chooser_->addItems({QString(), QString()});
  labelMode_ = new QComboBox(this);
  labelMode_->setObjectName(QStringLiteral("CBValInd"));
  // The text of item 1 is replaced later by "Value  " + name + " p" for the chosen histogram.
  labelMode_->addItems({QStringLiteral("Index  p"), QStringLiteral("Value")});
  labelMode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  limitChooserWidth(labelMode_, kWidestLabelMode);
  marks_ = checkBox(this, "CBMarks1D", QStringLiteral("Marks"), false);
  axis_ = checkBox(this, "CBAxis1D", QStringLiteral("Axis ( Title )"), true);
  nonZero_ = checkBox(this, "CBNulPrv1", QString::fromUtf16(u"Pravděpodobnosti>0"), true);

  // tableModel(k) returns table1_ for k == 1 and table2_ for any other k.
  table1_ = new OneDTableModel(model_, 1, this);
  table2_ = new OneDTableModel(model_, 2, this);
  auto makeGrid = [this](const char* name, OneDTableModel* table) {
    auto* grid = new GridView(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setWidestHeading(GridView::kNameHeadingWidth);
    grid->setGridModel(table);
    grid->setColumnWidths({46, 75, 75, 75});
    return grid;
  };
  grid4_ = makeGrid("StringGrid4", table1_);
  grid5_ = makeGrid("StringGrid5", table2_);
  label5_ = new ShortLabel(this);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setAlignment(Qt::AlignHCenter);
  label6_ = new ShortLabel(this);
  label6_->setObjectName(QStringLiteral("Label6"));
  label6_->setAlignment(Qt::AlignHCenter);

  // Created without a parent; the QChartView below takes ownership of the chart.
  chart_ = new QChart();
  // The thinned marks are placed in chart coordinates through mapToPosition, so any change of the
  // plot area moves them again.
  connect(chart_, &QChart::plotAreaChanged, this, [this] { placeThinnedMarks(); });
  chart_->legend()->hide();
  chart_->setTitleBrush(kNavy);
  chartView_ = new QChartView(chart_, this);
  chartView_->setObjectName(QStringLiteral("Chart1"));
  chartView_->setRubberBand(QChartView::HorizontalRubberBand);
  toolbar_ = new ChartToolbar(chartView_, this);
  toolbar_->setObjectName(QStringLiteral("TeeCommander1"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(chooser_);
  controls->addWidget(labelMode_);
  controls->addWidget(marks_);
  controls->addWidget(axis_);
  controls->addWidget(nonZero_);
  controls->addStretch(1);
  // The toolbar has a row of its own above the chart, as on pages 4 and 5,
  // so that neither it nor the controls get squeezed.
  auto* left = new QVBoxLayout;
  left->addLayout(controls);
  left->addWidget(toolbar_);
  left->addWidget(chartView_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(label5_);
  right->addWidget(grid4_, 1);
  right->addWidget(label6_);
  right->addWidget(grid5_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int item) {
    // A negative index means no current item; it is ignored so that lastValidItem_ keeps the last
    // real choice.
    if (item < 0) return;
    lastValidItem_ = item;
    CBJednHistChange();
  });
  connect(labelMode_, &QComboBox::activated, this, [this] { CBValIndClick(); });
  // Marks and axis titles are both drawn by drawChart, so either box redraws the whole chart.
  connect(marks_, &QCheckBox::clicked, this, [this] { CBJednHistChange(); });
  connect(axis_, &QCheckBox::clicked, this, [this] { CBJednHistChange(); });
  // The non-zero filter only changes the tables; the chart is left as it is.
  connect(nonZero_, &QCheckBox::clicked, this, [this] { CBNulPrv1Click(); });
}

QWidget* Histogram1DPage::chartWidget() const {
  return chartView_;
}

void Histogram1DPage::nameHistograms(const QString& name1, const QString& name2) {
  // The blocker keeps currentIndexChanged from redrawing while the items are renamed, so
  // lastValidItem_ has to be set by hand.
  const QSignalBlocker block(chooser_);
  chooser_->setItemText(0, QStringLiteral("Histogram :  ") + name1 + u'p');
  chooser_->setItemText(1, QStringLiteral("Histogram :  ") + name2 + u'p');
  chooser_->setCurrentIndex(0);
  lastValidItem_ = 0;
}

void Histogram1DPage::setSelectedItem(int item) {
  // Same as in nameHistograms: no redraw, so lastValidItem_ is set here. The item should be 0 or
  // 1, because selectedHistogram adds one to it.
  const QSignalBlocker block(chooser_);
  chooser_->setCurrentIndex(item);
  lastValidItem_ = item;
}

void Histogram1DPage::showComputed(bool drawChart) {
  NaplnStringH1D(1);
  label5_->setWholeText(TextCis(msg::kSimpleHistogramPrefix) + model_.Nadpis[1] + u'p',
                        {model_.Nadpis[1].trimmed()});
  NaplnStringH1D(2);
  label6_->setWholeText(TextCis(msg::kSimpleHistogramPrefix) + model_.Nadpis[2] + u'p',
                        {model_.Nadpis[2].trimmed()});
  // Selecting item 0 under a signal blocker does not draw; histogram 1 is drawn only below, and
  // only when drawChart is true.
  setSelectedItem(0);
  if (drawChart) VykresH1D(1);
  labelMode_->setItemText(1, QStringLiteral("Value  ") + model_.Nadpis[1] + QStringLiteral(" p"));
  // Item 0 (index) only when indexMode is set and returns true, item 1 otherwise.
  labelMode_->setCurrentIndex(indexMode && indexMode() ? 0 : 1);
  labelMode_->update();
}

void Histogram1DPage::NaplnStringH1D(int k) {
  // Passes the state of the non-zero box to the table model of histogram k.
  tableModel(k)->setOnlyNonZero(nonZero_->isChecked());
}

void Histogram1DPage::VykresH1D(int k) {
  // Any k other than 2 becomes 1, so 0 or 3 draws histogram 1.
  k = k == 2 ? 2 : 1;
  if (isVisible()) {
    drawChart(k);
  } else {
    // Only the last request is kept. During a run of computations on a hidden page the chart is
    // drawn once, when the page is shown.
    pendingChart_ = k;
  }
}

void Histogram1DPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  drawPendingChart();
}

// Declared const so that the const getters can draw first; the const_cast is needed because
// drawing changes the chart and several members.
void Histogram1DPage::drawPendingChart() const {
  if (!pendingChart_) return;
  auto* self = const_cast<Histogram1DPage*>(this);
  self->drawChart(pendingChart_);
}

QChart* Histogram1DPage::chart() const {
  drawPendingChart();
  return chart_;
}

const QStringList& Histogram1DPage::allBarLabels() const {
  drawPendingChart();
  return fullLabels_;
}

void Histogram1DPage::drawChart(int k) {
  // Cleared first, so a pending chart is drawn once whether it comes from VykresH1D, showEvent or
  // a getter.
  pendingChart_ = 0;
  // Without an indexMode callback the bars are labelled by index.
  const bool byIndex = !indexMode || indexMode();
  // Qualified with varnix:: to call the free function that builds the chart data, not this class's
  // member of the same name.
  const BarChartData data = varnix::VykresH1D(model_, k, byIndex, dateText ? dateText() : QString(),
                                              timeText ? timeText() : QString());
  // The chart deletes removed series but only gives removed axes back.
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  chart_->setTitle(asWritten(data.title));

  auto* set = new QBarSet(data.legendTitle);
  set->setColor(QColor(255, 128, 0));
  set->setLabelColor(Qt::black);  // marks stand above the bars, on white
  // top starts at 0, so with no bars or only non-positive values the value axis is fitted as if
  // the highest bar were 0.
  double top = 0;
  for (double v : data.values) {
    set->append(v);
    top = std::max(top, v);
  }
  auto* series = new QBarSeries();
  series->setObjectName(QStringLiteral("Series1"));
  series->append(set);
  // Bars fill 90 % of their category, leaving a gap between neighbours.
  series->setBarWidth(0.9);
  series->setLabelsFormat(QStringLiteral("@value"));
  // fitValueAxis and placeThinnedMarks format values with the same precision, so the measured
  // widths match the marks drawn.
  series->setLabelsPrecision(4);
  series->setLabelsAngle(0);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);  // above the bars
  chart_->addSeries(series);

  // fullLabels_ keeps every bar's label; the axis gets only the ones thinLabels keeps.
  fullLabels_ = data.labels;
  auto* bottom = new QCategoryAxis();
  bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Bar i is centred on value i: with 5 bars the axis runs from -0.5 to 4.5, and a label appended
  // at value i stands under bar i.
  bottom->setRange(-0.5, data.values.size() - 0.5);
  bottom->setGridLineVisible(false);
  bottom->setTitleText(asWritten(data.bottomAxisTitle));
  // The titles stay set but are hidden when the axis box is off.
  bottom->setTitleVisible(axis_->isChecked());
  bottom->setTitleBrush(kNavy);
  chart_->addAxis(bottom, Qt::AlignBottom);
  series->attachAxis(bottom);
  auto* left = new QValueAxis();
  left->setTitleText(asWritten(data.leftAxisTitle));
  left->setTitleVisible(axis_->isChecked());
  left->setTitleBrush(kNavy);
  left->setLabelFormat(QStringLiteral("%g"));  // "#,##0.#####" for round steps
  chart_->addAxis(left, Qt::AlignLeft);
  series->attachAxis(left);
  // Marks are switched on once the series has its place in the chart.
  series->setLabelsVisible(marks_->isChecked());
  // Stored because fitValueAxis also runs on resize, when the bar values are not looked through
  // again.
  highest_ = top;
  fitValueAxis();
  thinLabels();
}

// The value axis from 0 to a round value above the highest bar (with room for
// its mark when marks are shown), ticking at round steps. Marks stand upright
// while they fit over their bars, else they are turned to read upwards.
void Histogram1DPage::fitValueAxis() {
  // Before the first draw there are no axes or series, and the method does nothing.
  const auto vertical = chart_->axes(Qt::Vertical);
  const auto series = chart_->series();
  if (vertical.isEmpty() || series.isEmpty()) return;
  // The casts rely on drawChart having added one QValueAxis and one QBarSeries.
  auto* left = static_cast<QValueAxis*>(vertical.front());
  auto* bars = static_cast<QBarSeries*>(series.front());
  // A plot area of 50 px or less is taken as not laid out yet, and the width is estimated from the
  // view, at least 300 px.
  const double plotWidth = chart_->plotArea().width() > 50
                               ? chart_->plotArea().width()
                               : std::max(300, chartView_->width() - 90);
  const double plotHeight = chart_->plotArea().height() > 50
                                ? chart_->plotArea().height()
                                : std::max(200, chartView_->height() - 120);
  double markRoom = 0;
  // Reset on every call; a later resize can end the thinning.
  markStep_ = 0;
  if (marks_->isChecked() && !bars->barSets().isEmpty()) {
    const QBarSet* set = bars->barSets().front();
    const QFontMetrics metrics(set->labelFont());
    int widest = 0;
    for (int i = 0; i < set->count(); ++i)
      widest = std::max(widest, metrics.horizontalAdvance(
                                    QString::number(set->at(i), 'g', bars->labelsPrecision())));
    // Room per bar, e.g. 600 px over 40 bars gives 15 px.
    const double perBar = plotWidth / std::max<qsizetype>(1, set->count());
    // Turned when the widest mark plus 4 px exceeds its bar's room, e.g. 30 + 4 > 15.
    const bool turned = widest + 4 > perBar;
    // Turned marks that are still too close for their line height go on
    // every so many bars only.
    if (turned && metrics.height() + 2 > perBar)
      markStep_ = static_cast<int>(std::ceil((metrics.height() + 2) / perBar));
    bars->setLabelsAngle(turned ? -90 : 0);
    // With thinning, the series' own labels are hidden and placeThinnedMarks draws the chosen
    // ones.
    bars->setLabelsVisible(markStep_ == 0);
    // The room a mark needs above the highest bar: its length when turned, its line height when
    // upright, plus 8 px.
    markRoom = (turned ? widest : metrics.height()) + 8;
  }
  // An all-zero chart still gets the range 0 to 1.
  double needed = highest_ > 0 ? highest_ : 1;
  // Stretches the range so the highest bar leaves markRoom pixels free, e.g. height 400, room 40,
  // highest 0.5 gives 0.5 × 400 / 360 ≈ 0.556. It is skipped when the plot is not more than twice
  // the room.
  if (markRoom > 0 && plotHeight > 2 * markRoom) needed *= plotHeight / (plotHeight - markRoom);
  const double step = roundStep(needed, 8);
  // The top is the next multiple of step at or above needed; the 1e-9 keeps a quotient that
  // computes a hair above a whole number, such as 6.0000000001, at 6.
  left->setRange(0, std::ceil(needed / step - 1e-9) * step);
  tickAtRoundSteps(left, 8, 0.001);
  // Mark positions depend on the new axis range.
  placeThinnedMarks();
}

// The marks of every markStep_-th bar (and of the highest), turned to read
// upwards and standing on their bars.
void Histogram1DPage::placeThinnedMarks() {
  // Old marks are deleted on every call, so they vanish when thinning ends or the series is gone.
  qDeleteAll(thinnedMarks_);
  thinnedMarks_.clear();
  const auto series = chart_->series();
  if (markStep_ <= 0 || series.isEmpty()) return;
  auto* bars = static_cast<QBarSeries*>(series.front());
  if (bars->barSets().isEmpty()) return;
  QBarSet* set = bars->barSets().front();
  int highest = 0;
  for (int i = 0; i < set->count(); ++i)
    if (set->at(i) > set->at(highest)) highest = i;
  for (int i = 0; i < set->count(); ++i) {
    if (i % markStep_ != 0 && i != highest) continue;
    // E.g. step 3 with the highest at bar 7 keeps 0, 3, 7 and 12 of bars 0 to 12: 6 and 9 are
    // within 3 of the highest.
    if (i != highest && std::abs(i - highest) < markStep_) continue;  // room for the highest
    auto* mark = new QGraphicsSimpleTextItem(
        QString::number(set->at(i), 'g', bars->labelsPrecision()), chart_);
    mark->setFont(set->labelFont());
    mark->setBrush(set->labelColor());
    mark->setRotation(-90);
    mark->setZValue(100);  // in front of the neighbouring bars
    // The top of bar i in chart coordinates; the marks are children of chart_, so they share those
    // coordinates.
    const QPointF top = chart_->mapToPosition(QPointF(i, set->at(i)), bars);
    const QRectF box = mark->boundingRect();
    // Turned by -90°, the text runs upwards from its position and its height lies to the right, so
    // half the height is taken off to centre it on the bar, 4 px above the top.
    mark->setPos(top.x() - box.height() / 2, top.y() - 4);
    thinnedMarks_ << mark;
  }
}

// Labels at the bars they belong to; where they would crowd each other only
// every so many bars keeps its label, so many that the widest two stay
// `separation` pixels apart. The first and the last always keep theirs: the
// label before the last gives way while the two would stand closer.
void Histogram1DPage::thinLabels() {
  auto axes = chart_->axes(Qt::Horizontal);
  if (axes.isEmpty() || fullLabels_.isEmpty()) return;
  auto* bottom = static_cast<QCategoryAxis*>(axes.front());
  const bool byIndex = !indexMode || indexMode();
  // Index labels keep 30 px between them, value labels 10 px.
  const double separation = byIndex ? 30 : 10;
  const QFontMetricsF metrics(bottom->labelsFont());
  const int count = static_cast<int>(fullLabels_.size());
  std::vector<double> widths(count);
  double widest = 0;
  for (int i = 0; i < count; ++i) {
    widths[i] = metrics.horizontalAdvance(fullLabels_[i]);
    widest = std::max(widest, widths[i]);
  }
  const double plotWidth = chart_->plotArea().width() > 50
                               ? chart_->plotArea().width()
                               : std::max(300, chartView_->width() - 90);
  const double perBar = plotWidth / count;
  // E.g. widest 40 px, separation 10, 12 px per bar: ceil(50 / 12) = 5, so every fifth label is
  // kept.
  const int step = std::max(1, static_cast<int>(std::ceil((widest + separation) / perBar)));
  std::vector<int> kept = {0};
  for (int i = step; i < count - 1; i += step) kept.push_back(i);
  auto gapBetween = [&](int i, int j) {  // between the labels of bars i < j
    // The free space between two labels: the distance of their centres less half of each label's
    // width.
    return (j - i) * perBar - (widths[i] + widths[j]) / 2;
  };
  const int last = count - 1;
  while (kept.size() > 1 && gapBetween(kept.back(), last) < separation) kept.pop_back();
  // Only the first and the last left: both while they do not touch.
  constexpr double kLeastGap = 4;
  // The test last > 0 keeps a single bar from getting its label twice.
  if (last > 0 && gapBetween(kept.back(), last) >= kLeastGap) kept.push_back(last);
  // Every category is removed before the kept ones are added again.
  for (const QString& label : bottom->categoriesLabels()) bottom->remove(label);
  QStringList used;
  for (int i : kept) {
    QString label = fullLabels_[i];
    while (used.contains(label)) label += QChar(0x200B);  // labels must differ
    bottom->append(label, i);
    used << label;
  }
}

// Draws a pending chart first, then returns the thinned labels the axis shows, including any
// zero-width spaces.
QStringList Histogram1DPage::barLabels() const {
  drawPendingChart();
  auto axes = chart_->axes(Qt::Horizontal);
  if (axes.isEmpty()) return {};
  return static_cast<QCategoryAxis*>(axes.front())->categoriesLabels();
}

void Histogram1DPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Both steps return at once when nothing has been drawn yet.
  fitValueAxis();
  thinLabels();
}

void Histogram1DPage::CBJednHistChange() {
  // Histogram 1 or 2, from the last valid chooser item.
  const int k = selectedHistogram();
  labelMode_->setItemText(1, QStringLiteral("Value  ") + model_.Nadpis[k] + QStringLiteral(" p"));
  labelMode_->setCurrentIndex(!indexMode || indexMode() ? 0 : 1);
  labelMode_->update();
  // Draws only when model_.TridaN and model_.PocetPrvku are both positive.
  if (model_.TridaN > 0 && model_.PocetPrvku > 0) VykresH1D(k);
}

// The chosen item runs chooseValue or chooseIndex. The combo then follows indexMode, so if the
// callback leaves the mode unchanged, the shown item switches back.
void Histogram1DPage::CBValIndClick() {
  if (labelMode_->currentIndex() == 1) {
    if (chooseValue) chooseValue();
  } else if (chooseIndex) {
    chooseIndex();
  }
  labelMode_->setCurrentIndex(!indexMode || indexMode() ? 0 : 1);
  labelMode_->update();
  // Redrawn because the labels and their spacing in thinLabels depend on the mode.
  if (model_.TridaN > 0 && model_.PocetPrvku > 0) VykresH1D(selectedHistogram());
}

void Histogram1DPage::CBNulPrv1Click() {
  // Both tables are filtered again; the chart does not change.
  NaplnStringH1D(1);
  NaplnStringH1D(2);
}

}  // namespace varnix
