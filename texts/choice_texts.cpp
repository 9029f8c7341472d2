/*
 * Holds the two-language texts of the Choice of N page and hands them out assembled.
 * choiceInterfaceTexts is a table of rows, each with a form number, a kind, a component name, a
 * column, a row and the Czech and English texts; form 1 rows belong to components of a window,
 * form 0 rows are Composed texts looked up by key. lookUp fetches the composed keys through
 * composedText into one ChoiceTexts for a language. choiceTexts builds that once per language and
 * returns a reference to it.
 */
#include "texts/choice_texts.h"

namespace varnix {

// The rows of the Choice of N page, returned by reference to one table built on the first call and
// kept for the whole run.
const std::vector<InterfaceText>& choiceInterfaceTexts() {
  // Each Composed row has form 0 and each other row form 1. Hint texts hold '|' between two parts;
  // several start with '|' and so have nothing before it. The %1 and %2 markers are left for
  // callers to fill with arg, and both languages carry the same markers.
  static const std::vector<InterfaceText> texts = {
      {1, TextKind::Caption, "choiceSheet", 0, 0, u"Volba N", u"Choice of N"},
      {1, TextKind::Caption, "takeRowNButton", 0, 0, u"Převzít N řá&dku", u"Take N of the &row"},
      {1, TextKind::Hint, "takeRowNButton", 0, 0,
       u"Převzít N řádku|Převezme N označeného řádku tabulky do pole počtu intervalů N; potom "
       u"spusťte výpočet",
       u"Take N of the row|Takes the N of the selected row of the table into the number of "
       u"intervals N; then start the calculation"},
      {1, TextKind::Hint, "takeCvNButton", 0, 0,
       u"Převzít N křížové validace|Převezme N s nejmenším rizikem křížové validace do pole počtu "
       u"intervalů N; potom spusťte výpočet",
       u"Take the N of cross-validation|Takes the N of the smallest cross-validated risk into the "
       u"number of intervals N; then start the calculation"},
      {1, TextKind::Hint, "takeKnuthNButton", 0, 0,
       u"Převzít N Knuthova pravidla|Převezme N s největší aposteriorní pravděpodobností "
       u"(Knuth) do pole počtu intervalů N; potom spusťte výpočet",
       u"Take the N of Knuth's rule|Takes the N of the largest posterior (Knuth) into the "
       u"number of intervals N; then start the calculation"},
      {1, TextKind::Hint, "choiceTable", 0, 0,
       u"| Pro každé N = 4..150: obsazené buňky, riziko křížové validace, Knuthova "
       u"log-aposteriorní pravděpodobnost a závislost histogramu 2D; dvojklik převezme N řádku",
       u"| For every N = 4..150: occupied cells, cross-validated risk, Knuth's log posterior and "
       u"the dependence of the 2D histogram; double-click takes the row's N"},
      {1, TextKind::Hint, "criteriaChart", 0, 0,
       u"| Riziko křížové validace (nejmenší je nejlepší) a Knuthova log-aposteriorní "
       u"pravděpodobnost (největší je nejlepší) histogramu 2D podle N",
       u"| Cross-validated risk (smallest is best) and Knuth's log posterior (largest is best) of "
       u"the 2D histogram over N"},
      {1, TextKind::Hint, "choiceDependenceChart", 0, 0,
       u"| Cramérovo V a normovaná vzájemná informace histogramu 2D podle N; ve stínované části "
       u"je aproximace χ² špatná",
       u"| Cramér's V and normalised mutual information of the 2D histogram over N; in the shaded "
       u"part the χ² approximation is poor"},
      {0, TextKind::Composed, "choice.criteriaTitle", 0, 0, u"Kritéria volby N", u"Criteria for N"},
      {0, TextKind::Composed, "choice.cvSeries", 0, 0, u"Riziko CV (menší je lepší)",
       u"CV risk (lower is better)"},
      {0, TextKind::Composed, "choice.knuthSeries", 0, 0, u"Knuth (větší je lepší)",
       u"Knuth (higher is better)"},
      {0, TextKind::Composed, "choice.cvMark", 0, 0, u"Nejmenší riziko: N = %1",
       u"Lowest risk: N = %1"},
      {0, TextKind::Composed, "choice.knuthMark", 0, 0, u"Největší aposteriorní: N = %1",
       u"Highest posterior: N = %1"},
      {0, TextKind::Composed, "choice.enteredMark", 0, 0, u"Zadané N = %1", u"N entered = %1"},
      {0, TextKind::Composed, "choice.cvAxis", 0, 0, u"Riziko", u"Risk"},
      {0, TextKind::Composed, "choice.knuthAxis", 0, 0, u"Log. aposteriorní", u"Log posterior"},
      {0, TextKind::Composed, "choice.dependenceTitle", 0, 0, u"Závislost histogramu 2D podle N",
       u"Dependence of the 2D histogram over N"},
      {0, TextKind::Composed, "choice.vSeries", 0, 0, u"Cramérovo V", u"Cramér's V"},
      {0, TextKind::Composed, "choice.nmiSeries", 0, 0, u"Normovaná vzájemná informace",
       u"Normalised mutual information"},
      {0, TextKind::Composed, "choice.poorShade", 0, 0, u"Odtud je aproximace χ² špatná",
       u"χ² approximation poor beyond here"},
      {0, TextKind::Composed, "choice.dependenceAxis", 0, 0, u"V, NMI", u"V, NMI"},
      {0, TextKind::Composed, "choice.nAxis", 0, 0, u"Počet intervalů N", u"Number of intervals N"},
      {0, TextKind::Composed, "choice.caption", 0, 0, u"Volba N :  n = %1 dvojic",
       u"Choice of N :  n = %1 pairs"},
      {0, TextKind::Composed, "choice.suggestion", 0, 0, u"Doporučené N :  %1 (CV),  %2 (Knuth)",
       u"Suggested N :  %1 (CV),  %2 (Knuth)"},
      {0, TextKind::Composed, "choice.poorFrom", 0, 0,
       u"Od N = %1 má více než pětina buněk očekávanou četnost menší než 5 : aproximace χ² je "
       u"nespolehlivá.",
       u"From N = %1 on, more than a fifth of the cells expect fewer than 5 : the χ² "
       u"approximation is poor."},
      {0, TextKind::Composed, "choice.noSuggestion", 0, 0, u"žádné", u"none"},
      {0, TextKind::Composed, "choice.heading.N", 0, 0, u"  N", u"  N"},
      {0, TextKind::Composed, "choice.heading.occupied", 0, 0, u"  Obsazeno", u"  Occupied"},
      {0, TextKind::Composed, "choice.heading.cvRisk", 0, 0, u"  Riziko CV", u"  CV risk"},
      {0, TextKind::Composed, "choice.heading.knuth", 0, 0, u"  Knuth", u"  Knuth"},
      {0, TextKind::Composed, "choice.heading.chi2", 0, 0, u"  χ²", u"  χ²"},
      {0, TextKind::Composed, "choice.heading.dof", 0, 0, u"  St. volnosti", u"  D. f."},
      {0, TextKind::Composed, "choice.heading.chi2P", 0, 0, u"  p (χ²)", u"  p (χ²)"},
      {0, TextKind::Composed, "choice.heading.g", 0, 0, u"  G", u"  G"},
      {0, TextKind::Composed, "choice.heading.gP", 0, 0, u"  p (G)", u"  p (G)"},
      {0, TextKind::Composed, "choice.heading.v", 0, 0, u"  V", u"  V"},
      {0, TextKind::Composed, "choice.heading.mi", 0, 0, u"  MI", u"  MI"},
      {0, TextKind::Composed, "choice.heading.nmi", 0, 0, u"  NMI", u"  NMI"},
      {0, TextKind::Composed, "choice.heading.low", 0, 0, u"  Buňky E < 5", u"  Cells E < 5"},
      {0, TextKind::Composed, "choice.takeCv", 0, 0, u"Převzít N = %1 (CV)", u"Take N = %1 (CV)"},
      {0, TextKind::Composed, "choice.takeKnuth", 0, 0, u"Převzít N = %1 (Knuth)",
       u"Take N = %1 (Knuth)"},
      {0, TextKind::Composed, "choice.sheetName", 0, 0, u"Volba N", u"Choice of N"},
      {0, TextKind::Composed, "choice.spreadsheetHint", 0, 0,
       u"Uložit Volbu N do Excelu|Tabulku stránky Volba N uloží do tabulky aplikace Excel",
       u"Save Choice of N to Excel|Save the table of the Choice of N page to the WorkSheet of the "
       u"Excel application"},
      {0, TextKind::Composed, "choice.spreadsheetCaption", 0, 0, u"Uložit &Volbu N do Excelu",
       u"Save &Choice of N to Excel"},
  };
  return texts;
}

namespace {

// Gathers the composed choice texts for one language; a key without a row would come back as the
// key in square brackets, as composedText does for missing keys.
ChoiceTexts lookUp(bool cz) {
  // Binds the language once, so each field below reads as a single key.
  auto t = [cz](const char* key) { return composedText(key, cz); };
  ChoiceTexts c;
  c.criteriaTitle = t("choice.criteriaTitle");
  c.cvSeries = t("choice.cvSeries");
  c.knuthSeries = t("choice.knuthSeries");
  c.cvMark = t("choice.cvMark");
  c.knuthMark = t("choice.knuthMark");
  c.enteredMark = t("choice.enteredMark");
  c.cvAxis = t("choice.cvAxis");
  c.knuthAxis = t("choice.knuthAxis");
  c.dependenceTitle = t("choice.dependenceTitle");
  c.vSeries = t("choice.vSeries");
  c.nmiSeries = t("choice.nmiSeries");
  c.poorShade = t("choice.poorShade");
  c.dependenceAxis = t("choice.dependenceAxis");
  c.nAxis = t("choice.nAxis");
  // caption, suggestion and poorFrom keep %1 (suggestion also %2) for the caller to fill with arg.
  c.caption = t("choice.caption");
  c.suggestion = t("choice.suggestion");
  c.poorFrom = t("choice.poorFrom");
  c.noSuggestion = t("choice.noSuggestion");
  // Thirteen keys indexed in step with c.headings; the loop below runs to c.headings.size(), so
  // this list must be exactly as long as that array.
  const char* headings[] = {
      "choice.heading.N",     "choice.heading.occupied", "choice.heading.cvRisk",
      "choice.heading.knuth", "choice.heading.chi2",     "choice.heading.dof",
      "choice.heading.chi2P", "choice.heading.g",        "choice.heading.gP",
      "choice.heading.v",     "choice.heading.mi",       "choice.heading.nmi",
      "choice.heading.low"};
  for (std::size_t k = 0; k < c.headings.size(); ++k) c.headings[k] = t(headings[k]);
  // Button captions with %1 for the N each button takes.
  c.takeCv = t("choice.takeCv");
  c.takeKnuth = t("choice.takeKnuth");
  // Shares the dependence.notDefined text; there is no choice.* row for it.
  c.notDefined = t("dependence.notDefined");
  c.sheetName = t("choice.sheetName");
  // The spreadsheet command's hint and caption, in that order; the hint keeps its '|' between its
  // two parts.
  c.spreadsheet = {t("choice.spreadsheetHint"), t("choice.spreadsheetCaption")};
  return c;
}

}  // namespace

const ChoiceTexts& choiceTexts(bool czechLanguage) {
  // Both languages are built together the first time either is asked for; C++ initialises function
  // statics once, even with several threads, so each later call only picks one.
  static const ChoiceTexts cs = lookUp(true), en = lookUp(false);
  return czechLanguage ? cs : en;
}

}  // namespace varnix
