/*
 * Builds the Dependence page's texts for one language by asking composedText() for each
 * "dependence.*" key and storing the result in the matching field or array slot. dependenceTexts()
 * builds both languages on its first call and afterwards only hands out one of them by reference.
 * A key with no Composed row comes back as the bracketed key, so a typo shows on the page instead
 * of stopping it.
 */
#include "texts/dependence_texts.h"

#include <initializer_list>

namespace varnix {
namespace {

// Fills `texts` with the Composed texts of `keys`, in order.
template <std::size_t size>
void fill(std::array<QString, size>& texts, std::initializer_list<const char*> keys,
          bool czechLanguage) {
  // at() checks the index, so more keys than the array holds throws std::out_of_range; fewer keys
  // leave the last slots as empty strings.
  std::size_t i = 0;
  for (const char* key : keys) texts.at(i++) = composedText(key, czechLanguage);
}

DependenceTexts lookUp(bool cz) {
  DependenceTexts d;
  d.rawCaption = composedText("dependence.rawCaption", cz);
  fill(d.rawHeadings,
       {"dependence.rawHeading.measure", "dependence.rawHeading.coefficient",
        "dependence.rawHeading.pValue", "dependence.rawHeading.method",
        "dependence.rawHeading.interval"},
       cz);
  fill(d.rawRows,
       {"dependence.rawRow.pearson", "dependence.rawRow.spearman", "dependence.rawRow.kendall"},
       cz);
  d.tableCaption = composedText("dependence.tableCaption", cz);
  fill(d.tableHeadings,
       {"dependence.tableHeading.test", "dependence.tableHeading.value",
        "dependence.tableHeading.pValue", "dependence.tableHeading.method"},
       cz);
  fill(d.tableRows,
       {"dependence.tableRow.chi2", "dependence.tableRow.monteCarlo",
        "dependence.tableRow.degreesOfFreedom", "dependence.tableRow.g",
        "dependence.tableRow.cramersV", "dependence.tableRow.cramersVCorrected",
        "dependence.tableRow.mutualInformation", "dependence.tableRow.normalisedMutualInformation",
        "dependence.tableRow.lowCells"},
       cz);
  fill(d.methods,
       {"dependence.method.exact", "dependence.method.edgeworth", "dependence.method.t",
        "dependence.method.normal", "dependence.method.chiSquared", "dependence.method.monteCarlo"},
       cz);
  d.monteCarloError = composedText("dependence.monteCarloError", cz);
  d.monteCarloStatus = composedText("dependence.monteCarloStatus", cz);
  d.belowSmallest = composedText("dependence.belowSmallest", cz);
  d.lowCells = composedText("dependence.lowCells", cz);
  d.warning = composedText("dependence.warning", cz);
  d.binsCaption = composedText("dependence.binsCaption", cz);
  // The count and N keys come twice, once per quantity, so slots 1 and 3 share one text whose %1
  // is left for the page to fill with each quantity's name.
  fill(d.binsHeadings,
       {"dependence.binsHeading.rule", "dependence.binsHeading.count", "dependence.binsHeading.N",
        "dependence.binsHeading.count", "dependence.binsHeading.N"},
       cz);
  fill(d.ruleNames,
       {"dependence.rule.sturges", "dependence.rule.rice", "dependence.rule.squareRoot",
        "dependence.rule.scott", "dependence.rule.freedmanDiaconis", "dependence.rule.doane",
        "dependence.rule.auto"},
       cz);
  d.notDefined = composedText("dependence.notDefined", cz);
  d.sheetName = composedText("dependence.sheetName", cz);
  d.spreadsheet = {composedText("dependence.spreadsheetHint", cz),
                   composedText("dependence.spreadsheetCaption", cz)};
  return d;
}

}  // namespace

const DependenceTexts& dependenceTexts(bool czechLanguage) {
  // Both statics are built at the first call, whatever language it asks for; C++ runs their
  // initialisation once, and the reference returned stays valid to the end of the program.
  static const DependenceTexts cs = lookUp(true), en = lookUp(false);
  return czechLanguage ? cs : en;
}

}  // namespace varnix
