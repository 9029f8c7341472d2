/*
 * A toolbar of view tools in three forms: one for a Qt Charts view that zooms through its chart,
 * one for a picture made by a render function with four viewpoints, and one for a drawn widget
 * with reset and zoom callbacks. Each constructor adds its own tools, then addCommonActions adds
 * copy and save, then retranslate gives each action its text by matching its object name against
 * kTools. Copying and PNG files take the image from render_. SVG is offered only when drawing_ is
 * set, which the first and third forms do. Tooltips are swallowed on the toolbar and on every
 * child widget; the tool names go to the status bar instead.
 */
#include "views/chart_toolbar.h"

#include <QtCharts/QChartView>
#include <QtCore/QBuffer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QStyle>

#include "numerva/numerva.h"
#include "output/write_failure.h"
#include "texts/added_texts.h"
#include "texts/message_catalogue.h"

namespace varnix {

namespace {

// Each tool knows its text by the object name of its action.
struct Tool {
  // Must equal the object name set on the action, because retranslate matches on it.
  const char* name;
  ChartToolText text;
};
// An action whose object name is not in this list gets no text.
constexpr Tool kTools[] = {
    {"ResetView", ChartToolText::ResetView}, {"ZoomIn", ChartToolText::ZoomIn},
    {"ZoomOut", ChartToolText::ZoomOut},     {"Front", ChartToolText::Front},
    {"Side", ChartToolText::Side},           {"Top", ChartToolText::Top},
    {"Oblique", ChartToolText::Oblique},     {"CopyChart", ChartToolText::Copy},
    {"SaveChart", ChartToolText::SaveImage},
};

}  // namespace

ChartToolbar::ChartToolbar(QChartView* chart, QWidget* parent)
    : QToolBar(parent), chart_(chart), drawing_(chart) {
  setIconSize(QSize(16, 16));
  auto* reset = addAction(style()->standardIcon(QStyle::SP_BrowserReload), QString());
  reset->setObjectName(QStringLiteral("ResetView"));
  connect(reset, &QAction::triggered, this, [this] { chart_->chart()->zoomReset(); });
  auto* zoomIn = addAction(QString());
  zoomIn->setObjectName(QStringLiteral("ZoomIn"));
  connect(zoomIn, &QAction::triggered, this, [this] { chart_->chart()->zoomIn(); });
  auto* zoomOut = addAction(QString());
  zoomOut->setObjectName(QStringLiteral("ZoomOut"));
  connect(zoomOut, &QAction::triggered, this, [this] { chart_->chart()->zoomOut(); });
  // Grabs the view's pixels as they are at the moment of copying or saving.
  render_ = [this] { return chart_->grab().toImage(); };
  addCommonActions();
  // Runs after every action has been added, because texts are matched by object name; an action
  // added later would get no text.
  retranslate(Cestina());
}

ChartToolbar::ChartToolbar(std::function<QImage()> render, std::function<void()> reset,
                           std::function<void(int)> viewpoint, QWidget* parent)
    : QToolBar(parent), render_(std::move(render)) {
  setIconSize(QSize(16, 16));
  auto* resetAction = addAction(style()->standardIcon(QStyle::SP_BrowserReload), QString());
  resetAction->setObjectName(QStringLiteral("ResetView"));
  connect(resetAction, &QAction::triggered, this, [reset] { reset(); });
  const char* names[] = {"Front", "Side", "Top", "Oblique"};
  for (int v = 0; v < 4; ++v) {
    auto* act = addAction(QString());
    act->setObjectName(QString::fromLatin1(names[v]));
    // v runs 0 to 3 in the order of names: for example, the Top action calls viewpoint(2).
    connect(act, &QAction::triggered, this, [viewpoint, v] { viewpoint(v); });
  }
  addCommonActions();
  retranslate(Cestina());
}

ChartToolbar::ChartToolbar(QWidget* drawing, std::function<void()> reset,
                           std::function<void(bool)> zoom, QWidget* parent)
    : QToolBar(parent), drawing_(drawing) {
  setIconSize(QSize(16, 16));
  auto* resetAction = addAction(style()->standardIcon(QStyle::SP_BrowserReload), QString());
  resetAction->setObjectName(QStringLiteral("ResetView"));
  connect(resetAction, &QAction::triggered, this, [reset] { reset(); });
  auto* zoomIn = addAction(QString());
  zoomIn->setObjectName(QStringLiteral("ZoomIn"));
  connect(zoomIn, &QAction::triggered, this, [zoom] { zoom(true); });
  auto* zoomOut = addAction(QString());
  zoomOut->setObjectName(QStringLiteral("ZoomOut"));
  connect(zoomOut, &QAction::triggered, this, [zoom] { zoom(false); });
  // The lambda keeps the raw widget pointer, so the widget must outlive the toolbar.
  render_ = [drawing] { return drawing->grab().toImage(); };
  addCommonActions();
  retranslate(Cestina());
}

void ChartToolbar::addCommonActions() {
  addSeparator();
  auto* copy = addAction(QString());
  copy->setObjectName(QStringLiteral("CopyChart"));
  connect(copy, &QAction::triggered, this, [this] { copyToClipboard(); });
  auto* save = addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
  save->setObjectName(QStringLiteral("SaveChart"));
  connect(save, &QAction::triggered, this, [this] { saveWithDialog(); });
}

void ChartToolbar::retranslate(bool czech) {
  // Kept for the texts of the save dialog.
  czech_ = czech;
  for (QAction* act : actions()) {
    for (const Tool& tool : kTools) {
      if (act->objectName() != QLatin1String(tool.name)) continue;
      const QString text = chartToolText(tool.text, czech);
      act->setText(text);
      act->setToolTip(QString());
      act->setStatusTip(text);
    }
  }
  // The zoom tools show a sign; their names go to the status bar.
  for (QAction* act : actions()) {
    // Set after setText has run, so the sign is what the text-only tool button shows in place of
    // the name.
    if (act->objectName() == QLatin1String("ZoomIn")) act->setIconText(QStringLiteral("+"));
    if (act->objectName() == QLatin1String("ZoomOut")) act->setIconText(QStringLiteral("−"));
  }
}

bool ChartToolbar::event(QEvent* event) {
  // Returning true marks the tooltip event as handled, so no tooltip appears.
  if (event->type() == QEvent::ToolTip) return true;
  return QToolBar::event(event);
}

bool ChartToolbar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) return true;
  return QToolBar::eventFilter(watched, event);
}

void ChartToolbar::childEvent(QChildEvent* event) {
  QToolBar::childEvent(event);
  // The tool buttons that QToolBar creates for its actions arrive as child widgets. Each one gets
  // this filter, so its tooltips are swallowed too.
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

void ChartToolbar::copyToClipboard() const {
  // The clipboard pointer is checked for null before use.
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setImage(render_());
}

std::optional<CoreFailure> ChartToolbar::saveTo(const QString& path) const {
  // The picture is made in memory first; only complete bytes reach the disk.
  QBuffer buffer;
  // The buffer writes into its own internal QByteArray.
  buffer.open(QIODevice::WriteOnly);
  // SVG is written only for a drawing widget and a name ending in .svg, in any letter case. Any
  // other name gets PNG bytes; for example, "plot.jpg" holds a PNG.
  if (drawing_ && path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(drawing_->size());
    svg.setViewBox(QRect(QPoint(0, 0), drawing_->size()));
    QPainter painter(&svg);
    drawing_->render(&painter);
    // Ending the painter completes the SVG document before buffer.data() is read.
    painter.end();
  } else {
    render_().save(&buffer, "PNG");
  }
  // A failed write becomes the failure that writeErrorOf builds for the path; nullopt means the
  // file was written.
  if (auto failure = writeFileSafely(path, buffer.data())) return writeErrorOf(path, *failure);
  return std::nullopt;
}

void ChartToolbar::saveWithDialog() {
  QStringList filters{chartToolText(ChartToolText::PngFilter, czech_)};
  if (drawing_) filters << chartToolText(ChartToolText::SvgFilter, czech_);
  QFileDialog dialog(this, chartToolText(ChartToolText::SaveDialogTitle, czech_));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // Added when the typed name has no suffix.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().front();
  // When the SVG filter is chosen, a name that does not end in .svg gets ".svg" appended, so
  // saveTo takes the SVG branch.
  if (dialog.selectedNameFilter().contains(QLatin1String("svg")) &&
      !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
    path += QStringLiteral(".svg");
  // A failure is shown in an error dialog with an OK button.
  if (auto failure = saveTo(path))
    numerva::DefMessageDlg(failure->title(), failure->text(), numerva::mtError, numerva::mbOK,
                           numerva::mrOk, 0);
}

}  // namespace varnix
