// Random two-way tables with given margins, by Patefield's algorithm (AS 159)
// or by Boyett's shuffle: the generator behind the Monte Carlo p-value of the
// chi-squared test (chi2MonteCarlo in dependence.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "correlation/dependence.h"

namespace varnix {

// A uniform number in [0, 1) from the 53 high bits of the generator's next word.
inline double unitInterval(std::mt19937_64& random) {
  return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

// The uniform numbers of a std::mt19937_64 seeded with `seed`, as unitInterval
// makes them, in their order, made a few hundred at a time (which costs less
// than one call each).
class Uniforms {
 public:
  explicit Uniforms(std::uint64_t seed) : random_(seed) {}
  double next() {
    if (next_ == kBuffered) refill();
    return buffer_[next_++];
  }
  // A whole number in [0, bound), every one equally likely (Lemire's
  // multiply-and-reject on 32-bit halves of the generator's words).
  std::uint32_t below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{half()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (static_cast<std::uint32_t>(product) < threshold)
        product = std::uint64_t{half()} * bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

 private:
  static constexpr int kBuffered = 256;
  std::uint32_t half() {
    if (spareHalf_) {
      spareHalf_ = false;
      return static_cast<std::uint32_t>(spare_);
    }
    spare_ = random_();
    spareHalf_ = true;
    return static_cast<std::uint32_t>(spare_ >> 32);
  }
  void refill() {
    for (double& u : buffer_) u = unitInterval(random_);
    next_ = 0;
  }
  std::mt19937_64 random_;
  std::array<double, kBuffered> buffer_{};
  int next_ = kBuffered;
  std::uint64_t spare_ = 0;
  bool spareHalf_ = false;
};

// Tables of whole counts with fixed row and column sums, each drawn with the
// probability it has under independence given its margins, in one of two ways:
// - by cells: a count is drawn from its hypergeometric distribution given the
//   counts before it. Rows are drawn from the smallest sum up (the largest row
//   is what is left) and columns from the largest sum down, so that a row runs
//   out early; the tables are the same in law. The cost grows with the cells.
// - by shuffling: the total's units, each labelled with its row and column as
//   the margins give them, have their column labels shuffled; every matching of
//   rows to columns is equally likely, so the table counted from them has the
//   law above. The cost grows with the total.
// The log-factorials and labels are computed once; a draw allocates nothing.
class RandomTables {
 public:
  // Means below this are searched from the lowest count up.
  static constexpr double kSearchFromLowestBelow = 10;

  // Positive sums with the same total.
  RandomTables(const std::vector<int>& rowSums, const std::vector<int>& columnSums,
               TableDrawing drawing = TableDrawing::Cheaper);

  int rows() const { return static_cast<int>(rowOrder_.size()); }
  int columns() const { return static_cast<int>(columnOrder_.size()); }
  // ByCells or ByShuffling.
  TableDrawing drawing() const { return drawing_; }

  // One table: cells[i * columns() + j] for row i and column j in the order
  // the sums were given.
  void draw(Uniforms& uniforms, std::vector<int>& cells);
  // The chi-squared statistic of one table drawn, without keeping the table.
  double drawChi2(Uniforms& uniforms);
  // The statistic of a table of these margins (laid out as `draw` lays it
  // out), summed exactly as drawChi2 sums it: the same table gives the same bits.
  double chi2Of(const std::vector<int>& cells) const;

 private:
  // Sums the statistic row by row over the occupied cells; the empty cells
  // of a row add their expected counts in one term.
  class Chi2Sum;

  template <typename OnCell, typename OnRowEnd>
  void drawCells(Uniforms& uniforms, OnCell onCell, OnRowEnd onRowEnd);
  int drawCell(Uniforms& uniforms, int rowLeft, int column, int total) const;
  // Shuffles the column labels and counts the cells they fall in.
  void shuffleCells(Uniforms& uniforms);

  std::vector<int> rowOrder_;     // drawing position -> row as given
  std::vector<int> columnOrder_;  // drawing position -> column as given
  std::vector<int> rowSums_;      // in drawing order
  std::vector<int> columnSums_;   // in drawing order
  int total_ = 0;
  // Shared by the copies, which draw on other threads.
  std::shared_ptr<const std::vector<double>> logFactorial_;  // log k!, k = 0 .. total
  std::shared_ptr<const std::vector<double>> inverse_;       // 1 / k, k = 1 .. total + 1
  std::vector<double> rowShare_;                             // row sum / total, in drawing order
  std::vector<int> columnLeft_;                              // the columns' counts not yet drawn

  TableDrawing drawing_ = TableDrawing::ByCells;
  // For shuffling, the units in drawing order of their rows: each one's row,
  // and its column label, shuffled anew for each table.
  std::vector<int> unitRow_;
  std::shared_ptr<const std::vector<int>> orderedColumns_;
  std::vector<int> unitColumn_;
  std::vector<int> shuffled_;            // the table counted, row by row
  std::vector<std::uint64_t> occupied_;  // a bit for each occupied cell, row by row
  int occupiedWords_ = 0;                // words of occupied_ for one row
};

}  // namespace varnix
