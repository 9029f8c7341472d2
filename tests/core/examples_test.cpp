// The example raw data files load, and their dependence is what their names say.
#include <gtest/gtest.h>

#include <memory>

#include "correlation/correlation.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"

namespace {

using namespace varnix;

// Loads an example file at kDefaultTridaN, writes its pair count through pairs and returns row 1's
// Pearson coefficient; if the read fails it records a failure and returns 0 without writing pairs.
double pearsonOf(const char* name, int* pairs) {
  const RawDataResult read = readRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/") + name);
  EXPECT_TRUE(read.data) << name;
  if (!read.data) return 0;
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *read.data, kDefaultTridaN);
  RUN(*model);
  *pairs = model->PocetPrvku;
  return VypKorelace(*model).row[1].pearson;
}

TEST(Examples, LoadAndShowTheirDependence) {
  int strongPairs = 0, weakPairs = 0, independentPairs = 0;
  const double strong = pearsonOf("strongly_dependent.txt", &strongPairs);
  const double weak = pearsonOf("weakly_dependent.txt", &weakPairs);
  const double independent = pearsonOf("independent.txt", &independentPairs);
  // The strong file must exceed 0.9, the weak lie between 0.2 and 0.6 in magnitude, and the
  // independent stay below 0.05, each with at least 2000 pairs.
  EXPECT_GT(strong, 0.9);
  EXPECT_GT(std::abs(weak), 0.2);
  EXPECT_LT(std::abs(weak), 0.6);
  EXPECT_LT(std::abs(independent), 0.05);
  EXPECT_GE(strongPairs, 2000);
  EXPECT_GE(weakPairs, 2000);
  EXPECT_GE(independentPairs, 2000);
}

}  // namespace
