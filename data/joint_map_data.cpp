/*
 * Prepares the joint map of the two quantities. From the N × N rounded cell counts it derives the
 * marginals and, for each cell, one of three values: the observed probability, the product of the
 * marginals, or the residual (observed − expected) / √expected. It also collects the value ranges
 * used to choose a colour scale. ColourScale maps a value onto 0 .. 1, linearly or
 * logarithmically, then interpolates a colour from one of two 11-anchor maps, and it makes the
 * ticks. The remaining functions pick texts in the chosen language and build a cell's hover text.
 */
#include "data/joint_map_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/histogram.h"
#include "texts/map_texts.h"

namespace varnix {
namespace {

// Viridis at t = 0, 0.1, .., 1 (the published map, as R's viridisLite gives it).
constexpr std::array<Rgb, 11> kViridis{{{0x44, 0x01, 0x54},
                                        {0x48, 0x25, 0x76},
                                        {0x41, 0x44, 0x87},
                                        {0x35, 0x60, 0x8D},
                                        {0x2A, 0x78, 0x8E},
                                        {0x21, 0x90, 0x8C},
                                        {0x22, 0xA8, 0x84},
                                        {0x43, 0xBF, 0x71},
                                        {0x7A, 0xD1, 0x51},
                                        {0xBB, 0xDF, 0x27},
                                        {0xFD, 0xE7, 0x25}}};

// ColorBrewer RdBu, 11 classes, from blue (t = 0) over white to red (t = 1).
constexpr std::array<Rgb, 11> kRedBlue{{{0x05, 0x30, 0x61},
                                        {0x21, 0x66, 0xAC},
                                        {0x43, 0x93, 0xC3},
                                        {0x92, 0xC5, 0xDE},
                                        {0xD1, 0xE5, 0xF0},
                                        {0xF7, 0xF7, 0xF7},
                                        {0xFD, 0xDB, 0xC7},
                                        {0xF4, 0xA5, 0x82},
                                        {0xD6, 0x60, 0x4D},
                                        {0xB2, 0x18, 0x2B},
                                        {0x67, 0x00, 0x1F}}};

Rgb interpolate(const std::array<Rgb, 11>& anchors, double t) {
  // NaN also falls here, because the comparison fails.
  if (!(t > 0)) return anchors.front();
  // Handled before indexing, so anchors[k + 1] stays inside the array.
  if (t >= 1) return anchors.back();
  // t = 0.25 gives x = 2.5, k = 2 and f = 0.5, a colour halfway between anchors 2 and 3.
  const double x = t * (anchors.size() - 1);
  const std::size_t k = static_cast<std::size_t>(x);
  const double f = x - static_cast<double>(k);
  const Rgb a = anchors[k], b = anchors[k + 1];
  auto mix = [f](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * f)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Text of a value with `decimals` decimals, a point, no "-0".
QString numberText(double value, int decimals) {
  // A value that prints as zero is set to 0, so −0.04 at one decimal gives "0.0", not "-0.0".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return QString::number(value, 'f', std::max(0, decimals));
}

// Decimals that show a multiple of 10^exponent exactly.
int decimalsFor(int exponent) {
  // Exponent −2 needs 2 decimals; exponents 0 and above need none.
  return std::max(0, -exponent);
}

QString rangeText(double low, double high) {
  return QString::number(low, 'g', 6) + QStringLiteral(" .. ") + QString::number(high, 'g', 6);
}

}  // namespace

double luminance(Rgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    // Standard sRGB linearisation, followed by the relative-luminance weights.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

Rgb faded(Rgb c) {
  // Moves each channel 60% of the way to white: 0 becomes 153, 255 stays 255.
  auto toWhite = [](int v) { return static_cast<int>(std::lround(v + 0.6 * (255 - v))); };
  return {toWhite(c.r), toWhite(c.g), toWhite(c.b)};
}

Rgb viridis(double t) {
  return interpolate(kViridis, t);
}

Rgb redBlue(double t) {
  return interpolate(kRedBlue, t);
}

JointMapData jointMapFromCounts(const std::vector<double>& counts, int N, MapContent content) {
  JointMapData d;
  d.content = content;
  d.N = N;
  d.min1 = d.min2 = 0;
  // The axes run over class numbers until jointMapData replaces them with the data ranges.
  d.max1 = d.max2 = N;
  const std::size_t cells = static_cast<std::size_t>(N) * N;
  // counts must hold at least N · N entries.
  d.observed.assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(cells));
  d.count1.assign(N, 0);
  d.count2.assign(N, 0);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) {
      const double c = d.observed[d.cell(i, j)];
      d.count1[i - 1] += c;
      d.count2[j - 1] += c;
      d.pairs += c;
    }
  d.marginal1.assign(N, 0);
  d.marginal2.assign(N, 0);
  // With no pairs the marginals stay 0, so every product, and every expected count, is 0.
  if (d.pairs > 0)
    for (int k = 0; k < N; ++k) {
      d.marginal1[k] = d.count1[k] / d.pairs;
      d.marginal2[k] = d.count2[k] / d.pairs;
    }

  d.value.assign(cells, 0);
  d.empty.assign(cells, 1);
  d.lowExpectation.assign(cells, 0);
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      const std::size_t c = d.cell(i, j);
      const double product = d.marginal1[i - 1] * d.marginal2[j - 1];
      double v = 0;
      bool empty = false;
      switch (content) {
        case MapContent::Dependent:
          v = d.pairs > 0 ? d.observed[c] / d.pairs : 0;
          empty = d.observed[c] <= 0;
          break;
        case MapContent::Independent:
          v = product;
          empty = product <= 0;
          break;
        case MapContent::Dependence: {
          // Expected count e = pairs · p1 · p2. With 100 pairs, p1 = 0.2 and p2 = 0.1, e = 2, and
          // an observed 5 gives (5 − 2) / √2 ≈ 2.12.
          const double e = d.pairs * product;
          empty = !(e > 0);
          if (!empty) v = (d.observed[c] - e) / std::sqrt(e);
          // Only the residual content sets this flag, so the low-expectation counter stays 0 for
          // the other contents.
          d.lowExpectation[c] = !empty && e < 1;
          break;
        }
      }
      // Occupancy is counted before the empty skip, for every content.
      if (d.observed[c] > 0) {
        ++d.occupiedCells;
        if (d.lowExpectation[c]) ++d.occupiedWithLowExpectation;
      }
      if (empty) continue;
      d.value[c] = v;
      d.empty[c] = 0;
      d.maxValue = std::max(d.maxValue, v);
      d.minValue = std::min(d.minValue, v);
      d.maxMagnitude = std::max(d.maxMagnitude, std::fabs(v));
      // minPositive of 0 means no positive value has been seen yet.
      if (v > 0 && (d.minPositive == 0 || v < d.minPositive)) d.minPositive = v;
    }
  }
  std::vector<double> magnitudes;
  magnitudes.reserve(cells);
  for (std::size_t c = 0; c < cells; ++c)
    if (!d.empty[c]) magnitudes.push_back(std::fabs(d.value[c]));
  if (!magnitudes.empty()) {
    // The 98th-percentile magnitude: with 10 values k = 9 (the largest), with 60 values k = 58
    // (the second largest).
    const std::size_t k = static_cast<std::size_t>(std::ceil(0.98 * magnitudes.size())) - 1;
    std::nth_element(magnitudes.begin(), magnitudes.begin() + k, magnitudes.end());
    d.robustMagnitude = magnitudes[k];
  }
  return d;
}

bool tooFineForResiduals(const JointMapData& d) {
  // For example, 6 low-expectation cells among 10 occupied give 12 > 10, so the grid is too fine.
  return d.content == MapContent::Dependence && 2 * d.occupiedWithLowExpectation > d.occupiedCells;
}

JointMapData jointMapData(const DataModel& model, MapContent content) {
  const int N = model.TridaN;
  std::vector<double> counts(static_cast<std::size_t>(N) * N);
  // GlobHist is 1-based, so vector slot p holds cell p + 1. The histograms must be computed for
  // TridaN.
  for (std::size_t p = 0; p < counts.size(); ++p) counts[p] = roundCount(model.GlobHist[p + 1][3]);
  JointMapData d = jointMapFromCounts(counts, N, content);
  d.name1 = model.Nadpis[1].trimmed();
  d.name2 = model.Nadpis[2].trimmed();
  d.min1 = model.MinMax[1][1];
  d.max1 = model.MinMax[2][1];
  d.min2 = model.MinMax[1][2];
  d.max2 = model.MinMax[2][2];
  // A quantity whose values are all equal still gets an axis of some length.
  if (!(d.max1 > d.min1)) d.max1 = d.min1 + 1;
  if (!(d.max2 > d.min2)) d.max2 = d.min2 + 1;
  return d;
}

double ColourScale::position(double v) const {
  if (logarithmic) {
    // colourScaleFor always gives a logarithmic scale a positive low.
    if (!(v > low)) return 0;
    if (v >= high) return 1;
    // low 0.001, high 0.1 and v 0.01 give log 10 / log 100 = 0.5.
    return std::log(v / low) / std::log(high / low);
  }
  // A collapsed range puts every value at the bottom of the map.
  if (!(high > low)) return 0;
  return std::clamp((v - low) / (high - low), 0.0, 1.0);
}

Rgb ColourScale::colour(double v) const {
  const double t = position(v);
  return diverging ? redBlue(t) : viridis(t);
}

std::vector<Tick> ColourScale::ticks(int count) const {
  if (!logarithmic) return roundTicks(low, high, count);
  std::vector<Tick> ticks;
  // The powers of ten inside [low, high]; the 1e-9 slack keeps an exact power at an end. Low 0.003
  // and high 0.5 give exponents −2 .. −1, ticks 0.01 and 0.1.
  const int from = static_cast<int>(std::ceil(std::log10(low) - 1e-9));
  const int to = static_cast<int>(std::floor(std::log10(high) + 1e-9));
  const int decades = to - from + 1;
  if (decades >= 2) {
    // Keeps at most about `count` ticks: 7 decades and count 3 give a tick every 3 decades.
    const int every = std::max(1, (decades + count - 1) / std::max(1, count));
    for (int e = from; e <= to; e += every)
      ticks.push_back({std::pow(10.0, e), numberText(std::pow(10.0, e), decimalsFor(e))});
    return ticks;
  }
  // Less than two powers of ten: 1, 2 and 5 times them, or round values.
  for (int e = from - 1; e <= to; ++e)
    for (double m : {1.0, 2.0, 5.0}) {
      const double v = m * std::pow(10.0, e);
      if (v >= low * (1 - 1e-9) && v <= high * (1 + 1e-9))
        ticks.push_back({v, numberText(v, decimalsFor(e))});
    }
  if (ticks.size() < 2) return roundTicks(low, high, count);
  return ticks;
}

std::vector<Tick> ColourScale::endTicks() const {
  // Only the residual scale labels its ends; "≤ " and "≥ " mark ends where values were cut off.
  if (!diverging) return {};
  QString lowText = numberText(low, 1), highText = numberText(high, 1);
  if (cutLow) lowText.prepend(QStringLiteral("≤ "));
  if (cutHigh) highText.prepend(QStringLiteral("≥ "));
  return {{low, lowText}, {high, highText}};
}

ColourScale colourScaleFor(const JointMapData& data, bool logarithmic) {
  ColourScale s;
  if (data.content == MapContent::Dependence) {
    s.diverging = true;
    // A symmetric range of at least ±1, sized by the 98th percentile, so rarer larger residuals
    // saturate at the ends and set the cut flags.
    const double m = std::max(data.robustMagnitude, 1.0);
    s.low = -m;
    s.high = m;
    s.cutHigh = data.maxValue > m;
    s.cutLow = data.minValue < -m;
    return s;
  }
  s.logarithmic = logarithmic;
  // Without any positive value the top falls back to 1.
  s.high = data.maxValue > 0 ? data.maxValue : 1;
  if (!logarithmic) return s;
  // The smallest positive value is the bottom, or else one decade below the top.
  s.low = data.minPositive > 0 ? data.minPositive : s.high / 10;
  if (!(s.low < s.high)) s.low = s.high / 10;
  return s;
}

QString scaleCutText(const JointMapData& d, const ColourScale& scale, bool czech) {
  // Text appears only when a diverging scale has cut values.
  if (!scale.diverging || !(scale.cutHigh || scale.cutLow)) return {};
  std::size_t cells = 0, inside = 0;
  for (std::size_t c = 0; c < d.value.size(); ++c) {
    if (d.empty[c]) continue;
    ++cells;
    if (d.value[c] >= scale.low && d.value[c] <= scale.high) ++inside;
  }
  // The share of non-empty cells within the scale, rounded down: 97 of 99 gives 97.
  const auto percent = static_cast<long long>(std::floor(100.0 * inside / cells));
  return mapTexts(czech)
      .scaleCut.arg(numberText(scale.high, 1))
      .arg(percent)
      .arg(numberText(d.maxMagnitude, 1));
}

QString tooFineText(bool czech) {
  return mapTexts(czech).tooFine;
}

// The enum value of the content is the index into contentTitles.
QString mapContentTitle(MapContent content, bool czech) {
  return mapTexts(czech).contentTitles[static_cast<std::size_t>(content)];
}

QString colourBarTitle(MapContent content, bool czech) {
  const MapTexts& texts = mapTexts(czech);
  return content == MapContent::Dependence ? texts.residualBar : texts.probabilityBar;
}

QString emptyCellText(bool czech) {
  return mapTexts(czech).emptyCell;
}

QString morePairsText(bool czech) {
  return mapTexts(czech).morePairs;
}

QString fewerPairsText(bool czech) {
  return mapTexts(czech).fewerPairs;
}

QString lowExpectationText(bool czech) {
  return mapTexts(czech).lowExpectation;
}

QString jointMapHoverText(const JointMapData& d, int i, int j, bool czech) {
  // Positions outside the grid give an empty text.
  if (i < 1 || j < 1 || i > d.N || j > d.N) return {};
  const std::size_t c = d.cell(i, j);
  const MapTexts& texts = mapTexts(czech);
  QStringList lines;
  lines << texts.cellClasses + QString::number(i) + QStringLiteral(", ") + QString::number(j) +
               u')';
  // A quantity without a name is shown as "1" or "2".
  const QString name1 = d.name1.isEmpty() ? QStringLiteral("1") : d.name1;
  const QString name2 = d.name2.isEmpty() ? QStringLiteral("2") : d.name2;
  lines << name1 + QStringLiteral(": ") + rangeText(d.classLow1(i), d.classHigh1(i));
  lines << name2 + QStringLiteral(": ") + rangeText(d.classLow2(j), d.classHigh2(j));
  const QString& probability = texts.probability;
  const double pObserved = d.pairs > 0 ? d.observed[c] / d.pairs : 0;
  switch (d.content) {
    case MapContent::Dependent:
      lines << texts.count + numberText(d.observed[c], 0);
      lines << probability + numberText(pObserved, 6);
      break;
    case MapContent::Independent:
      lines << texts.productCount +
                   numberText(std::nearbyint(d.count1[i - 1] * d.count2[j - 1]), 0);
      lines << probability + numberText(d.marginal1[i - 1] * d.marginal2[j - 1], 6);
      lines << texts.expectedCount + numberText(d.expected(i, j), 3);
      break;
    case MapContent::Dependence: {
      lines << texts.observed + numberText(d.observed[c], 0);
      lines << probability + numberText(pObserved, 6);
      lines << texts.expected + numberText(d.expected(i, j), 3);
      QString residual;
      if (d.empty[c]) {
        residual = texts.residualUndefined;
      } else {
        residual = numberText(d.value[c], 2);
        // A positive residual gets "+", unless it prints as "0.00", as 0.004 does.
        if (d.value[c] > 0 && residual != QStringLiteral("0.00")) residual.prepend(u'+');
      }
      lines << texts.residual + residual;
      if (d.lowExpectation[c]) lines << texts.unreliable;
      break;
    }
  }
  return lines.join(u'\n');
}

}  // namespace varnix
