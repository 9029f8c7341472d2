/*
 * Writes the session's dependence measures, bin-rule counts and choice of N as CSV text, one
 * string per table, each starting with its header line. Every double goes through the caller's
 * CsvNumber, so all three tables write numbers and undefined values the same way.
 */
#include "cli/dependence_csv.h"

#include "correlation/bin_rules.h"
#include "correlation/dependence.h"
#include "correlation/n_choice.h"

namespace varnix {

QString dependenceCsv(const Session& session, const CsvNumber& number) {
  const Dependence d = session.dependence();
  const RawDependence& r = d.raw;
  const TableDependence& t = d.table;
  // The Monte Carlo chi-squared result comes from its own session call, apart from the Dependence
  // read above.
  const MonteCarloChi2 monteCarlo = session.chi2MonteCarlo();
  // The order of this table is the order of the output rows. The counts n and N are cast to double
  // so they pass through the same formatter as every other measure.
  const struct {
    const char* name;
    double value;
  } rows[] = {
      {"n", static_cast<double>(r.n)},
      {"pearson_r", r.pearsonR},
      {"pearson_ci_low", r.pearsonCiLow},
      {"pearson_ci_high", r.pearsonCiHigh},
      {"pearson_p", r.pearsonP},
      {"spearman_rho", r.spearmanRho},
      {"spearman_p", r.spearmanP},
      {"kendall_tau_b", r.kendallTauB},
      {"kendall_p", r.kendallP},
      {"N", static_cast<double>(t.N)},
      {"chi2", t.chi2},
      {"chi2_dof", t.chi2Dof},
      {"chi2_p", t.chi2P},
      {"g", t.g},
      {"g_p", t.gP},
      {"cramers_v", t.cramersV},
      {"mutual_information", t.mutualInformation},
      {"normalized_mutual_information", t.normalizedMutualInformation},
      {"low_expected_cells", t.lowExpectedCells},
      {"spearman_p_exact", r.spearmanPDefault},
      {"kendall_p_exact", r.kendallPDefault},
      {"spearman_ci_low", r.spearmanCiLow},
      {"spearman_ci_high", r.spearmanCiHigh},
      {"kendall_ci_low", r.kendallCiLow},
      {"kendall_ci_high", r.kendallCiHigh},
      {"chi2_mc_p", monteCarlo.p},
      {"chi2_mc_p_se", monteCarlo.standardError},
      {"cramers_v_corrected", t.cramersVCorrected},
  };
  QString out = QStringLiteral("measure,value\n");
  // Each row is the name, a comma, the formatted value and a newline; the names are plain ASCII.
  for (const auto& row : rows) out += QLatin1String(row.name) + u',' + number(row.value) + u'\n';
  return out;
}

QString binsCsv(const Session& session, const CsvNumber& number) {
  QString out = QStringLiteral("rule,quantity1,quantity2\n");
  // count[1] fills the quantity1 column and count[2] the quantity2 column.
  for (const BinRuleRow& row : session.binRules())
    out += QLatin1String(binRuleName(row.rule)) + u',' + number(row.count[1]) + u',' +
           number(row.count[2]) + u'\n';
  return out;
}

QString adviceCsv(const NChoice& choice, const CsvNumber& number) {
  QString out = QLatin1String(kAdviceHeader) + u'\n';
  for (const NChoiceRow& row : choice.rows) {
    const TableDependence& t = row.table;
    // These eleven values must keep the order of kAdviceHeader's columns after N and occupied,
    // which gives thirteen fields per row.
    const double values[] = {row.cvRisk,
                             row.knuthLogPosterior,
                             t.chi2,
                             t.chi2Dof,
                             t.chi2P,
                             t.g,
                             t.gP,
                             t.cramersV,
                             t.mutualInformation,
                             t.normalizedMutualInformation,
                             t.lowExpectedCells};
    // N and the occupied count are integers, so they are written by QString::number and not by the
    // CsvNumber.
    out += QString::number(row.N) + u',' + QString::number(row.occupied);
    for (double value : values) out += u',' + number(value);
    out += u'\n';
  }
  return out;
}

}  // namespace varnix
