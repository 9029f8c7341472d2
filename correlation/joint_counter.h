// The joint counts of the pairs for one N after another, for the sweeps over
// N: the pairs are sorted once by each quantity; since the class of a value
// never falls as the value grows, every class is a run of the sorted order,
// found by a binary search on its bounds with the same classification as the
// computation. For each N the pairs are then counted in one pass, class by
// class of the first quantity. (A run found this way may be empty; the fix-up
// steps only move over values of the neighbouring classes, so they stay short.)
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "correlation/correlation.h"
#include "data/data_model.h"

namespace varnix {

// Sorted values with a table of where they cross evenly spaced levels over
// their range, one level a value: a search for the first value above a key
// starts from the few values between the two levels around the key.
class SortedValues {
 public:
  explicit SortedValues(std::vector<double> sorted);

  const std::vector<double>& values() const { return values_; }

  // The first position from `from` on whose value is above `key`.
  int firstAbove(int from, double key) const;

 private:
  int level(double value) const;

  std::vector<double> values_;
  std::vector<int> firstAt_;  // the first position of each level and above; [levels_]: the end
  double low_ = 0, scale_ = 0;
  int levels_ = 0;
};

class JointCounter {
 public:
  // The raw pairs of `model`, sorted once.
  explicit JointCounter(const DataModel& model);

  // Counts for N classes per quantity of the class widths given, the classes
  // of each quantity starting at its minimum, as the computation classifies.
  void count(int N, double min1, double width1, double min2, double width2);

  // The occupied cells of the last count, in cell order.
  std::span<const CellCount> occupied() const { return occupied_; }
  // The pairs in each class (1 .. N) of quantity 1 and 2 at the last count.
  int classCount1[kMaxTridaN + 1];
  int classCount2[kMaxTridaN + 1];

 private:
  static void runs(const SortedValues& sorted, double min, double width, int N, int* start);

  SortedValues sorted1_{{}}, sorted2_{{}};
  std::vector<int> rank2ByRank1_;  // the rank by quantity 2 of the pairs, in order of quantity 1
  std::vector<std::uint8_t> class2OfRank2_;
  std::vector<CellCount> occupied_;
  int row_[kMaxTridaN + 1] = {};  // the counts of the row being counted
  // start[c]: the first sorted position of class c; start[N + 1] the end.
  int start1_[kMaxTridaN + 2] = {};
  int start2_[kMaxTridaN + 2] = {};
};

}  // namespace varnix
