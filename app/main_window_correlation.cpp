// The main window TForm1: correlation, the sweeps over N, the spreadsheet printout and the help
// commands.
#include "app/main_window.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "correlation/correlation.h"
#include "correlation/sweep.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/spreadsheet.h"
#include "settings/date_time_settings.h"
#include "texts/choice_texts.h"
#include "texts/dependence_texts.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/dependence_page.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/sweep_pages.h"

namespace varnix {

using namespace window_detail;

// --- Correlation, sweeps, spreadsheet, help --------------------------------

void TForm1::KoreKoefClick() {
  fillCorrelationTable();
  form5_->show();
  form5_->raise();
}

void TForm1::fillCorrelationTable() {
  // The table describes the histograms last computed, at their N, also when
  // the interval count has been changed since. The independent table lists
  // its cells as the 2-D page lists them; the dependent view lists only
  // occupied cells.
  QCheckBox* dependent = page2D_->CBZavVel();
  QCheckBox* nonZero = page2D_->CBNulPrv2();
  const CorrelationTable table = session_.correlationTable(
      page1D_->tableModel(1)->onlyNonZero(), dependent->isChecked() || nonZero->isChecked());
  form5_->showCoefficients(table.rows);
  form5_->showIndices(table.dependentIndexText, table.independentIndexText);
  const int N = session_.computedN() >= kMinTridaN ? session_.computedN() : model().TridaN;
  form5_->showIntervalCount(N, Cestina->isChecked());
  // The 2-D page ends in the dependent view. While it shows the histograms of
  // the computed N it is redrawn at once; otherwise the next computation draws it.
  if (!dependent->isChecked()) {
    if (session_.state() == SessionState::ResultsShown) {
      dependent->setChecked(true);
    } else {
      const QSignalBlocker blockDependent(dependent), blockNonZero(nonZero);
      dependent->setChecked(true);
      nonZero->setChecked(true);
    }
  }
}

void TForm1::showSweepN(int N) {
  const QSignalBlocker block(SpEdMinIntTestH);
  SpEdMinIntTestH->setText(QString::number(N));
}

void TForm1::Nastav1(bool b) {
  Panel1->setEnabled(b);
  KontTisk->setVisible(b);
  SaveH->setVisible(b);
  for (QMenu* m : {Soubor1, Nastaven1, Napoveda1}) m->setEnabled(b);
  placeSweepProgress();
  Gauge1->setVisible(!b);
  Gauge1->setUpdatesEnabled(true);
  Label11->setVisible(!b);
  for (QPushButton* button : {KontTisk, SaveH}) button->setEnabled(!b);
  for (QAction* act : {KontTisk1, SaveH1}) act->setEnabled(!b);
  if (!b) {
    Gauge1->setRange(kSweepFirstN, kSweepLastN);
    Gauge1->setValue(kSweepFirstN);
  }
  model().Preruseni = false;
}

void TForm1::PrerusClick() {
  model().Preruseni = true;
}

QStringList TForm1::sweepTitle(int firstMessage) const {
  const QDateTime now = QDateTime::currentDateTime();
  return {TextCis(firstMessage),
          TextCis(msg::kRawDataTitlePrefix) + EdNazev->text() + QStringLiteral(" )"),
          QStringLiteral(" ( ") + formatSettings().formatDate(now.date()) + QStringLiteral(" , ") +
              formatSettings().formatTime(now.time()) + QStringLiteral(" )")};
}

namespace {

// A sweep processes the pending events (repaints, clicks, key presses) at this
// interval rather than after every N: the graph and the gauge still advance
// steadily, a click on Break is seen within it, and the sweep does not spend
// its time repainting the graph 147 times.
constexpr int kSweepEventInterval = 40;  // ms

}  // namespace

void TForm1::showSweepPoints() {
  page4_->showPending();
  page5_->showPending();
}

// Processes pending events when their time has come, then asks message 57 when
// an interruption was requested; true when the sweep is to stop (also when
// the program is ending).
bool TForm1::interruptionConfirmed() {
  static QElapsedTimer sinceEvents;
  if (!sinceEvents.isValid() || sinceEvents.elapsed() >= kSweepEventInterval) {
    // Timed from start to start, so that the time the repaint takes does not
    // lengthen the interval.
    sinceEvents.restart();
    showSweepPoints();
    // The gauge repaints itself at once for every change of its value; it is
    // let repaint here only.
    Gauge1->setUpdatesEnabled(true);
    QApplication::processEvents();
    Gauge1->setUpdatesEnabled(false);
  }
  if (ended_) return true;
  if (!model().Preruseni) return false;
  showSweepPoints();
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(msg::kBreakSweepQuestion),
                             numerva::mtConfirmation, numerva::mbYesNo, numerva::mrYes, 0);
  if (answer == numerva::mrYes) return true;
  model().Preruseni = false;
  return false;
}

void TForm1::GrafKorKoefClick() {
  const QString saved = sweepSavedN_ = SpEdMinIntTestH->text();
  fillCorrelationTable();
  page4_->setRawCoefficients(form5_->cell(1, 1), form5_->cell(2, 1));
  const double rawPearson = plottedValue(page4_->rawTable()->cell(1, 1));
  const double rawSpearman = plottedValue(page4_->rawTable()->cell(2, 1));
  Panel6->show();
  page4_->setInterruptVisible(true);
  VymazPage(false);
  applyState(SessionState::Sweeping);
  Label11->setText(TextCis(msg::kCoefficientChartTitle));
  showPage(TabSheet4);
  page4_->start(sweepTitle(msg::kCoefficientChartTitle), TextCis(msg::kCoefficientAxisTitle),
                TextCis(msg::kCoefficientIntervalAxisTitle));
  coefficientSweep_ = session_.coefficientSweep([&](const CoefficientSweepRow& row) {
    Gauge1->setValue(row.N);
    showSweepN(row.N);
    page4_->addSweepRow(row, rawPearson, rawSpearman);
    return !interruptionConfirmed();
  });
  showSweepPoints();
  if (ended_) return;
  sweepSavedN_.clear();
  endSweep(saved);
  showPage(TabSheet4);
}

void TForm1::GrafNumIndClick() {
  model().UlozPocInt = SpEdMinIntTestH->value();
  const QString saved = sweepSavedN_ = QString::number(model().UlozPocInt);
  Panel7->show();
  page5_->setInterruptVisible(true);
  VymazPage(false);
  applyState(SessionState::Sweeping);
  showPage(TabSheet5);
  page5_->start(sweepTitle(msg::kIndexChartTitle), TextCis(msg::kIndexAxisTitle),
                TextCis(msg::kIndexIntervalAxisTitle), TextCis(msg::kDependentSeries),
                TextCis(msg::kIndependentSeries));
  indexSweep_ =
      session_.indexSweep(page1D_->tableModel(1)->onlyNonZero(), [&](const IndexSweepRow& row) {
        Gauge1->setValue(row.N);
        showSweepN(row.N);
        page5_->addSweepRow(row);
        return !interruptionConfirmed();
      });
  showSweepPoints();
  if (ended_) return;
  sweepSavedN_.clear();
  endSweep(saved);
  showPage(TabSheet5);
}

// After a sweep, finished or stopped: the interval count of before, its
// histograms computed again, the 2-D page in the dependent view.
void TForm1::endSweep(const QString& savedN) {
  {
    const QSignalBlocker blockDependent(page2D_->CBZavVel()), blockNonZero(page2D_->CBNulPrv2());
    page2D_->CBZavVel()->setChecked(true);
    page2D_->CBNulPrv2()->setChecked(true);
  }
  SpEdMinIntTestH->setText(savedN);
  SpEdMinIntTestHChange();
  VypocetClick();
  page4_->setInterruptVisible(false);
  page5_->setInterruptVisible(false);
  Nastav1(true);
}

void TForm1::HintExcel() {
  QWidget* page = PageControl1->currentWidget();
  if (page == dependenceSheet) {
    const SpreadsheetTexts& texts = dependenceTexts(Cestina->isChecked()).spreadsheet;
    setHint(KontTisk, texts.hint);
    KontTisk1->setText(texts.caption);
    return;
  }
  if (page == choiceSheet) {
    const SpreadsheetTexts& texts = choiceTexts(Cestina->isChecked()).spreadsheet;
    setHint(KontTisk, texts.hint);
    KontTisk1->setText(texts.caption);
    return;
  }
  if (page != TabSheet2 && page != TabSheet3) return;
  const SpreadsheetTexts texts = spreadsheetTexts(page == TabSheet3, Cestina->isChecked());
  setHint(KontTisk, texts.hint);
  KontTisk1->setText(texts.caption);
}

void TForm1::KontTiskClick() {
  QWidget* page = PageControl1->currentWidget();
  const int lastColumn = page == TabSheet2 ? 3 : page == TabSheet3 ? 4 : 0;
  if (lastColumn == 0 && page != dependenceSheet && page != choiceSheet) return;
  std::unique_ptr<SpreadsheetApplication> application =
      env_.spreadsheet ? env_.spreadsheet() : nullptr;
  if (!application) {
    spreadsheetDone(false, QString());
    return;
  }
  application->setVisible(true);
  application->addWorkbook(-4167);
  auto Uloz = [&](const GridModel& grid) {
    for (int r = 0; r < grid.gridRowCount(); ++r)
      for (int c = 0; c <= lastColumn; ++c) application->setCell(r + 1, c + 1, grid.cell(c, r));
  };
  if (page == dependenceSheet) {
    printDependence(*application);
  } else if (page == choiceSheet) {
    printChoice(*application);
  } else if (page == TabSheet2) {
    const int k = page1D_->selectedHistogram();
    const GridModel& grid = *page1D_->tableModel(k);
    application->setSheetName(QStringLiteral("Histogram1D ") + grid.cell(1, 0));
    Uloz(grid);
  } else {
    application->setSheetName(QStringLiteral("Histogram2D"));
    Uloz(*page2D_->tableModel());
  }
  const bool taken = application->release();
  // A workbook that could not be written is a write error, not the
  // application's: the message names the file, the folder and the reason.
  if (auto failure = application->writeFailure()) {
    showFailure(*failure);
    return;
  }
  spreadsheetDone(taken, application->writtenFile());
}

// The Dependence page's tables one below the other, each under its caption,
// with every column; the histogram's table only while it belongs to the N.
void TForm1::printDependence(SpreadsheetApplication& application) {
  application.setSheetName(dependenceTexts(Cestina->isChecked()).sheetName);
  int row = 1;
  auto table = [&](const QLabel* caption, const GridModel& grid, const QString& note) {
    application.setCell(row++, 1, caption->text());
    for (int r = 0; r < grid.gridRowCount(); ++r, ++row)
      for (int c = 0; c < grid.gridColumnCount(); ++c)
        application.setCell(row, c + 1, grid.cell(c, r));
    if (!note.isEmpty()) application.setCell(row++, 1, note);
    ++row;
  };
  table(page6_->rawCaption(), *page6_->rawTable(), QString());
  if (page6_->histogramShown())
    table(page6_->histogramCaption(), *page6_->histogramTable(),
          page6_->warning()->isHidden() ? QString() : page6_->warning()->text());
  table(page6_->binsCaption(), *page6_->binTable(), QString());
}

void TForm1::OVerziClick() {
  setEnabled(false);
  form2_->show();
  form2_->raise();
  form2_->activateWindow();
}

void TForm1::OAdresachClick() {
  numerva::DefMessageDlg(
      TextCis(msg::kInformationTitle),
      FormatMessage(TextCis(msg::kDirectories), {HisPathName, PrvtDataPathName, DataPathName}),
      numerva::mtInformation, numerva::mbOK, numerva::mrOk, 0);
}

}  // namespace varnix
