#include "views/tower_chart.h"

#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QValue3DAxis>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "views/chart_toolbar.h"

namespace varnix {
namespace {

// Towers get value labels only while there are few enough to read.
constexpr int kMaxMarks = 400;

bool canMakeOpenGlContext() {
  static const bool available = [] {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    return surface.isValid() && context.makeCurrent(&surface);
  }();
  return available;
}

class CountingBars : public Q3DBars {
 public:
  int frames = 0;

 protected:
  bool event(QEvent* e) override {
    const bool done = Q3DBars::event(e);
    if (e->type() == QEvent::UpdateRequest) ++frames;
    return done;
  }
};

}  // namespace

int TowerChart::framesDrawn() const {
  return graph_ ? static_cast<CountingBars*>(graph_)->frames : 0;
}

void TowerChart::turn(float degrees) {
  if (!graph_) return;
  Q3DCamera* camera = graph_->scene()->activeCamera();
  camera->setXRotation(camera->xRotation() + degrees);
}

TowerChart::TowerChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Chart2"));
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("Chart2Title"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  toolbar_ = new ChartToolbar(
      [this] { return graph_ ? graph_->renderToImage(0, container_->size()) : grab().toImage(); },
      [this] {
        if (graph_)
          graph_->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetIsometricRight);
      },
      [this](int viewpoint) {
        if (!graph_) return;
        static const Q3DCamera::CameraPreset presets[] = {
            Q3DCamera::CameraPresetFront, Q3DCamera::CameraPresetRight,
            Q3DCamera::CameraPresetDirectlyAbove, Q3DCamera::CameraPresetIsometricRightHigh};
        graph_->scene()->activeCamera()->setCameraPreset(presets[viewpoint]);
      },
      this);
  toolbar_->setObjectName(QStringLiteral("TeeCommander2"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolbar_);
  layout->addWidget(title_);
}

TowerChart::~TowerChart() = default;

bool TowerChart::openGlAvailable() const {
  return canMakeOpenGlContext();
}

void TowerChart::setData(const TwoDView& view, const TowerChartTitles& titles, Options options) {
  view_ = view;
  titles_ = titles;
  options_ = options;
  title_->setText(titles.title);
  pending_ = true;
  if (isVisible()) draw();
}

void TowerChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (pending_) draw();
}

void TowerChart::ensureGraph() {
  if (graph_ || notice_) return;
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (!canMakeOpenGlContext()) {
    notice_ = new QLabel(tr("The 3-D chart needs OpenGL, which this display does not offer. "
                            "The table shows the histogram."),
                         this);
    notice_->setObjectName(QStringLiteral("Chart2Notice"));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice_, 1);
    return;
  }
  graph_ = new CountingBars();
  graph_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
  // Up to 22500 towers: drawn as one static mesh, which renders far faster.
  graph_->setOptimizationHints(QAbstract3DGraph::OptimizationStatic);
  graph_->setSelectionMode(QAbstract3DGraph::SelectionItem);
  graph_->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetIsometricRight);
  auto* series = new QBar3DSeries();
  series->setObjectName(QStringLiteral("Series3"));
  series->setMesh(QAbstract3DSeries::MeshBar);
  series->setBaseColor(QColor(255, 128, 0));
  series->setItemLabelFormat(QStringLiteral("@valueLabel"));
  graph_->addSeries(series);
  graph_->valueAxis()->setLabelFormat(QStringLiteral("%.5f"));
  container_ = QWidget::createWindowContainer(graph_, this);
  container_->setObjectName(QStringLiteral("Chart2View"));
  container_->setMinimumSize(200, 200);
  container_->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(container_, 1);
}

void TowerChart::draw() {
  ensureGraph();
  pending_ = false;
  if (!graph_) return;
  const int N = view_.N;
  auto* series = graph_->seriesList().front();
  auto* rows = new QBarDataArray;
  rows->reserve(N);
  QStringList rowLabels, columnLabels;
  for (int i = 1; i <= N; ++i) {
    auto* row = new QBarDataRow(N);
    for (int j = 1; j <= N; ++j) {
      const std::size_t cell = static_cast<std::size_t>(i - 1) * N + (j - 1);
      // A cell without pairs in the dependent view has no tower.
      (*row)[j - 1].setValue(view_.hasTower[cell] ? static_cast<float>(view_.heights[cell]) : 0.0f);
    }
    rows->append(row);
    rowLabels << QString::number(i);
    columnLabels << QString::number(i);
  }
  series->dataProxy()->resetArray(rows, rowLabels, columnLabels);
  drawnRows_ = N;

  graph_->rowAxis()->setTitle(titles_.bottomAxisTitle);
  graph_->columnAxis()->setTitle(titles_.depthAxisTitle);
  graph_->valueAxis()->setTitle(titles_.leftAxisTitle);
  for (QAbstract3DAxis* axis : {static_cast<QAbstract3DAxis*>(graph_->rowAxis()),
                                static_cast<QAbstract3DAxis*>(graph_->columnAxis()),
                                static_cast<QAbstract3DAxis*>(graph_->valueAxis())})
    axis->setTitleVisible(options_.axisTitles);
  graph_->valueAxis()->setRange(0, view_.maxProbability > 0 ? view_.maxProbability : 1);

  graph_->removeCustomItems();
  if (options_.marks) {
    int marks = 0;
    for (int i = 1; i <= N && marks < kMaxMarks; ++i) {
      for (int j = 1; j <= N && marks < kMaxMarks; ++j) {
        const std::size_t cell = static_cast<std::size_t>(i - 1) * N + (j - 1);
        if (!view_.hasTower[cell] || view_.heights[cell] <= 0) continue;
        auto* label = new QCustom3DLabel();
        label->setText(QString::number(view_.heights[cell], 'g', 4));
        label->setPosition(QVector3D(j - 1, view_.heights[cell], i - 1));
        label->setScaling(QVector3D(0.5f, 0.5f, 0.5f));
        label->setFacingCamera(true);
        graph_->addCustomItem(label);
        ++marks;
      }
    }
  }
}

}  // namespace varnix
