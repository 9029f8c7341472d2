// What page 6 ("Dependence") writes into its three tables and its captions,
// without a widget: the page shows them, the report prints them.
#pragma once

#include <QtCore/QString>

#include <vector>

#include "correlation/bin_rules.h"
#include "correlation/dependence.h"

namespace varnix {

class TextGridModel;

struct DependenceCaptions {
  QString raw;      // with n
  QString table;    // with N and the rows and columns kept
  QString warning;  // more than a fifth of the cells expect too few pairs
  QString bins;
  bool warningShown = false;
  bool chi2Defined = false;  // the histogram part has a χ² to test
};

// Fills the raw table (5 x 4), the histogram table (4 x 10) and the bin-rule
// table (5 x 8) in the given language; `name1` and `name2` are the two
// quantity names (each ending in a blank).
DependenceCaptions fillDependenceTables(TextGridModel& raw, TextGridModel& table,
                                        TextGridModel& bins, const Dependence& dependence,
                                        const std::vector<BinRuleRow>& rules, const QString& name1,
                                        const QString& name2, bool czech);

// The χ² p-value by Monte Carlo in its row of the histogram table; nothing
// for a run that was stopped.
void fillMonteCarloRow(TextGridModel& table, const MonteCarloChi2& result, bool czech);

// Whether the page computes the Monte Carlo p by itself: when the histogram
// part has a χ² and shows the warning.
inline bool monteCarloDueFor(const DependenceCaptions& captions) {
  return captions.chi2Defined && captions.warningShown;
}

}  // namespace varnix
