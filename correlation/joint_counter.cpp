#include "correlation/joint_counter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/histogram.h"

namespace varnix {
namespace {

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

}  // namespace

SortedValues::SortedValues(std::vector<double> sorted) : values_(std::move(sorted)) {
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

int SortedValues::firstAbove(int from, double key) const {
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

int SortedValues::level(double value) const {
  const double t = (value - low_) * scale_;
  return t < levels_ - 1 ? static_cast<int>(t) : levels_ - 1;
}

JointCounter::JointCounter(const DataModel& model) {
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

void JointCounter::count(int N, double min1, double width1, double min2, double width2) {
  runs(sorted1_, min1, width1, N, start1_);
  runs(sorted2_, min2, width2, N, start2_);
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

// The bound between classes c and c + 1 lies near min + c * width: a search
// by value finds it, and the classification itself settles the last step.
void JointCounter::runs(const SortedValues& sorted, double min, double width, int N, int* start) {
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

}  // namespace varnix
