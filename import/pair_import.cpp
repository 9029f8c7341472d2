/*
 * Turns two chosen columns of a CellTable into the program's pairs. scanRows walks the data rows
 * once, counting usable rows and skipped rows with their reasons. countRows uses it only to count,
 * while importPairs also collects the pairs, applies the row limit (first rows or a seeded
 * sample), builds the quantity names, and fills the minima and maxima, refusing infinite ranges.
 * The remaining functions name columns and choose them: letters, header names, command-line lookup
 * and the dialog's proposal.
 */
#include "import/pair_import.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "data/raw_data_reader.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// Why a row whose cell has this kind (not a number) is not used.
SkipReason reasonOf(CellKind kind) {
  // Text maps to NotANumber. Number never arrives from scanRows, which passes only a non-number
  // kind, but it maps to NotANumber as well.
  switch (kind) {
    case CellKind::Empty:
      return SkipReason::EmptyCell;
    case CellKind::DateTime:
      return SkipReason::DateOrTime;
    case CellKind::FormulaWithoutValue:
      return SkipReason::FormulaWithoutValue;
    case CellKind::Number:
    case CellKind::Text:
      break;
  }
  return SkipReason::NotANumber;
}

// Counts the rows and, when `pairs` is given, collects the pairs of all
// usable rows in file order.
ImportCount scanRows(const CellTable& table, const ImportChoices& choices,
                     std::vector<std::array<double, 2>>* pairs) {
  ImportCount count;
  // With a header, row 0 is skipped. max keeps sourceRows at 0 for an empty table, where rows -
  // first would be -1.
  const qsizetype first = choices.header ? 1 : 0;
  const qsizetype rows = table.rowCount();
  count.sourceRows = std::max<qsizetype>(0, rows - first);
  for (qsizetype r = first; r < rows; ++r) {
    double x = 0, y = 0;
    const CellKind xKind = table.kindOf(r, choices.xColumn, x);
    const CellKind yKind = table.kindOf(r, choices.yColumn, y);
    if (xKind == CellKind::Number && yKind == CellKind::Number) {
      ++count.usableRows;
      if (pairs) pairs->push_back({x, y});
      continue;
    }
    // The x cell's reason wins: an empty x beside a text y counts as EmptyCell.
    const SkipReason reason = reasonOf(xKind != CellKind::Number ? xKind : yKind);
    ++count.skippedRows;
    ++count.skippedBy[std::size_t(reason)];
    // r + 1 counts the header row too, so it is the file's row; with a header, r = 1 is reported
    // as row 2.
    if (count.firstSkipped.size() < std::size_t(kListedSkips))
      count.firstSkipped.push_back({r + 1, reason});
  }
  return count;
}

// A number in [0, 1) from the generator's 53 high bits: the same on every
// machine and with every standard library.
double unitInterval(std::mt19937_64& generator) {
  // Shifting by 11 keeps 53 bits; multiplying by 2^-53 gives an exactly representable value in [0,
  // 1).
  return double(generator() >> 11) * 0x1.0p-53;
}

// Selection sampling (Knuth, Algorithm S): `wanted` of the pairs, each subset
// equally likely, in their order.
std::vector<std::array<double, 2>> sampled(const std::vector<std::array<double, 2>>& pairs,
                                           std::size_t wanted, quint64 seed) {
  std::mt19937_64 generator(seed);
  std::vector<std::array<double, 2>> chosen;
  chosen.reserve(wanted);
  const std::size_t total = pairs.size();
  // Pair t is taken with probability (still needed) / (still left). With 4 pairs and 2 wanted, the
  // first is taken when 4u < 2. Once the pairs left equal the pairs needed, u < 1 makes every test
  // pass, so exactly `wanted` pairs are chosen.
  for (std::size_t t = 0; t < total && chosen.size() < wanted; ++t) {
    const double u = unitInterval(generator);
    if (double(total - t) * u < double(wanted - chosen.size())) chosen.push_back(pairs[t]);
  }
  return chosen;
}

// A name as a message quotes it: cut to kQuotedLength characters and "…".
QString quotedName(const QString& name) {
  // Counts UTF-16 units. A high surrogate at the cut is dropped so the "…" never splits a
  // surrogate pair.
  if (name.size() <= kQuotedLength) return name;
  QString start = name.first(kQuotedLength);
  if (start.back().isHighSurrogate()) start.chop(1);
  return start + u'…';
}

ImportResult failedImport(CoreFailure failure, ImportCount count) {
  return {std::nullopt, std::move(failure), std::move(count)};
}

}  // namespace

ImportCount countRows(const CellTable& table, const ImportChoices& choices) {
  return scanRows(table, choices, nullptr);
}

ImportResult importPairs(const CellTable& table, const ImportChoices& choices) {
  std::vector<std::array<double, 2>> pairs;
  ImportCount count = scanRows(table, choices, &pairs);
  // Having no usable row fails before any limit is considered.
  if (count.usableRows == 0) return failedImport(CoreFailure::plain(msg::kNoUsableRows), count);
  if (choices.limit == RowLimit::None && count.usableRows > kMaxPrvku)
    return failedImport(CoreFailure::suffixed(msg::kTooManyPairs, QString::number(kMaxPrvku))
                            .because(msg::kUsableRowCount, {QString::number(count.usableRows)}),
                        count);
  if (choices.limit != RowLimit::None) {
    // limitCount is clamped to 1..kMaxPrvku. Pairs are cut only when there are more than wanted.
    const auto wanted = std::size_t(std::clamp<qsizetype>(choices.limitCount, 1, kMaxPrvku));
    if (pairs.size() > wanted) {
      if (choices.limit == RowLimit::Head)
        pairs.resize(wanted);
      else
        pairs = sampled(pairs, wanted, choices.seed);
    }
  }

  RawData data;
  const int columns[2] = {choices.xColumn, choices.yColumn};
  for (int c = 0; c < 2; ++c) {
    // A name the user edited wins, then the header cell, then, through quantityName, the column
    // letter.
    QString source = choices.names[c];
    if (source.isEmpty() && choices.header && table.rowCount() > 0)
      source = table.cell(0, columns[c]).text;
    data.Nadpis[c + 1] = quantityName(source, columns[c]) + u' ';
  }
  // Each name carries a trailing blank, so the sum minus 1 counts one of the two blanks; "x " and
  // "y " give 3.
  if (data.Nadpis[1].size() + data.Nadpis[2].size() - 1 > kMaxLineLength)
    return failedImport(CoreFailure::plain(msg::kNamesTooLong), count);

  for (std::size_t k = 0; k < pairs.size(); ++k) {
    for (int c = 0; c < 2; ++c) {
      // The minima and maxima cover only the pairs kept after the limit.
      if (k == 0 || pairs[k][c] < data.min[c]) data.min[c] = pairs[k][c];
      if (k == 0 || pairs[k][c] > data.max[c]) data.max[c] = pairs[k][c];
    }
  }
  for (int c = 0; c < 2; ++c) {
    // max - min becomes infinite for values such as -1e308 and 1e308, or for infinite values, and
    // the import is refused.
    if (!std::isfinite(data.max[c] - data.min[c]))
      return failedImport(
          CoreFailure::plain(msg::kRangeTooLarge, {quotedName(data.Nadpis[c + 1].trimmed())}),
          count);
  }
  data.pairs = std::move(pairs);
  return {std::move(data), std::nullopt, std::move(count)};
}

QString skipReasonText(SkipReason reason) {
  // Depends on the skip messages being consecutive and in SkipReason order.
  return TextCis(msg::kSkipEmptyCell + int(reason));
}

QString columnLetter(int column) {
  QString letters;
  // Bijective base 26. Column 0 gives c = 1, which is "A". Column 26 gives c = 27, whose last
  // letter is "A"; then c = 1 adds another "A", giving "AA".
  for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters;
}

QString quantityName(const QString& headerText, int column) {
  // Invisible characters are trimmed from both ends and the inner ones become "_"; " a b " gives
  // "a_b".
  qsizetype first = 0, last = headerText.size();
  while (first < last && invisibleInName(headerText[first])) ++first;
  while (last > first && invisibleInName(headerText[last - 1])) --last;
  QString name = headerText.mid(first, last - first);
  for (QChar& c : name)
    if (invisibleInName(c)) c = u'_';
  // Testuj sees the name with a trailing blank. When it gives a true result, the name is refused
  // and the column letter is used.
  if (name.isEmpty() || Testuj(name + u' ')) return columnLetter(column);
  return name;
}

std::optional<int> findColumn(const CellTable& table, bool header, const QString& text) {
  const QString wanted = text.trimmed();
  if (wanted.isEmpty()) return std::nullopt;
  // Header text is tried first, so a header reading "2" wins over column number 2.
  if (header && table.rowCount() > 0) {
    for (int c = 0; c < table.columnCount(); ++c)
      if (table.cell(0, c).text.trimmed() == wanted) return c;
  }
  bool ok = false;
  const int number = wanted.toInt(&ok);
  const bool digitsOnly =
      std::all_of(wanted.begin(), wanted.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  // digitsOnly refuses forms such as "+2" that toInt accepts. For example, "3" gives column index
  // 2.
  if (ok && digitsOnly && number >= 1 && number <= table.columnCount()) return number - 1;
  return std::nullopt;
}

std::pair<int, int> proposedColumns(const CellTable& table, bool header) {
  // Up to 20 data rows are checked. A column counts as numeric when more than half are numbers, so
  // 20 rows need 11. The search stops after two columns, and a table without data rows gives {0,
  // 1}.
  constexpr qsizetype kLookedAt = 20;
  const qsizetype first = header ? 1 : 0;
  const qsizetype last = std::min(table.rowCount(), first + kLookedAt);
  std::vector<int> numeric;
  for (int c = 0; c < table.columnCount() && numeric.size() < 2; ++c) {
    qsizetype numbers = 0;
    for (qsizetype r = first; r < last; ++r) {
      double number;
      numbers += table.kindOf(r, c, number) == CellKind::Number;
    }
    if (last > first && 2 * numbers > last - first) numeric.push_back(c);
  }
  if (numeric.size() < 2) return {0, 1};
  return {numeric[0], numeric[1]};
}

}  // namespace varnix
