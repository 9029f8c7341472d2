// Dependence of the two quantities: Pearson's and Spearman's coefficients of
// the raw pairs, of the dependent and of the independent two-dimensional
// histogram (through Lintora), and the numerical correlation indices.
#pragma once

#include <QtCore/QString>

#include <limits>
#include <span>

#include "data/data_model.h"
#include "data/histogram_views.h"

namespace varnix {

inline constexpr int kMaxVzorku = 10000;  // entries passed to the library at most

struct CoefficientRow {
  bool computed = false;
  bool overflow = false;  // more than 10000 entries: "Limit overflow"
  bool weighted = false;  // the weighted library functions were used
  int entries = 0;        // n passed to the library
  double pearson = std::numeric_limits<double>::quiet_NaN();
  double spearman = std::numeric_limits<double>::quiet_NaN();

  // Cell texts: StrNaCarku1 of the coefficient, or message 56 on overflow.
  QString pearsonText() const;
  QString spearmanText() const;
};

// The three samples: 1 raw pairs, 2 dependent histogram (each occupied cell
// repeated by its count), 3 independent histogram (every pair of classes with
// the product of the class counts; expanded up to 10000 entries, weighted
// beyond, and beyond 10000 class pairs not computed).
struct CorrelationRows {
  CoefficientRow row[4];  // 1 .. 3
};
CorrelationRows VypKorelace(const DataModel& model);

// Coefficients of the dependent histogram alone, as a sweep over N needs them.
// The sample is the occupied cells weighted by their counts, and the ranks
// follow the class order, so no sorting is needed; the values are those of
// the expanded sample up to rounding.
CoefficientRow dependentHistogramCoefficients(const DataModel& model);
// An occupied cell: class i of quantity 1, class j of quantity 2 (1 .. N)
// and the number of pairs in it.
struct CellCount {
  int i;
  int j;
  int count;
};
// The same from the parts of a histogram: the class midpoints and class counts
// of both quantities (1 .. N) and the occupied cells in cell order (i, then j).
CoefficientRow cellCoefficients(int N, const double* mid1, const double* mid2,
                                const int* classCount1, const int* classCount2,
                                std::span<const CellCount> occupied);

// Share of empty cells among the N x N cells: (N*N - K1) / (N*N).
double dependentIndex(int N, int K1);
// Share of empty cells among the cells the marginals make possible:
// (M - K2) / M with M = (N - Nul1) * (N - Nul2).
double independentIndex(int N, int Nul1, int Nul2, int K2);
// StrNaCarku1 of an index; empty where the index is undefined.
QString indexText(double index);

// The correlation command: the three rows, then the independent and the
// dependent view (recording K2 and K1), then the two indices, with Nul1 and
// Nul2 from the one-dimensional listings.
struct CorrelationTable {
  CorrelationRows rows;
  double dependentIndex = 0;
  double independentIndex = 0;
  QString dependentIndexText;
  QString independentIndexText;
  TwoDView finalView;  // the dependent view, drawn last
};
CorrelationTable KoreKoef(DataModel& model, bool onlyNonZero1D, bool onlyNonZero2D);

// Reads back a coefficient text as the graphs plot it (NaN for "NAN").
double plottedValue(const QString& text);

}  // namespace varnix
