#include "lintora.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace lintora {
namespace {

using Ext = long double;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One sample as the functions see it: the entries in use and their weights.
struct Sample {
  std::span<const double> x;
  std::span<const double> y;
  std::span<const int> a;  // empty: every weight is 1

  Sample(int n, std::span<const double> X, std::span<const double> Y, std::span<const int> A,
         bool weighted) {
    std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    count = std::min({count, X.size(), Y.size()});
    if (weighted) count = std::min(count, A.size());
    x = X.first(count);
    y = Y.first(count);
    if (weighted) a = A.first(count);
  }
  std::size_t size() const { return x.size(); }
  Ext weight(std::size_t i) const { return a.empty() ? Ext(1) : Ext(std::max(a[i], 0)); }
  std::int64_t count(std::size_t i) const { return a.empty() ? 1 : std::max(a[i], 0); }
  bool used(std::size_t i) const { return a.empty() || a[i] > 0; }
};

// Weighted Pearson coefficient of (u[i], v[i]), centred in two passes with
// extended-precision sums.
double pearson(const Sample& s, std::span<const double> u, std::span<const double> v) {
  Ext total = 0, su = 0, sv = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s.used(i)) continue;
    const Ext w = s.weight(i);
    if (std::isnan(u[i]) || std::isnan(v[i])) return kNaN;
    total += w;
    su += w * u[i];
    sv += w * v[i];
  }
  if (total < 2) return kNaN;
  const Ext mu = su / total, mv = sv / total;
  Ext suu = 0, svv = 0, suv = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s.used(i)) continue;
    const Ext w = s.weight(i);
    const Ext du = u[i] - mu, dv = v[i] - mv;
    suu += w * du * du;
    svv += w * dv * dv;
    suv += w * du * dv;
  }
  if (!(suu > 0) || !(svv > 0)) return kNaN;
  const Ext r = suv / std::sqrt(suu * svv);
  if (std::isnan(r)) return kNaN;
  return static_cast<double>(std::clamp<Ext>(r, -1, 1));
}

struct Keyed {
  double value;
  std::uint32_t index;
};

bool byValue(const Keyed& l, const Keyed& r) {
  return l.value < r.value;
}

// Bucket sort by value: one bucket per entry over the range of the values, then
// each bucket sorted on its own. Smooth data take linear time; clustered values
// (ties included) fall back to comparison sorting inside their bucket.
void sortByValue(std::vector<Keyed>& items, std::vector<Keyed>& scratch) {
  const std::size_t n = items.size();
  double lo = items.front().value, hi = lo;
  for (const Keyed& k : items) {
    lo = std::min(lo, k.value);
    hi = std::max(hi, k.value);
  }
  const double scale = static_cast<double>(n - 1) / (hi - lo);
  if (!std::isfinite(scale) || scale <= 0) {
    std::sort(items.begin(), items.end(), byValue);
    return;
  }
  auto bucketOf = [&](double v) {
    return std::min(static_cast<std::size_t>((v - lo) * scale), n - 1);
  };
  std::vector<std::uint32_t> start(n + 1, 0);
  for (const Keyed& k : items) ++start[bucketOf(k.value) + 1];
  for (std::size_t b = 0; b < n; ++b) start[b + 1] += start[b];
  scratch.resize(n);
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  for (const Keyed& k : items) scratch[next[bucketOf(k.value)]++] = k;
  items.swap(scratch);
  for (std::size_t b = 0; b < n; ++b) {
    const auto first = items.begin() + start[b], last = items.begin() + start[b + 1];
    if (last - first < 2) continue;
    if (last - first <= 16) {
      for (auto i = first + 1; i != last; ++i)
        for (auto j = i; j != first && byValue(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
    } else {
      std::sort(first, last, byValue);
    }
  }
}

// Average ranks of `values` in the expanded sample: a group of tied values
// with total weight g, preceded by weight c, takes the ranks c+1 .. c+g and
// every member gets c + (g + 1) / 2. Returns false when a value in use is NaN.
bool averageRanks(const Sample& s, std::span<const double> values, std::vector<double>& ranks,
                  std::vector<Keyed>& items, std::vector<Keyed>& scratch) {
  items.clear();
  bool sorted = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s.used(i)) continue;
    if (std::isnan(values[i])) return false;
    if (!items.empty() && values[i] < items.back().value) sorted = false;
    items.push_back({values[i], static_cast<std::uint32_t>(i)});
  }
  if (!sorted) sortByValue(items, scratch);
  ranks.assign(s.size(), 0.0);
  // Whole-number weights: the sums are exact, and so is every rank as a double.
  std::int64_t before = 0;
  for (std::size_t g = 0; g < items.size();) {
    std::size_t end = g;
    std::int64_t weight = 0;
    while (end < items.size() && items[end].value == items[g].value)
      weight += s.count(items[end++].index);
    const double rank = static_cast<double>(before) + static_cast<double>(weight + 1) * 0.5;
    for (std::size_t k = g; k < end; ++k) ranks[items[k].index] = rank;
    before += weight;
    g = end;
  }
  return true;
}

double spearman(const Sample& s) {
  std::vector<Keyed> items, scratch;
  items.reserve(s.size());
  std::vector<double> rx, ry;
  if (!averageRanks(s, s.x, rx, items, scratch) || !averageRanks(s, s.y, ry, items, scratch))
    return kNaN;
  return pearson(s, rx, ry);
}

}  // namespace

double Pearson2(int n, std::span<const double> X, std::span<const double> Y) {
  const Sample s(n, X, Y, {}, false);
  return pearson(s, s.x, s.y);
}

double Spearman2(int n, std::span<const double> X, std::span<const double> Y) {
  return spearman(Sample(n, X, Y, {}, false));
}

double Pearson2a(int n, std::span<const double> X, std::span<const double> Y,
                 std::span<const int> A) {
  const Sample s(n, X, Y, A, true);
  return pearson(s, s.x, s.y);
}

double Spearman2a(int n, std::span<const double> X, std::span<const double> Y,
                  std::span<const int> A) {
  return spearman(Sample(n, X, Y, A, true));
}

}  // namespace lintora
