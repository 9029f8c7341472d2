// The tests of dependence and the bin rules of varnix-batch as CSV text.
#pragma once

#include <QtCore/QString>

#include <functional>

#include "session/session.h"

namespace varnix {

// How a number is written: shortest round trip, "nan" where not defined.
using CsvNumber = std::function<QString(double)>;

// "measure,value" and one row per measure, n first and low_expected_cells last.
QString dependenceCsv(const Session& session, const CsvNumber& number);
// "rule,quantity1,quantity2" and one row per rule: the bin counts before clamping.
QString binsCsv(const Session& session, const CsvNumber& number);

}  // namespace varnix
