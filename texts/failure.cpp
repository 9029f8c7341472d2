/*
 * Turns a CoreFailure into its dialog text and title. The factories only record message numbers,
 * the row and the arguments; text() resolves them through TextCis() when asked, lays them out by
 * kind and appends the optional reason, using FormatMessage() for the "%s" places.
 */
#include "texts/failure.h"

#include "texts/message_catalogue.h"

namespace varnix {

QString FormatMessage(const QString& pattern, const QStringList& args) {
  QString out;
  out.reserve(pattern.size() + 32);
  qsizetype next = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // Each "%s" takes the next argument; a missing argument leaves nothing, extra ones are
    // ignored, and a lone "%" is copied. E.g. "%s of %s" with {"3"} gives "3 of ".
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's') {
      if (next < args.size()) out += args[next];
      ++next;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

CoreFailure CoreFailure::plain(int message, QStringList args) {
  CoreFailure f;
  f.message = message;
  f.args = std::move(args);
  return f;
}

CoreFailure CoreFailure::rowError(int headMessage, int row, int detailMessage) {
  CoreFailure f;
  f.kind = Kind::RowError;
  f.message = headMessage;
  f.row = row;
  f.detailMessage = detailMessage;
  return f;
}

CoreFailure CoreFailure::rowErrorWithText(int headMessage, int row, const QString& detail) {
  // A detail message of 0 makes text() use detailText.
  CoreFailure f = rowError(headMessage, row, 0);
  f.detailText = detail;
  return f;
}

CoreFailure CoreFailure::suffixed(int message, const QString& suffix) {
  CoreFailure f;
  f.kind = Kind::Suffixed;
  f.message = message;
  f.args = {suffix};
  return f;
}

CoreFailure CoreFailure::because(int reason, QStringList args) const {
  // A copy, so the original keeps its reason; a second call replaces the first reason.
  CoreFailure f = *this;
  f.reasonMessage = reason;
  f.reasonArgs = std::move(args);
  return f;
}

QString CoreFailure::text() const {
  QString text;
  switch (kind) {
    case Kind::Message:
      text = FormatMessage(TextCis(message), args);
      break;
    case Kind::Suffixed:
      text = TextCis(message) + (args.isEmpty() ? QString() : args.front());
      break;
    case Kind::RowError: {
      const QString detail = detailMessage ? TextCis(detailMessage) : detailText;
      text = TextCis(message) + QStringLiteral("\r\n") + TextCis(msg::kOnRow) +
             QString::number(row) + TextCis(msg::kRowOfDataFile) + QStringLiteral("\r\n\r\n\t") +
             detail;
      break;
    }
  }
  if (reasonMessage) text += u' ' + FormatMessage(TextCis(reasonMessage), reasonArgs);
  return text;
}

QString CoreFailure::title() const {
  return TextCis(titleMessage);
}

}  // namespace varnix
