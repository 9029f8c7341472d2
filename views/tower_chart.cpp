/*
 * Stacks the chart toolbar, the title label and a 3-D TowerView that is made on the first draw.
 * setData copies the data and marks the cached scene stale and the data pending. It then draws at
 * once if the chart is visible; otherwise showEvent draws when the chart next appears.
 */
#include "views/tower_chart.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "views/chart_toolbar.h"
#include "views/short_label.h"
#include "views/tower_view.h"

namespace varnix {

TowerChart::TowerChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Chart2"));
  title_ = new ShortLabel(this);
  title_->setObjectName(QStringLiteral("Chart2Title"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  // The toolbar's picture is of the 3-D view once it exists, else of the whole widget.
  toolbar_ = new ChartToolbar([this] { return view_ ? view_->grab().toImage() : grab().toImage(); },
                              [this] {
                                if (view_) view_->setViewpoint(3);
                              },
                              [this](int viewpoint) {
                                if (view_) view_->setViewpoint(viewpoint);
                              },
                              this);
  toolbar_->setObjectName(QStringLiteral("TeeCommander2"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolbar_);
  layout->addWidget(title_);
}

TowerChart::~TowerChart() = default;

int TowerChart::framesDrawn() const {
  return view_ ? view_->framesDrawn() : 0;
}

void TowerChart::turn(float degrees) {
  if (view_) view_->turn(degrees);
}

const TowerScene& TowerChart::scene() const {
  // The scene is built at most once per setData, which clears sceneBuilt_, so repeated queries
  // reuse the cached scene.
  if (!sceneBuilt_) {
    scene_ = towerScene(data_, titles_, options_.axisTitles, options_.marks);
    sceneBuilt_ = true;
  }
  return scene_;
}

void TowerChart::setData(const TwoDView& view, const TowerChartTitles& titles, Options options) {
  data_.N = view.N;
  data_.maxProbability = view.maxProbability;
  data_.heights = view.heights;
  data_.hasTower = view.hasTower;
  titles_ = titles;
  options_ = options;
  sceneBuilt_ = false;
  title_->setWholeText(titles.title, titles.names);
  pending_ = true;
  if (isVisible()) draw();
}

void TowerChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (pending_) draw();
}

void TowerChart::ensureView() {
  if (view_) return;
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  view_ = new TowerView(this);
  // Stretch 1 gives the view all the height that the toolbar and title leave.
  layout->addWidget(view_, 1);
}

void TowerChart::draw() {
  ensureView();
  pending_ = false;
  view_->setScene(scene());
  // scene() has filled scene_ just above, so its N is the number of rows just handed over.
  drawnRows_ = scene_.N;
}

}  // namespace varnix
