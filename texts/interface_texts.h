// The interface texts in both languages, as one table: the fixed captions and
// hints of the windows, keyed by window number and object name, which the fill
// routines walk, and the texts the program composes with data, keyed by a text
// key and looked up by composedText. Adding a text is adding a row.
#pragma once

#include <QtCore/QString>

#include <string>
#include <string_view>
#include <vector>

namespace varnix {

enum class TextKind {
  Caption,        // text of a label, button, check box, menu, menu command or page
  Hint,           // "short|long": tooltip and status bar text
  WindowCaption,  // title of the window itself
  Cell,           // a heading cell (column, row) of a table
  Composed,       // a text the program joins with data, found by its key
};

struct InterfaceText {
  int form;  // window number: 1 main, 2 about, 4 listing, 5 correlation table; 0 Composed
  TextKind kind;
  const char* component;  // object name of the component, or the key of a Composed text
  int column;             // Cell only
  int row;
  const char16_t* czech;
  const char16_t* english;

  QString text(bool czechLanguage) const {
    return QString::fromUtf16(czechLanguage ? czech : english);
  }
};

const std::vector<InterfaceText>& interfaceTexts();

// The Composed text with the key `key` ("map.residualBar"). A key without a
// row gives "[key]", warns and is remembered in missingTextKeys.
QString composedText(std::string_view key, bool czechLanguage);

// The keys composedText was asked for and did not find, in the order asked.
std::vector<std::string> missingTextKeys();

// The spreadsheet command's hint and menu caption for page 2 (one-dimensional)
// or page 3 (two-dimensional).
struct SpreadsheetTexts {
  QString hint;
  QString caption;
};
SpreadsheetTexts spreadsheetTexts(bool twoDimensional, bool czechLanguage);

// Splits a hint at its first "|": the short part (tooltip) and the long part
// (status bar); a hint without "|" is all long part and all short part.
struct HintParts {
  QString tooltip;
  QString statusText;
};
inline HintParts splitHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  if (bar < 0) return {hint, hint};
  return {hint.left(bar), hint.mid(bar + 1)};
}

}  // namespace varnix
