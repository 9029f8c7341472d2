// The main window TForm1: file commands: open, compute, save, the interval count and closing.
#include "app/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "correlation/bin_rules.h"
#include "correlation/dependence.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/raw_data_file.h"
#include "output/write_failure.h"
#include "storage/safe_write.h"
#include "texts/dependence_texts.h"
#include "texts/message_catalogue.h"
#include "views/dependence_page.h"
#include "views/grid_view.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/n_choice_page.h"

namespace varnix {

using namespace window_detail;

// --- Commands ----------------------------------------------------------------

void TForm1::showFailure(const CoreFailure& failure) {
  // Shows the failure's own title and text in an error box with a single OK button.
  numerva::DefMessageDlg(failure.title(), failure.text(), numerva::mtError, numerva::mbOK,
                         numerva::mrOk, 0);
}

// The program's file dialogs: a folder, a proposed name and the "Distributions
// Files" filter for one extension. Returns the chosen path, or nothing.
static QString chooseFile(QWidget* parent, const char* name, bool save, const QString& folder,
                          const QString& suffix, const QString& proposed) {
  // The Qt dialog is used rather than the native one, so its object name, options and filters
  // below apply as set.
  QFileDialog dialog(parent);
  dialog.setObjectName(QString::fromLatin1(name));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the program asks itself
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setDirectory(folder);
  dialog.setDefaultSuffix(suffix);
  // Each filter shows its caption and matches the pattern in its last
  // brackets: "All files (*.*)" has to list files without a dot too.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // With suffix "txt" the first filter reads "Distributions Files (*.txt) (*.txt)": the caption
  // keeps its own brackets, and the pattern is taken from the last pair.
  const QString distributions = QStringLiteral("Distributions Files (*.") + suffix + u')';
  dialog.setNameFilters({distributions + QStringLiteral(" (*.") + suffix + u')',
                         QStringLiteral("All files (*.*) (*)")});
  dialog.selectFile(proposed);
  // A cancelled dialog or one with nothing selected gives an empty string. Otherwise only the
  // first selected file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void TForm1::OpenRawDataClick() {
  // Opens in the private data folder and proposes the name Raw_Data, which takes the txt suffix.
  const QString path = chooseFile(this, "OpenDialog", false, PrvtDataPathName,
                                  QStringLiteral("txt"), QStringLiteral("Raw_Data"));
  if (!path.isEmpty()) openRawDataFile(path);
}

void TForm1::openRawDataFile(const QString& path) {
  // FileName2 is set before the open is tried, so it keeps this path even when the file cannot be
  // read.
  FileName2 = path;
  // The session gets the interval count now in the N edit. Its outcome can report both a start and
  // a failure.
  const OpenOutcome outcome = session_.open(path, SpEdMinIntTestH->value());
  if (outcome.started) {
    // The data set before is given up, whether the new one can be read or not.
    showPage(TabSheet1);
    EdNazev->setText(QFileInfo(path).fileName());
    Label8->hide();
    applyState(SessionState::Loading);
  }
  if (outcome.failure) {
    showFailure(*outcome.failure);
    return;
  }
  // This point is reached only without a failure: the histograms are named after the two column
  // headings, and the file joins the recent files.
  page1D_->nameHistograms(model().Nadpis[1], model().Nadpis[2]);
  applyState(session_.state());
  rememberRawDataFile(path);
}

// Copies the model's 1-based arrays into a RawData. The first pair seeds min and max: pairs (3,5)
// and (1,7) give min {1,5} and max {3,7}. With no elements, min and max keep their defaults.
RawData TForm1::currentRawData() const {
  const DataModel& m = session_.model();
  RawData data;
  for (int q = 1; q <= 2; ++q) data.Nadpis[q] = m.Nadpis[q];
  data.pairs.reserve(size_t(m.PocetPrvku));
  for (int k = 1; k <= m.PocetPrvku; ++k) {
    const std::array<double, 2> pair{m.PrvData[k][1], m.PrvData[k][2]};
    for (int q = 0; q < 2; ++q) {
      data.min[q] = k == 1 ? pair[q] : std::min(data.min[q], pair[q]);
      data.max[q] = k == 1 ? pair[q] : std::max(data.max[q], pair[q]);
    }
    data.pairs.push_back(pair);
  }
  return data;
}

void TForm1::SaveRawDataClick() {
  // Does nothing while the session does not allow computing.
  if (!session_.rules().computeEnabled) return;
  const QString path = chooseFile(this, "SaveRawDataDialog", true, PrvtDataPathName,
                                  QStringLiteral("txt"), QStringLiteral("Raw_Data"));
  if (!path.isEmpty()) saveRawDataFile(path);
}

// The overwrite question comes before any write. A write failure is reported together with the
// path. A file that was written is announced in the status bar.
void TForm1::saveRawDataFile(const QString& path) {
  if (!session_.rules().computeEnabled) return;
  if (!window_detail::mayWriteFile(path)) return;
  if (const auto failure = writeFileSafely(path, rawDataFileBytes(currentRawData()))) {
    showFailure(writeErrorOf(path, *failure));
    return;
  }
  statusHint_->setText(
      FormatMessage(TextCis(msg::kRawDataFileSaved), {QDir::toNativeSeparators(path)}));
  // The file is a raw data file like any other: it can be opened again.
  rememberRawDataFile(path);
}

void TForm1::afterRun() {
  // The global table model is refreshed before the 1-D page shows the computed histograms.
  globalModel_->refresh();
  page1D_->showComputed(true);
}

// Order matters: the page is cleared, the session computes, then the models, the 2-D drawing and
// the Dependence page are refreshed, and only then is the state applied.
void TForm1::VypocetClick() {
  VymazPage(false);
  session_.compute();
  afterRun();
  page2D_->VykresH2D();
  showDependence();
  // New histograms are read from their first rows.
  for (const char* name : {"StringGrid2", "StringGrid4", "StringGrid5", "StringGrid6"})
    if (auto* grid = findChild<GridView*>(QString::fromLatin1(name))) grid->scrollToTop();
  showPage(TabSheet3);
  applyState(session_.state());
}

void TForm1::showDependence() {
  // Dropping the earlier p-value keeps the Monte Carlo result of older histograms from being shown
  // with the new ones.
  monteCarlo_.reset();
  page6_->show(session_.dependence(), session_.binRules(), model().Nadpis[1], model().Nadpis[2],
               Cestina->isChecked());
}

// The χ² p-value by Monte Carlo of the histograms computed last, with its
// progress in the status bar; the window takes no input meanwhile (it takes
// well under a second).
void TForm1::computeMonteCarlo() {
  const bool czech = Cestina->isChecked();
  const QString status = dependenceTexts(czech).monteCarloStatus;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MonteCarloChi2 result = session_.chi2MonteCarlo([&](int done, int total) {
    // The percentage comes from integer division: 25 done of 200 gives 12, and a total of 0 gives
    // 0.
    statusHint_->setText(status.arg(total > 0 ? 100 * done / total : 0));
    // Repaints the status bar but leaves clicks and keys waiting. The callback always returns
    // true, so the run is never cut short.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
  });
  QApplication::restoreOverrideCursor();
  statusHint_->clear();
  monteCarlo_ = result;
  page6_->showMonteCarlo(result, czech);
}

void TForm1::showMonteCarloIfDue() {
  // Runs only while the Dependence page is in front with its panel visible, and only when that
  // page reports the p-value as due.
  if (PageControl1->currentWidget() == dependenceSheet && !dependencePanel->isHidden() &&
      page6_->monteCarloDue())
    computeMonteCarlo();
}

void TForm1::SaveHClick() {
  QWidget* page = PageControl1->currentWidget();
  // Saving works only from the 1-D and 2-D pages. Otherwise, as after a cancelled dialog, the
  // current folder goes back to HisPathName.
  if (page != TabSheet2 && page != TabSheet3) {
    QDir::setCurrent(HisPathName);
    return;
  }
  const QString path =
      chooseFile(this, "SaveDialog1", true, DataPathName, QStringLiteral("dis"),
                 page == TabSheet2 ? QStringLiteral("Histogram1D") : QStringLiteral("Histogram2D"));
  if (path.isEmpty()) {
    QDir::setCurrent(HisPathName);
    return;
  }
  saveHistogramFile(path);
}

void TForm1::saveHistogramFile(const QString& path) {
  QWidget* page = PageControl1->currentWidget();
  // The 1-D page saves its selected histogram. The 2-D page passes 0.
  const bool oneDimensional = page == TabSheet2;
  if (!oneDimensional && page != TabSheet3) return;
  if (!window_detail::mayWriteFile(path)) return;
  const QFileInfo info(path);
  FileName1 = info.fileName();
  // The histogram folder takes the chosen folder before the write, so it changes even when the
  // write fails.
  HisPathName = QDir::toNativeSeparators(info.absolutePath());
  if (auto failure = session_.saveDisFile(path, oneDimensional ? page1D_->selectedHistogram() : 0))
    showFailure(*failure);
  QDir::setCurrent(HisPathName);
}

void TForm1::SpEdMinIntTestHChange() {
  VymazPage(false);
  // The page is cleared first. The new count then goes to the session and to the choice page, and
  // the state and the min/max table follow.
  session_.setIntervalCount(SpEdMinIntTestH->value());
  page7_->markEnteredN(SpEdMinIntTestH->value());
  applyState(session_.state());
  minMaxModel_->refresh();
}

void TForm1::BKonecClick() {
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // After terminate() the window closes without saving or asking.
  if (ended_) {
    event->accept();
    return;
  }
  // A settings save that fails is reported only once, so a No to the exit question followed by
  // another close does not repeat the warning.
  if (!Ulozit() && !saveFailureReported_) {
    saveFailureReported_ = true;
    const CoreFailure notSaved = CoreFailure::plain(msg::kSettingsNotSaved, {config_.path()});
    const auto why = config_.lastWriteFailure();
    numerva::DefMessageDlg(TextCis(msg::kWarningTitle),
                           why ? withWriteReason(notSaved, *why).text() : notSaved.text(),
                           numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
  } else if (settingsStartedElsewhere_ && QFileInfo::exists(config_.path())) {
    // The first run that saves into the configuration folder instead of the
    // read-only settings file beside the program says where the changes went.
    numerva::DefMessageDlg(TextCis(msg::kInformationTitle), settingsGoElsewhereText(),
                           numerva::mtInformation, numerva::mbOK, numerva::mrOk, 0);
  }
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(msg::kExitQuestion),
                             numerva::mtConfirmation, numerva::mbYesNo, numerva::mrYes, 0);
  // Yes ends the program through terminate(). No keeps the window open.
  if (answer == numerva::mrYes) {
    event->accept();
    terminate(0);
  } else {
    event->ignore();
  }
}

void TForm1::terminate(int code) {
  // ended_ is set first; from then on, closeEvent accepts at once and a running sweep stops. The
  // environment's terminate callback may be absent.
  ended_ = true;
  if (env_.terminate) env_.terminate(code);
}

}  // namespace varnix
