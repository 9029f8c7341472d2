// The main window TForm1: tables from files and the clipboard: the import
// dialog, pasted pairs, imports made again from the recent files.
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/import_dialog.h"
#include "app/import_reading.h"
#include "app/main_window.h"
#include "app/spin_edit.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/histogram1d_page.h"

namespace varnix {

// Lets the user pick one existing file and passes its path to importTableFile; nothing else
// changes on cancel.
void TForm1::ImportTableClick() {
  if (!OpenRawData->isEnabled()) return;  // not while a sweep runs
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("ImportFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The dialog opens in the private data folder, and its filter captions follow the language
  // checked in the menu.
  dialog.setDirectory(PrvtDataPathName);
  dialog.setNameFilters(
      {composedText("import.fileFilter", Cestina->isChecked()) +
           QStringLiteral(" (*.csv *.tsv *.txt *.xlsx *.ods)"),
       composedText("import.allFilesFilter", Cestina->isChecked()) + QStringLiteral(" (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  importTableFile(dialog.selectedFiles().front());
}

// Reads the file behind a progress window, then shows the import dialog for the opened contents.
void TForm1::importTableFile(const QString& path) {
  OpenedImport opened;
  std::optional<CoreFailure> failure;
  {
    // The braces end the progress window's life before a failure message or the import dialog
    // appears, so it never stays on screen behind them.
    ImportProgressWindow progress(this, composedText("import.reading", Cestina->isChecked()));
    failure = OpenedImport::openFile(path, opened, progress.callback());
  }
  if (failure) {
    // A cancelled read returns silently, and any other failure is reported; in both cases nothing
    // is imported.
    if (!isCancellation(*failure)) showFailure(*failure);
    return;
  }
  runImportDialog(std::move(opened));
}

void TForm1::PastePairsClick() {
  if (!OpenRawData->isEnabled()) return;
  const QString text = QGuiApplication::clipboard()->text();
  // Text of whitespace only counts as empty and gets the "no text" message, not an empty import
  // dialog.
  if (text.trimmed().isEmpty()) {
    showFailure(CoreFailure::plain(msg::kClipboardHoldsNoText));
    return;
  }
  // The clipboard text goes to the import as UTF-8 bytes.
  runImportDialog(OpenedImport::fromClipboard(text.toUtf8()));
}

void TForm1::runImportDialog(OpenedImport opened) {
  ImportDialog dialog(std::move(opened), this);
  // If load() fails, the dialog is never shown; only an accepted dialog hands its pairs and source
  // on to takeImport.
  if (!dialog.load()) return;
  if (dialog.exec() != QDialog::Accepted) return;
  takeImport(dialog.pairs(), dialog.source());
}

// Repeats a remembered import without the dialog: it reopens the path, finds the sheet by name,
// reads it with the stored format, checks the stored columns and imports with the stored choices.
// The progress window stays alive for both the open and the read.
void TForm1::repeatImport(const ImportSource& source) {
  OpenedImport opened;
  ImportProgressWindow progress(this, composedText("import.reading", Cestina->isChecked()));
  if (auto failure = OpenedImport::openFile(source.path, opened, progress.callback())) {
    if (!isCancellation(*failure)) showFailure(*failure);
    return;
  }
  // -1 stands for "no sheet" and is kept for files that are not workbooks.
  int sheet = -1;
  if (source.isWorkbook()) {
    // By its name; a sheet renamed since is sought no further.
    sheet = int(opened.sheetNames().indexOf(source.sheetName));
    if (sheet < 0) {
      showFailure(CoreFailure::plain(msg::kImportSheetMissing, {source.sheetName, source.path}));
      return;
    }
  }
  TableRead read = opened.read(sheet, source.format, progress.callback());
  if (read.failure) {
    if (!isCancellation(*read.failure)) showFailure(*read.failure);
    return;
  }
  // Both stored columns must exist in the table just read; for example, with 4 columns a stored
  // column 5 fails with its column letter.
  for (int column : {source.choices.xColumn, source.choices.yColumn}) {
    if (column >= read.table->columnCount()) {
      showFailure(
          CoreFailure::plain(msg::kImportColumnMissing, {columnLetter(column), source.path}));
      return;
    }
  }
  const ImportResult result = importPairs(*read.table, source.choices);
  if (result.failure) {
    showFailure(*result.failure);
    return;
  }
  // The sheet may have moved since it was remembered, so the copy records where it is now; a sheet
  // once third and now first is stored as 0.
  ImportSource taken = source;
  taken.sheetIndex = source.isWorkbook() ? sheet : -1;
  takeImport(*result.data, taken);
}

// Installs imported data: the Loading state first clears the old tables and sweep graphs, then the
// session opens the data at the N in the spin edit, and the state it ends in is applied.
void TForm1::takeImport(const RawData& data, const ImportSource& source) {
  showPage(TabSheet1);
  applyState(SessionState::Loading);
  session_.open(data, SpEdMinIntTestH->value());
  FileName2 = source.path;
  // The translated clipboard word goes to importCaption together with the source.
  EdNazev->setText(importCaption(source, composedText("import.clipboard", Cestina->isChecked())));
  Label8->hide();
  page1D_->nameHistograms(model().Nadpis[1], model().Nadpis[2]);
  applyState(session_.state());
  // Clipboard imports are not remembered, because repeatImport can only reopen a file by its path.
  if (!source.isClipboard()) rememberImport(source);
}

}  // namespace varnix
