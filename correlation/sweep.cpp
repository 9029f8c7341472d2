#include "correlation/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>

#include "correlation/correlation.h"
#include "data/histogram.h"
#include "data/histogram_views.h"
#include "numerva/numerva.h"

namespace varnix {
namespace {

QString padded(int value, int blanks) {
  return QString(blanks, u' ') + QString::number(value);
}

// The joint counts of the pairs for one N after another. The pairs are sorted
// once by each quantity; since the class of a value never falls as the value
// grows, every class is a run of the sorted order, found by a binary search on
// its bounds with the same classification as the computation. For each N the
// pairs are then counted in one pass, class by class of the first quantity.
// (A run found this way may be empty; the fix-up steps only move over values
// of the neighbouring classes, so they stay short.)
struct Keyed {
  double value;
  int pair;
};

// The pairs in ascending order of quantity c, equal values in pair order: a
// radix sort on the bits of the values, ordered as the numbers are, 11 bits a
// pass so that the digit counts stay small next to 10000 pairs.
std::vector<Keyed> sortedPairs(const DataModel& model, int c) {
  constexpr int kBits = 11, kDigits = 1 << kBits, kPasses = (64 + kBits - 1) / kBits;
  const int n = model.PocetPrvku;
  std::vector<std::uint64_t> keys(n), keysScratch(n);
  std::vector<int> pairs(n), pairsScratch(n);
  std::vector<int> start(kPasses * (kDigits + 1), 0);  // the digit counts of every pass
  auto digitOf = [](std::uint64_t key, int pass) {
    return static_cast<int>((key >> (pass * kBits)) & (kDigits - 1));
  };
  for (int k = 0; k < n; ++k) {
    std::uint64_t bits;
    std::memcpy(&bits, &model.PrvData[k + 1][c], sizeof bits);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    keys[k] = bits & kSign ? ~bits : bits | kSign;
    pairs[k] = k + 1;
    for (int pass = 0; pass < kPasses; ++pass)
      ++start[pass * (kDigits + 1) + digitOf(keys[k], pass) + 1];
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    int* const next = start.data() + pass * (kDigits + 1);
    if (n == 0 || next[digitOf(keys[0], pass) + 1] == n) continue;  // one digit value: in order
    for (int d = 0; d < kDigits; ++d) next[d + 1] += next[d];
    for (int k = 0; k < n; ++k) {
      const int to = next[digitOf(keys[k], pass)]++;
      keysScratch[to] = keys[k];
      pairsScratch[to] = pairs[k];
    }
    keys.swap(keysScratch);
    pairs.swap(pairsScratch);
  }
  std::vector<Keyed> sorted(n);
  for (int r = 0; r < n; ++r) sorted[r] = {model.PrvData[pairs[r]][c], pairs[r]};
  return sorted;
}

// Sorted values with a table of where they cross evenly spaced levels over
// their range, one level a value: a search for the first value above a key
// starts from the few values between the two levels around the key.
class SortedValues {
 public:
  explicit SortedValues(std::vector<double> sorted) : values_(std::move(sorted)) {
    const std::size_t n = values_.size();
    if (n == 0) return;
    low_ = values_.front();
    scale_ = static_cast<double>(n) / (values_.back() - low_);
    if (!std::isfinite(scale_) || !(scale_ > 0)) return;  // one value: no table
    levels_ = static_cast<int>(n);
    firstAt_.assign(static_cast<std::size_t>(levels_) + 1, static_cast<int>(n));
    for (std::size_t r = n; r-- > 0;) firstAt_[level(values_[r])] = static_cast<int>(r);
    for (int l = levels_; l-- > 0;) firstAt_[l] = std::min(firstAt_[l], firstAt_[l + 1]);
  }

  const std::vector<double>& values() const { return values_; }

  // The first position from `from` on whose value is above `key`.
  int firstAbove(int from, double key) const {
    int first = from, length = static_cast<int>(values_.size()) - from;
    if (levels_ > 0 && key >= low_) {
      // A value of a lower level is below the key and one of a higher level above
      // it, since the level never falls as the value grows.
      const int l = level(key);
      first = std::max(first, firstAt_[l]);
      const int end = l + 1 < levels_ ? firstAt_[l + 1] : static_cast<int>(values_.size());
      length = std::max(0, end - first);
    }
    const auto begin = values_.begin() + first;
    return static_cast<int>(std::upper_bound(begin, begin + length, key) - values_.begin());
  }

 private:
  int level(double value) const {
    const double t = (value - low_) * scale_;
    return t < levels_ - 1 ? static_cast<int>(t) : levels_ - 1;
  }

  std::vector<double> values_;
  std::vector<int> firstAt_;  // the first position of each level and above; [levels_]: the end
  double low_ = 0, scale_ = 0;
  int levels_ = 0;
};

class SweepCounter {
 public:
  explicit SweepCounter(const DataModel& model) {
    const int n = model.PocetPrvku;
    const std::vector<Keyed> by1 = sortedPairs(model, 1), by2 = sortedPairs(model, 2);
    std::vector<double> values1(n), values2(n);
    std::vector<int> rank2(n + 1);
    for (int r = 0; r < n; ++r) {
      values1[r] = by1[r].value;
      values2[r] = by2[r].value;
      rank2[by2[r].pair] = r;
    }
    sorted1_ = SortedValues(std::move(values1));
    sorted2_ = SortedValues(std::move(values2));
    rank2ByRank1_.resize(n);
    for (int r = 0; r < n; ++r) rank2ByRank1_[r] = rank2[by1[r].pair];
    class2OfRank2_.resize(n);
    occupied_.reserve(static_cast<std::size_t>(n));
  }

  // Counts for the class widths of N that `model` holds.
  void count(const DataModel& model, int N) {
    runs(sorted1_, model.MinMax[1][1], model.MinMax[3][1], N, start1_);
    runs(sorted2_, model.MinMax[1][2], model.MinMax[3][2], N, start2_);
    for (int j = 1; j <= N; ++j) {
      classCount2[j] = start2_[j + 1] - start2_[j];
      std::fill(class2OfRank2_.begin() + start2_[j], class2OfRank2_.begin() + start2_[j + 1],
                static_cast<std::uint8_t>(j));
    }
    occupied_.clear();
    for (int i = 1; i <= N; ++i) {
      const int first = start1_[i], end = start1_[i + 1];
      classCount1[i] = end - first;
      if (first == end) continue;
      // The cells between the row's lowest and highest class are read in order.
      int lowest = kMaxTridaN + 1, highest = 0;
      for (int r = first; r < end; ++r) {
        const int j = class2OfRank2_[rank2ByRank1_[r]];
        ++row_[j];
        lowest = std::min(lowest, j);
        highest = std::max(highest, j);
      }
      for (int j = lowest; j <= highest; ++j) {
        if (row_[j] > 0) occupied_.push_back({i, j, row_[j]});
        row_[j] = 0;
      }
    }
  }

  // The occupied cells of the last count, in cell order.
  std::span<const CellCount> occupied() const { return occupied_; }
  int classCount1[kMaxTridaN + 1];
  int classCount2[kMaxTridaN + 1];

 private:
  // start[c]: the first sorted position of class c; start[N + 1] the end.
  // The bound between classes c and c + 1 lies near min + c * width: a search
  // by value finds it, and the classification itself settles the last step.
  static void runs(const SortedValues& sorted, double min, double width, int N, int* start) {
    const Classifier classOf(min, width, N);
    const std::vector<double>& values = sorted.values();
    const int end = static_cast<int>(values.size());
    int first = 0;
    start[1] = 0;
    for (int c = 1; c < N; ++c) {
      int bound = sorted.firstAbove(first, min + c * width);
      while (bound != first && classOf(values[bound - 1]) > c) --bound;
      while (bound != end && classOf(values[bound]) <= c) ++bound;
      first = bound;
      start[c + 1] = first;
    }
    start[N + 1] = end;
  }

  SortedValues sorted1_{{}}, sorted2_{{}};
  std::vector<int> rank2ByRank1_;  // the rank by quantity 2 of the pairs, in order of quantity 1
  std::vector<std::uint8_t> class2OfRank2_;
  std::vector<CellCount> occupied_;
  int row_[kMaxTridaN + 1] = {};  // the counts of the row being counted
  int start1_[kMaxTridaN + 2] = {};
  int start2_[kMaxTridaN + 2] = {};
};

// Class midpoints for N, each the previous one plus the width, as the
// computation accumulates them.
void midpoints(double min, double width, int N, double* mid) {
  double m = min - width / 2;
  for (int c = 1; c <= N; ++c) mid[c] = m = m + width;
}

}  // namespace

QString coefficientTableN(int N) {
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 2);
}
QString indexTableN(int N) {
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 3);
}
QString indexTableCount(int K) {
  return padded(K, K < 10 ? 6 : K < 100 ? 4 : K < 1000 ? 3 : 2);
}

CoefficientSweepRow coefficientSweepStep(DataModel& model, int N) {
  setIntervalCount(model, N);
  RUN(model);
  return coefficientRowOf(N, dependentHistogramCoefficients(model));
}

CoefficientSweepRow coefficientRowOf(int N, const CoefficientRow& coefficients) {
  CoefficientSweepRow row;
  row.N = N;
  row.nText = coefficientTableN(N);
  row.pearson = coefficients.pearson;
  row.spearman = coefficients.spearman;
  row.pearsonText = numerva::StrNaCarku1(row.pearson);
  row.spearmanText = numerva::StrNaCarku1(row.spearman);
  row.pearsonPlotted = plottedValue(row.pearsonText);
  row.spearmanPlotted = plottedValue(row.spearmanText);
  return row;
}

IndexSweepRow indexRowOfComputed(DataModel& model, bool onlyNonZero1D) {
  const int N = model.TridaN;
  // The dependent view records its occupied cells as K1; it then lists only
  // cells of non-zero frequency, so the independent view that follows lists
  // the cells whose two classes both hold pairs, and records them as K2.
  int occupied1 = 0, occupied2 = 0;
  for (int i = 1; i <= N; ++i) {
    occupied1 += roundCount(model.JednHist[1][i][2]) > 0;
    occupied2 += roundCount(model.JednHist[2][i][2]) > 0;
  }
  model.NuKoIn[N][1] = model.DvojHistRadku;
  model.NuKoIn[N][2] = occupied1 * occupied2;
  return indexRow(model, N,
                  static_cast<int>(NaplnStringH1D(model, 1, onlyNonZero1D).classes.size()),
                  static_cast<int>(NaplnStringH1D(model, 2, onlyNonZero1D).classes.size()));
}

IndexSweepRow indexRow(DataModel& model, int N, int listed1, int listed2) {
  IndexSweepRow row;
  row.N = N;
  row.K1 = model.NuKoIn[N][1];
  row.K2 = model.NuKoIn[N][2];
  row.nText = indexTableN(N);
  row.k1Text = indexTableCount(row.K1);
  row.k2Text = indexTableCount(row.K2);
  row.dependentIndex = dependentIndex(N, row.K1);
  model.Nul1 = N - listed1;
  model.Nul2 = N - listed2;
  row.independentIndex = independentIndex(N, model.Nul1, model.Nul2, row.K2);
  row.dependentIndexText = indexText(row.dependentIndex);
  row.independentIndexText = indexText(row.independentIndex);
  return row;
}

IndexSweepRow indexSweepStep(DataModel& model, int N, bool onlyNonZero1D) {
  setIntervalCount(model, N);
  RUN(model);
  return indexRowOfComputed(model, onlyNonZero1D);
}

std::vector<SweepRow> fullSweep(DataModel& model, bool onlyNonZero1D,
                                const std::function<bool(const SweepRow&)>& afterStep) {
  // Each N gives the same numbers as the computation followed by the
  // coefficient and index steps, from the joint counts alone.
  const int before = model.TridaN;
  auto counter = std::make_unique<SweepCounter>(model);
  std::vector<SweepRow> rows;
  rows.reserve(kSweepLastN - kSweepFirstN + 1);
  double mid1[kMaxTridaN + 1], mid2[kMaxTridaN + 1];
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    setIntervalCount(model, N);
    counter->count(model, N);
    midpoints(model.MinMax[1][1], model.MinMax[3][1], N, mid1);
    midpoints(model.MinMax[1][2], model.MinMax[3][2], N, mid2);
    SweepRow row;
    const CoefficientRow coefficients = cellCoefficients(N, mid1, mid2, counter->classCount1,
                                                         counter->classCount2, counter->occupied());
    row.coefficients = coefficientRowOf(N, coefficients);

    const int occupied = static_cast<int>(counter->occupied().size());
    int occupied1 = 0, occupied2 = 0;
    for (int c = 1; c <= N; ++c) {
      occupied1 += counter->classCount1[c] > 0;
      occupied2 += counter->classCount2[c] > 0;
    }
    model.NuKoIn[N][1] = occupied;
    model.NuKoIn[N][2] = occupied1 * occupied2;
    row.indices = indexRow(model, N, onlyNonZero1D ? occupied1 : N, onlyNonZero1D ? occupied2 : N);
    rows.push_back(std::move(row));
    if (afterStep && !afterStep(rows.back())) break;
  }
  setIntervalCount(model, before);
  RUN(model);
  return rows;
}

}  // namespace varnix
