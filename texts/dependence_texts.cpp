#include "texts/dependence_texts.h"

namespace varnix {
namespace {

QString t(const char16_t* text) {
  return QString::fromUtf16(text);
}

DependenceTexts czech() {
  DependenceTexts d;
  d.rawCaption = t(u"Prvotní data :  n = %1 dvojic");
  d.rawHeadings = {t(u"  Míra závislosti"), t(u"  Koeficient"), t(u"  p-hodnota"),
                   t(u"  95% interval spolehlivosti")};
  d.rawRows = {t(u"  Pearson r"), t(u"  Spearman ρ"), t(u"  Kendall τ-b")};
  d.tableCaption =
      t(u"Histogram 2D statisticky závislých veličin :  N = %1  ( tabulka %2 x %3 bez "
        u"prázdných řádků a sloupců )");
  d.tableHeadings = {t(u"  Test nezávislosti"), t(u"  Hodnota"), t(u"  p-hodnota")};
  d.tableRows = {t(u"  χ² (Pearson)"),
                 t(u"  Stupně volnosti"),
                 t(u"  G (věrohodnostní poměr)"),
                 t(u"  Cramérovo V"),
                 t(u"  Vzájemná informace (naty)"),
                 t(u"  Normovaná vzájemná informace"),
                 t(u"  Buňky s očekávanou četností < 5")};
  d.lowCells = t(u" %1 z %2");
  d.warning =
      t(u"Více než pětina buněk má očekávanou četnost menší než 5 : aproximace χ² je "
        u"nespolehlivá.");
  d.binsCaption = t(u"Počet tříd podle obvyklých pravidel (N programu : 4..150)");
  d.binsHeadings = {t(u"  Pravidlo"), t(u"  %1tříd"), t(u"  N"), t(u"  %1tříd"), t(u"  N")};
  d.ruleNames = {t(u"  Sturges"),           t(u"  Rice"),  t(u"  Odmocnina"), t(u"  Scott"),
                 t(u"  Freedman-Diaconis"), t(u"  Doane"), t(u"  Auto")};
  d.notDefined = t(u" není definováno");
  d.sheetName = t(u"Závislost");
  d.spreadsheet = {t(u"Uložit Závislost do Excelu|Tabulky stránky Závislost uloží do tabulky "
                     u"aplikace Excel"),
                   t(u"Uložit &Závislost do Excelu")};
  return d;
}

DependenceTexts english() {
  DependenceTexts d;
  d.rawCaption = t(u"Raw data :  n = %1 pairs");
  d.rawHeadings = {t(u"  Measure of dependence"), t(u"  Coefficient"), t(u"  p-value"),
                   t(u"  95% confidence interval")};
  d.rawRows = {t(u"  Pearson r"), t(u"  Spearman ρ"), t(u"  Kendall τ-b")};
  d.tableCaption =
      t(u"Histogram 2D of statistically dependent variables :  N = %1  ( %2 x %3 table "
        u"without empty rows and columns )");
  d.tableHeadings = {t(u"  Test of independence"), t(u"  Value"), t(u"  p-value")};
  d.tableRows = {t(u"  χ² (Pearson)"),
                 t(u"  Degrees of freedom"),
                 t(u"  G (likelihood ratio)"),
                 t(u"  Cramér's V"),
                 t(u"  Mutual information (nats)"),
                 t(u"  Normalised mutual information"),
                 t(u"  Cells with expected count < 5")};
  d.lowCells = t(u" %1 of %2");
  d.warning =
      t(u"More than a fifth of the cells expect fewer than 5 : the χ² approximation "
        u"is poor.");
  d.binsCaption = t(u"Number of bins by the usual rules (N of the program : 4..150)");
  d.binsHeadings = {t(u"  Rule"), t(u"  %1bins"), t(u"  N"), t(u"  %1bins"), t(u"  N")};
  d.ruleNames = {t(u"  Sturges"),           t(u"  Rice"),  t(u"  Square root"), t(u"  Scott"),
                 t(u"  Freedman-Diaconis"), t(u"  Doane"), t(u"  Auto")};
  d.notDefined = t(u" not defined");
  d.sheetName = t(u"Dependence");
  d.spreadsheet = {t(u"Save Dependence to Excel|Save the tables of the Dependence page to the "
                     u"WorkSheet of the Excel application"),
                   t(u"Save &Dependence to Excel")};
  return d;
}

}  // namespace

const DependenceTexts& dependenceTexts(bool czechLanguage) {
  static const DependenceTexts cs = czech(), en = english();
  return czechLanguage ? cs : en;
}

}  // namespace varnix
