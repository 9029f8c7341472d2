#include "texts/map_texts.h"

#include "texts/interface_texts.h"

namespace varnix {
namespace {

MapTexts lookUp(bool cz) {
  MapTexts m;
  m.contentTitles = {composedText("map.dependentTitle", cz),
                     composedText("map.independentTitle", cz),
                     composedText("map.residualTitle", cz)};
  m.probabilityBar = composedText("map.probabilityBar", cz);
  m.residualBar = composedText("map.residualBar", cz);
  m.emptyCell = composedText("map.emptyCell", cz);
  m.morePairs = composedText("map.morePairs", cz);
  m.fewerPairs = composedText("map.fewerPairs", cz);
  m.cellClasses = composedText("map.cellClasses", cz);
  m.count = composedText("map.count", cz);
  m.productCount = composedText("map.productCount", cz);
  m.probability = composedText("map.probability", cz);
  m.observed = composedText("map.observed", cz);
  m.expected = composedText("map.expected", cz);
  m.residual = composedText("map.residual", cz);
  m.residualUndefined = composedText("map.residualUndefined", cz);
  return m;
}

}  // namespace

const MapTexts& mapTexts(bool czechLanguage) {
  static const MapTexts cs = lookUp(true), en = lookUp(false);
  return czechLanguage ? cs : en;
}

}  // namespace varnix
