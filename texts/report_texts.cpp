/*
 * Builds the report's texts in both languages from a table of Czech and English pairs and hands
 * out the set for the language asked for. Row k of kTexts holds the text of the k-th member of
 * ReportTexts. lookUp fills every member of one set by walking an array of member pointers kept in
 * that same order. reportTexts builds both sets once and keeps them, so each caller gets a
 * reference to a set that already exists.
 */
#include "texts/report_texts.h"

#include <array>

namespace varnix {
namespace {

// One report text in both languages, as null-terminated UTF-16 literals.
struct Pair {
  const char16_t* czech;
  const char16_t* english;
};

// In the order of the members of ReportTexts.
constexpr std::array<Pair, 26> kTexts = {{
    {u"Zpráva o analýze", u"Analysis report"},
    {u"Data: %1", u"Data: %1"},
    {u"Vytvořeno: %1", u"Created: %1"},
    {u"Počet dvojic n = %1, počet intervalů N = %2",
     u"Number of pairs n = %1, number of intervals N = %2"},
    {u"Veličiny: %1 a %2", u"Quantities: %1 and %2"},
    {u"d. M. yyyy", u"yyyy-MM-dd"},
    {u"Přehled: rozsahy a šířky tříd", u"Summary: ranges and class widths"},
    {u"Jednorozměrné histogramy", u"One-dimensional histograms"},
    {u"Histogram veličiny %1", u"Histogram of %1"},
    {u"Dvourozměrný histogram", u"Two-dimensional histogram"},
    {u"Mapa", u"Map"},
    {u"Věže", u"Towers"},
    {u"Tabulka korelačních koeficientů", u"Table of correlation coefficients"},
    {u"Závislost", u"Dependence"},
    {u"Volba N", u"Choice of N"},
    {u"Navržené N: podle rizika křížové validace %1, podle Knuthova pravidla %2",
     u"Suggested N: by cross-validation risk %1, by Knuth's rule %2"},
    {u"N této zprávy: %1", u"N of this report: %1"},
    {u"Korelační koeficienty v závislosti na N", u"Correlation coefficients over N"},
    {u"Numerické korelační indexy v závislosti na N", u"Numerical correlation indices over N"},
    {u"Metody", u"Methods"},
    {u"Třídy: každá veličina je rozdělena na N = %1 stejně širokých tříd mezi svým minimem a "
     u"maximem (šířka třídy dx = (max - min) / N); poslední třída obsahuje i maximum.",
     u"Classes: each quantity is divided into N = %1 classes of equal width between its minimum "
     u"and maximum (class width dx = (max - min) / N); the last class holds the maximum too."},
    {u"Testy: Pearsonův koeficient s t-testem a intervalem podle Fisherovy z-transformace, "
     u"Spearmanovo rho a Kendallovo tau-b s p-hodnotami jako R cor.test; u dvourozměrného "
     u"histogramu test chí-kvadrát a G-test nezávislosti, Cramérovo V (i opravené), vzájemná "
     u"informace; počty tříd podle obvyklých pravidel jako v NumPy.",
     u"Tests: Pearson's coefficient with the t test and the Fisher z interval, Spearman's rho and "
     u"Kendall's tau-b with p-values as R's cor.test gives them; for the two-dimensional "
     u"histogram the chi-squared and G tests of independence, Cramér's V (also corrected), mutual "
     u"information; the bin counts of the usual rules as NumPy computes them."},
    {u"Jak byly p-hodnoty zjištěny: %1.", u"How the p-values were found: %1."},
    {u"P-hodnota chí-kvadrát metodou Monte Carlo: 10000 náhodných tabulek se stejnými "
     u"marginálními součty (pevné semínko).",
     u"The chi-squared p-value by Monte Carlo: 10000 random tables with the same margins (fixed "
     u"seed)."},
    {u"Zkráceno: zobrazeno %1 z %2 řádků. Úplná data jsou v souborech \".dis\" a v tiskovém "
     u"výstupu.",
     u"Abridged: %1 of %2 rows shown. The full data are in the \".dis\" files and the printout."},
    {u"Strana %1 z %2", u"Page %1 of %2"},
}};

// Member k gets row k in the chosen language. For example, k = 5 gives dateFormat "d. M. yyyy" in
// Czech and "yyyy-MM-dd" in English.
ReportTexts lookUp(bool czech) {
  auto t = [czech](size_t k) {
    // fromUtf16 with a bare pointer reads up to the literal's terminating null.
    return QString::fromUtf16(czech ? kTexts[k].czech : kTexts[k].english);
  };
  ReportTexts r;
  // The members must be listed in kTexts's order, and there must be as many of them as kTexts has
  // rows (26), because the loop reads kTexts with the same k. A member added to ReportTexts needs
  // an entry both here and in kTexts.
  QString* members[] = {
      &r.documentTitle, &r.source,    &r.created,          &r.pairs,          &r.quantities,
      &r.dateFormat,    &r.summary,   &r.marginals,        &r.marginalChart,  &r.joint,
      &r.jointMap,      &r.towers,    &r.correlation,      &r.dependence,     &r.choice,
      &r.suggestedN,    &r.enteredN,  &r.coefficientSweep, &r.indexSweep,     &r.methods,
      &r.classRule,     &r.testsNote, &r.exactness,        &r.monteCarloNote, &r.abridged,
      &r.page};
  for (size_t k = 0; k < std::size(members); ++k) *members[k] = t(k);
  return r;
}

}  // namespace

// Both sets are built on the first call, whichever language it asks for. Function-local statics
// are initialised once, even with concurrent callers, so the reference returned stays valid until
// the program exits.
const ReportTexts& reportTexts(bool czechLanguage) {
  static const ReportTexts cs = lookUp(true), en = lookUp(false);
  return czechLanguage ? cs : en;
}

}  // namespace varnix
