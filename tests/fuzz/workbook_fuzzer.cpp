// Fuzz target: any bytes as a workbook file, through the workbook reader:
// open it, read every sheet, look at its cells. Every failure carries a
// message; every table answers alike through cell() and kindOf(). The limits
// are smaller than the program's, so that the guards are reached and memory
// stays bounded.
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "import/workbook.h"

namespace {

using namespace varnix;

// The file the reader opens, rewritten for every input and removed at exit.
struct InputFile {
  QString path = QDir::temp().filePath(QStringLiteral("workbook_fuzzer_%1.bin").arg(::getpid()));
  ~InputFile() { QFile::remove(path); }
};

const QString& inputPath() {
  static const InputFile file;
  return file.path;
}

void checkFailure(const CoreFailure& failure) {
  FUZZ_CHECK(failure.message > 0);
  FUZZ_CHECK(!failure.text().isEmpty() && !failure.title().isEmpty());
}

// The first rows and columns of a table, each cell read both ways.
void checkTable(const CellTable& table, const WorkbookLimits& limits) {
  FUZZ_CHECK(table.rowCount() >= 0 && table.rowCount() <= limits.maxSheetCells);
  FUZZ_CHECK(table.columnCount() >= 0);
  FUZZ_CHECK((table.rowCount() == 0) == (table.columnCount() == 0));
  const qsizetype rows = std::min<qsizetype>(table.rowCount() + 1, 300);
  const int columns = std::min(table.columnCount() + 1, 40);
  for (qsizetype r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell cell = table.cell(r, c);
      double number = -1;
      FUZZ_CHECK(table.kindOf(r, c, number) == cell.kind);
      switch (cell.kind) {
        case CellKind::Empty:
          FUZZ_CHECK(cell.text.isEmpty());
          break;
        case CellKind::Number:
          FUZZ_CHECK(number == cell.number || (std::isnan(number) && std::isnan(cell.number)));
          FUZZ_CHECK(!cell.text.isEmpty());
          break;
        case CellKind::Text:
          FUZZ_CHECK(!cell.text.trimmed().isEmpty());
          break;
        case CellKind::DateTime:
        case CellKind::FormulaWithoutValue:
          break;
      }
    }
  }
  // Past the table's end every cell is empty.
  double number = 0;
  FUZZ_CHECK(table.kindOf(table.rowCount(), 0, number) == CellKind::Empty);
  FUZZ_CHECK(table.kindOf(0, table.columnCount(), number) == CellKind::Empty);
  FUZZ_CHECK(table.kindOf(-1, -1, number) == CellKind::Empty);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  {
    QFile file(inputPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size)) ==
               static_cast<qint64>(size));
  }
  WorkbookLimits limits;
  limits.maxUnpackedBytes = qint64(16) << 20;
  limits.maxSheetCells = qint64(1) << 20;
  const WorkbookResult opened = openWorkbook(inputPath(), limits);
  FUZZ_CHECK((opened.workbook == nullptr) == opened.failure.has_value());
  if (opened.failure) {
    checkFailure(*opened.failure);
    return 0;
  }
  const QStringList names = opened.workbook->sheetNames();
  FUZZ_CHECK(!names.isEmpty());
  for (int i = 0; i < names.size(); ++i) {
    const Workbook::SheetResult sheet = opened.workbook->sheet(i);
    FUZZ_CHECK((sheet.table == nullptr) == sheet.failure.has_value());
    if (sheet.failure)
      checkFailure(*sheet.failure);
    else
      checkTable(*sheet.table, limits);
  }
  FUZZ_CHECK(opened.workbook->sheet(static_cast<int>(names.size())).failure.has_value());
  return 0;
}
