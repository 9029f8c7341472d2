// What the joint map of page 3 shows, without a window: the N x N cells of
// the two-dimensional histogram as a heat map with the two marginal histograms
// along its edges. Three contents: the dependent probabilities, the
// independent (product) probabilities, and the dependence, the Pearson
// residual (observed - expected) / sqrt(expected) of each cell, where expected
// is n times the product of the two marginal probabilities. Also here: the
// colour scales (viridis for probabilities, red-blue around zero for the
// residuals) with the labels of their ends, the round ticks of the axes, which
// residuals rest on too few expected pairs to be trusted, the notes under the
// residual map and the texts of a hovered cell.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

#include "data/data_model.h"
#include "data/round_ticks.h"

namespace varnix {

enum class MapContent { Dependent, Independent, Dependence };

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Brightness of a colour as the eye sees it (relative luminance, 0 .. 1).
double luminance(Rgb colour);

// The colour of an empty cell: a neutral grey that neither colour map uses.
inline constexpr Rgb kEmptyCellColour{210, 210, 210};

// A cell colour mixed 60 % with white: the residual map's cells whose
// expected count is below 1.
Rgb faded(Rgb colour);

// Viridis (perceptually uniform, readable with colour-blindness): t = 0 dark
// violet .. t = 1 yellow; t is clamped to 0 .. 1.
Rgb viridis(double t);
// ColorBrewer RdBu: t = 0 dark blue, t = 0.5 near white, t = 1 dark red.
Rgb redBlue(double t);

struct JointMapData {
  MapContent content = MapContent::Dependent;
  int N = 0;
  double pairs = 0;  // n, the number of pairs
  // Quantity names without their trailing blank; the value range of each axis.
  QString name1, name2;
  double min1 = 0, max1 = 1, min2 = 0, max2 = 1;
  // Per cell, index (i - 1) * N + (j - 1): the number of pairs, and the value
  // the colour shows (probability or residual); `empty` cells have none.
  std::vector<double> observed;
  std::vector<double> value;
  std::vector<char> empty;
  // Marginal counts and probabilities of the classes 1 .. N (index i - 1).
  std::vector<double> count1, count2, marginal1, marginal2;
  // Over the cells that are not empty: the highest and the lowest value (0
  // when none is above or below zero), the lowest positive one and the
  // largest magnitude.
  double maxValue = 0, minValue = 0, minPositive = 0, maxMagnitude = 0;
  // The magnitude that 98 % of those cells do not exceed: a few sparse cells
  // with a tiny expectation do not wash out the colours of all others.
  double robustMagnitude = 0;
  // Residual map only: the cells whose residual rests on an expected count
  // below 1 (not empty, 0 < expected < 1; a single pair there gives a
  // residual above 1 / sqrt(expected) - sqrt(expected)). Occupied cells are
  // those with pairs; some of them have a low expectation.
  std::vector<char> lowExpectation;
  int occupiedCells = 0, occupiedWithLowExpectation = 0;

  std::size_t cell(int i, int j) const { return static_cast<std::size_t>(i - 1) * N + (j - 1); }
  double expected(int i, int j) const { return pairs * marginal1[i - 1] * marginal2[j - 1]; }
  // Value range of class i of quantity 1 and of class j of quantity 2.
  double classLow1(int i) const { return min1 + (i - 1) * (max1 - min1) / N; }
  double classHigh1(int i) const { return min1 + i * (max1 - min1) / N; }
  double classLow2(int j) const { return min2 + (j - 1) * (max2 - min2) / N; }
  double classHigh2(int j) const { return min2 + j * (max2 - min2) / N; }
};

// True for a residual map where most occupied cells expect fewer than one
// pair: the colours then show where single pairs lie, not dependence.
bool tooFineForResiduals(const JointMapData& data);

// The map from the counts of an N x N table (cell (i - 1) * N + (j - 1)); the
// value ranges default to 0 .. N.
JointMapData jointMapFromCounts(const std::vector<double>& counts, int N, MapContent content);
// The map of the computed histograms of `model` (GlobHist, JednHist, MinMax).
JointMapData jointMapData(const DataModel& model, MapContent content);

// How values become colours.
struct ColourScale {
  bool diverging = false;  // residuals: symmetric around zero, red-blue
  bool logarithmic = false;
  double low = 0, high = 1;
  // Some values lie above `high` or below `low` and take the end colours.
  bool cutHigh = false, cutLow = false;

  // Where a value lies on the scale, 0 .. 1 (clamped; logarithmic scales put
  // values at or below `low` at 0).
  double position(double value) const;
  Rgb colour(double value) const;
  std::vector<Tick> ticks(int count) const;
  // The labels of the two ends of a residual scale, low end first: the end
  // with one decimal, "≥ " or "≤ " before it where values lie beyond. None for
  // the probability scales, whose ends hold their lowest and highest value.
  std::vector<Tick> endTicks() const;
};
// The scale of a map: probabilities from 0 (or, logarithmic, from the lowest
// positive value) to the highest one; residuals from -m to m, m the robust
// magnitude but at least 1 (larger residuals take the end colours, and the
// scale says it is cut). Residuals are always on a linear scale.
ColourScale colourScaleFor(const JointMapData& data, bool logarithmic);

// The note under a residual map whose scale is cut: where, the share of cells
// inside the scale (rounded down, in per cent) and the largest residual. Empty
// when no cell lies beyond the scale.
QString scaleCutText(const JointMapData& data, const ColourScale& scale, bool czech);
// The note under a residual map too fine for residuals (tooFineForResiduals).
QString tooFineText(bool czech);

// Texts of the map in Czech or English (texts/map_texts.cpp).
QString mapContentTitle(MapContent content, bool czech);
QString colourBarTitle(MapContent content, bool czech);
QString emptyCellText(bool czech);
// The two ends of the residual scale: more pairs than independence predicts,
// and fewer.
QString morePairsText(bool czech);
QString fewerPairsText(bool czech);
// The key of the faded cells: an expected count below 1.
QString lowExpectationText(bool czech);

// The text shown while the pointer rests on cell (i, j): class numbers, both
// value ranges, count and probability, and in the dependence view observed,
// expected and residual, with a warning when the expected count is below 1.
// In the independent view count and probability are those of the product, as
// the table lists them, and the expected count n p1 p2.
QString jointMapHoverText(const JointMapData& data, int i, int j, bool czech);

}  // namespace varnix
