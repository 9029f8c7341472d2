// Small data sets for the core tests, loaded the way a file is.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "data/data_model.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"

namespace coretest {

using Pairs = std::vector<std::pair<double, double>>;

// Agreement with a reference number: 1e-9 relative, or `nearZero` absolute
// for a value that is 0 in exact arithmetic (and comes out as a few units of
// rounding) or that underflows; NaN exactly where the reference has NaN.
inline void expectNear(double actual, double expected, const char* what, double nearZero) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << " " << actual;
    return;
  }
  const double difference = std::fabs(actual - expected);
  EXPECT_TRUE(difference <= 1e-9 * std::max(std::fabs(actual), std::fabs(expected)) ||
              difference <= nearZero)
      << what << ": " << actual << " expected " << expected;
}

inline QByteArray rawFile(const Pairs& pairs, const char* title = "X Y") {
  QByteArray text = QByteArray(title) + "\r\n";
  for (const auto& [x, y] : pairs)
    text += QByteArray::number(x, 'g', 17) + ' ' + QByteArray::number(y, 'g', 17) + "\r\n";
  return text;
}

// A data model holding `pairs`, computed for N intervals.
inline std::unique_ptr<varnix::DataModel> computed(const Pairs& pairs, int N,
                                                   const char* title = "X Y") {
  auto model = std::make_unique<varnix::DataModel>();
  const varnix::RawDataResult result = varnix::parseRawData(rawFile(pairs, title));
  if (!result.data) return nullptr;
  varnix::commitRawData(*model, *result.data, N);
  varnix::RUN(*model);
  return model;
}

}  // namespace coretest
