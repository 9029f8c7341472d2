/*
 * Opens an import source once and later turns it into tables, and counts the rows those tables
 * would give. OpenedImport holds either the bytes of a text (a file or the clipboard) or a
 * workbook. Its read() builds a CellTable for a sheet or a delimited format as often as the
 * choices change. ImportProgressWindow gives the readers a callback that opens a modal progress
 * dialog only after 300 ms and returns false once it was cancelled; openFile turns that false into
 * the message-0 failure. countRowsWithProgress cuts large tables into slices of 100000 rows and
 * adds up the counts of the slices.
 */
#include "app/import_reading.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>

#include <algorithm>

#include "texts/message_catalogue.h"

namespace varnix {

// --- Progress --------------------------------------------------------------------

ImportProgressWindow::ImportProgressWindow(QWidget* parent, QString label)
    : parent_(parent), label_(std::move(label)) {
  // The 300 ms delay before the window shows is measured from construction, not from the first
  // report.
  clock_.start();
}

ImportProgressWindow::~ImportProgressWindow() = default;

ImportProgress ImportProgressWindow::callback() {
  return [this](qint64 done, qint64 total) { return report(done, total); };
}

bool ImportProgressWindow::report(qint64 done, qint64 total) {
  if (cancelled_) return false;
  // Short work never creates the dialog; until 300 ms have passed each report costs only this
  // clock reading.
  if (!window_ && clock_.elapsed() < 300) return true;
  if (!window_) {
    // The range 0 to 1000 gives steps of a tenth of a percent. With autoClose and autoReset off,
    // reaching 1000 neither hides nor resets the dialog, so it stays until this object is
    // destroyed.
    window_ = std::make_unique<QProgressDialog>(label_, QString(), 0, 1000, parent_);
    window_->setObjectName(QStringLiteral("ImportProgress"));
    window_->setWindowModality(Qt::WindowModal);
    window_->setMinimumDuration(0);
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->show();
  }
  // For example, 5 of 20 MiB done gives 5·1000/20 = 250. A total of zero shows 0 instead of
  // dividing by zero.
  window_->setValue(total > 0 ? int(std::clamp<qint64>(done * 1000 / total, 0, 1000)) : 0);
  // The reading blocks the event loop, so the dialog is painted and its Cancel click delivered
  // only here.
  QApplication::processEvents();
  // Cancellation sticks: later reports return false at once, without touching the window.
  cancelled_ = window_->wasCanceled();
  return !cancelled_;
}

// --- The opened source ------------------------------------------------------------

std::optional<CoreFailure> OpenedImport::openFile(const QString& path, OpenedImport& opened,
                                                  const ImportProgress& progress) {
  const QFileInfo info(path);
  if (!info.exists()) return CoreFailure::plain(msg::kFileMissing, {path});
  if (info.isDir())
    return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonDirectory);
  if (!info.isFile())
    return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonNotRegularFile);
  opened.path_ = path;
  // A workbook is recognised by its name alone, and the text size limit below is not applied to
  // it.
  if (isWorkbookName(path)) {
    WorkbookResult result = openWorkbook(path);
    if (result.failure) return result.failure;
    opened.workbook_ = std::move(result.workbook);
    return std::nullopt;
  }
  // The limit is checked before reading; shifting it right by 20 states it in MiB in the message.
  if (info.size() > kMaxImportBytes)
    return CoreFailure::plain(msg::kImportFileTooLarge,
                              {path, QString::number(kMaxImportBytes >> 20)});
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonUnreadable);
  // Read in steps, so that a large file shows its progress and can be cancelled.
  constexpr qint64 kStep = qint64(8) << 20;
  const qint64 size = info.size();
  QByteArray bytes;
  bytes.reserve(size);
  while (!file.atEnd()) {
    const QByteArray part = file.read(kStep);
    // An empty read with an error means the file is unreadable; an empty read without one ends the
    // loop early.
    if (part.isEmpty() && file.error() != QFileDevice::NoError)
      return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonUnreadable);
    if (part.isEmpty()) break;
    bytes += part;
    // The limit is checked again while reading, because the file can grow after its size was
    // taken.
    if (bytes.size() > kMaxImportBytes)
      return CoreFailure::plain(msg::kImportFileTooLarge,
                                {path, QString::number(kMaxImportBytes >> 20)});
    // The total is the larger of the size and the bytes read, so progress stays at or below 100 %
    // for a file that grew. A false from the callback becomes the message-0 cancellation.
    if (progress && !progress(bytes.size(), std::max(size, qint64(bytes.size()))))
      return CoreFailure::plain(0);
  }
  opened.bytes_ = std::move(bytes);
  return std::nullopt;
}

OpenedImport OpenedImport::fromClipboard(const QByteArray& text) {
  OpenedImport opened;
  opened.bytes_ = text;
  return opened;
}

// A workbook takes precedence: its sheet is read and `format` is ignored; for text, `sheet` is
// ignored.
TableRead OpenedImport::read(int sheet, const DelimitedFormat& format,
                             const ImportProgress& progress) const {
  if (workbook_) {
    Workbook::SheetResult result = workbook_->sheet(sheet, progress);
    return {std::move(result.table), std::move(result.failure)};
  }
  DelimitedResult result = readDelimitedText(bytes_, format, progress);
  return {std::move(result.table), std::move(result.failure)};
}

// --- Counting in steps -------------------------------------------------------------

namespace {

// Rows [first, first + count) of a table, seen as a table of their own.
class RowRange : public CellTable {
 public:
  // The view only refers to `table`, which must outlive it; row r of the view is row first + r of
  // the table.
  RowRange(const CellTable& table, qsizetype first, qsizetype count)
      : table_(table), first_(first), count_(count) {}
  qsizetype rowCount() const override { return count_; }
  int columnCount() const override { return table_.columnCount(); }
  Cell cell(qsizetype row, int column) const override { return table_.cell(first_ + row, column); }
  CellKind kindOf(qsizetype row, int column, double& number) const override {
    return table_.kindOf(first_ + row, column, number);
  }

 private:
  const CellTable& table_;
  qsizetype first_, count_;
};

}  // namespace

std::optional<ImportCount> countRowsWithProgress(const CellTable& table,
                                                 const ImportChoices& choices,
                                                 const ImportProgress& progress) {
  constexpr qsizetype kStep = 100000;
  const qsizetype rows = table.rowCount();
  // Small tables, or calls without a callback, are counted in one call.
  if (rows <= kStep || !progress) return countRows(table, choices);
  ImportChoices dataRows = choices;
  // Counting starts past the header row, so every slice holds only data rows and must not drop its
  // first row as a header.
  dataRows.header = false;
  ImportCount total;
  qsizetype first = choices.header ? 1 : 0;
  while (first < rows) {
    const qsizetype count = std::min(kStep, rows - first);
    const ImportCount part = countRows(RowRange(table, first, count), dataRows);
    total.sourceRows += part.sourceRows;
    total.usableRows += part.usableRows;
    total.skippedRows += part.skippedRows;
    for (int r = 0; r < kSkipReasonCount; ++r) total.skippedBy[r] += part.skippedBy[r];
    for (SkippedRow skipped : part.firstSkipped) {
      if (int(total.firstSkipped.size()) >= kListedSkips) break;
      // Skipped rows are numbered within their slice; adding `first` makes them rows of the whole
      // table. For example, row 5 of the slice starting at 100001 becomes 100006. Only the first
      // kListedSkips are kept.
      skipped.row += first;
      total.firstSkipped.push_back(skipped);
    }
    first += count;
    // Cancelling between slices discards the partial totals.
    if (!progress(first, rows)) return std::nullopt;
  }
  return total;
}

}  // namespace varnix
