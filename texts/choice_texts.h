// Texts of the Choice of N page in both languages: the interface texts of its
// widgets and the texts it composes with data ("choice.*"), gathered for the
// page in ChoiceTexts.
#pragma once

#include <QtCore/QString>

#include <array>
#include <vector>

#include "texts/interface_texts.h"

namespace varnix {

// The page's rows of the interface text table (captions, hints and Composed
// texts); interfaceTexts() holds them with the rest.
const std::vector<InterfaceText>& choiceInterfaceTexts();

struct ChoiceTexts {
  QString criteriaTitle;
  QString cvSeries;  // the legend says which way is better
  QString knuthSeries;
  QString cvMark;       // %1: the suggested N
  QString knuthMark;    // %1: the suggested N
  QString enteredMark;  // %1: the N in the N edit
  QString cvAxis;
  QString knuthAxis;
  QString dependenceTitle;
  QString vSeries;
  QString nmiSeries;
  QString poorShade;
  QString dependenceAxis;
  QString nAxis;
  QString caption;     // %1: number of pairs
  QString suggestion;  // %1: N by cross-validation, %2: N by Knuth's rule
  QString poorFrom;    // %1: the first N with more than a fifth of the cells low
  QString noSuggestion;
  std::array<QString, 13> headings;  // N, occupied, the criteria, the dependence
  QString takeCv;                    // %1: N
  QString takeKnuth;                 // %1: N
  QString notDefined;
  QString sheetName;
  SpreadsheetTexts spreadsheet;
};

const ChoiceTexts& choiceTexts(bool czechLanguage);

}  // namespace varnix
