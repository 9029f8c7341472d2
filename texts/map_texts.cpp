/*
 * Keeps the joint map's Composed rows of the interface text table and turns them into two finished
 * MapTexts records, one per language. mapInterfaceTexts hands out a table built once. lookUp fills
 * every field of a MapTexts by asking composedText for its "map.*" key. mapTexts builds both
 * records on its first call and afterwards only returns one of them. A key that lookUp asks for
 * and the table lacks yields "[key]" in that field and is recorded by missingTextKeys, so a
 * mistyped key shows up on screen rather than stopping the program.
 */
#include "texts/map_texts.h"

namespace varnix {

// Every row carries form 0 and zeros for column and row because Composed texts are found by key
// alone. Each key here must match, character for character, a key asked for in lookUp.
const std::vector<InterfaceText>& mapInterfaceTexts() {
  // A function-local static is built on the first call and never again, so the returned reference
  // stays valid for the rest of the program.
  static const std::vector<InterfaceText> texts = {
      // Titles of the contents, colour bars, key.
      {0, TextKind::Composed, "map.dependentTitle", 0, 0, u"Závislé veličiny: pravděpodobnosti",
       u"Dependent: probabilities"},
      {0, TextKind::Composed, "map.independentTitle", 0, 0,
       u"Nezávislé veličiny: součin okrajových pravděpodobností",
       u"Independent: product of the marginal probabilities"},
      {0, TextKind::Composed, "map.residualTitle", 0, 0,
       u"Reziduum: (pozorováno − očekáváno) / √očekáváno",
       u"Residual: (observed − expected) / √expected"},
      {0, TextKind::Composed, "map.probabilityBar", 0, 0, u"Pravděpodobnost", u"Probability"},
      {0, TextKind::Composed, "map.residualBar", 0, 0, u"Pearsonovo reziduum", u"Pearson residual"},
      {0, TextKind::Composed, "map.emptyCell", 0, 0, u"prázdná buňka", u"empty cell"},
      {0, TextKind::Composed, "map.morePairs", 0, 0, u"víc párů, než se čeká",
       u"more pairs than expected"},
      {0, TextKind::Composed, "map.fewerPairs", 0, 0, u"méně párů, než se čeká",
       u"fewer pairs than expected"},
      {0, TextKind::Composed, "map.lowExpectation", 0, 0, u"očekávaný počet < 1",
       u"expected count < 1"},
      // The notes under the residual map. %1: the end of the colour scale, %2:
      // the share of cells it holds in per cent, %3: the largest residual.
      {0, TextKind::Composed, "map.scaleCut", 0, 0,
       u"Stupnice oříznuta na ±%1 (pokrývá %2 % buněk); největší |reziduum| %3",
       u"Scale cut at ±%1 (holds %2 % of cells); largest |residual| %3"},
      {0, TextKind::Composed, "map.tooFine", 0, 0,
       u"Většina obsazených buněk čeká < 1 pár: N je pro rezidua příliš velké; zvolte menší N.",
       u"Most occupied cells expect < 1 pair: N is too large for residuals; choose a smaller N."},
      // The text for the cell under the mouse; the class pair "i, j)" follows.
      {0, TextKind::Composed, "map.cellClasses", 0, 0, u"Třída (i, j): (", u"Class (i, j): ("},
      {0, TextKind::Composed, "map.count", 0, 0, u"Počet: ", u"Count: "},
      {0, TextKind::Composed, "map.productCount", 0, 0, u"Počet (n₁·n₂): ", u"Count (n₁·n₂): "},
      {0, TextKind::Composed, "map.probability", 0, 0, u"Pravděpodobnost: ", u"Probability: "},
      {0, TextKind::Composed, "map.observed", 0, 0, u"Pozorováno: ", u"Observed: "},
      {0, TextKind::Composed, "map.expected", 0, 0, u"Očekáváno při nezávislosti: ",
       u"Expected if independent: "},
      {0, TextKind::Composed, "map.residual", 0, 0, u"Pearsonovo reziduum: ",
       u"Pearson residual: "},
      {0, TextKind::Composed, "map.expectedCount", 0, 0, u"Očekávaný počet (n·p₁·p₂): ",
       u"Expected count (n·p₁·p₂): "},
      {0, TextKind::Composed, "map.unreliable", 0, 0,
       u"Očekávaný počet pod 1: reziduum je nespolehlivé",
       u"Expected count below 1: the residual is unreliable"},
      {0, TextKind::Composed, "map.residualUndefined", 0, 0, u"nedefinováno (prázdná třída)",
       u"undefined (empty class)"},
  };
  return texts;
}

namespace {

// Makes one composedText call per field, so the order of these calls is also the order in which
// any missing keys enter missingTextKeys.
MapTexts lookUp(bool cz) {
  MapTexts m;
  // The order dependent, independent, residual fixes the index: contentTitles[2] is the residual
  // map's title.
  m.contentTitles = {composedText("map.dependentTitle", cz),
                     composedText("map.independentTitle", cz),
                     composedText("map.residualTitle", cz)};
  m.probabilityBar = composedText("map.probabilityBar", cz);
  m.residualBar = composedText("map.residualBar", cz);
  m.emptyCell = composedText("map.emptyCell", cz);
  m.morePairs = composedText("map.morePairs", cz);
  m.fewerPairs = composedText("map.fewerPairs", cz);
  m.lowExpectation = composedText("map.lowExpectation", cz);
  // The %1, %2 and %3 markers stay in the text, since this only fetches it. Whoever shows the note
  // must put the scale's end, the share of cells and the largest residual in their places.
  m.scaleCut = composedText("map.scaleCut", cz);
  m.tooFine = composedText("map.tooFine", cz);
  m.cellClasses = composedText("map.cellClasses", cz);
  m.count = composedText("map.count", cz);
  m.productCount = composedText("map.productCount", cz);
  m.probability = composedText("map.probability", cz);
  m.observed = composedText("map.observed", cz);
  m.expected = composedText("map.expected", cz);
  m.expectedCount = composedText("map.expectedCount", cz);
  m.unreliable = composedText("map.unreliable", cz);
  m.residual = composedText("map.residual", cz);
  m.residualUndefined = composedText("map.residualUndefined", cz);
  return m;
}

}  // namespace

const MapTexts& mapTexts(bool czechLanguage) {
  // Both records are made together on the first call, whichever language it asks for, so a later
  // change of language costs no lookup. lookUp runs only these two times, so a missing key is
  // reported once for each language.
  static const MapTexts cs = lookUp(true), en = lookUp(false);
  return czechLanguage ? cs : en;
}

}  // namespace varnix
