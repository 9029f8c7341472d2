// Fuzz target: a raw data file through the reader, the histograms, the
// correlation table, the tests of dependence, the bin rules and the bytes of
// the three ".dis" files, as varnix-batch drives them. The number of intervals
// follows from the input's size, so every seed is a plain raw data file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "correlation/bin_rules.h"
#include "correlation/correlation.h"
#include "correlation/dependence.h"
#include "correlation/sweep.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"
#include "fuzz_check.h"
#include "output/dis_writer.h"

namespace {

using namespace varnix;

bool coefficientOk(double r) {
  return std::isnan(r) || (r >= -1 && r <= 1);
}

// The share of empty cells. The independent index is below 0 when the
// two-dimensional table lists more cells than the one-dimensional tables make
// possible (all cells there, only occupied classes here), so only its upper
// bound holds.
bool dependentIndexOk(double index) {
  return std::isnan(index) || (index >= 0 && index <= 1);
}

bool independentIndexOk(double index) {
  return std::isnan(index) || index <= 1;
}

void checkData(const RawData& data) {
  FUZZ_CHECK(!data.pairs.empty() && data.pairs.size() <= kMaxPrvku);
  for (int c = 0; c < 2; ++c) {
    FUZZ_CHECK(data.Nadpis[c + 1].size() >= 2 && data.Nadpis[c + 1].endsWith(u' '));
    FUZZ_CHECK(std::isfinite(data.max[c] - data.min[c]) && data.min[c] <= data.max[c]);
  }
  for (const auto& pair : data.pairs)
    for (int c = 0; c < 2; ++c)
      FUZZ_CHECK(std::isfinite(pair[c]) && pair[c] >= data.min[c] && pair[c] <= data.max[c]);
}

// Every pair lands in exactly one cell and one class of each quantity.
void checkHistograms(const DataModel& model) {
  const int N = model.TridaN;
  double cells = 0;
  for (int p = 1; p <= N * N; ++p) cells += model.GlobHist[p][3];
  FUZZ_CHECK(cells == model.PocetPrvku);
  FUZZ_CHECK(model.DvojHistRadku >= 1 && model.DvojHistRadku <= N * N);
  for (int h = 1; h <= 2; ++h) {
    double classes = 0;
    for (int i = 1; i <= N; ++i) classes += model.JednHist[h][i][2];
    FUZZ_CHECK(classes == model.PocetPrvku);
  }
}

void checkCorrelation(DataModel& model, bool onlyNonZero1D, bool onlyNonZero2D) {
  const CorrelationTable table = KoreKoef(model, onlyNonZero1D, onlyNonZero2D);
  for (int r = 1; r <= 3; ++r) {
    const CoefficientRow& row = table.rows.row[r];
    FUZZ_CHECK(coefficientOk(row.pearson) && coefficientOk(row.spearman));
    (void)row.pearsonText();
    (void)row.spearmanText();
  }
  FUZZ_CHECK(dependentIndexOk(table.dependentIndex) && independentIndexOk(table.independentIndex));
}

bool probabilityOk(double p) {
  return std::isnan(p) || (p >= 0 && p <= 1);
}

void checkDependence(const DataModel& model) {
  const Dependence d = dependenceOf(model);
  FUZZ_CHECK(d.raw.n == model.PocetPrvku);
  for (double r : {d.raw.pearsonR, d.raw.pearsonCiLow, d.raw.pearsonCiHigh, d.raw.spearmanRho,
                   d.raw.kendallTauB})
    FUZZ_CHECK(coefficientOk(r));
  for (double p : {d.raw.pearsonP, d.raw.spearmanP, d.raw.kendallP, d.table.chi2P, d.table.gP,
                   d.table.cramersV})
    FUZZ_CHECK(probabilityOk(p));
  FUZZ_CHECK(d.table.rows <= model.TridaN && d.table.columns <= model.TridaN);
  for (const BinRuleRow& row : binRuleTable(model))
    for (int c = 1; c <= 2; ++c)
      FUZZ_CHECK(std::isnan(row.N[c]) || (row.N[c] >= kMinTridaN && row.N[c] <= kMaxTridaN));
}

void checkDisFiles(const DataModel& model) {
  const QByteArray files[] = {disFile1D(model, 1), disFile1D(model, 2), disFile2D(model)};
  for (const QByteArray& bytes : files) {
    FUZZ_CHECK(bytes.startsWith("[Description]\r\n"));
    FUZZ_CHECK(bytes.endsWith("\r\n"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const RawDataResult read = parseRawData(input);
  FUZZ_CHECK(read.data.has_value() != read.failure.has_value());
  if (read.failure) {
    FUZZ_CHECK(!read.failure->text().isEmpty() && !read.failure->title().isEmpty());
    return 0;
  }
  checkData(*read.data);

  auto model = std::make_unique<DataModel>();
  const int N = kMinTridaN + static_cast<int>(size % (kMaxTridaN - kMinTridaN + 1));
  commitRawData(*model, *read.data, N);
  FUZZ_CHECK(model->PocetPrvku == static_cast<int>(read.data->pairs.size()));
  RUN(*model);
  checkHistograms(*model);
  checkDisFiles(*model);
  checkCorrelation(*model, size % 2 == 0, size % 3 != 0);
  checkDependence(*model);

  // One step of each sweep at another N, on the same model, as the sweeps do.
  const int other = kMinTridaN + static_cast<int>((size / 7) % (kMaxTridaN - kMinTridaN + 1));
  const CoefficientSweepRow coefficients = coefficientSweepStep(*model, other);
  FUZZ_CHECK(coefficientOk(coefficients.pearson) && coefficientOk(coefficients.spearman));
  const IndexSweepRow indices = indexSweepStep(*model, other, size % 2 == 0);
  FUZZ_CHECK(indices.K1 >= 1 && indices.K1 <= other * other);
  FUZZ_CHECK(dependentIndexOk(indices.dependentIndex) &&
             independentIndexOk(indices.independentIndex));
  checkHistograms(*model);

  // The one-pass sweep counts every N from the sorted pairs; at `other` it must
  // give exactly what the steps gave from the histograms.
  const std::vector<SweepRow> rows = fullSweep(*model, size % 2 == 0);
  FUZZ_CHECK(rows.size() == static_cast<std::size_t>(kSweepLastN - kSweepFirstN + 1));
  const SweepRow& row = rows[static_cast<std::size_t>(other - kSweepFirstN)];
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  FUZZ_CHECK(same(row.coefficients.pearson, coefficients.pearson) &&
             same(row.coefficients.spearman, coefficients.spearman));
  FUZZ_CHECK(row.indices.K1 == indices.K1 && row.indices.K2 == indices.K2);
  FUZZ_CHECK(same(row.indices.independentIndex, indices.independentIndex));
  FUZZ_CHECK(model->TridaN == other);
  return 0;
}
