// The fixed captions and hints of the windows in both languages, as data: the
// fill routines walk these rows, so adding a window's texts is adding rows.
#pragma once

#include <QtCore/QString>

#include <vector>

namespace varnix {

enum class TextKind {
  Caption,        // text of a label, button, check box, menu, menu command or page
  Hint,           // "short|long": tooltip and status bar text
  WindowCaption,  // title of the window itself
  Cell,           // a heading cell (column, row) of a table
};

struct InterfaceText {
  int form;  // window number: 1 main, 2 about, 4 listing, 5 correlation table
  TextKind kind;
  const char* component;  // object name of the component
  int column;             // Cell only
  int row;
  const char16_t* czech;
  const char16_t* english;

  QString text(bool czechLanguage) const {
    return QString::fromUtf16(czechLanguage ? czech : english);
  }
};

const std::vector<InterfaceText>& interfaceTexts();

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
