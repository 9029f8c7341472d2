// Reading the table of an import for the window: the file or clipboard text,
// or the workbook, read once and then made into tables as the choices change;
// and the progress window that work of more than 0.3 s shows, with Cancel.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

#include "import/cell_table.h"
#include "import/delimited_text.h"
#include "import/pair_import.h"
#include "import/workbook.h"
#include "texts/failure.h"

class QProgressDialog;
class QWidget;

namespace varnix {

// Shows a progress window with Cancel once the work it follows has taken
// 0.3 s; until then the callback costs a clock reading.
class ImportProgressWindow {
 public:
  ImportProgressWindow(QWidget* parent, QString label);
  ~ImportProgressWindow();
  ImportProgressWindow(const ImportProgressWindow&) = delete;
  ImportProgressWindow& operator=(const ImportProgressWindow&) = delete;

  // The readers' callback: false once the user pressed Cancel.
  ImportProgress callback();
  bool cancelled() const { return cancelled_; }

 private:
  bool report(qint64 done, qint64 total);
  QWidget* parent_;
  QString label_;
  QElapsedTimer clock_;
  std::unique_ptr<QProgressDialog> window_;
  bool cancelled_ = false;
};

// A failure of a reader, or nothing. A cancelled read is a failure with
// message 0, which the window does not show.
inline bool isCancellation(const CoreFailure& failure) {
  return failure.kind == CoreFailure::Kind::Message && failure.message == 0;
}

struct TableRead {
  std::unique_ptr<CellTable> table;
  std::optional<CoreFailure> failure;  // set exactly when table is not
};

// The source of an import once opened: the bytes of a text (file or
// clipboard) or a workbook.
class OpenedImport {
 public:
  // Opens `path`: a workbook by its name (.xlsx, .ods), anything else as text.
  static std::optional<CoreFailure> openFile(const QString& path, OpenedImport& opened,
                                             const ImportProgress& progress);
  static OpenedImport fromClipboard(const QByteArray& text);

  const QString& path() const { return path_; }  // empty for the clipboard
  bool isWorkbook() const { return workbook_ != nullptr; }
  QStringList sheetNames() const { return workbook_ ? workbook_->sheetNames() : QStringList(); }
  // The format detected from the text's first rows (texts only).
  DelimitedFormat detectedFormat() const { return detectFormat(bytes_); }
  // The table of sheet `sheet` of a workbook, or of the text in `format`.
  TableRead read(int sheet, const DelimitedFormat& format, const ImportProgress& progress) const;

 private:
  QString path_;
  QByteArray bytes_;
  std::unique_ptr<Workbook> workbook_;
};

// countRows in steps, with progress between them; nothing when cancelled.
std::optional<ImportCount> countRowsWithProgress(const CellTable& table,
                                                 const ImportChoices& choices,
                                                 const ImportProgress& progress);

}  // namespace varnix
