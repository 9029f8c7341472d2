// The report's own words in both languages: its section headings, the lines
// of its title, the notes of abridged tables, the page numbers and the
// footnote of methods. The tables and charts keep the texts of the pages
// they come from.
#pragma once

#include <QtCore/QString>

namespace varnix {

struct ReportTexts {
  QString documentTitle;
  QString source;      // %1: the data file or import source
  QString created;     // %1: the date
  QString pairs;       // %1: n, %2: N
  QString quantities;  // %1, %2: the two quantity names
  QString dateFormat;  // QDate::toString format
  QString summary;
  QString marginals;
  QString marginalChart;  // %1: the quantity's name
  QString joint;
  QString jointMap;
  QString towers;
  QString correlation;
  QString dependence;
  QString choice;
  QString suggestedN;  // %1: N by cross-validation risk, %2: by Knuth's rule
  QString enteredN;    // %1: the N of the report
  QString coefficientSweep;
  QString indexSweep;
  QString methods;
  QString classRule;       // %1: N
  QString testsNote;       // the tests of the raw pairs and of the histogram
  QString exactness;       // %1: the list of p-values and how each was found
  QString monteCarloNote;  // the Monte Carlo p-value's tables
  QString abridged;        // %1 rows of %2 shown
  QString page;            // %1 of %2
};

const ReportTexts& reportTexts(bool czechLanguage);

}  // namespace varnix
