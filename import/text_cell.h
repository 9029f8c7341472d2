// The kind of a cell that a table holds as text (a field of delimited text, a
// workbook's text cell): empty, a number with the chosen decimal mark, a date
// or a time, or other text. Works on the bytes (ASCII decides everything
// here), without allocating.
#pragma once

#include <string_view>

#include "import/cell_table.h"

namespace varnix {

// Blanks and tabs at both ends removed.
std::string_view trimmedBlanks(std::string_view text);

// Number: an optional sign, digits with at most one decimal mark (a comma
// when `decimalComma`, else a point), an optional exponent; blanks around
// ignored; finite. `number` is set for a Number only. Never the locale's.
CellKind textCellKind(std::string_view text, bool decimalComma, double& number);

// True for text that looks like a date, a time, or both: 2024-03-05, 5.3.2024,
// 5. 3. 2024, 05/03/2024, 12:30, 12:30:15, 2024-03-05 12:30, 2024-03-05T12:30:15Z.
bool looksLikeDateOrTime(std::string_view text);

}  // namespace varnix
