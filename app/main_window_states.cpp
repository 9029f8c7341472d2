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

void TForm1::Nastav(bool b) {
  Vypocet->setEnabled(b);
  Vypocet1->setEnabled(b);
}

void TForm1::VymazPage(bool b) {
  for (QWidget* view : {static_cast<QWidget*>(StringGrid2), static_cast<QWidget*>(Label8),
                        static_cast<QWidget*>(Label2), Chart1, Panel4, Panel2})
    view->setHidden(!b);
  // The histogram part of the Dependence page belongs to the computed N.
  if (!b) page6_->setHistogramShown(false);
}

void TForm1::VymazPage1(bool b) {
  for (QPushButton* button : {KoreKoef, GrafKorKoef, GrafNumInd, KontTisk, SaveH})
    button->setEnabled(b);
  for (QAction* act : {KoreKoef1, GrafKore1, GrafNumInd1, KontTisk1, SaveH1}) act->setEnabled(b);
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
  const bool enabled =
      Vypocet->isEnabled() && histogramPage && (!Panel4->isHidden() || !Panel2->isHidden());
  SaveH->setEnabled(enabled);
  SaveH1->setEnabled(enabled);
  // The Dependence page has no histogram to save, but its tables print.
  const bool printable =
      enabled || (page == TabSheet6 && Vypocet->isEnabled() && !Panel8->isHidden());
  KontTisk->setEnabled(printable);
  KontTisk1->setEnabled(printable);
  HintExcel();
  if (page4_->interruptVisible() || page5_->interruptVisible()) model_->Preruseni = true;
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
