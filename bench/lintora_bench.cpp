// Cost of the correlation coefficients at the program's largest sample (10000 pairs).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "lintora/lintora.h"

namespace {

constexpr int kPairs = 10000;

// Holds kPairs values in each vector; a gives each pair a group number.
struct Sample {
  std::vector<double> x, y;
  std::vector<int> a;
};

// Continuous data, as the raw pairs come.
const Sample& rawSample() {
  // Built once on the first call and shared by every benchmark, so generating the data is never
  // timed.
  static const Sample s = [] {
    Sample s;
    std::mt19937 rng(7);
    std::normal_distribution<double> normal;
    for (int i = 0; i < kPairs; ++i) {
      const double x = normal(rng);
      s.x.push_back(x);
      // With these weights y has unit variance and correlation 0.6 with x, since 0.36 + 0.64 = 1.
      s.y.push_back(0.6 * x + 0.8 * normal(rng));
      // The groups cycle 1, 2, 3: i = 0 gives 1, i = 4 gives 2.
      s.a.push_back(1 + i % 3);
    }
    return s;
  }();
  return s;
}

// Each benchmark times only the coefficient call on the prepared sample.
void BM_Pearson2(benchmark::State& state) {
  const Sample& s = rawSample();
  for (auto _ : state) benchmark::DoNotOptimize(lintora::Pearson2(kPairs, s.x, s.y));
}
void BM_Spearman2(benchmark::State& state) {
  const Sample& s = rawSample();
  for (auto _ : state) benchmark::DoNotOptimize(lintora::Spearman2(kPairs, s.x, s.y));
}
void BM_Pearson2a(benchmark::State& state) {
  const Sample& s = rawSample();
  // The a variants also take the group numbers of each pair.
  for (auto _ : state) benchmark::DoNotOptimize(lintora::Pearson2a(kPairs, s.x, s.y, s.a));
}
void BM_Spearman2a(benchmark::State& state) {
  const Sample& s = rawSample();
  for (auto _ : state) benchmark::DoNotOptimize(lintora::Spearman2a(kPairs, s.x, s.y, s.a));
}

BENCHMARK(BM_Pearson2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Spearman2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pearson2a)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Spearman2a)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
