// The main window TForm1: the window states: which commands and views are usable, the page change
// and the clock.
#include "app/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include "app/about_window.h"
#include "app/command_icons.h"
#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "correlation/correlation.h"
#include "app/correlation_window.h"
#include "views/dependence_page.h"
#include "correlation/sweep.h"
#include "views/sweep_pages.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/dis_writer.h"
#include "output/spreadsheet.h"
#include "settings/date_time_settings.h"
#include "app/listing_window.h"
#include "settings/settings_keys.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/grid_view.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"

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
  VymazPage(rules.resultViewsShown);
  if (!rules.dependenceShown) Panel8->hide();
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
      break;
    case SessionState::DataLoaded:
      rawModel_->setShown(true);
      StringGrid9->show();
      minMaxModel_->setShown(true);
      Label2->show();
      break;
    case SessionState::ResultsShown:
      Panel8->show();
      break;
    case SessionState::IntervalChanged:
    case SessionState::Sweeping:
      break;
  }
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
  // The Dependence page has no histogram to save, but its tables print.
  const bool printable =
      enabled || (page == TabSheet6 && rules.computeEnabled && !Panel8->isHidden());
  KontTisk->setEnabled(printable);
  KontTisk1->setEnabled(printable);
  HintExcel();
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
