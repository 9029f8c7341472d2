#include "texts/map_texts.h"

namespace varnix {
namespace {

QString t(const char16_t* text) {
  return QString::fromUtf16(text);
}

MapTexts czech() {
  MapTexts m;
  m.contentTitles = {t(u"Závislé veličiny: pravděpodobnosti"),
                     t(u"Nezávislé veličiny: součin okrajových pravděpodobností"),
                     t(u"Reziduum: (pozorováno − očekáváno) / √očekáváno")};
  m.probabilityBar = t(u"Pravděpodobnost");
  m.residualBar = t(u"Pearsonovo reziduum");
  m.emptyCell = t(u"prázdná buňka");
  m.morePairs = t(u"víc párů, než se čeká");
  m.fewerPairs = t(u"méně párů, než se čeká");
  m.cellClasses = t(u"Třída (i, j): (");
  m.count = t(u"Počet: ");
  m.productCount = t(u"Počet (n₁·n₂): ");
  m.probability = t(u"Pravděpodobnost: ");
  m.observed = t(u"Pozorováno: ");
  m.expected = t(u"Očekáváno při nezávislosti: ");
  m.residual = t(u"Pearsonovo reziduum: ");
  m.residualUndefined = t(u"nedefinováno (prázdná třída)");
  return m;
}

MapTexts english() {
  MapTexts m;
  m.contentTitles = {t(u"Dependent: probabilities"),
                     t(u"Independent: product of the marginal probabilities"),
                     t(u"Residual: (observed − expected) / √expected")};
  m.probabilityBar = t(u"Probability");
  m.residualBar = t(u"Pearson residual");
  m.emptyCell = t(u"empty cell");
  m.morePairs = t(u"more pairs than expected");
  m.fewerPairs = t(u"fewer pairs than expected");
  m.cellClasses = t(u"Class (i, j): (");
  m.count = t(u"Count: ");
  m.productCount = t(u"Count (n₁·n₂): ");
  m.probability = t(u"Probability: ");
  m.observed = t(u"Observed: ");
  m.expected = t(u"Expected if independent: ");
  m.residual = t(u"Pearson residual: ");
  m.residualUndefined = t(u"undefined (empty class)");
  return m;
}

}  // namespace

const MapTexts& mapTexts(bool czechLanguage) {
  static const MapTexts cs = czech(), en = english();
  return czechLanguage ? cs : en;
}

}  // namespace varnix
