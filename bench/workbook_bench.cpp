// Import of a workbook of 10^5 rows and three columns (two numbers and a
// text), as the import dialog does it: open the file, read the sheet's cells,
// count the usable rows of two columns. Goal: under 1 s in all.
// The workbook is written here with libxlsxwriter, once with shared strings
// (as Excel and LibreOffice write texts) and once with inline strings (as
// openpyxl does).
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <random>

#include <xlsxwriter.h>

#include "import/pair_import.h"
#include "import/workbook.h"

namespace {

using namespace varnix;

constexpr int kRows = 100'000;

QString writeWorkbook(const QTemporaryDir& dir, bool inlineStrings) {
  const QString path = dir.filePath(inlineStrings ? "inline.xlsx" : "shared.xlsx");
  lxw_workbook_options options{};
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Measured");
  worksheet_write_string(sheet, 0, 0, "Load kN", nullptr);
  worksheet_write_string(sheet, 0, 1, "Deflection", nullptr);
  worksheet_write_string(sheet, 0, 2, "Note", nullptr);
  std::mt19937 rng(1);
  std::normal_distribution<double> normal;
  for (lxw_row_t r = 1; r <= kRows; ++r) {
    const double x = 50 + 12 * normal(rng);
    worksheet_write_number(sheet, r, 0, x, nullptr);
    worksheet_write_number(sheet, r, 1, 0.08 * x + 0.35 * normal(rng), nullptr);
    worksheet_write_string(sheet, r, 2, r % 100 == 0 ? "check" : "ok", nullptr);
  }
  if (workbook_close(book) != LXW_NO_ERROR) return {};
  return path;
}

const QString& workbookFile(bool inlineStrings) {
  static QTemporaryDir dir;
  static const QString shared = writeWorkbook(dir, false);
  static const QString inlined = writeWorkbook(dir, true);
  return inlineStrings ? inlined : shared;
}

// The usable rows of the first two columns, from the cells' kinds alone.
qsizetype numberRows(const CellTable& table) {
  qsizetype usable = 0;
  double x = 0, y = 0;
  for (qsizetype r = 1; r < table.rowCount(); ++r)
    usable +=
        table.kindOf(r, 0, x) == CellKind::Number && table.kindOf(r, 1, y) == CellKind::Number;
  return usable;
}

void BM_ImportXlsx100kRows(benchmark::State& state) {
  const QString& path = workbookFile(state.range(0) != 0);
  if (path.isEmpty()) return state.SkipWithError("libxlsxwriter could not write the workbook");
  for (auto _ : state) {
    WorkbookResult opened = openWorkbook(path);
    if (!opened.workbook) return state.SkipWithError("the workbook did not open");
    Workbook::SheetResult sheet = opened.workbook->sheet(0);
    if (!sheet.table || numberRows(*sheet.table) != kRows)
      return state.SkipWithError("the sheet was not read whole");
    benchmark::DoNotOptimize(countRows(*sheet.table, ImportChoices{}));
  }
  state.SetLabel(state.range(0) ? "inline strings" : "shared strings");
}

// The kinds of two columns of a read sheet: what counting costs per pass.
void BM_KindsOf100kRows(benchmark::State& state) {
  WorkbookResult opened = openWorkbook(workbookFile(false));
  if (!opened.workbook) return state.SkipWithError("the workbook did not open");
  const Workbook::SheetResult sheet = opened.workbook->sheet(0);
  if (!sheet.table) return state.SkipWithError("the sheet was not read");
  for (auto _ : state) benchmark::DoNotOptimize(numberRows(*sheet.table));
}

BENCHMARK(BM_ImportXlsx100kRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KindsOf100kRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
