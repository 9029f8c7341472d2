#include "import/pair_import.h"

namespace varnix {

ImportCount countRows(const CellTable&, const ImportChoices&) {
  return {};
}

ImportResult importPairs(const CellTable&, const ImportChoices&) {
  return {std::nullopt, CoreFailure::plain(0), {}};
}

QString columnLetter(int column) {
  QString letters;
  for (int c = column + 1; c > 0; c = (c - 1) / 26)
    letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters;
}

QString quantityName(const QString& headerText, int column) {
  return headerText.isEmpty() ? columnLetter(column) : headerText;
}

std::optional<int> findColumn(const CellTable&, bool, const QString&) {
  return std::nullopt;
}

std::pair<int, int> proposedColumns(const CellTable&, bool) {
  return {0, 1};
}

}  // namespace varnix
