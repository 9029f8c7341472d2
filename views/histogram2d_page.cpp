/*
 * Builds a page with a two-dimensional histogram table and a stacked chart area showing either a
 * tower chart or a zoomable joint map with its own toolbar. VykresH2D builds a view from the
 * dependent and non-zero boxes, gives it to the tower chart, moves it into the table model and
 * redraws the map. The map is drawn only while shown and while the table's N equals model_.TridaN.
 * Clicking a map cell selects the matching table row through selectCellRow. The boxes react to
 * toggled, so setting them from code runs their handlers.
 */
#include "views/histogram2d_page.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "data/data_model.h"
#include "data/histogram_views.h"
#include "data/table_models.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/joint_map.h"
#include "views/tower_chart.h"

namespace varnix {

Histogram2DPage::Histogram2DPage(DataModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("Panel2"));
  auto box = [this](const char* name, const QString& caption, bool checked) {
    auto* b = new QCheckBox(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    return b;
  };
  marks_ = box("CBMarks2D", QStringLiteral("Marks"), false);
  axis_ = box("CBAxis2D", QStringLiteral("Axis ( Title )"), true);
  dependent_ = box("CBZavVel", QStringLiteral("dependent"), true);
  nonZero_ = box("CBNulPrv2", QString::fromUtf16(u"Pravděpodobnosti>0"), true);

  table_ = new TwoDTableModel(model_, this);
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("StringGrid6"));
  grid_->setWidestHeading(GridView::kNameHeadingWidth);
  grid_->setGridModel(table_);
  grid_->setColumnWidths({75, 75, 75, 75, 75});
  chart_ = new TowerChart(this);

  // The chart's choice: towers or the joint map, and the map's own options.
  towersButton_ = new QRadioButton(QStringLiteral("Towers"), this);
  towersButton_->setObjectName(QStringLiteral("towersButton"));
  towersButton_->setChecked(true);
  mapButton_ = new QRadioButton(QStringLiteral("Map"), this);
  mapButton_->setObjectName(QStringLiteral("mapButton"));
  auto* choice = new QButtonGroup(this);
  choice->addButton(towersButton_);
  choice->addButton(mapButton_);
  dependence_ = box("residualsBox", QStringLiteral("Residuals"), false);
  logScale_ = box("logScaleBox", QStringLiteral("Log scale"), false);
  map_ = new JointMap(this);
  // A click on a map cell selects that cell's row in the table.
  map_->cellClicked = [this](int i, int j) { selectCellRow(i, j); };
  mapToolbar_ = new ChartToolbar(
      map_, [this] { map_->resetView(); },
      [this](bool in) { map_->zoom(in ? 0.8 : 1.25, map_->rect().center()); }, this);
  mapToolbar_->setObjectName(QStringLiteral("mapToolbar"));
  auto* mapPanel = new QWidget(this);
  auto* mapLayout = new QVBoxLayout(mapPanel);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  mapLayout->addWidget(mapToolbar_);
  mapLayout->addWidget(map_, 1);
  charts_ = new QStackedWidget(this);
  // Stack index 0 holds the towers and index 1 the map panel, as chartChosen expects.
  charts_->addWidget(chart_);
  charts_->addWidget(mapPanel);

  auto* boxes = new QHBoxLayout;
  for (QCheckBox* b : {axis_, marks_, dependent_, nonZero_}) boxes->addWidget(b);
  boxes->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addLayout(boxes);
  left->addWidget(grid_, 1);
  auto* chartChoice = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{towersButton_, mapButton_, dependence_, logScale_})
    chartChoice->addWidget(w);
  // 16 px between the two radio buttons and the map's own boxes.
  chartChoice->insertSpacing(2, 16);
  chartChoice->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addLayout(chartChoice);
  right->addWidget(charts_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(left);
  layout->addLayout(right, 1);

  // A change of state from code runs the handlers as a click does.
  connect(marks_, &QCheckBox::toggled, this, [this] { CBMarks2DClick(); });
  connect(axis_, &QCheckBox::toggled, this, [this] { CBMarks2DClick(); });
  connect(nonZero_, &QCheckBox::toggled, this, [this] { CBNulPrv2Click(); });
  connect(dependent_, &QCheckBox::toggled, this, [this] { CBZavVelClick(); });
  connect(mapButton_, &QRadioButton::toggled, this, [this] { chartChosen(); });
  connect(dependence_, &QCheckBox::toggled, this, [this] { drawMap(); });
  // The log scale goes straight to the map, which rebuilds its image only when the state changes.
  connect(logScale_, &QCheckBox::toggled, this, [this](bool on) { map_->setLogarithmic(on); });
  // Towers start checked, so this shows the tower chart and hides the map's options; drawMap
  // returns at once.
  chartChosen();
}

void Histogram2DPage::VykresH2D() {
  // With too few classes or no elements, table, chart and map are left as they were.
  if (model_.TridaN < kMinTridaN || model_.PocetPrvku <= 0) return;
  TwoDView view = twoDimensionalView(model_, dependent_->isChecked(), nonZero_->isChecked());
  recordListedCells(model_, view);
  const TowerChartTitles titles = towerChartTitles(model_, dateText ? dateText() : QString(),
                                                   timeText ? timeText() : QString());
  // The chart gets the view before it is moved into the table below; after the move the view must
  // not be used.
  chart_->setData(view, titles, {marks_->isChecked(), axis_->isChecked()});
  table_->setView(std::move(view));
  // drawMap runs after the table has the new view, because it compares the table's N with the
  // model.
  drawMap();
}

bool Histogram2DPage::mapShown() const {
  return mapButton_->isChecked();
}

void Histogram2DPage::showMap(bool map) {
  (map ? mapButton_ : towersButton_)->setChecked(true);
}

MapContent Histogram2DPage::mapContent() const {
  // Residuals take precedence over the dependent box.
  if (dependence_->isChecked()) return MapContent::Dependence;
  return dependent_->isChecked() ? MapContent::Dependent : MapContent::Independent;
}

void Histogram2DPage::chartChosen() {
  const bool map = mapShown();
  charts_->setCurrentIndex(map ? 1 : 0);
  dependence_->setVisible(map);
  logScale_->setVisible(map);
  drawMap();
}

// The map is drawn from the histograms of the table's N only while it is shown.
// The table, rebuilt for another view, selects the marked cell's row again
// when it lists that cell.
void Histogram2DPage::drawMap() {
  // The log scale is disabled while Residuals is checked.
  logScale_->setEnabled(!dependence_->isChecked());
  // Skipped while the towers are shown, while the table's view belongs to another class count, or
  // when there are too few classes.
  if (!mapShown() || table_->view().N != model_.TridaN || model_.TridaN < kMinTridaN) return;
  const QString title =
      towerChartTitles(model_, dateText ? dateText() : QString(), timeText ? timeText() : QString())
          .title;
  map_->setData(jointMapData(model_, mapContent()), title);
  // JointMap keeps its marked cell when the grid size stays the same, so the cell's table row is
  // selected again after a rebuild; i > 0 means a cell is marked.
  if (const auto [i, j] = map_->markedCell(); i > 0) selectCellRow(i, j);
}

bool Histogram2DPage::selectCellRow(int i, int j) {
  const auto& rows = table_->view().rows;
  // The search needs rows in ascending (i, j) order.
  const auto it = std::lower_bound(rows.begin(), rows.end(), std::make_pair(i, j));
  if (it == rows.end() || *it != std::make_pair(i, j)) {
    // A cell the table does not list clears the selection instead of leaving an old row selected.
    grid_->clearSelection();
    return false;
  }
  const int row = static_cast<int>(it - rows.begin());
  const QModelIndex first = table_->index(row, 0);
  grid_->setCurrentIndex(first);
  // The whole row is selected, replacing any earlier selection, and scrolled to the middle of the
  // view.
  grid_->selectionModel()->select(
      QItemSelection(first, table_->index(row, table_->columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect);
  grid_->scrollTo(first, QAbstractItemView::PositionAtCenter);
  return true;
}

void Histogram2DPage::CBMarks2DClick() {
  VykresH2D();
}

void Histogram2DPage::CBNulPrv2Click() {
  VykresH2D();
  // In the dependent view, unchecking the non-zero box is undone at once. The re-check fires
  // toggled again, so VykresH2D runs a second time with the box on.
  if (dependent_->isChecked()) nonZero_->setChecked(true);
}

void Histogram2DPage::CBZavVelClick() {
  VykresH2D();
  if (dependent_->isChecked()) nonZero_->setChecked(true);
  // The callback gets the state after the redraw and after the non-zero box is checked again.
  if (dependentViewChosen) dependentViewChosen(dependent_->isChecked());
  update();
}

}  // namespace varnix
