// File > Export report…: one PDF or HTML document of the data set at the N
// computed, following what the window shows.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "app/main_window.h"
#include "app/main_window_helpers.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/dependence_page.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/joint_map.h"
#include "views/report.h"
#include "views/tower_chart.h"
#include "views/tower_view.h"

namespace varnix {

// Offers a PDF or HTML file in the report folder; only an accepted choice reaches exportReport.
void TForm1::ExportReportClick() {
  // Does nothing unless the current state allows the result commands.
  if (!session_.rules().resultCommandsEnabled) return;
  const bool czech = Cestina->isChecked();
  QFileDialog dialog(this, composedText("report.dialogTitle", czech));
  dialog.setObjectName(QStringLiteral("ExportReportDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the program asks itself
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(HisPathName);
  const QString pdf = composedText("report.pdfFilter", czech);
  const QString html = composedText("report.htmlFilter", czech);
  dialog.setNameFilters({pdf, html});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // When the user picks a filter, the default suffix follows it, so a name typed without an
  // extension becomes .html or .pdf.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(filter == html ? QStringLiteral("html") : QStringLiteral("pdf"));
  });
  // The proposed file name is translated along with the dialog.
  dialog.selectFile(composedText("report.proposedName", czech));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  exportReport(dialog.selectedFiles().front());
}

void TForm1::exportReport(const QString& path) {
  // The rule is checked again here, so exportReport on its own keeps it too.
  if (!session_.rules().resultCommandsEnabled) return;
  // mayWriteFile decides whether the path may be written; when it says no, the export ends without
  // a message.
  if (!window_detail::mayWriteFile(path)) return;
  ReportChoices choices;
  choices.czech = Cestina->isChecked();
  choices.source = EdNazev->text();
  // The report shows towers unless page 3 shows the map, and it copies the map settings as well.
  choices.towers = !page2D_->mapShown();
  choices.mapContent = page2D_->mapContent();
  choices.logarithmicMap = page2D_->map()->logarithmic();
  choices.dependentView = page2D_->CBZavVel()->isChecked();
  // The report copies the tower camera's turn, tilt and zoom, so its chart takes the angle on
  // screen.
  const TowerView::Camera camera = page2D_->chart()->view()->camera();
  choices.towerTurn = camera.turn;
  choices.towerTilt = camera.tilt;
  choices.towerZoom = camera.zoom;
  choices.towerMarks = page2D_->CBMarks2D()->isChecked();
  // The correlation table as the correlation window fills it.
  choices.onlyNonZero1D = page1D_->tableModel(1)->onlyNonZero();
  // The 2D table keeps only non-zero rows when either of its two boxes is checked.
  choices.onlyNonZero2D = page2D_->CBZavVel()->isChecked() || page2D_->CBNulPrv2()->isChecked();
  // Monte Carlo results go in only while page6_ shows them.
  if (page6_->monteCarloShown()) choices.monteCarlo = monteCarlo_;
  // The sweeps while their pages show them for this data set.
  if (!Panel6->isHidden() && !coefficientSweep_.empty())
    choices.coefficientSweep = coefficientSweep_;
  if (!Panel7->isHidden() && !indexSweep_.empty()) choices.indexSweep = indexSweep_;
  // The wait cursor is taken down before any failure message, so the message is not shown under
  // it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<CoreFailure> failure = writeReport(session_, choices, path);
  QApplication::restoreOverrideCursor();
  if (failure) {
    showFailure(*failure);
    return;
  }
  // The status line names the saved file with the platform's own separators.
  statusHint_->setText(FormatMessage(TextCis(msg::kReportSaved), {QDir::toNativeSeparators(path)}));
}

}  // namespace varnix
