/*
 * Formats dates and times from one program-wide settings object. formatDate walks shortDatePattern
 * in runs of the same letter, and formatTime uses only the time separator. The two pattern helpers
 * build the patterns that the separator commands store.
 */
#include "settings/date_time_settings.h"

namespace varnix {

DateTimeSettings& formatSettings() {
  static DateTimeSettings settings;
  return settings;
}

QString datePatternFor(QChar separator) {
  return QStringLiteral("d") + separator + QStringLiteral("m") + separator + QStringLiteral("yyyy");
}

QString timePatternFor(QChar separator) {
  return QStringLiteral("hh") + separator + QStringLiteral("mm") + separator + QStringLiteral("ss");
}

QString DateTimeSettings::formatDate(const QDate& date) const {
  QString out;
  const QString& p = shortDatePattern;
  for (qsizetype i = 0; i < p.size();) {
    const QChar c = p[i];
    qsizetype run = 1;
    while (i + run < p.size() && p[i + run].toLower() == c.toLower()) ++run;
    const QChar lower = c.toLower();
    if (lower == u'd') {
      out += run >= 2 ? QString::number(date.day()).rightJustified(2, u'0')
                      : QString::number(date.day());
    } else if (lower == u'm') {
      out += run >= 2 ? QString::number(date.month()).rightJustified(2, u'0')
                      : QString::number(date.month());
    } else if (lower == u'y') {
      // One or two y's give the year's last two digits padded, so a year ending in 7 gives "07";
      // three or more give the full year.
      out += run >= 3 ? QString::number(date.year())
                      : QString::number(date.year() % 100).rightJustified(2, u'0');
    } else if (c == u'/') {
      out += QString(run, dateSeparator);
    } else {
      out += QString(run, c);
    }
    i += run;
  }
  return out;
}

QString DateTimeSettings::formatTime(const QTime& time) const {
  // The hour stays unpadded while minutes and seconds get two digits; shortTimePattern is not
  // consulted.
  return QString::number(time.hour()) + timeSeparator +
         QString::number(time.minute()).rightJustified(2, u'0') + timeSeparator +
         QString::number(time.second()).rightJustified(2, u'0');
}

}  // namespace varnix
