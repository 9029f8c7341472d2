/*
 * Turns a Dependence result and the bin-rule rows into the text cells of three TextGridModels and
 * into captions, with texts from dependenceTexts in Czech or English. One helper fills each table,
 * and fillDependenceTables calls them in turn, then builds the captions and the flags for the
 * warning and for a defined χ². fillHistogramTable leaves row 2 with its label only;
 * fillMonteCarloRow later writes the Monte Carlo p there. A missing value, held as NaN, becomes
 * the notDefined text in every cell.
 */
#include "views/dependence_tables.h"

#include <cmath>
#include <limits>

#include "data/table_models.h"
#include "numerva/numerva.h"
#include "texts/dependence_texts.h"

namespace varnix {
namespace {

// A p-value below the smallest double is shown as "< 2.22507E-308", never as 0.
QString pText(double p, const DependenceTexts& texts) {
  if (std::isnan(p)) return texts.notDefined;
  // A p of exactly 0 has underflowed; trimmed drops the blanks around the formatted number so it
  // sits inside the sentence.
  if (p == 0)
    return texts.belowSmallest.arg(
        numerva::StrNaCarku1(std::numeric_limits<double>::min()).trimmed());
  return numerva::StrNaCarku1(p);
}

QString methodText(PMethod method, const DependenceTexts& texts) {
  if (method == PMethod::NotDefined) return QString();
  // texts.methods is indexed by the enum's value minus one; at() throws std::out_of_range for a
  // value past its end.
  return texts.methods.at(static_cast<size_t>(method) - 1);
}

void fillRawTable(TextGridModel& raw, const RawDependence& r, const DependenceTexts& texts) {
  auto value = [&](double v) { return std::isnan(v) ? texts.notDefined : numerva::StrNaCarku1(v); };
  // Both ends must be defined, else the whole interval is notDefined.
  auto interval = [&](double low, double high) {
    if (std::isnan(low) || std::isnan(high)) return texts.notDefined;
    return QStringLiteral(" [") + numerva::StrNaCarku4(low).trimmed() + QStringLiteral(" ; ") +
           numerva::StrNaCarku4(high).trimmed() + u']';
  };
  // Pearson's p by t; Spearman's and Kendall's as R's cor.test gives them by
  // default (exact for small samples without ties).
  for (int c = 0; c < 5; ++c) raw.setCell(c, 0, texts.rawHeadings[c]);
  // Pearson's method is derived from whether its p exists; Spearman's and Kendall's come with
  // their results.
  const struct {
    double coefficient, p;
    PMethod method;
    double low, high;
  } rows[] = {
      {r.pearsonR, r.pearsonP, std::isnan(r.pearsonP) ? PMethod::NotDefined : PMethod::StudentT,
       r.pearsonCiLow, r.pearsonCiHigh},
      {r.spearmanRho, r.spearmanPDefault, r.spearmanPMethod, r.spearmanCiLow, r.spearmanCiHigh},
      {r.kendallTauB, r.kendallPDefault, r.kendallPMethod, r.kendallCiLow, r.kendallCiHigh},
  };
  // Rows 1 to 3 hold label, coefficient, p, method and interval in columns 0 to 4.
  for (int k = 0; k < 3; ++k) {
    raw.setCell(0, k + 1, texts.rawRows[k]);
    raw.setCell(1, k + 1, value(rows[k].coefficient));
    raw.setCell(2, k + 1, pText(rows[k].p, texts));
    raw.setCell(3, k + 1, methodText(rows[k].method, texts));
    raw.setCell(4, k + 1, interval(rows[k].low, rows[k].high));
  }
}

void fillHistogramTable(TextGridModel& table, const TableDependence& t,
                        const DependenceTexts& texts) {
  auto value = [&](double v) { return std::isnan(v) ? texts.notDefined : numerva::StrNaCarku1(v); };
  auto whole = [&](double v) {
    // QString::number rounds to a whole number: 4.0 gives " 4".
    return std::isnan(v) ? texts.notDefined : QStringLiteral(" ") + QString::number(v, 'f', 0);
  };
  // Rows 2 and 3 are only partly written below, so clearing removes the previous result's values
  // there, the Monte Carlo p included.
  table.clearData();
  for (int c = 0; c < 4; ++c) table.setCell(c, 0, texts.tableHeadings[c]);
  for (int k = 0; k < 9; ++k) table.setCell(0, k + 1, texts.tableRows[k]);
  // The χ² and G tests share this method text, chosen by whether χ²'s p exists.
  const PMethod chi2Method = std::isnan(t.chi2P) ? PMethod::NotDefined : PMethod::ChiSquared;
  table.setCell(1, 1, value(t.chi2));
  table.setCell(2, 1, pText(t.chi2P, texts));
  table.setCell(3, 1, methodText(chi2Method, texts));
  table.setCell(1, 3, whole(t.chi2Dof));
  table.setCell(1, 4, value(t.g));
  table.setCell(2, 4, pText(t.gP, texts));
  table.setCell(3, 4, methodText(chi2Method, texts));
  table.setCell(1, 5, value(t.cramersV));
  table.setCell(1, 6, value(t.cramersVCorrected));
  table.setCell(1, 7, value(t.mutualInformation));
  table.setCell(1, 8, value(t.normalizedMutualInformation));
  // The low-expected count and t.cells() fill the text's two places, for example 3 of 12 cells.
  table.setCell(1, 9,
                std::isnan(t.lowExpectedCells)
                    ? texts.notDefined
                    : texts.lowCells.arg(t.lowExpectedCells, 0, 'f', 0).arg(t.cells()));
}

void fillBinTable(TextGridModel& bins, const std::vector<BinRuleRow>& rules, const QString& name1,
                  const QString& name2, const DependenceTexts& texts) {
  auto whole = [&](double v) {
    return std::isnan(v) ? texts.notDefined : QStringLiteral(" ") + QString::number(v, 'f', 0);
  };
  bins.setCell(0, 0, texts.binsHeadings[0]);
  bins.setCell(1, 0, texts.binsHeadings[1].arg(name1));
  bins.setCell(2, 0, texts.binsHeadings[2]);
  bins.setCell(3, 0, texts.binsHeadings[3].arg(name2));
  bins.setCell(4, 0, texts.binsHeadings[4]);
  // At most seven rules fit rows 1 to 7; bins is not cleared, so rows past rules.size() keep what
  // they held.
  for (size_t k = 0; k < rules.size() && k < 7; ++k) {
    const int row = static_cast<int>(k) + 1;
    // The rule's enum value indexes ruleNames.
    bins.setCell(0, row, texts.ruleNames[static_cast<size_t>(rules[k].rule)]);
    // Index 1 of count and N is quantity 1, index 2 quantity 2.
    bins.setCell(1, row, whole(rules[k].count[1]));
    bins.setCell(2, row, whole(rules[k].N[1]));
    bins.setCell(3, row, whole(rules[k].count[2]));
    bins.setCell(4, row, whole(rules[k].N[2]));
  }
}

}  // namespace

DependenceCaptions fillDependenceTables(TextGridModel& raw, TextGridModel& table,
                                        TextGridModel& bins, const Dependence& d,
                                        const std::vector<BinRuleRow>& rules, const QString& name1,
                                        const QString& name2, bool czech) {
  const DependenceTexts& texts = dependenceTexts(czech);
  fillRawTable(raw, d.raw, texts);
  fillHistogramTable(table, d.table, texts);
  fillBinTable(bins, rules, name1, name2, texts);
  const TableDependence& t = d.table;
  DependenceCaptions captions;
  captions.raw = texts.rawCaption.arg(d.raw.n);
  // The chained arg calls fill the caption's places in order with N, rows and columns.
  captions.table = texts.tableCaption.arg(t.N).arg(t.rows).arg(t.columns);
  captions.warning = texts.warning;
  captions.bins = texts.binsCaption;
  captions.warningShown = t.lowExpectedWarning();
  // Tested on χ² itself, not on its p.
  captions.chi2Defined = !std::isnan(t.chi2);
  return captions;
}

void fillMonteCarloRow(TextGridModel& table, const MonteCarloChi2& result, bool czech) {
  const DependenceTexts& texts = dependenceTexts(czech);
  if (result.stopped) return;
  // The standard error goes to column 1, or nothing when it is undefined.
  table.setCell(
      1, 2,
      std::isnan(result.standardError)
          ? QString()
          : texts.monteCarloError.arg(numerva::StrNaCarku2(result.standardError).trimmed()));
  table.setCell(2, 2, pText(result.p, texts));
  // The method is MonteCarlo only when a p came out.
  table.setCell(
      3, 2, methodText(std::isnan(result.p) ? PMethod::NotDefined : PMethod::MonteCarlo, texts));
}

}  // namespace varnix
