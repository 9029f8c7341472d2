// A failure of the computing core as a value: which message to show and with
// what. The window shows it in an error dialog, the command-line tool prints it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "texts/message_catalogue.h"

namespace varnix {

// Fills the "%s" places of a catalogue text with the arguments, in order.
QString FormatMessage(const QString& pattern, const QStringList& args);

struct CoreFailure {
  enum class Kind {
    Message,   // message `message` with `args` for its "%s" places
    RowError,  // head message, "on", the row number, ".row data file !", then a detail text
    Suffixed,  // message `message` directly followed by `args[0]`
  };
  Kind kind = Kind::Message;
  int message = 0;
  QStringList args;
  int titleMessage = msg::kErrorTitle;
  // Row errors only: the row and the detail; the detail is either message
  // `detailMessage` or, when that is 0, the text `detailText`.
  int row = 0;
  int detailMessage = 0;
  QString detailText;
  // When not 0: a message that says why, appended after a blank (after the
  // detail of a row error), e.g. "( it is a directory )".
  int reasonMessage = 0;
  QStringList reasonArgs;  // for the "%s" places of the reason

  static CoreFailure plain(int message, QStringList args = {});
  static CoreFailure rowError(int headMessage, int row, int detailMessage);
  static CoreFailure rowErrorWithText(int headMessage, int row, const QString& detail);
  static CoreFailure suffixed(int message, const QString& suffix);
  // The same failure with a reason appended.
  CoreFailure because(int reason, QStringList args = {}) const;

  // The dialog text in the current language (CR LF line breaks).
  QString text() const;
  // The dialog title in the current language.
  QString title() const;
};

}  // namespace varnix
