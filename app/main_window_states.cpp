// The main window TForm1: the window states: which commands and views are usable, the page change
// and the clock.
#include "app/main_window.h"

#include <QtCore/QTime>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/main_window_helpers.h"
#include "data/table_models.h"
#include "settings/date_time_settings.h"
#include "views/dependence_page.h"
#include "views/n_choice_page.h"
#include "views/sweep_pages.h"

namespace varnix {

using namespace window_detail;

// --- States ------------------------------------------------------------------

void TForm1::applyState(SessionState state) {
  if (state == SessionState::Sweeping) {
    Nastav1(false);
    return;
  }
  const StateRules rules = rulesOf(state, model().computedN > 0);
  // Each command is a button and a menu command, enabled together.
  const struct {
    QPushButton* button;
    QAction* action;
    bool enabled;
  } commands[] = {
      {Vypocet, Vypocet1, rules.computeEnabled},
      {KoreKoef, KoreKoef1, rules.resultCommandsEnabled},
      {GrafKorKoef, GrafKore1, rules.resultCommandsEnabled},
      {GrafNumInd, GrafNumInd1, rules.resultCommandsEnabled},
      {KontTisk, KontTisk1, rules.resultCommandsEnabled},
      {SaveH, SaveH1, rules.resultCommandsEnabled},
  };
  for (const auto& command : commands) {
    command.button->setEnabled(command.enabled);
    command.action->setEnabled(command.enabled);
  }
  saveRawData1->setEnabled(rules.computeEnabled);
  exportReport1->setEnabled(rules.resultCommandsEnabled);
  VymazPage(rules.resultViewsShown);
  if (!rules.dependenceShown) dependencePanel->hide();
  // The choice of N needs the data set only.
  choicePanel->setVisible(rules.rawDataShown);
  switch (state) {
    case SessionState::NoData:
      StringGrid9->hide();
      break;
    case SessionState::Loading:
      // The tables of the data set given up, and the sweeps' graphs of it.
      VymazStringGrid1();
      VymazStringGrid9();
      Panel6->hide();
      Panel7->hide();
      page7_->clear();
      break;
    case SessionState::DataLoaded:
      rawModel_->setShown(true);
      StringGrid9->show();
      minMaxModel_->setShown(true);
      Label2->show();
      break;
    case SessionState::ResultsShown:
      dependencePanel->show();
      break;
    case SessionState::IntervalChanged:
    case SessionState::Sweeping:
      break;
  }
  showChoiceIfDue();
}

void TForm1::VymazPage(bool b) {
  for (QWidget* view : {static_cast<QWidget*>(StringGrid2), static_cast<QWidget*>(Label8),
                        static_cast<QWidget*>(Label2), Chart1, Panel4, Panel2})
    view->setHidden(!b);
  // The histogram part of the Dependence page belongs to the computed N.
  if (!b) page6_->setHistogramShown(false);
}

void TForm1::VymazStringGrid1() {
  minMaxModel_->setShown(false);
}
void TForm1::VymazStringGrid9() {
  rawModel_->setShown(false);
}

void TForm1::PageControl1Change() {
  QWidget* page = PageControl1->currentWidget();
  const bool histogramPage = page == TabSheet2 || page == TabSheet3;
  const StateRules rules = session_.rules();
  const bool enabled = histogramPage && rules.computeEnabled && rules.resultViewsShown;
  SaveH->setEnabled(enabled);
  SaveH1->setEnabled(enabled);
  // The Dependence and Choice of N pages have no histogram to save, but their tables print.
  const bool printable =
      enabled ||
      (page == dependenceSheet && rules.computeEnabled && !dependencePanel->isHidden()) ||
      (page == choiceSheet && rules.computeEnabled && !choicePanel->isHidden());
  KontTisk->setEnabled(printable);
  KontTisk1->setEnabled(printable);
  HintExcel();
  showChoiceIfDue();
  showMonteCarloIfDue();
  if (page4_->interruptVisible() || page5_->interruptVisible()) model().Preruseni = true;
}

void TForm1::Timer1Timer() {
  statusClock_->setText(formatSettings().formatTime(QTime::currentTime()));
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    statusHint_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

}  // namespace varnix
