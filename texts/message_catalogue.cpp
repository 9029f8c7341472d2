/*
 * Holds the program's numbered messages in Czech and English, and the single switch that chooses
 * between the two languages. The texts sit in one constant array ordered by number; a compile-time
 * check refuses the build if that order is broken, because TextCis finds a number by binary search
 * over it. NastavCestinu sets the switch and Cestina reads it. TextCis reads it again at every
 * call, so a text comes in the language in force when it is fetched. A number with no entry gives
 * a visible text naming the number instead of an empty string.
 */
#include "texts/message_catalogue.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace varnix {
namespace {

// One row of the catalogue: number is the key TextCis searches for, and numbers need not be
// consecutive (there is no 5 or 8, for instance). Both pointers refer to string literals, which
// live for the whole program, so they never dangle.
struct Message {
  int number;
  const char16_t* czech;
  const char16_t* english;
};

// The numbered texts in Czech and English. Titles of the four kinds of message
// dialog are 1 to 4; several entries are headings or fragments that callers
// join with data. Blanks, tabs and line breaks belong to the texts.
constexpr Message kMessages[] = {
    {1, u"P o t v r z e n í", u"C o n f i r m a t i o n"},
    {2, u"I n f o r m a c e", u"I n f o r m a t i o n"},
    {3, u"C h y b a", u"E r r o r"},
    {4, u"U p o z o r n ě n í", u"W a r n i n g"},
    {6,
     u"Velikost písma obrazovky je nastavena na %sdpi.\r\nProgram je optimalizován pro velikost "
     u"písma 96dpi.\r\n\r\n\tNastavte prosím :\r\n\r\nOvládací panely | Obrazovka | Nastavení | "
     u"Upřesnit...|\r\n\tObecné | Obrazovka | Velikost písma | Malá písma | Normální velikost (96 "
     u"dpi) !",
     u"\tType size of the screen is set up to %sdpi.\r\nProgram is optimized for type size "
     u"96dpi.\r\n\r\n\tSet up, please :\r\n\r\nControl panels | Screen | Set Up | "
     u"Specify...|\r\n\tGeneral | Screen | Type size | Small fonts | Normal Size (96 dpi) !"},
    {7,
     u"Šířka obrazovky je nastavena na %s pixelů.\r\nProgram je optimalizován pro velikost 1024 x "
     u"768 pixelů !\r\n\r\n\tNastavte prosím vlastnosti obrazovky :\r\n\r\nOvládací panely | "
     u"Obrazovka | Nastavení ... Rozlišení obrazovky .... \r\n\t\t1024 x 768 pixelů !",
     u"\tWidth of the screen is set up to %s pixels.\r\nProgram is optimized to the resolution "
     u"min. 1024 x 768 pixels !\r\n\r\n\tSet up, please, screen properties :\r\n\r\nControl panels "
     u"| Screen | Set Up ... Screen Resolution .... \r\n\t\t1024 x 768 pixels !"},
    {9,
     u"%s.název_statisticky_závislých_náhodných_proměnných\r\n\t\tc h y b í\r\n\t( 1.řádek "
     u"vstupních dat )\r\n\r\nZadáno   : (%s)",
     u"%s.name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s i g n "
     u"e\r\n\t(1.row of input data)\r\n\r\nSet  :  %s"},
    {21, u"Soubor \r\n\r\n    %s\r\n\r\njiž existuje ! Přepsat ?",
     u"File \r\n\r\n\t%s\r\n\r\n\t\t\t\t exists.  O v e r w r i t e ?"},
    {22, u"Chyba při zapisování souboru %s", u"Write error ! File %s"},
    {26, u"Chcete opravdu přejít k default hodnotám barev objektů a textů ?",
     u"Do you really want to  u s e  original default values ?"},
    {29, u"Konfigurační soubor nebyl nalezen !", u"Configuration file not found !"},
    {33, u"Chcete opravdu ukončit program Varnix ?", u"C l o s e  V a r n i x ?"},
    {34,
     u"\tA d r e s á ř e  :\r\n\r\n\r\nVarnix\t:   %s\r\n\r\nPrvotních dat\t:   "
     u"%s\r\nHistogramů\t:   %s\r\n\r\n",
     u"D i r e c t o r i e s  :\r\n\r\n\r\nVarnix\t   :   %s\r\n\r\nRaw data\t   :   "
     u"%s\r\nResults\t\t   :   %s\r\n"},
    {37, u"Graf korelačních koeficientů 2D histogramu",
     u"Chart of the Correlation coefficients 2D histogram"},
    {38, u"Korelační koeficient", u"Correlation coefficient"},
    {39, u"Počet intervalů 2D histogramu statisticky závislých vstupních náhodných veličin N",
     u"The number of intervals N statistically dependent input random variables 2D histogram"},
    {41, u"    ( Prvotní data :  ", u"    ( Raw data :  "},
    {51, u"Graf numerických indexů korelace", u"Chart of numerical correlation index"},
    {52, u"Počet intervalů 2D histogramu statisticky (ne)závislých vstupních náhodných veličin N",
     u"The number of intervals N statistically (in)dependent input random variables 2D histogram"},
    {53, u"Numerický korelační index", u"Numerical correlation index"},
    {54, u"Statisticky závislé veličiny", u"Statistically dependent variables"},
    {55, u"Statisticky nezávislé veličiny", u"Statistically independent variables"},
    {56, u"Mimo rozsah", u"Limit overflow"},
    {57, u"Chcete opravdu  p ř e r u š i t  ?", u"Do you really want to  b r e a k  ?"},
    {61, u"Chyba při spuštění poštovního programu", u"Error of loading e-mail program"},
    {62, u"Verze", u"Version"},
    {112, u"Soubor %s  n e e x i s t u j e  !", u"File %s does  n o t  e x i s t !"},
    {113, u"( počet < 2 )", u"( count < 2 )"},
    {114, u"( počet > 2 )", u"( count > 2 )"},
    {115, u"Neplatná číselná hodnota", u"Invalid numeric value"},
    {116, u"Rozsah hodnot veličiny %s je příliš velký",
     u"The range of values of quantity %s is too large"},
    {117, u"Nastavení nelze uložit do souboru %s", u"The settings cannot be saved to the file %s"},
    {121, u" Pravděpod.", u"Probability"},
    {122, u"   Četnost", u" Frequency"},
    {123, u"Statisticky závislá náhodně proměnná veličina  ",
     u"Statistically dependent random variable"},
    {125, u"Jednoduchý histogram : ", u"Simple histogram : "},
    {126, u"Neplatný počet statisticky závislých náhodných veličin",
     u"Invalid number of statistically dependent random variables"},
    {127, u" C e l k e m :", u" T o t a l :"},
    {128, u"Soubor RawData má počet prvků > ", u"Number of RawDatas is  > "},
    {129, u"skut", u"real"},
    {130, u"    na ", u"    on "},
    {131, u".řádku vst.dat !", u".row data file !"},
    {132, u"Pravděpodobnost    pf (z)", u"Probability   pf (z)"},
    {133, u"veličina", u"quantity"},
    // Reasons added in parentheses after a message when its own text does not
    // say what is wrong.
    {135, u"( je to adresář )", u"( it is a directory )"},
    {136, u"( nelze jej číst )", u"( it cannot be read )"},
    {137, u"( řádky končí samotným CR )", u"( lines end with a lone CR )"},
    {138, u"( není to obyčejný soubor )", u"( it is not a regular file )"},
    {139, u"( standardní výstup )", u"( standard output )"},
    // The spreadsheet printout's workbook and the recent files.
    {140, u"Sešit je uložen v souboru %s", u"The workbook is kept in the file %s"},
    {141, u"&Otevřít složku", u"&Open folder"},
    {142, u"Sešit uložen do souboru %s", u"Workbook saved to the file %s"},
    {143, u"Soubor %s již neexistuje; byl odebrán ze seznamu posledních souborů.",
     u"File %s no longer exists; it has been removed from the list of recent files."},
    // Why a file could not be written (%s: its folder).
    {144, u"( disk se složkou %s je plný )", u"( the disk holding the folder %s is full )"},
    {145, u"( složka %s neexistuje )", u"( the folder %s does not exist )"},
    {146, u"( chybí oprávnění zapisovat do složky %s )",
     u"( no permission to write into the folder %s )"},
    {147, u"( složka %s je na disku jen pro čtení )", u"( the folder %s is on a read-only disk )"},
    {148, u"( jméno je pro složku %s příliš dlouhé )",
     u"( the name is too long for the folder %s )"},
    {149, u"( soubor je větší, než systém ve složce %s dovoluje )",
     u"( the file is larger than the system allows in the folder %s )"},
    {150, u"( složka %s: %s )", u"( folder %s: %s )"},
    {151, u"( disk nepřijal všechny bajty; složka %s )",
     u"( the disk did not take all bytes; folder %s )"},
    {152, u"( zapisuje do něj jiná kopie programu )",
     u"( another copy of the program is writing it )"},
    // The settings file beside the program that cannot be written.
    {153, u"Soubor nastavení %s nelze zapisovat; změny se ukládají do souboru %s",
     u"The settings file %s cannot be written; changes are saved to the file %s"},
    {154, u"( knihovna pro zápis sešitů jej odmítla: %s )",
     u"( the workbook writer refused it: %s )"},
    // Reading raw data: the head of the row error of a line too long (the
    // limit is kMaxLineLength of the reader).
    {160, u"Příliš dlouhý řádek (nejvýše 4096 znaků)", u"Line too long (at most 4096 characters)"},
    // varnix-batch: outputs refused before anything is computed or written.
    {161, u"Volba %s by přepsala vstupní soubor %s",
     u"Option %s would overwrite the input file %s"},
    {162, u"Volby %s a %s zadávají tentýž výstupní soubor %s",
     u"Options %s and %s name the same output file %s"},
    // Import of pairs from a table (text files, the clipboard).
    {170, u"Soubor je pro import příliš velký (nejvýše 1 GB)",
     u"The file is too large to import (at most 1 GB)"},
    {171, u"Ve zvolených sloupcích není žádný řádek se dvěma čísly",
     u"The chosen columns hold no row with two numbers"},
    {172, u"Názvy veličin jsou příliš dlouhé (nejvýše 4096 znaků na řádku)",
     u"The names of the quantities are too long (at most 4096 characters in the line)"},
    // Why a row of a table is not used.
    {173, u"prázdná buňka", u"empty cell"},
    {174, u"není to číslo", u"not a number"},
    {175, u"datum nebo čas", u"a date or time"},
    {176, u"vzorec bez uložené hodnoty", u"a formula without a stored value"},
    // One listed row that is not used (%s: the row number, the reason).
    {177, u"řádek %s: %s", u"row %s: %s"},
    // After message 128 for a table: how many rows it could give.
    {178, u"( tabulka má %s použitelných řádků )", u"( the table has %s usable rows )"},
    // Workbooks that cannot be imported.
    {185, u"Soubor %s není sešit .xlsx ani .ods, nebo je poškozený",
     u"The file %s is not an .xlsx or .ods workbook, or it is damaged"},
    {186,
     u"Soubor %s je zašifrovaný nebo to není sešit .xlsx/.ods (může to být starší soubor .xls); "
     u"uložte jej v tabulkovém programu jako .xlsx nebo .ods bez hesla",
     u"The file %s is encrypted or not an .xlsx/.ods workbook (it may be an older .xls file); "
     u"save it in the spreadsheet program as .xlsx or .ods without a password"},
    {187, u"Sešit %s je zašifrovaný; uložte jej v tabulkovém programu bez hesla",
     u"The workbook %s is encrypted; save it in the spreadsheet program without a password"},
    {188, u"Sešit %s se nenačte: jeho část %s by se rozbalila na více než %s MB",
     u"The workbook %s is not read: its part %s would unpack to more than %s MB"},
    {189, u"Sešit %s: list %s má více než %s buněk",
     u"Workbook %s: the sheet %s has more than %s cells"},
    {190, u"Sešit %s nemá žádný list", u"The workbook %s has no sheet"},
    {191, u"Soubor %s nelze přečíst", u"The file %s cannot be read"},
    {192, u"Sešit %s nemá list číslo %s", u"The workbook %s has no sheet number %s"},
    // The window's import of tables from files and the clipboard.
    {200, u"Schránka neobsahuje žádný text; zkopírujte buňky tabulky a vložte je znovu.",
     u"The clipboard holds no text; copy the cells of a table and paste them again."},
    {201, u"Soubor %s je větší než %s MB; takovou tabulku nelze importovat.",
     u"The file %s is larger than %s MB; such a table cannot be imported."},
    {202, u"List %s již v sešitu %s není; import nelze zopakovat.",
     u"The sheet %s is no longer in the workbook %s; the import cannot be repeated."},
    {203, u"Sloupec %s již v tabulce souboru %s není; import nelze zopakovat.",
     u"The column %s is no longer in the table of the file %s; the import cannot be repeated."},
    {204, u"Prvotní data uložena do souboru %s", u"Raw data saved to the file %s"},
    {205, u"Zpráva uložena do souboru %s", u"Report saved to the file %s"},
};

// Walks each neighbouring pair and demands a strictly larger number in the second: 112 then 113
// passes, while a repeated 113, or 113 placed before 112, fails. Strictness matters because
// lower_bound stops at the first of several equal numbers, so a duplicate row would silently never
// be returned.
constexpr bool sortedByNumber() {
  for (size_t i = 1; i < std::size(kMessages); ++i)
    if (kMessages[i - 1].number >= kMessages[i].number) return false;
  return true;
}
// Being constexpr, the check runs during compilation. A row added out of order, or with a number
// already used, stops the build instead of making TextCis miss texts at run time.
static_assert(sortedByNumber());

// The language switch shared by the whole process, English until NastavCestinu(true) is called. An
// atomic lets any thread read and set it without a data race. Relaxed order is enough because only
// the flag's own value matters and nothing else is published through it.
std::atomic<bool> czech{false};

}  // namespace

// Returns the current switch; any thread may call it.
bool Cestina() {
  return czech.load(std::memory_order_relaxed);
}

// Affects only texts fetched after it. A QString already made by TextCis keeps its language, so
// whatever shows earlier texts has to fetch them again to change language.
void NastavCestinu(bool value) {
  czech.store(value, std::memory_order_relaxed);
}

// Example: TextCis(113) lands on row 113 and returns "( count < 2 )" in English. TextCis(5) lands
// on row 6, whose number differs, and TextCis(300) runs past row 205 to the end, so both give the
// fallback text, "TextCis[5] no exist !" or "TextCis[300] no exist !". Zero or negative numbers
// land on row 1 and fall back too.
QString TextCis(int i) {
  // The switch is read once, so the found text and the fallback both use the same language even if
  // another thread changes it during the call.
  const bool cz = Cestina();
  const auto* end = std::end(kMessages);
  // The comparator takes the row first and the searched number second, the form lower_bound
  // expects. It yields the first row whose number is not below i, which is the row itself when i
  // exists.
  const auto* it = std::lower_bound(std::begin(kMessages), end, i,
                                    [](const Message& m, int n) { return m.number < n; });
  // Both tests are needed: the end test covers numbers above the last row, and the equality test
  // covers gaps, where lower_bound returns the next larger row. fromUtf16 given a char16_t pointer
  // reads up to the literal's terminating zero.
  if (it != end && it->number == i) return QString::fromUtf16(cz ? it->czech : it->english);
  // The fallback names the number between brackets in the current language, so a missing message
  // shows which number was asked for rather than an empty string.
  return QStringLiteral("TextCis[") + QString::number(i) +
         (cz ? QStringLiteral("] neexistuje !") : QStringLiteral("] no exist !"));
}

}  // namespace varnix
