#include "views/histogram2d_page.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "data/data_model.h"
#include "data/histogram_views.h"
#include "data/table_models.h"
#include "views/grid_view.h"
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
  grid_->setGridModel(table_);
  grid_->setColumnWidths({75, 75, 75, 75, 75});
  grid_->setMinimumWidth(75 * 5 + 22);
  chart_ = new TowerChart(this);

  auto* boxes = new QHBoxLayout;
  for (QCheckBox* b : {axis_, marks_, dependent_, nonZero_}) boxes->addWidget(b);
  boxes->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addLayout(boxes);
  left->addWidget(grid_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(left);
  layout->addWidget(chart_, 1);

  // A change of state from code runs the handlers as a click does.
  connect(marks_, &QCheckBox::toggled, this, [this] { CBMarks2DClick(); });
  connect(axis_, &QCheckBox::toggled, this, [this] { CBMarks2DClick(); });
  connect(nonZero_, &QCheckBox::toggled, this, [this] { CBNulPrv2Click(); });
  connect(dependent_, &QCheckBox::toggled, this, [this] { CBZavVelClick(); });
}

void Histogram2DPage::VykresH2D() {
  if (model_.TridaN < kMinTridaN || model_.PocetPrvku <= 0) return;
  TwoDView view = varnix::VykresH2D(model_, dependent_->isChecked(), nonZero_->isChecked());
  const TowerChartTitles titles = towerChartTitles(model_, dateText ? dateText() : QString(),
                                                   timeText ? timeText() : QString());
  chart_->setData(view, titles, {marks_->isChecked(), axis_->isChecked()});
  table_->setView(std::move(view));
}

void Histogram2DPage::CBMarks2DClick() {
  VykresH2D();
}

void Histogram2DPage::CBNulPrv2Click() {
  VykresH2D();
  if (dependent_->isChecked()) nonZero_->setChecked(true);
}

void Histogram2DPage::CBZavVelClick() {
  VykresH2D();
  if (dependent_->isChecked()) nonZero_->setChecked(true);
  if (dependentViewChosen) dependentViewChosen(dependent_->isChecked());
  update();
}

}  // namespace varnix
