// Fuzz target: bytes as delimited text, through the format detection, the
// reader, the counts and the pairs of columns 0 and 1, with and without a
// header, and every cell's text and kind.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "import/delimited_text.h"
#include "import/pair_import.h"
#include "output/raw_data_file.h"

namespace {

using namespace varnix;

// The column loop runs one past the last column. A cell there must read as Empty, and kindOf must
// agree with cell() and give only finite numbers.
void checkCells(const CellTable& table) {
  for (qsizetype r = 0; r < table.rowCount(); ++r) {
    for (int c = 0; c <= table.columnCount(); ++c) {
      const Cell cell = table.cell(r, c);
      double number = 0;
      FUZZ_CHECK(table.kindOf(r, c, number) == cell.kind);
      if (cell.kind == CellKind::Number) FUZZ_CHECK(std::isfinite(number) && number == cell.number);
      if (c == table.columnCount()) FUZZ_CHECK(cell.kind == CellKind::Empty);
    }
  }
}

void checkImport(const CellTable& table, const ImportChoices& choices) {
  const ImportCount count = countRows(table, choices);
  // The counts must add up: usable plus skipped rows make the source rows, and the per-reason
  // counts make the skipped total.
  FUZZ_CHECK(count.usableRows + count.skippedRows == count.sourceRows);
  qsizetype byReason = 0;
  for (qsizetype n : count.skippedBy) byReason += n;
  FUZZ_CHECK(byReason == count.skippedRows);
  FUZZ_CHECK(count.firstSkipped.size() <= std::size_t(kListedSkips));
  // Listed skips are 1-based rows, strictly increasing and within the table. With a header they
  // must come after row 1.
  qsizetype previous = choices.header ? 1 : 0;
  for (const SkippedRow& skipped : count.firstSkipped) {
    FUZZ_CHECK(skipped.row > previous && skipped.row <= table.rowCount());
    previous = skipped.row;
  }

  const ImportResult imported = importPairs(table, choices);
  // Exactly one of data and failure is set, and the row count agrees with countRows.
  FUZZ_CHECK(imported.data.has_value() != imported.failure.has_value());
  FUZZ_CHECK(imported.count.usableRows == count.usableRows);
  if (imported.failure) {
    FUZZ_CHECK(!imported.failure->text().isEmpty());
    return;
  }
  const RawData& data = *imported.data;
  FUZZ_CHECK(count.usableRows <= kMaxPrvku);
  FUZZ_CHECK(qsizetype(data.pairs.size()) == count.usableRows);
  // Written as a raw data file, the pairs read back the same.
  const RawDataResult again = parseRawData(rawDataFileBytes(data));
  FUZZ_CHECK(again.data.has_value());
  FUZZ_CHECK(again.data->Nadpis[1] == data.Nadpis[1] && again.data->Nadpis[2] == data.Nadpis[2]);
  FUZZ_CHECK(again.data->pairs == data.pairs);
  for (int c = 0; c < 2; ++c)
    FUZZ_CHECK(again.data->min[c] == data.min[c] && again.data->max[c] == data.max[c]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const DelimitedFormat format = detectFormat(input);
  const DelimitedResult read = readDelimitedText(input, format);
  // For any bytes, the detected format yields a table and never a failure.
  FUZZ_CHECK(read.table && !read.failure);
  const CellTable& table = *read.table;
  checkCells(table);
  ImportChoices choices;
  // Each table is imported twice, with and without a header, leaving the other choices at their
  // defaults.
  for (bool header : {true, false}) {
    choices.header = header;
    checkImport(table, choices);
  }
  return 0;
}
