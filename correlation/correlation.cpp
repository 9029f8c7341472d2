#include "correlation/correlation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/histogram.h"
#include "lintora/lintora.h"
#include "numerva/numerva.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// The sample buffers handed to the library: whole buffers of 10001 entries,
// the count saying how many lead.
struct Samples {
  double PoleX[kMaxVzorku + 1];
  double PoleY[kMaxVzorku + 1];
  int A[kMaxVzorku + 1];

  void Nuluj() {
    std::fill(std::begin(PoleX), std::end(PoleX), 0.0);
    std::fill(std::begin(PoleY), std::end(PoleY), 0.0);
    std::fill(std::begin(A), std::end(A), 0);
  }
};

// The program computes on one thread. Zero from the start without being
// cleared, so the pages a computation does not reach are never touched.
Samples& samples() {
  static constinit Samples buffers{};
  return buffers;
}

// Vypocti: k is the index of the last entry; poc > 0 selects the weighted form.
CoefficientRow Vypocti(const Samples& s, int k, long long poc) {
  CoefficientRow row;
  row.computed = true;
  row.entries = k + 1;
  if (row.entries > kMaxVzorku) {
    row.overflow = true;
    return row;
  }
  const std::span<const double> x(s.PoleX), y(s.PoleY);
  if (poc > 0) {
    row.weighted = true;
    row.pearson = lintora::Pearson2a(row.entries, x, y, s.A);
    row.spearman = lintora::Spearman2a(row.entries, x, y, s.A);
  } else {
    row.pearson = lintora::Pearson2(row.entries, x, y);
    row.spearman = lintora::Spearman2(row.entries, x, y);
  }
  return row;
}

// The independent histogram weighs class pair (i, j) by n_i m_j, which leaves
// the sample (and its ranks, which follow the classes) without covariance:
// both coefficients are exactly 0 wherever they are defined. What the library
// returns beyond that is rounding of the order of 1e-20.
CoefficientRow withoutRoundingNoise(CoefficientRow row) {
  constexpr double kNoise = 1e-9;
  for (double* r : {&row.pearson, &row.spearman})
    if (std::fabs(*r) < kNoise) *r = 0;
  return row;
}

}  // namespace

QString CoefficientRow::pearsonText() const {
  if (!computed) return {};
  return overflow ? TextCis(msg::kLimitOverflow) : numerva::StrNaCarku1(pearson);
}

QString CoefficientRow::spearmanText() const {
  if (!computed) return {};
  return overflow ? TextCis(msg::kLimitOverflow) : numerva::StrNaCarku1(spearman);
}

CorrelationRows VypKorelace(const DataModel& model) {
  CorrelationRows result;
  Samples& s = samples();
  const int N = model.TridaN;

  // 1. Raw pairs.
  for (int i = 1; i <= model.PocetPrvku; ++i) {
    s.PoleX[i - 1] = model.PrvData[i][1];
    s.PoleY[i - 1] = model.PrvData[i][2];
  }
  result.row[1] = Vypocti(s, model.PocetPrvku - 1, 0);

  // 2. Dependent histogram, each occupied cell repeated by its count.
  int k = -1;
  for (int r = 1; r <= model.DvojHistRadku; ++r) {
    const double* d = model.DvojHist[r];
    if (!(d[3] > 0)) continue;
    const int m = roundCount(d[3]);
    for (int c = 0; c < m && k < kMaxVzorku; ++c) {
      ++k;
      s.PoleX[k] = d[1];
      s.PoleY[k] = d[2];
    }
  }
  result.row[2] = Vypocti(s, k, 0);

  // 3. Independent histogram: weight n_i * m_j for the class pair (i, j).
  s.Nuluj();
  auto weight = [&](int i, int j) {
    return static_cast<long long>(
        std::nearbyint(model.JednHist[1][i][2] * model.JednHist[2][j][2]));
  };
  long long poc = 0;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) poc += weight(i, j);

  k = -1;
  if (poc <= kMaxVzorku) {
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= N; ++j)
        for (long long c = weight(i, j); c > 0; --c) {
          ++k;
          s.PoleX[k] = model.JednHist[1][i][1];
          s.PoleY[k] = model.JednHist[2][j][1];
        }
    result.row[3] = withoutRoundingNoise(Vypocti(s, k, 0));
    return result;
  }
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      k = (j - 1) * N + i - 1;
      if (k > kMaxVzorku) {
        result.row[3] = withoutRoundingNoise(Vypocti(s, k, poc));
        return result;
      }
      const long long w = weight(i, j);
      s.A[k] = static_cast<int>(w);
      if (w > 0) {
        s.PoleX[k] = model.JednHist[1][i][1];
        s.PoleY[k] = model.JednHist[2][j][1];
      }
    }
  }
  result.row[3] = withoutRoundingNoise(Vypocti(s, k, poc));
  return result;
}

CoefficientRow cellCoefficients(int N, const double* mid1, const double* mid2,
                                const int* classCount1, const int* classCount2,
                                std::span<const CellCount> occupied) {
  Samples& s = samples();
  // Average ranks of the classes of each quantity in the expanded sample;
  // classes whose midpoints are equal share their ranks.
  double rank[3][kMaxTridaN + 1] = {};
  const double* mid[3] = {nullptr, mid1, mid2};
  const int* classCount[3] = {nullptr, classCount1, classCount2};
  for (int h = 1; h <= 2; ++h) {
    long long before = 0;
    for (int first = 1; first <= N;) {
      int last = first;
      long long count = classCount[h][first];
      while (last < N && mid[h][last + 1] == mid[h][first]) count += classCount[h][++last];
      const double r = static_cast<double>(before) + static_cast<double>(count + 1) * 0.5;
      for (int c = first; c <= last; ++c) rank[h][c] = r;
      before += count;
      first = last + 1;
    }
  }
  static constinit double rankX[kMaxVzorku + 1], rankY[kMaxVzorku + 1];
  const int entries = static_cast<int>(std::min<std::size_t>(occupied.size(), kMaxVzorku));
  for (int k = 0; k < entries; ++k) {
    const CellCount& cell = occupied[k];
    s.PoleX[k] = mid1[cell.i];
    s.PoleY[k] = mid2[cell.j];
    s.A[k] = cell.count;
    rankX[k] = rank[1][cell.i];
    rankY[k] = rank[2][cell.j];
  }
  CoefficientRow row;
  row.computed = true;
  row.weighted = true;
  row.entries = entries;
  const std::span<const int> a(s.A, static_cast<std::size_t>(entries));
  row.pearson = lintora::Pearson2a(entries, s.PoleX, s.PoleY, a);
  row.spearman = lintora::Pearson2a(entries, rankX, rankY, a);
  return row;
}

CoefficientRow dependentHistogramCoefficients(const DataModel& model) {
  const int N = model.TridaN;
  double mid1[kMaxTridaN + 1] = {}, mid2[kMaxTridaN + 1] = {};
  int count1[kMaxTridaN + 1] = {}, count2[kMaxTridaN + 1] = {};
  for (int c = 1; c <= N; ++c) {
    mid1[c] = model.GlobHist[(c - 1) * N + 1][1];
    mid2[c] = model.GlobHist[c][2];
    count1[c] = roundCount(model.JednHist[1][c][2]);
    count2[c] = roundCount(model.JednHist[2][c][2]);
  }
  std::vector<CellCount> occupied;
  occupied.reserve(static_cast<std::size_t>(model.DvojHistRadku));
  for (int i = 1, p = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j, ++p) {
      const double g = model.GlobHist[p][3];
      const int count = g > 0 ? roundCount(g) : 0;
      if (count > 0) occupied.push_back({i, j, count});
    }
  }
  return cellCoefficients(N, mid1, mid2, count1, count2, occupied);
}

double dependentIndex(int N, int K1) {
  const long long cells = static_cast<long long>(N) * N;
  if (cells == 0) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(cells - K1) / static_cast<double>(cells);
}

double independentIndex(int N, int Nul1, int Nul2, int K2) {
  const long long M = static_cast<long long>(N - Nul1) * (N - Nul2);
  if (M == 0) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(M - K2) / static_cast<double>(M);
}

QString indexText(double index) {
  return std::isnan(index) ? QString() : numerva::StrNaCarku1(index);
}

CorrelationTable KoreKoef(DataModel& model, bool onlyNonZero1D, bool onlyNonZero2D) {
  CorrelationTable table;
  table.rows = VypKorelace(model);
  // The independent and then the dependent view, each recording the cells it lists.
  recordListedCells(model, twoDimensionalView(model, false, onlyNonZero2D));
  table.finalView = twoDimensionalView(model, true, true);
  recordListedCells(model, table.finalView);
  const int N = model.TridaN;
  table.dependentIndex = dependentIndex(N, model.NuKoIn[N][1]);
  model.Nul1 = N - static_cast<int>(NaplnStringH1D(model, 1, onlyNonZero1D).classes.size());
  model.Nul2 = N - static_cast<int>(NaplnStringH1D(model, 2, onlyNonZero1D).classes.size());
  table.independentIndex = independentIndex(N, model.Nul1, model.Nul2, model.NuKoIn[N][2]);
  table.dependentIndexText = indexText(table.dependentIndex);
  table.independentIndexText = indexText(table.independentIndex);
  return table;
}

double plottedValue(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace varnix
