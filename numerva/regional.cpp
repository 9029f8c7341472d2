#include "regional.h"

#include <QtCore/QLocale>

namespace numerva::detail {
namespace {

// Drops the time-zone part ("t", with the blanks around it) from a time format,
// leaving quoted literals alone.
QString withoutTimeZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    out += c;
  }
  return out.trimmed();
}

// The first character after the hour field that is not a format letter.
QChar timeSeparatorOf(const QString& format) {
  qsizetype i = 0;
  while (i < format.size() && format[i] != u'h' && format[i] != u'H') ++i;
  while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
  if (i < format.size() && !format[i].isLetter() && format[i] != u'\'') return format[i];
  return u':';
}

RegionalSettings settingsOf(const QLocale& locale) {
  RegionalSettings s;
  const QString point = locale.decimalPoint();
  s.decimalSeparator = point.isEmpty() ? QChar(u'.') : point.front();
  s.longTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
  if (s.longTimeFormat.isEmpty()) s.longTimeFormat = QStringLiteral("HH:mm:ss");
  s.timeSeparator = timeSeparatorOf(s.longTimeFormat);
  return s;
}

// Initialised while the library is loaded.
const RegionalSettings loadedSettings = settingsOf(QLocale::system());

}  // namespace

const RegionalSettings& regional() {
  return loadedSettings;
}

}  // namespace numerva::detail
