// The report's charts, each drawn by the widget that draws it in the window:
// the page's chart is built as the page builds it and its scene (or the
// widget's own painting) is drawn into the report's painter.
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsLayout>
#include <QtWidgets/QGraphicsScene>

#include "correlation/correlation.h"
#include "correlation/n_choice.h"
#include "correlation/sweep.h"
#include "data/histogram_views.h"
#include "data/table_models.h"
#include "session/session.h"
#include "texts/choice_texts.h"
#include "texts/message_catalogue.h"
#include "views/histogram1d_page.h"
#include "views/joint_map.h"
#include "views/n_choice_charts.h"
#include "views/report.h"
#include "views/report_document.h"
#include "views/sweep_pages.h"
#include "views/tower_scene.h"
#include "views/tower_view.h"

namespace varnix {
namespace {

// The width of the page's text in pixels of 1/96 inch (A4 less 15 mm on
// each side): charts are laid out at about this size.
constexpr int kChartWidth = 680;
constexpr int kChartHeight = 400;
// Pixels of the raster parts (towers, map cells) per pixel of the chart.
constexpr qreal kRasterScale = 3;

// Lays a widget out as if shown, without showing it on a screen.
void layOutUnseen(QWidget* widget, QSize size) {
  widget->setAttribute(Qt::WA_DontShowOnScreen);
  widget->resize(size);
  widget->show();
  for (int round = 0; round < 3; ++round)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A chart of Qt Charts drawn from its scene: vector lines and real text.
ReportChart sceneChart(QChart* chart, std::shared_ptr<QWidget> owner) {
  if (chart->layout()) chart->layout()->activate();
  const QRectF source = chart->sceneBoundingRect();
  ReportChart result;
  result.size = source.size();
  result.paint = [chart, source](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart->scene()->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
  };
  result.owner = std::move(owner);
  return result;
}

}  // namespace

ReportChart barChart(Session& session, int quantity, const QString& date, const QString& time) {
  auto page = std::make_shared<Histogram1DPage>(session.model());
  page->dateText = [date] { return date; };
  page->timeText = [time] { return time; };
  page->showComputed(false);
  page->setSelectedItem(quantity - 1);
  // The page shows its tables beside the chart: the chart gets the rest.
  layOutUnseen(page.get(), QSize(kChartWidth + 320, kChartHeight + 60));
  page->VykresH1D(quantity);
  return sceneChart(page->chart(), page);
}

ReportChart jointMapChart(Session& session, const ReportChoices& choices, const QString& title) {
  auto map = std::make_shared<JointMap>();
  map->setData(jointMapData(session.model(), choices.mapContent), title);
  map->setLogarithmic(choices.logarithmicMap);
  const QSize size(kChartWidth, 560);
  map->resize(size);
  ReportChart result;
  result.size = size;
  result.paint = [map = map.get(), size](QPainter& painter) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    map->paint(painter, size);
  };
  result.owner = map;
  return result;
}

ReportChart towerChart(Session& session, const ReportChoices& choices, const QString& date,
                       const QString& time) {
  const TwoDView view = twoDimensionalView(session.model(), choices.dependentView, true);
  auto tower = std::make_shared<TowerView>();
  tower->setScene(
      towerScene(view, towerChartTitles(session.model(), date, time), true, choices.towerMarks));
  tower->setCamera({choices.towerTurn, choices.towerTilt, choices.towerZoom});
  const QSize size(kChartWidth, 520);
  tower->resize(size);
  ReportChart result;
  result.size = size;
  result.paint = [tower = tower.get()](QPainter& painter) { tower->paint(painter, kRasterScale); };
  result.owner = tower;
  return result;
}

namespace {

template <class Chart>
ReportChart nChoiceChart(const NChoice& choice, int N, bool czech) {
  const ChoiceTexts& texts = choiceTexts(czech);
  auto chart = std::make_shared<Chart>();
  chart->show(choice, texts);
  chart->markEntered(N, texts.enteredMark.arg(N));
  layOutUnseen(chart.get(), QSize(kChartWidth, 340));
  return sceneChart(chart->chart(), chart);
}

}  // namespace

ReportChart criteriaChart(const NChoice& choice, int N, bool czech) {
  return nChoiceChart<CriteriaChart>(choice, N, czech);
}

ReportChart dependenceOverNChart(const NChoice& choice, int N, bool czech) {
  return nChoiceChart<DependenceOverNChart>(choice, N, czech);
}

ReportChart coefficientSweepChart(Session& session, const ReportChoices& choices,
                                  const QStringList& titleLines) {
  auto page = std::make_shared<CoefficientGraphPage>(session.model());
  page->start(titleLines, TextCis(msg::kCoefficientAxisTitle),
              TextCis(msg::kCoefficientIntervalAxisTitle));
  const CorrelationRows& raw =
      session.correlationTable(choices.onlyNonZero1D, choices.onlyNonZero2D).rows;
  page->setRawCoefficients(raw.row[1].pearsonText(), raw.row[1].spearmanText());
  const double rawPearson = plottedValue(page->rawTable()->cell(1, 1));
  const double rawSpearman = plottedValue(page->rawTable()->cell(2, 1));
  for (const CoefficientSweepRow& row : *choices.coefficientSweep)
    page->addSweepRow(row, rawPearson, rawSpearman);
  page->setInterruptVisible(false);
  layOutUnseen(page.get(), QSize(kChartWidth + 420, kChartHeight + 80));
  page->showPending();
  return sceneChart(page->chart(), page);
}

ReportChart indexSweepChart(Session& session, const ReportChoices& choices,
                            const QStringList& titleLines) {
  auto page = std::make_shared<IndexGraphPage>(session.model());
  page->start(titleLines, TextCis(msg::kIndexAxisTitle), TextCis(msg::kIndexIntervalAxisTitle),
              TextCis(msg::kDependentSeries), TextCis(msg::kIndependentSeries));
  for (const IndexSweepRow& row : *choices.indexSweep) page->addSweepRow(row);
  page->setInterruptVisible(false);
  layOutUnseen(page.get(), QSize(kChartWidth + 420, kChartHeight + 80));
  page->showPending();
  return sceneChart(page->chart(), page);
}

}  // namespace varnix
