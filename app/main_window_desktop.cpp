// The main window TForm1: what a desktop program is expected to do beyond its
// commands: open the file named on the command line, open a raw data file
// dropped onto the window, keep File > Recent files, and tell the user where
// the spreadsheet printout's workbook is.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "app/main_window.h"
#include "import/import_source.h"
#include "numerva/numerva.h"
#include "output/desktop_opener.h"
#include "texts/failure.h"
#include "texts/message_catalogue.h"

namespace varnix {

namespace {

// The first local file among dropped URLs; empty when there is none.
QString droppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

// Tables dropped onto the window go to the import dialog; any other file (a
// .txt among them) is opened as a raw data file.
bool isTableFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == u"csv" || suffix == u"tsv" || suffix == u"xlsx" || suffix == u"ods";
}

// How the recent files menu shows an entry: the path, for an import with its
// sheet.
QString shownEntry(const QString& entry) {
  const auto source = decodeImportSource(entry);
  if (!source) return entry;
  return source->isWorkbook() ? source->path + QStringLiteral(" [") + source->sheetName + u']'
                              : source->path;
}

}  // namespace

// --- Start file --------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // After the window is on the screen, so that the messages of a file that
  // cannot be read appear over it.
  if (!startFileOpened_ && !env_.startFile.isEmpty())
    QTimer::singleShot(0, this, &TForm1::openStartFile);
}

void TForm1::openStartFile() {
  if (startFileOpened_ || env_.startFile.isEmpty() || ended_) return;
  startFileOpened_ = true;
  openRawDataFile(env_.startFile);
}

// --- Dropped files -----------------------------------------------------------

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  // Only while the open command could be given (not during a sweep).
  if (OpenRawData->isEnabled() && !droppedFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString file = droppedFile(event->mimeData());
  if (file.isEmpty() || !OpenRawData->isEnabled()) return;
  event->acceptProposedAction();
  if (isTableFile(file)) {
    // After the drop has ended: the dialog must not hold up the program the
    // file came from.
    QTimer::singleShot(0, this, [this, file] { importTableFile(file); });
    return;
  }
  openRawDataFile(file);
}

// --- Recent files ------------------------------------------------------------

void TForm1::buildRecentFilesMenu(QMenu* fileMenu) {
  recentFilesMenu = fileMenu->addMenu(QStringLiteral("recentFilesMenu"));
  recentFilesMenu->setObjectName(QStringLiteral("recentFilesMenu"));
  recent_.read(config_);
  fillRecentFilesMenu();
}

void TForm1::fillRecentFilesMenu() {
  recentFilesMenu->clear();
  int number = 0;
  for (const QString& path : recent_.files()) {
    ++number;
    const QString shown = fontMetrics().elidedText(shownEntry(path), Qt::ElideMiddle, 480);
    const QString key = number < 10 ? u'&' + QString::number(number) : QStringLiteral("1&0");
    QAction* act = recentFilesMenu->addAction(key + u' ' + shown);
    act->setObjectName(QStringLiteral("Posledni1_") + QString::number(number));
    act->setStatusTip(shownEntry(path));
    act->setData(path);
    connect(act, &QAction::triggered, this, [this, path] { openRecentFile(path); });
  }
  recentFilesMenu->menuAction()->setEnabled(!recent_.isEmpty());
}

void TForm1::rememberRawDataFile(const QString& path) {
  recent_.add(path);
  fillRecentFilesMenu();
}

void TForm1::rememberImport(const ImportSource& source) {
  // One entry per file: the choices it was imported with last.
  for (const QString& entry : recent_.files()) {
    const auto older = decodeImportSource(entry);
    if (older &&
        QFileInfo(older->path).absoluteFilePath() == QFileInfo(source.path).absoluteFilePath())
      recent_.removeEntry(entry);
  }
  ImportSource remembered = source;
  remembered.path = QFileInfo(source.path).absoluteFilePath();
  recent_.addEntry(encodeImportSource(remembered));
  fillRecentFilesMenu();
}

void TForm1::openRecentFile(const QString& path) {
  const bool import = isImportEntry(path);
  const auto source = decodeImportSource(path);
  const QString file = source ? source->path : path;
  if ((import && !source) || !QFileInfo::exists(file)) {
    import ? recent_.removeEntry(path) : recent_.remove(path);
    fillRecentFilesMenu();
    numerva::DefMessageDlg(TextCis(msg::kWarningTitle),
                           FormatMessage(TextCis(msg::kRecentFileMissing), {file}),
                           numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
    return;
  }
  if (source)
    repeatImport(*source);
  else
    openRawDataFile(path);
}

// --- The spreadsheet printout's workbook ---------------------------------------

void TForm1::spreadsheetDone(bool taken, const QString& file) {
  const QString shown = QDir::toNativeSeparators(file);
  if (taken) {
    if (!file.isEmpty()) statusHint_->setText(FormatMessage(TextCis(msg::kWorkbookSaved), {shown}));
    return;
  }
  // The spreadsheet application's warning; these two texts are Czech in both
  // languages. A workbook that was written is kept, and the box says where.
  QMessageBox box(QMessageBox::Warning, QString::fromUtf16(u"Upozornění"),
                  QString::fromUtf16(u"Propojení na aplikaci Microsoft Excel není dostupné ..."),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("SpreadsheetWarning"));
  QPushButton* openFolder = nullptr;
  if (!file.isEmpty()) {
    box.setInformativeText(FormatMessage(TextCis(msg::kWorkbookKept), {shown}));
    openFolder = box.addButton(TextCis(msg::kOpenFolder), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    statusHint_->setText(FormatMessage(TextCis(msg::kWorkbookKept), {shown}));
  }
  box.exec();
  if (openFolder && box.clickedButton() == openFolder)
    openWithDesktop(QFileInfo(file).absolutePath());
}

}  // namespace varnix
