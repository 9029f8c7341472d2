// Workbooks: .xlsx (Office Open XML) and .ods (OpenDocument) files, read with
// libzip and Qt's XML stream reader. Numbers come from the cells' stored
// values, never from their displayed format; a date or time cell is a
// DateTime, a formula without a stored value a FormulaWithoutValue.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

#include "import/cell_table.h"
#include "texts/failure.h"

namespace varnix {

class Workbook {
 public:
  virtual ~Workbook() = default;
  virtual QStringList sheetNames() const = 0;
  // The cells of sheet `index` (from 0), or the failure.
  struct SheetResult {
    std::unique_ptr<CellTable> table;
    std::optional<CoreFailure> failure;
  };
  virtual SheetResult sheet(int index, const ImportProgress& progress = {}) const = 0;
};

struct WorkbookResult {
  std::unique_ptr<Workbook> workbook;
  std::optional<CoreFailure> failure;
};

inline constexpr qint64 kMaxUnpackedBytes = qint64(512) << 20;
inline constexpr qint64 kMaxSheetCells = qint64(50) << 20;

// The guards of a workbook's size; smaller ones are for tests.
struct WorkbookLimits {
  qint64 maxUnpackedBytes = kMaxUnpackedBytes;  // of any one part
  qint64 maxSheetCells = kMaxSheetCells;        // cells that hold something, and rows
};

// Opens the file by its content (a zip holding an .xlsx or .ods workbook).
// Failures with a message each: not a workbook (or a corrupt one), an
// encrypted workbook, a part that unpacks to more than kMaxUnpackedBytes (a
// "zip bomb"), a sheet of more than kMaxSheetCells cells.
WorkbookResult openWorkbook(const QString& path);
WorkbookResult openWorkbook(const QString& path, const WorkbookLimits& limits);
// True when the name ends in .xlsx or .ods (letter case ignored).
bool isWorkbookName(const QString& path);

}  // namespace varnix
