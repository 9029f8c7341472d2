#include "views/chart_toolbar.h"

#include <QtCharts/QChartView>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QStyle>

namespace varnix {

ChartToolbar::ChartToolbar(QChartView* chart, QWidget* parent)
    : QToolBar(parent), chart_(chart), drawing_(chart) {
  setIconSize(QSize(16, 16));
  auto* reset = addAction(style()->standardIcon(QStyle::SP_BrowserReload), tr("Reset view"));
  reset->setObjectName(QStringLiteral("ResetView"));
  connect(reset, &QAction::triggered, this, [this] { chart_->chart()->zoomReset(); });
  auto* zoomIn = addAction(QStringLiteral("+"));
  zoomIn->setObjectName(QStringLiteral("ZoomIn"));
  zoomIn->setToolTip(tr("Zoom in"));
  connect(zoomIn, &QAction::triggered, this, [this] { chart_->chart()->zoomIn(); });
  auto* zoomOut = addAction(QStringLiteral("−"));
  zoomOut->setObjectName(QStringLiteral("ZoomOut"));
  zoomOut->setToolTip(tr("Zoom out"));
  connect(zoomOut, &QAction::triggered, this, [this] { chart_->chart()->zoomOut(); });
  render_ = [this] { return chart_->grab().toImage(); };
  addCommonActions();
}

ChartToolbar::ChartToolbar(std::function<QImage()> render, std::function<void()> reset,
                           std::function<void(int)> viewpoint, QWidget* parent)
    : QToolBar(parent), render_(std::move(render)) {
  setIconSize(QSize(16, 16));
  auto* resetAction = addAction(style()->standardIcon(QStyle::SP_BrowserReload), tr("Reset view"));
  resetAction->setObjectName(QStringLiteral("ResetView"));
  connect(resetAction, &QAction::triggered, this, [reset] { reset(); });
  const char* names[] = {"Front", "Side", "Top", "Oblique"};
  for (int v = 0; v < 4; ++v) {
    auto* act = addAction(tr(names[v]));
    act->setObjectName(QString::fromLatin1(names[v]));
    connect(act, &QAction::triggered, this, [viewpoint, v] { viewpoint(v); });
  }
  addCommonActions();
}

ChartToolbar::ChartToolbar(QWidget* drawing, std::function<void()> reset,
                           std::function<void(bool)> zoom, QWidget* parent)
    : QToolBar(parent), drawing_(drawing) {
  setIconSize(QSize(16, 16));
  auto* resetAction = addAction(style()->standardIcon(QStyle::SP_BrowserReload), tr("Reset view"));
  resetAction->setObjectName(QStringLiteral("ResetView"));
  connect(resetAction, &QAction::triggered, this, [reset] { reset(); });
  auto* zoomIn = addAction(QStringLiteral("+"));
  zoomIn->setObjectName(QStringLiteral("ZoomIn"));
  zoomIn->setToolTip(tr("Zoom in"));
  connect(zoomIn, &QAction::triggered, this, [zoom] { zoom(true); });
  auto* zoomOut = addAction(QStringLiteral("−"));
  zoomOut->setObjectName(QStringLiteral("ZoomOut"));
  zoomOut->setToolTip(tr("Zoom out"));
  connect(zoomOut, &QAction::triggered, this, [zoom] { zoom(false); });
  render_ = [drawing] { return drawing->grab().toImage(); };
  addCommonActions();
}

void ChartToolbar::addCommonActions() {
  addSeparator();
  auto* copy = addAction(tr("Copy"));
  copy->setObjectName(QStringLiteral("CopyChart"));
  copy->setToolTip(tr("Copy the chart as an image"));
  connect(copy, &QAction::triggered, this, [this] { copyToClipboard(); });
  auto* save = addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save image"));
  save->setObjectName(QStringLiteral("SaveChart"));
  connect(save, &QAction::triggered, this, [this] { saveWithDialog(); });
}

void ChartToolbar::copyToClipboard() const {
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setImage(render_());
}

bool ChartToolbar::saveTo(const QString& path) const {
  if (drawing_ && path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(drawing_->size());
    svg.setViewBox(QRect(QPoint(0, 0), drawing_->size()));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    drawing_->render(&painter);
    return painter.end();
  }
  return render_().save(path, "PNG");
}

void ChartToolbar::saveWithDialog() {
  QStringList filters{tr("PNG image (*.png)")};
  if (drawing_) filters << tr("SVG drawing (*.svg)");
  QFileDialog dialog(this, tr("Save chart"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().front();
  if (dialog.selectedNameFilter().contains(QLatin1String("svg")) &&
      !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
    path += QStringLiteral(".svg");
  saveTo(path);
}

}  // namespace varnix
