// Advice on N: the bin counts of the usual rules for one quantity over the
// range of its data, as NumPy's histogram_bin_edges works them out (Sturges,
// Rice, square root, Scott, Freedman-Diaconis, Doane and "auto"), and the N
// of the program each would give.
#pragma once

#include <array>
#include <vector>

#include "data/data_model.h"

namespace varnix {

enum class BinRule { Sturges, Rice, Sqrt, Scott, Fd, Doane, Auto };
inline constexpr std::array<BinRule, 7> kBinRules = {
    BinRule::Sturges, BinRule::Rice,  BinRule::Sqrt, BinRule::Scott,
    BinRule::Fd,      BinRule::Doane, BinRule::Auto};

// "sturges", "rice", "sqrt", "scott", "fd", "doane", "auto".
const char* binRuleName(BinRule rule);

// The rule's number of bins for `values`, before any clamping. Fewer than 3
// values or a constant quantity: not defined (NaN).
double binCount(BinRule rule, const std::vector<double>& values);

// The interval count the program would use for a bin count: clamped to
// 4 .. 150; NaN stays NaN.
double intervalCountFor(double binCount);

struct BinRuleRow {
  BinRule rule;
  double count[3];  // [1] quantity 1, [2] quantity 2
  double N[3];      // the same, clamped to 4 .. 150
};

// One row per rule, in the order of kBinRules, for the raw pairs of `model`.
std::vector<BinRuleRow> binRuleTable(const DataModel& model);

}  // namespace varnix
