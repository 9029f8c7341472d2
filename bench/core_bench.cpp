// Cost of the computing core with 10000 pairs: reading the file, one
// computation at N = 150, the two sweeps over N = 4 .. 150 alone and together,
// the table of criteria and dependence over N = 4 .. 150, the Monte Carlo
// chi-squared test (10000 random tables) at N = 32 and N = 150, and one random
// table drawn each way at N = 8 .. 150 (which decides the cheaper way).
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <random>

#include "bench_data.h"
#include "correlation/correlation.h"
#include "correlation/dependence.h"
#include "correlation/monte_carlo.h"
#include "correlation/n_choice.h"
#include "correlation/sweep.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"

namespace {

using namespace varnix;

// A raw data file of 10000 dependent pairs, written once.
const QString& rawFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("raw_10000.txt");
    varnixbench::writeRawFile(p);
    return p;
  }();
  return path;
}

std::unique_ptr<DataModel> loaded(int N) {
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *readRawDataFile(rawFile()).data, N);
  return model;
}

void BM_ReadRawDataFile(benchmark::State& state) {
  const QString& path = rawFile();
  for (auto _ : state) benchmark::DoNotOptimize(readRawDataFile(path));
}

void BM_ComputeAt150(benchmark::State& state) {
  auto model = loaded(150);
  for (auto _ : state) {
    RUN(*model);
    benchmark::DoNotOptimize(model->DvojHistRadku);
  }
}

// Both sweeps in one pass over N, as `varnix-batch --sweep` runs them.
void BM_BothSweeps(benchmark::State& state) {
  auto model = loaded(32);
  RUN(*model);
  for (auto _ : state) benchmark::DoNotOptimize(fullSweep(*model, true));
}

void BM_CorrelationTable(benchmark::State& state) {
  auto model = loaded(32);
  RUN(*model);
  for (auto _ : state) benchmark::DoNotOptimize(VypKorelace(*model));
}

// The whole table of the Choice of N page (the page fills as it is shown).
void BM_NChoice(benchmark::State& state) {
  auto model = loaded(32);
  RUN(*model);
  for (auto _ : state) benchmark::DoNotOptimize(nChoice(*model));
}

// 10000 random tables with the margins of the histogram at N; goal: under 1 s
// at N = 150.
void BM_Chi2MonteCarlo(benchmark::State& state) {
  auto model = loaded(static_cast<int>(state.range(0)));
  RUN(*model);
  for (auto _ : state) benchmark::DoNotOptimize(chi2MonteCarloOf(*model));
}

// One table with the histogram's margins at N, drawn by cells (0) or by
// shuffling (1), on one core.
void BM_RandomTable(benchmark::State& state) {
  auto model = loaded(static_cast<int>(state.range(0)));
  RUN(*model);
  const int N = model->computedN;
  std::vector<int> rows(N, 0), columns(N, 0);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      const int count = static_cast<int>(model->GlobHist[i * N + j + 1][3]);
      rows[i] += count;
      columns[j] += count;
    }
  std::erase(rows, 0);
  std::erase(columns, 0);
  RandomTables tables(rows, columns,
                      state.range(1) ? TableDrawing::ByShuffling : TableDrawing::ByCells);
  Uniforms uniforms(1);
  for (auto _ : state) benchmark::DoNotOptimize(tables.drawChi2(uniforms));
}

BENCHMARK(BM_ReadRawDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeAt150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BothSweeps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrelationTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NChoice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chi2MonteCarlo)->Arg(32)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomTable)
    ->ArgsProduct({{8, 16, 32, 64, 100, 150}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
