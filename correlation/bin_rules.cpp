/*
 * Derives, for one quantity's values, the bin count of each histogram rule by NumPy's own
 * arithmetic: pairwise summation for means and deviations, and its linear-interpolation
 * percentile. binCount takes the range, asks binWidth for the rule's width and divides, rounding
 * up. binRuleTable runs every rule over both quantities of a DataModel and clamps each count to
 * the program's N.
 */
#include "correlation/bin_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "correlation/dependence.h"

namespace varnix {
namespace {

// NumPy's pairwise summation of a contiguous array of doubles: blocks of up
// to 128 summed in eight running sums, larger arrays halved at a multiple of 8.
double pairwiseSum(const double* a, size_t n) {
  // Under 8 values: a plain left-to-right sum.
  if (n < 8) {
    double sum = 0.;
    for (size_t i = 0; i < n; ++i) sum += a[i];
    return sum;
  }
  if (n <= 128) {
    double r[8];
    for (size_t j = 0; j < 8; ++j) r[j] = a[j];
    size_t i = 8;
    // Only whole groups of 8 go into the running sums. For n = 20, r gathers entries 0 .. 15, and
    // 16 .. 19 are added one by one afterwards.
    for (; i < n - (n % 8); i += 8)
      for (size_t j = 0; j < 8; ++j) r[j] += a[i + j];
    double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
    for (; i < n; ++i) sum += a[i];
    return sum;
  }
  size_t half = n / 2;
  // The split point is rounded down to a multiple of 8: n = 300 gives half 150, then 144, so the
  // parts are 144 and 156.
  half -= half % 8;
  return pairwiseSum(a, half) + pairwiseSum(a + half, n - half);
}

double numpyMean(const std::vector<double>& v) {
  return pairwiseSum(v.data(), v.size()) / static_cast<double>(v.size());
}

// Standard deviation with divisor n.
double numpyStd(const std::vector<double>& v) {
  const double m = numpyMean(v);
  std::vector<double> squares(v.size());
  for (size_t k = 0; k < v.size(); ++k) squares[k] = (v[k] - m) * (v[k] - m);
  return std::sqrt(numpyMean(squares));
}

// Percentile q (0 .. 1) of sorted values with linear interpolation between
// the neighbouring order statistics.
double percentile(const std::vector<double>& sorted, double q) {
  const double n = static_cast<double>(sorted.size());
  const double index = (n - 1) * q;
  // The top of the range returns the largest value without reading past the end.
  if (index >= n - 1) return sorted.back();
  const double below = std::floor(index);
  const double gamma = index - below;
  const double a = sorted[static_cast<size_t>(below)], b = sorted[static_cast<size_t>(below) + 1];
  const double difference = b - a;
  // Example: sorted {1, 2, 3, 4}, q = 0.25 gives index 0.75 and gamma 0.75, so 2 - 1 × 0.25 =
  // 1.75.
  return gamma >= 0.5 ? b - difference * (1 - gamma) : a + difference * gamma;
}

double sturgesWidth(double range, double n) {
  // Example: range 10 over 8 values gives 10 / (3 + 1) = 2.5.
  return range / (std::log2(n) + 1.0);
}

double fdWidth(const std::vector<double>& values, double n) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const double iqr = percentile(sorted, 0.75) - percentile(sorted, 0.25);
  // Zero when the middle half of the values is constant.
  return 2.0 * iqr * std::pow(n, -1.0 / 3.0);
}

// Bin width of a rule; 0 when the rule finds none.
double binWidth(BinRule rule, const std::vector<double>& values, double range) {
  const double n = static_cast<double>(values.size());
  switch (rule) {
    case BinRule::Sturges:
      return sturgesWidth(range, n);
    case BinRule::Rice:
      return range / (2.0 * std::pow(n, 1.0 / 3));
    case BinRule::Sqrt:
      return range / std::sqrt(n);
    case BinRule::Scott:
      return std::pow(24.0 * std::pow(std::numbers::pi, 0.5) / n, 1.0 / 3.0) * numpyStd(values);
    case BinRule::Fd:
      return fdWidth(values, n);
    case BinRule::Doane: {
      const double sg1 = std::sqrt(6.0 * (n - 2) / ((n + 1.0) * (n + 3)));
      const double sigma = numpyStd(values);
      // A zero or NaN spread leaves no skewness to measure, so no width.
      if (!(sigma > 0.0)) return 0.0;
      const double m = numpyMean(values);
      std::vector<double> cubes(values.size());
      for (size_t k = 0; k < values.size(); ++k) cubes[k] = std::pow((values[k] - m) / sigma, 3);
      const double g1 = numpyMean(cubes);
      // sg1 scales the absolute skewness g1 before it adds bins.
      return range / (1.0 + std::log2(n) + std::log2(1.0 + std::fabs(g1) / sg1));
    }
    case BinRule::Auto: {
      // The narrower of Freedman-Diaconis and Sturges; Sturges alone when the
      // interquartile range is 0.
      const double fd = fdWidth(values, n), sturges = sturgesWidth(range, n);
      // Example: fd 1.2 and Sturges 2.5 give 1.2.
      return fd != 0 ? std::min(fd, sturges) : sturges;
    }
  }
  return 0.0;
}

}  // namespace

const char* binRuleName(BinRule rule) {
  switch (rule) {
    case BinRule::Sturges:
      return "sturges";
    case BinRule::Rice:
      return "rice";
    case BinRule::Sqrt:
      return "sqrt";
    case BinRule::Scott:
      return "scott";
    case BinRule::Fd:
      return "fd";
    case BinRule::Doane:
      return "doane";
    case BinRule::Auto:
      return "auto";
  }
  return "";
}

double binCount(BinRule rule, const std::vector<double>& values) {
  // Fewer than 3 values cannot carry the rules' formulas.
  if (values.size() < 3) return kNotDefined;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  const double range = *hi - *lo;
  // A NaN range, or one that overflowed to infinity from huge values of opposite sign, is
  // undefined too.
  if (!(range > 0) || !std::isfinite(range)) return kNotDefined;
  const double width = binWidth(rule, values, range);
  // A rule without a width (no interquartile range, say) gives one bin.
  if (width == 0) return 1;
  // Example: range 10 and width 2.5 give 4; width 3 gives ceil(3.33) = 4.
  return std::ceil(range / width);
}

double intervalCountFor(double count) {
  // NaN is returned before clamping, so an undefined count stays undefined.
  if (std::isnan(count)) return count;
  return std::clamp(count, static_cast<double>(kMinTridaN), static_cast<double>(kMaxTridaN));
}

std::vector<BinRuleRow> binRuleTable(const DataModel& model) {
  // Slot 0 stays empty so that values[c] matches column c of the 1-based PrvData.
  std::vector<double> values[3];
  for (int c = 1; c <= 2; ++c) {
    values[c].resize(model.PocetPrvku);
    for (int k = 1; k <= model.PocetPrvku; ++k) values[c][k - 1] = model.PrvData[k][c];
  }
  std::vector<BinRuleRow> rows;
  for (BinRule rule : kBinRules) {
    // Slot 0 of count and N is left at 0.
    BinRuleRow row{rule, {0, 0, 0}, {0, 0, 0}};
    for (int c = 1; c <= 2; ++c) {
      row.count[c] = binCount(rule, values[c]);
      row.N[c] = intervalCountFor(row.count[c]);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace varnix
