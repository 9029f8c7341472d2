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

// Average ranks of `values` in the expanded sample: a group of tied values
// with total weight g, preceded by weight c, takes the ranks c+1 .. c+g and
// every member gets c + (g + 1) / 2. Returns false when a value in use is NaN.
bool averageRanks(const Sample& s, std::span<const double> values, std::vector<double>& ranks,
                  std::vector<std::uint32_t>& order) {
  order.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s.used(i)) continue;
    if (std::isnan(values[i])) return false;
    order.push_back(static_cast<std::uint32_t>(i));
  }
  auto less = [&](std::uint32_t l, std::uint32_t r) { return values[l] < values[r]; };
  if (!std::is_sorted(order.begin(), order.end(), less))
    std::sort(order.begin(), order.end(), less);
  ranks.assign(s.size(), 0.0);
  Ext before = 0;
  for (std::size_t g = 0; g < order.size();) {
    std::size_t end = g;
    Ext weight = 0;
    while (end < order.size() && values[order[end]] == values[order[g]])
      weight += s.weight(order[end++]);
    const double rank = static_cast<double>(before + (weight + 1) / 2);
    for (std::size_t k = g; k < end; ++k) ranks[order[k]] = rank;
    before += weight;
    g = end;
  }
  return true;
}

double spearman(const Sample& s) {
  std::vector<std::uint32_t> order;
  order.reserve(s.size());
  std::vector<double> rx, ry;
  if (!averageRanks(s, s.x, rx, order) || !averageRanks(s, s.y, ry, order)) return kNaN;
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
