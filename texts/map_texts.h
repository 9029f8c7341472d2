// Texts of the joint map on page 3 in both languages: its rows of the
// interface text table (Composed texts, "map.*") and, gathered from them, the
// title of each content, the colour bar's title, the key, the notes under the
// map and the labels of the text shown for the cell under the mouse. The
// switches and hints that choose the map are interface texts of the window.
#pragma once

#include <QtCore/QString>

#include <array>
#include <vector>

#include "texts/interface_texts.h"

namespace varnix {

// The map's rows of the interface text table; interfaceTexts() holds them
// with the rest.
const std::vector<InterfaceText>& mapInterfaceTexts();

struct MapTexts {
  std::array<QString, 3> contentTitles;  // dependent, independent, dependence (residuals)
  QString probabilityBar;                // colour bar of the two histograms
  QString residualBar;                   // colour bar of the residuals
  QString emptyCell;                     // the key
  QString morePairs;
  QString fewerPairs;
  QString lowExpectation;  // the faded cells of the residual map
  QString scaleCut;        // %1 the scale's end, %2 per cent of cells, %3 largest |residual|
  QString tooFine;         // most occupied cells expect fewer than one pair
  QString cellClasses;     // the class pair follows: "i, j)"
  QString count;
  QString productCount;
  QString probability;
  QString observed;
  QString expected;
  QString expectedCount;  // n p1 p2, in the independent view
  QString unreliable;     // a residual of an expected count below 1
  QString residual;
  QString residualUndefined;
};

const MapTexts& mapTexts(bool czechLanguage);

}  // namespace varnix
