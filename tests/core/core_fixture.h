// Small data sets for the core tests, loaded the way a file is.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>
#include <utility>
#include <vector>

#include "data/data_model.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"

namespace coretest {

using Pairs = std::vector<std::pair<double, double>>;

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
