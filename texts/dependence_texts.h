// Texts of the Dependence page that the page composes with data (captions
// with n and N, row and column headings of its three tables, "not defined",
// the warning), and the spreadsheet command's texts on that page, in both
// languages, gathered from the Composed interface texts ("dependence.*"). The
// page's fixed captions and hints are interface texts of their widgets.
#pragma once

#include <QtCore/QString>

#include <array>

#include "texts/interface_texts.h"

namespace varnix {

struct DependenceTexts {
  QString rawCaption;                    // %1: number of pairs
  std::array<QString, 5> rawHeadings;    // corner, coefficient, p-value, method, interval
  std::array<QString, 3> rawRows;        // Pearson, Spearman, Kendall
  QString tableCaption;                  // %1: N, %2 x %3: rows and columns kept
  std::array<QString, 4> tableHeadings;  // corner, value, p-value, method
  // chi2, chi2 by Monte Carlo, dof, G, V, corrected V, MI, NMI, low cells
  std::array<QString, 9> tableRows;
  // How a p-value was found, in the order of PMethod from Exact on.
  std::array<QString, 6> methods;
  QString monteCarloError;   // %1: the standard error of the Monte Carlo p
  QString monteCarloStatus;  // %1: per cent of the tables drawn
  QString belowSmallest;     // %1: the smallest positive double
  QString lowCells;          // %1 of %2 cells
  QString warning;           // more than a fifth of the cells low
  QString binsCaption;
  std::array<QString, 5> binsHeadings;  // rule, count 1, N 1, count 2, N 2 (%1: name)
  std::array<QString, 7> ruleNames;     // in the order of the bin rules
  QString notDefined;
  QString sheetName;             // worksheet of the spreadsheet printout
  SpreadsheetTexts spreadsheet;  // hint of KontTisk, caption of KontTisk1
};

const DependenceTexts& dependenceTexts(bool czechLanguage);

}  // namespace varnix
