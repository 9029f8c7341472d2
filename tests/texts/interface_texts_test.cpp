// The table of interface texts: every row complete in both languages, every
// key the program looks up present, and the composed texts as the program
// shows them.
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "texts/added_texts.h"
#include "texts/dependence_texts.h"
#include "texts/interface_texts.h"
#include "texts/map_texts.h"

namespace {

using varnix::InterfaceText;
using varnix::interfaceTexts;
using varnix::TextKind;

// A row's key fields (form, kind as a number, component, column and row), for the trace that names
// a failing row.
QString rowName(const InterfaceText& row) {
  return QStringLiteral("%1 %2 %3 (%4, %5)")
      .arg(row.form)
      .arg(static_cast<int>(row.kind))
      .arg(QLatin1String(row.component))
      .arg(row.column)
      .arg(row.row);
}

// The placeholders %1, %2 ... of a text, in order of number.
std::set<QString> placeholders(const QString& text) {
  std::set<QString> found;
  // Matches % followed by one digit 1 to 9, so a %10 counts as %1; the set drops repeats, so the
  // comparison is of which numbers occur, not how often.
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

TEST(InterfaceTexts, EveryRowHasAKeyAndATextInBothLanguages) {
  // A row's key is all five fields together, since one component may appear under several kinds or
  // cells.
  std::set<std::tuple<int, TextKind, std::string, int, int>> keys;
  for (const InterfaceText& row : interfaceTexts()) {
    SCOPED_TRACE(rowName(row).toStdString());
    ASSERT_NE(row.component, nullptr);
    EXPECT_STRNE(row.component, "");
    EXPECT_FALSE(row.text(true).isEmpty());
    EXPECT_FALSE(row.text(false).isEmpty());
    // Form 0 marks a composed text, and every other kind must name a form other than 0.
    EXPECT_EQ(row.form == 0, row.kind == TextKind::Composed) << "composed texts, and only they, "
                                                                "belong to no window";
    // emplace returns false as its second value when the tuple is already in the set, which is how
    // a duplicate key shows.
    EXPECT_TRUE(keys.emplace(row.form, row.kind, row.component, row.column, row.row).second)
        << "a second row with the same key";
  }
}

TEST(InterfaceTexts, BothLanguagesAgreeOnPlaceholdersAndAccelerators) {
  for (const InterfaceText& row : interfaceTexts()) {
    SCOPED_TRACE(rowName(row).toStdString());
    const QString czech = row.text(true), english = row.text(false);
    EXPECT_EQ(placeholders(czech), placeholders(english));
    // The '&' check covers captions only; rows of other kinds may have '&' in one language alone.
    if (row.kind == TextKind::Caption) {
      EXPECT_EQ(czech.contains(u'&'), english.contains(u'&')) << "accelerator in one language only";
    }
  }
}

// Every accessor of composed texts in both languages, with all it asks for.
void lookUpEveryComposedText() {
  // Calling every accessor in each language makes composedText remember any key it asks for that
  // has no row; the results themselves are thrown away.
  for (bool czech : {true, false}) {
    // Walks the enum from 0 up to SvgFilter, its last enumerator, so a tool added after SvgFilter
    // would not be looked up here.
    for (int tool = 0; tool <= static_cast<int>(varnix::ChartToolText::SvgFilter); ++tool)
      varnix::chartToolText(static_cast<varnix::ChartToolText>(tool), czech);
    varnix::tableCommandText(varnix::TableCommandText::Copy, czech);
    varnix::tableCommandText(varnix::TableCommandText::SelectAll, czech);
    // Any N will do; 32 only fills the placeholder.
    varnix::correlationTableN(32, czech);
    varnix::spreadsheetTexts(false, czech);
    varnix::spreadsheetTexts(true, czech);
    varnix::dependenceTexts(czech);
    varnix::mapTexts(czech);
  }
}

TEST(InterfaceTexts, EveryKeyTheProgramLooksUpHasARow) {
  lookUpEveryComposedText();
  std::vector<std::string> missing = varnix::missingTextKeys();
  // Drops the key that AMissingKeyIsShownAndRemembered asks for on purpose, so this test passes
  // whichever of the two runs first.
  std::erase(missing, std::string("test.noSuchKey"));  // the test below asks for it
  EXPECT_TRUE(missing.empty()) << "first missing key: " << (missing.empty() ? "" : missing[0]);
}

TEST(InterfaceTexts, AMissingKeyIsShownAndRemembered) {
  // A missing key comes back in square brackets, so it shows in the interface instead of an empty
  // text.
  EXPECT_EQ(varnix::composedText("test.noSuchKey", false), "[test.noSuchKey]");
  const std::vector<std::string> missing = varnix::missingTextKeys();
  EXPECT_NE(std::find(missing.begin(), missing.end(), "test.noSuchKey"), missing.end());
}

TEST(InterfaceTexts, ComposedTextsAsShown) {
  using varnix::ChartToolText;
  // Each case maps the language flag to the text the program composes, with both expected strings
  // as UTF-16 literals.
  struct Case {
    const char* what;
    std::function<QString(bool czech)> text;
    const char16_t* czech;
    const char16_t* english;
  };
  const Case cases[] = {
      {"save dialog title",
       [](bool cz) { return chartToolText(ChartToolText::SaveDialogTitle, cz); }, u"Uložit graf",
       u"Save chart"},
      {"SVG filter", [](bool cz) { return chartToolText(ChartToolText::SvgFilter, cz); },
       u"Kresba SVG (*.svg)", u"SVG drawing (*.svg)"},
      {"correlation table N", [](bool cz) { return varnix::correlationTableN(37, cz); },
       u" Počet intervalů  N = 37", u" Number of intervals  N = 37"},
      {"2-D spreadsheet hint", [](bool cz) { return varnix::spreadsheetTexts(true, cz).hint; },
       u"Uložit Histogram 2-D do Excelu|Popis zobrazeného histogramu uloží do tabulky aplikace "
       u"Excel",
       u"Save Histogram 2-D to Excel|Save description of the selected histogram to the WorkSheeps "
       u"of the Excel application"},
      {"1-D spreadsheet caption",
       [](bool cz) { return varnix::spreadsheetTexts(false, cz).caption; },
       u"Uložit &Histogram 1-D do Excelu", u"Save &Histogram 1-D to Excel"},
      {"dependence table caption",
       [](bool cz) { return varnix::dependenceTexts(cz).tableCaption.arg(12).arg(11).arg(10); },
       u"Histogram 2D statisticky závislých veličin :  N\u00a0=\u00a012  ( tabulka 11 x 10 bez "
       u"prázdných řádků a sloupců )",
       u"Histogram 2D of statistically dependent variables :  N\u00a0=\u00a012  ( 11 x 10 table "
       u"without empty rows and columns )"},
      {"second count heading", [](bool cz) { return varnix::dependenceTexts(cz).binsHeadings[3]; },
       u"  %1tříd", u"  %1bins"},
      {"dependence sheet", [](bool cz) { return varnix::dependenceTexts(cz).sheetName; },
       u"Závislost", u"Dependence"},
      {"residual bar", [](bool cz) { return varnix::mapTexts(cz).residualBar; },
       u"Pearsonovo reziduum", u"Pearson residual"},
      {"independent map", [](bool cz) { return varnix::mapTexts(cz).contentTitles[1]; },
       u"Nezávislé veličiny: součin okrajových pravděpodobností",
       u"Independent: product of the marginal probabilities"},
  };
  // Each case is checked in both languages; the extra message names the case, because the loop has
  // no trace.
  for (const Case& c : cases) {
    EXPECT_EQ(c.text(true), QString::fromUtf16(c.czech)) << c.what;
    EXPECT_EQ(c.text(false), QString::fromUtf16(c.english)) << c.what;
  }
}

}  // namespace
