// Cost of importing a CSV of 10^6 rows and three columns (two numbers and a
// text): reading the file, splitting it into fields and counting the usable
// rows of the two number columns, as the import dialog does before it shows
// its counts. The same file for pandas.read_csv: set VARNIX_IMPORT_CSV to a
// file to time that one instead of the generated one.
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>
#include <random>

#include "import/delimited_text.h"
#include "import/pair_import.h"

namespace {

using namespace varnix;

constexpr int kRows = 1000000;

// Load, deflection and a note: "Load,Deflection,Note" and rows like
// "50.1234,4.0123,gauge 3".
void writeCsv(const QString& path) {
  std::mt19937 rng(1);
  std::normal_distribution<double> normal;
  QByteArray text = "Load,Deflection,Note\n";
  text.reserve(kRows * 28);
  for (int k = 0; k < kRows; ++k) {
    const double x = 50 + 12 * normal(rng);
    text += QByteArray::number(x, 'f', 4) + ',' +
            QByteArray::number(0.08 * x + 0.35 * normal(rng), 'f', 4) + ",gauge " +
            QByteArray::number(k % 7) + '\n';
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

const QString& csvFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    if (const char* given = std::getenv("VARNIX_IMPORT_CSV")) return QString::fromLocal8Bit(given);
    const QString p = dir.filePath("rows_1000000.csv");
    writeCsv(p);
    return p;
  }();
  return path;
}

// Read + count: the file's bytes, the table and the counts of columns 0 and 1.
void BM_ReadAndCountCsv(benchmark::State& state) {
  const QString& path = csvFile();
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open the CSV file");
      break;
    }
    QByteArray bytes = file.readAll();
    const DelimitedFormat format = detectFormat(bytes);
    const DelimitedResult read = readDelimitedText(std::move(bytes), format);
    ImportChoices choices;
    choices.header = format.header;
    const ImportCount count = countRows(*read.table, choices);
    benchmark::DoNotOptimize(count.usableRows);
  }
}

// The same and the pairs of the first 10000 usable rows (varnix-batch --head 10000).
void BM_ReadAndImportHead(benchmark::State& state) {
  const QString& path = csvFile();
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open the CSV file");
      break;
    }
    QByteArray bytes = file.readAll();
    const DelimitedFormat format = detectFormat(bytes);
    const DelimitedResult read = readDelimitedText(std::move(bytes), format);
    ImportChoices choices;
    choices.header = format.header;
    choices.limit = RowLimit::Head;
    const ImportResult imported = importPairs(*read.table, choices);
    benchmark::DoNotOptimize(imported.data);
  }
}

BENCHMARK(BM_ReadAndCountCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndImportHead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
