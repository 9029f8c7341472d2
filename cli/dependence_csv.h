// The tests of dependence, the bin rules and the choice of N of varnix-batch
// as CSV text.
#pragma once

#include <QtCore/QString>

#include <functional>

#include "session/session.h"

namespace varnix {

// How a number is written: shortest round trip, "nan" where not defined.
using CsvNumber = std::function<QString(double)>;

// "measure,value" and one row per measure: n first, then the asymptotic tests
// down to low_expected_cells, then R's default rank p-values, the rank
// intervals, the Monte Carlo chi-squared p (fixed seed) and the corrected V.
QString dependenceCsv(const Session& session, const CsvNumber& number);
// "rule,quantity1,quantity2" and one row per rule: the bin counts before clamping.
QString binsCsv(const Session& session, const CsvNumber& number);
// The header below and one row per N = 4 .. 150: the occupied cells, the two
// criteria and the dependence of the table at N.
inline constexpr char kAdviceHeader[] =
    "N,occupied,cv_risk,knuth_log_posterior,chi2,chi2_dof,chi2_p,g,g_p,cramers_v,"
    "mutual_information,normalized_mutual_information,low_expected_cells";
QString adviceCsv(const NChoice& choice, const CsvNumber& number);

}  // namespace varnix
