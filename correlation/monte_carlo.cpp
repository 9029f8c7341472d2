#include "correlation/monte_carlo.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

#include "correlation/dependence.h"

namespace varnix {

class RandomTables::Chi2Sum {
 public:
  explicit Chi2Sum(const RandomTables& tables) : tables_(tables) {}

  // An occupied cell of the current row (columns in drawing order).
  void cell(int column, int count) {
    const double expected = tables_.rowShare_[row_] * tables_.columnSums_[column];
    const double difference = count - expected;
    cells_ += difference * difference / expected;
    occupiedColumns_ += tables_.columnSums_[column];
  }
  // Ends the current row: its empty cells expect the row's share of their
  // column sums, and (0 - e)^2 / e = e.
  void rowEnd() {
    sum_ +=
        cells_ + tables_.rowShare_[row_] * static_cast<double>(tables_.total_ - occupiedColumns_);
    cells_ = 0;
    occupiedColumns_ = 0;
    ++row_;
  }
  double sum() const { return sum_; }

 private:
  const RandomTables& tables_;
  int row_ = 0;
  double cells_ = 0;
  std::int64_t occupiedColumns_ = 0;
  double sum_ = 0;
};

namespace {

// Rough costs in nanoseconds, measured with core_bench's BM_RandomTable on
// 10000 pairs: a cell of a sparse table drawn by cells (16 at N = 150, more
// in denser tables), a unit shuffled (6.5 at any N).
constexpr double kCellCost = 16;
constexpr double kUnitCost = 6.5;

}  // namespace

RandomTables::RandomTables(const std::vector<int>& rowSums, const std::vector<int>& columnSums,
                           TableDrawing drawing)
    : rowOrder_(rowSums.size()), columnOrder_(columnSums.size()) {
  std::iota(rowOrder_.begin(), rowOrder_.end(), 0);
  std::iota(columnOrder_.begin(), columnOrder_.end(), 0);
  std::stable_sort(rowOrder_.begin(), rowOrder_.end(),
                   [&](int a, int b) { return rowSums[a] < rowSums[b]; });
  std::stable_sort(columnOrder_.begin(), columnOrder_.end(),
                   [&](int a, int b) { return columnSums[a] > columnSums[b]; });
  for (int row : rowOrder_) rowSums_.push_back(rowSums[row]);
  for (int column : columnOrder_) columnSums_.push_back(columnSums[column]);
  total_ = std::accumulate(rowSums_.begin(), rowSums_.end(), 0);
  auto logFactorial = std::make_shared<std::vector<double>>(static_cast<size_t>(total_) + 1, 0.0);
  for (int k = 1; k <= total_; ++k) (*logFactorial)[k] = (*logFactorial)[k - 1] + std::log(k);
  auto inverse = std::make_shared<std::vector<double>>(static_cast<size_t>(total_) + 2, 0.0);
  for (int k = 1; k <= total_ + 1; ++k) (*inverse)[k] = 1.0 / k;
  logFactorial_ = std::move(logFactorial);
  inverse_ = std::move(inverse);
  for (int sum : rowSums_) rowShare_.push_back(static_cast<double>(sum) / total_);
  columnLeft_.resize(columnSums_.size());

  if (drawing == TableDrawing::Cheaper)
    drawing = kUnitCost * total_ < kCellCost * static_cast<double>(rows()) * columns()
                  ? TableDrawing::ByShuffling
                  : TableDrawing::ByCells;
  drawing_ = drawing;
  if (drawing_ != TableDrawing::ByShuffling) return;
  for (int row = 0; row < rows(); ++row) unitRow_.insert(unitRow_.end(), rowSums_[row], row);
  auto orderedColumns = std::make_shared<std::vector<int>>();
  for (int column = 0; column < columns(); ++column)
    orderedColumns->insert(orderedColumns->end(), columnSums_[column], column);
  unitColumn_ = *orderedColumns;
  orderedColumns_ = std::move(orderedColumns);
  shuffled_.assign(static_cast<size_t>(rows()) * columns(), 0);
  occupiedWords_ = (columns() + 63) / 64;
  occupied_.assign(static_cast<size_t>(rows()) * occupiedWords_, 0);
}

// The count of a cell given `rowLeft` counts of its row still to place among
// the columns from this one on, which hold `total` counts of the rows from
// this one down, `column` of them in this column: hypergeometric, drawn by
// inversion of one uniform number. A small mean is searched upward from the
// lowest count, where a bound on Pr[0] often settles the count without its
// exponential; a larger one outward from its rounded mean, a step up and a
// step down in turn. Should rounding leave the summed probabilities short of
// the number, it is drawn again below the sum.
int RandomTables::drawCell(Uniforms& uniforms, int rowLeft, int column, int total) const {
  const int rest = total - rowLeft - column;  // counts of neither this row nor this column
  const int lowest = std::max(0, -rest), highest = std::min(rowLeft, column);
  if (lowest == highest) return lowest;
  const double* inverse = inverse_->data();
  double u = uniforms.next();
  // Pr[0] is a product of rowLeft factors, each at least 1 - x: at least 1 - rowLeft x.
  const double x = column * inverse[total - rowLeft + 1];
  if (lowest == 0 && u < 1 - rowLeft * x) return 0;
  const double mean = rowLeft * (column / static_cast<double>(total));
  const int start = mean < kSearchFromLowestBelow ? lowest : static_cast<int>(mean + 0.5);
  const double* lf = logFactorial_->data();
  const double startP =
      std::exp(lf[rowLeft] + lf[total - rowLeft] + lf[total - column] + lf[column] - lf[total] -
               lf[start] - lf[column - start] - lf[rowLeft - start] - lf[rest + start]);
  for (;;) {
    double sum = startP;
    if (sum >= u) return start;
    int up = start, down = start;
    double upP = startP, downP = startP;
    while (up < highest || down > lowest) {
      if (up < highest) {
        upP *= static_cast<double>(column - up) * (rowLeft - up) * inverse[up + 1] *
               inverse[rest + up + 1];
        ++up;
        sum += upP;
        if (sum >= u) return up;
      }
      if (down > lowest) {
        downP *= static_cast<double>(down) * (rest + down) * inverse[column - down + 1] *
                 inverse[rowLeft - down + 1];
        --down;
        sum += downP;
        if (sum >= u) return down;
      }
    }
    u = sum * uniforms.next();
  }
}

// Fisher and Yates's shuffle of the column labels from the last unit down;
// a unit's label is final once its place is passed, and is counted then. The
// labels start in their order every time, so the table depends only on the
// numbers drawn.
void RandomTables::shuffleCells(Uniforms& uniforms) {
  std::copy(orderedColumns_->begin(), orderedColumns_->end(), unitColumn_.begin());
  int* column = unitColumn_.data();
  const int* row = unitRow_.data();
  int* cells = shuffled_.data();
  std::uint64_t* occupied = occupied_.data();
  const int columns = this->columns();
  for (int unit = total_ - 1; unit >= 0; --unit) {
    std::swap(column[unit], column[uniforms.below(static_cast<std::uint32_t>(unit) + 1)]);
    const int m = column[unit];
    ++cells[row[unit] * columns + m];
    occupied[row[unit] * occupiedWords_ + m / 64] |= std::uint64_t{1} << (m % 64);
  }
}

// Draws the rows in drawing order: onCell(column, count) for each occupied
// cell, the columns in drawing order, then onRowEnd().
template <typename OnCell, typename OnRowEnd>
void RandomTables::drawCells(Uniforms& uniforms, OnCell onCell, OnRowEnd onRowEnd) {
  if (drawing_ == TableDrawing::ByShuffling) {
    shuffleCells(uniforms);
    // The occupied cells in order, each cleared for the next table.
    for (int row = 0; row < rows(); ++row) {
      int* cells = shuffled_.data() + static_cast<size_t>(row) * columns();
      std::uint64_t* words = occupied_.data() + static_cast<size_t>(row) * occupiedWords_;
      for (int w = 0; w < occupiedWords_; ++w) {
        for (std::uint64_t bits = std::exchange(words[w], 0); bits != 0; bits &= bits - 1) {
          const int m = w * 64 + std::countr_zero(bits);
          onCell(m, std::exchange(cells[m], 0));
        }
      }
      onRowEnd();
    }
    return;
  }
  const int lastRow = rows() - 1, lastColumn = columns() - 1;
  std::copy(columnSums_.begin(), columnSums_.end(), columnLeft_.begin());
  int below = total_;  // the counts of this row and the rows after it
  for (int row = 0; row < lastRow; ++row) {
    int rowLeft = rowSums_[row];
    int total = below;  // the counts of the rows from this one down in the columns from m on
    below -= rowLeft;
    for (int m = 0; m < lastColumn && rowLeft > 0; ++m) {
      const int column = columnLeft_[m];
      const int count = drawCell(uniforms, rowLeft, column, total);
      total -= column;
      if (count > 0) {
        onCell(m, count);
        rowLeft -= count;
        columnLeft_[m] -= count;
      }
    }
    if (rowLeft > 0) {
      onCell(lastColumn, rowLeft);
      columnLeft_[lastColumn] -= rowLeft;
    }
    onRowEnd();
  }
  for (int m = 0; m <= lastColumn; ++m)
    if (columnLeft_[m] > 0) onCell(m, columnLeft_[m]);
  onRowEnd();
}

void RandomTables::draw(Uniforms& uniforms, std::vector<int>& cells) {
  cells.assign(static_cast<size_t>(rows()) * columns(), 0);
  int row = 0;
  drawCells(
      uniforms,
      [&](int column, int count) {
        cells[static_cast<size_t>(rowOrder_[row]) * columns() + columnOrder_[column]] = count;
      },
      [&] { ++row; });
}

double RandomTables::drawChi2(Uniforms& uniforms) {
  Chi2Sum sum(*this);
  drawCells(
      uniforms, [&](int column, int count) { sum.cell(column, count); }, [&] { sum.rowEnd(); });
  return sum.sum();
}

double RandomTables::chi2Of(const std::vector<int>& cells) const {
  Chi2Sum sum(*this);
  for (int row = 0; row < rows(); ++row) {
    for (int column = 0; column < columns(); ++column) {
      const int count =
          cells[static_cast<size_t>(rowOrder_[row]) * columns() + columnOrder_[column]];
      if (count > 0) sum.cell(column, count);
    }
    sum.rowEnd();
  }
  return sum.sum();
}

namespace {

// Counts above this make the table of log-factorials too large.
constexpr double kMostCounts = 1e7;
// Tables drawn with one generator; the progress callback is called after each
// block the calling thread draws.
constexpr int kBlock = 250;
// Threads that draw blocks at most, the calling one included.
constexpr unsigned kMostThreads = 8;

bool wholeCount(double value) {
  return value >= 0 && value <= kMostCounts && value == std::floor(value);
}

// The seed of block b: SplitMix64 of the run's seed and b, so that every
// block has a generator of its own whatever thread draws it.
std::uint64_t blockSeed(std::uint64_t seed, int block) {
  std::uint64_t z = seed + 0x9e3779b97f4a7c15u * (static_cast<std::uint64_t>(block) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

struct Drawn {
  int tables = 0;
  int reached = 0;  // tables whose statistic reached the observed one
  bool stopped = false;
};

// Draws `tables` tables in blocks on the available cores. The count depends
// only on the seed: block b is drawn with the generator of blockSeed(seed, b).
// Only the calling thread calls `progress`; once it returns false no block
// is begun.
Drawn drawInBlocks(const RandomTables& generator, double reach, int tables, std::uint64_t seed,
                   const std::function<bool(int, int)>& progress) {
  const int blocks = (tables + kBlock - 1) / kBlock;
  std::atomic<int> nextBlock{0}, done{0}, reached{0};
  std::atomic<bool> stop{false};
  auto drawBlocks = [&](RandomTables tablesOfThisThread, bool reports) {
    for (int block; !stop && (block = nextBlock++) < blocks;) {
      const int size = std::min(kBlock, tables - block * kBlock);
      Uniforms uniforms(blockSeed(seed, block));
      int count = 0;
      for (int k = 0; k < size; ++k) count += tablesOfThisThread.drawChi2(uniforms) >= reach;
      reached += count;
      const int drawn = done += size;
      if (reports && progress && drawn < tables && !progress(drawn, tables)) stop = true;
    }
  };
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  std::vector<std::thread> helpers;
  try {
    for (unsigned k = 1; k < cores && static_cast<int>(k) < blocks; ++k)
      helpers.emplace_back(drawBlocks, generator, false);
  } catch (const std::system_error&) {
    // No more threads: the ones started and this one draw every block.
  }
  try {
    drawBlocks(generator, true);
  } catch (...) {
    // The callback threw: the helpers finish their blocks before it goes on.
    stop = true;
    for (std::thread& helper : helpers) helper.join();
    throw;
  }
  for (std::thread& helper : helpers) helper.join();
  Drawn result{done, reached, done < tables};
  if (!result.stopped && progress) progress(tables, tables);
  return result;
}

}  // namespace

MonteCarloChi2 chi2MonteCarlo(const std::vector<std::vector<double>>& counts, int tables,
                              std::uint64_t seed, const std::function<bool(int, int)>& progress,
                              TableDrawing drawing) {
  MonteCarloChi2 result;
  const size_t allRows = counts.size();
  const size_t allColumns = allRows ? counts.front().size() : 0;
  std::vector<double> rowSums(allRows, 0.0), columnSums(allColumns, 0.0);
  for (size_t i = 0; i < allRows; ++i) {
    if (counts[i].size() != allColumns) return result;
    for (size_t j = 0; j < allColumns; ++j) {
      if (!wholeCount(counts[i][j])) return result;
      rowSums[i] += counts[i][j];
      columnSums[j] += counts[i][j];
    }
  }
  if (std::accumulate(rowSums.begin(), rowSums.end(), 0.0) > kMostCounts) return result;
  std::vector<size_t> rowsKept, columnsKept;
  for (size_t i = 0; i < allRows; ++i)
    if (rowSums[i] > 0) rowsKept.push_back(i);
  for (size_t j = 0; j < allColumns; ++j)
    if (columnSums[j] > 0) columnsKept.push_back(j);
  if (rowsKept.size() < 2 || columnsKept.size() < 2 || tables < 1) return result;

  std::vector<int> keptRowSums, keptColumnSums, observed;
  for (size_t i : rowsKept) keptRowSums.push_back(static_cast<int>(rowSums[i]));
  for (size_t j : columnsKept) keptColumnSums.push_back(static_cast<int>(columnSums[j]));
  for (size_t i : rowsKept)
    for (size_t j : columnsKept) observed.push_back(static_cast<int>(counts[i][j]));
  const RandomTables generator(keptRowSums, keptColumnSums, drawing);
  // A table as far from independence as the observed one counts even when
  // rounding puts its statistic a little below: R's factor 1 - 64 epsilon.
  const double reach =
      (1 - 64 * std::numeric_limits<double>::epsilon()) * generator.chi2Of(observed);
  const Drawn drawn = drawInBlocks(generator, reach, tables, seed, progress);
  result.tables = drawn.tables;
  result.stopped = drawn.stopped;
  const double size = drawn.tables;
  result.p = (1 + drawn.reached) / (size + 1);
  result.standardError = std::sqrt(result.p * (1 - result.p) / size);
  return result;
}

MonteCarloChi2 chi2MonteCarloOf(const DataModel& model,
                                const std::function<bool(int, int)>& progress) {
  const int N = model.computedN;
  if (N < kMinTridaN || model.PocetPrvku < 3) return {};
  std::vector<std::vector<double>> counts(N, std::vector<double>(N, 0.0));
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) counts[i - 1][j - 1] = model.GlobHist[(i - 1) * N + j][3];
  return chi2MonteCarlo(counts, 10000, kMonteCarloSeed, progress);
}

}  // namespace varnix
