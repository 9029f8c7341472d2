#include "texts/added_texts.h"

namespace varnix {

QString chartToolText(ChartToolText which, bool czechLanguage) {
  struct Pair {
    const char16_t* czech;
    const char16_t* english;
  };
  static const Pair texts[] = {
      {u"Výchozí pohled", u"Reset view"},
      {u"Přiblížit", u"Zoom in"},
      {u"Oddálit", u"Zoom out"},
      {u"Zepředu", u"Front"},
      {u"Z boku", u"Side"},
      {u"Shora", u"Top"},
      {u"Šikmo", u"Oblique"},
      {u"Kopírovat", u"Copy"},
      {u"Uložit obrázek", u"Save image"},
      {u"Uložit graf", u"Save chart"},
      {u"Obrázek PNG (*.png)", u"PNG image (*.png)"},
      {u"Kresba SVG (*.svg)", u"SVG drawing (*.svg)"},
  };
  const Pair& pair = texts[static_cast<int>(which)];
  return QString::fromUtf16(czechLanguage ? pair.czech : pair.english);
}

QString correlationTableN(int N, bool czechLanguage) {
  return (czechLanguage ? QString::fromUtf16(u" Počet intervalů  N = ")
                        : QStringLiteral(" Number of intervals  N = ")) +
         QString::number(N);
}

}  // namespace varnix
