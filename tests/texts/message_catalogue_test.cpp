// The numbered message catalogue in both languages.
#include <gtest/gtest.h>

#include "texts/message_catalogue.h"

namespace {

using varnix::NastavCestinu;
using varnix::TextCis;
namespace msg = varnix::msg;

// Puts the catalogue back into English after each test, so one test's language switch never
// carries into the next.
class Catalogue : public ::testing::Test {
 protected:
  void TearDown() override { NastavCestinu(false); }
};

// A catalogue number with its expected Czech and English texts, kept with their %s markers and
// \r\n line breaks as the catalogue holds them.
struct Entry {
  int number;
  const char16_t* czech;
  const char16_t* english;
};

TEST_F(Catalogue, EntriesInBothLanguages) {
  const Entry entries[] = {
      {1, u"P o t v r z e n í", u"C o n f i r m a t i o n"},
      {3, u"C h y b a", u"E r r o r"},
      {41, u"    ( Prvotní data :  ", u"    ( Raw data :  "},
      {122, u"   Četnost", u" Frequency"},
      {123, u"Statisticky závislá náhodně proměnná veličina  ",
       u"Statistically dependent random variable"},
      {21, u"Soubor \r\n\r\n    %s\r\n\r\njiž existuje ! Přepsat ?",
       u"File \r\n\r\n\t%s\r\n\r\n\t\t\t\t exists.  O v e r w r i t e ?"},
      {9,
       u"%s.název_statisticky_závislých_náhodných_proměnných\r\n\t\tc h y b í\r\n\t( 1.řádek "
       u"vstupních dat )\r\n\r\nZadáno   : (%s)",
       u"%s.name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s i g n "
       u"e\r\n\t(1.row of input data)\r\n\r\nSet  :  %s"},
      {128, u"Soubor RawData má počet prvků > ", u"Number of RawDatas is  > "},
      {133, u"veličina", u"quantity"},
      {140, u"Sešit je uložen v souboru %s", u"The workbook is kept in the file %s"},
      {143, u"Soubor %s již neexistuje; byl odebrán ze seznamu posledních souborů.",
       u"File %s no longer exists; it has been removed from the list of recent files."},
      {160, u"Příliš dlouhý řádek (nejvýše 4096 znaků)",
       u"Line too long (at most 4096 characters)"},
  };
  // The language is set before each lookup, because TextCis answers in the language set last, as
  // the next test shows.
  for (const Entry& e : entries) {
    NastavCestinu(true);
    EXPECT_EQ(TextCis(e.number), QString::fromUtf16(e.czech)) << e.number;
    NastavCestinu(false);
    EXPECT_EQ(TextCis(e.number), QString::fromUtf16(e.english)) << e.number;
  }
}

// Relies on English at the start, which TearDown restores after every test of this fixture.
TEST_F(Catalogue, StartsInEnglishAndFollowsTheSwitchBetweenCalls) {
  EXPECT_EQ(TextCis(msg::kConfirmationTitle), "C o n f i r m a t i o n");
  NastavCestinu(true);
  EXPECT_EQ(TextCis(msg::kConfirmationTitle), QString::fromUtf16(u"P o t v r z e n í"));
  NastavCestinu(false);
  EXPECT_EQ(TextCis(msg::kConfirmationTitle), "C o n f i r m a t i o n");
}

// Numbers with no entry, 0 and a negative one among them, give a fallback that names the number in
// the current language, e.g. 134 gives "TextCis[134] no exist !" in English.
TEST_F(Catalogue, FallbackForNumbersWithoutEntry) {
  for (int n : {10, 0, 134, -5, 118}) {
    NastavCestinu(false);
    EXPECT_EQ(TextCis(n), QString("TextCis[%1] no exist !").arg(n));
    NastavCestinu(true);
    EXPECT_EQ(TextCis(n), QString("TextCis[%1] neexistuje !").arg(n));
  }
}

TEST_F(Catalogue, ConfigurationFileMissingHasATextInBothLanguages) {
  NastavCestinu(true);
  // The fallback always begins with "TextCis[", so a text that does not begin so comes from a real
  // entry.
  EXPECT_FALSE(TextCis(msg::kConfigurationMissing).startsWith("TextCis["));
  NastavCestinu(false);
  EXPECT_FALSE(TextCis(msg::kConfigurationMissing).startsWith("TextCis["));
}

// A named number that lost its entry would show the fallback text.
TEST_F(Catalogue, EveryNamedNumberHasAnEntry) {
  // The named constants of msg, listed by hand; a name added to msg is checked only once it is
  // added here as well.
  const int named[] = {
      msg::kConfirmationTitle,
      msg::kInformationTitle,
      msg::kErrorTitle,
      msg::kWarningTitle,
      msg::kScreenDpiWarning,
      msg::kScreenWidthWarning,
      msg::kQuantityNameMissing,
      msg::kInvalidQuantityCount,
      msg::kCountBelowTwo,
      msg::kCountAboveTwo,
      msg::kTooManyPairs,
      msg::kOnRow,
      msg::kRowOfDataFile,
      msg::kInvalidNumber,
      msg::kRangeTooLarge,
      msg::kFileMissing,
      msg::kOverwriteQuestion,
      msg::kWriteError,
      msg::kDefaultValuesQuestion,
      msg::kConfigurationMissing,
      msg::kExitQuestion,
      msg::kDirectories,
      msg::kBreakSweepQuestion,
      msg::kSettingsNotSaved,
      msg::kMailProgramError,
      msg::kVersion,
      msg::kCoefficientChartTitle,
      msg::kCoefficientAxisTitle,
      msg::kCoefficientIntervalAxisTitle,
      msg::kRawDataTitlePrefix,
      msg::kIndexChartTitle,
      msg::kIndexIntervalAxisTitle,
      msg::kIndexAxisTitle,
      msg::kDependentSeries,
      msg::kIndependentSeries,
      msg::kLimitOverflow,
      msg::kProbabilityHeading,
      msg::kFrequencyHeading,
      msg::kDependentVariableAxis,
      msg::kSimpleHistogramPrefix,
      msg::kTotal,
      msg::kRealValueSuffix,
      msg::kProbabilityAxisTitle,
      msg::kQuantity,
      msg::kReasonDirectory,
      msg::kReasonUnreadable,
      msg::kReasonLoneCr,
      msg::kReasonNotRegularFile,
      msg::kReasonStandardOutput,
      msg::kWorkbookKept,
      msg::kOpenFolder,
      msg::kWorkbookSaved,
      msg::kRecentFileMissing,
      msg::kLineTooLong,
      msg::kOutputIsInput,
      msg::kOutputNamedTwice,
      msg::kClipboardHoldsNoText,
      msg::kImportFileTooLarge,
      msg::kImportSheetMissing,
      msg::kImportColumnMissing,
      msg::kRawDataFileSaved,
  };
  // Runs both languages, setting each before its pass; the number in the message identifies the
  // entry that is missing.
  for (bool czech : {true, false}) {
    NastavCestinu(czech);
    for (int number : named) EXPECT_FALSE(TextCis(number).startsWith("TextCis[")) << number;
  }
}

}  // namespace
