// The program-wide date and time format: the separators the user chooses in
// the settings menu and the patterns they bring. Charts and the clock format
// with them. (Numerva keeps its own copy of the regional settings.)
#pragma once

#include <QtCore/QChar>
#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace varnix {

struct DateTimeSettings {
  QChar dateSeparator = u'.';
  QChar timeSeparator = u':';
  // Delphi-style patterns: "d" day, "m" month (no leading zeros), "yyyy" year;
  // "hh", "mm", "ss" for the short time pattern.
  QString shortDatePattern = QStringLiteral("d/m/yyyy");  // the locale's, until a command sets one
  QString shortTimePattern = QStringLiteral("hh:mm:ss");

  // Today's date with the short date pattern; a "/" in the pattern stands for
  // the date separator.
  QString formatDate(const QDate& date) const;
  // The time of day in the long time pattern: hours, minutes and seconds with
  // the time separator between them.
  QString formatTime(const QTime& time) const;
};

// The settings in force for the whole program.
DateTimeSettings& formatSettings();

// The date patterns of the three date separator commands and the time pattern
// of the two time separator commands.
QString datePatternFor(QChar separator);
QString timePatternFor(QChar separator);

}  // namespace varnix
