// Sweeps over the interval count N = 4 .. 150: the coefficients of the
// dependent two-dimensional histogram, and the numerical correlation indices.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <vector>

#include "data/data_model.h"

namespace varnix {

inline constexpr int kSweepFirstN = kMinTridaN;
inline constexpr int kSweepLastN = kMaxTridaN;

struct CoefficientSweepRow {
  int N = 0;
  double pearson = 0;  // full precision
  double spearman = 0;
  QString nText;        // the N column of the graph table
  QString pearsonText;  // StrNaCarku1
  QString spearmanText;
  double pearsonPlotted = 0;  // read back from the text, as the graph draws it
  double spearmanPlotted = 0;
};

struct IndexSweepRow {
  int N = 0;
  int K1 = 0;  // occupied cells of the dependent histogram
  int K2 = 0;  // cells listed by the independent table
  double dependentIndex = 0;
  double independentIndex = 0;
  QString nText;
  QString k1Text;
  QString k2Text;
  QString dependentIndexText;
  QString independentIndexText;
};

// One step for N: takes over N, recomputes the histograms and computes what
// the graph tables show for N.
CoefficientSweepRow coefficientSweepStep(DataModel& model, int N);
struct CoefficientRow;
// The graph table's row for N from the coefficients of the dependent histogram.
CoefficientSweepRow coefficientRowOf(int N, const CoefficientRow& coefficients);
// `onlyNonZero1D`: the one-dimensional tables list only classes of non-zero
// probability, which decides Nul1 and Nul2.
IndexSweepRow indexSweepStep(DataModel& model, int N, bool onlyNonZero1D);

// The index row of the histograms just computed for N = TridaN: records
// NuKoIn[N][1] and NuKoIn[N][2] as the dependent and then the independent view
// (listing only cells of non-zero frequency) record them.
IndexSweepRow indexRowOfComputed(DataModel& model, bool onlyNonZero1D);
// The index row for N from what the views recorded (NuKoIn[N]) and the
// numbers of classes the two one-dimensional tables list; sets Nul1, Nul2.
IndexSweepRow indexRow(DataModel& model, int N, int listed1, int listed2);

// The sweep over N = 4 .. 150: both rows of each N in one pass, from the joint
// counts alone, with the numbers the steps above give from the histograms.
// After every N `afterStep` is called; returning false stops the sweep.
// Afterwards the interval count of before is restored and the histograms are
// computed for it again.
struct SweepRow {
  CoefficientSweepRow coefficients;
  IndexSweepRow indices;
};
std::vector<SweepRow> fullSweep(DataModel& model, bool onlyNonZero1D,
                                const std::function<bool(const SweepRow&)>& afterStep = {});

// The padded N and count columns of the graph tables.
QString coefficientTableN(int N);  // 6, 4 or 2 blanks before N
QString indexTableN(int N);        // 6, 4 or 3 blanks before N
QString indexTableCount(int K);    // 6, 4, 3 or 2 blanks before K

}  // namespace varnix
