/*
 * Keeps every interface text of the program as rows with a Czech and an English text, each row
 * tagged with a kind and a key: captions, hints and grid cells of the windows' widgets, and
 * Composed texts that code asks for by key and fills with data. interfaceTexts() joins the rows of
 * mainTexts() with those of choiceInterfaceTexts() and mapInterfaceTexts() once. composedText()
 * builds a hash index of the joined Composed rows on its first call and answers from it
 * afterwards. A key with no Composed row does not fail: it is logged, kept for missingTextKeys()
 * and returned in brackets. spreadsheetTexts() fills the 1-D or 2-D label into the two spreadsheet
 * texts.
 */
#include "texts/interface_texts.h"

#include "texts/choice_texts.h"
#include "texts/map_texts.h"

#include <unordered_map>

namespace varnix {
namespace {

// Keys looked up without a row, in the order asked (the program has one thread).
std::vector<std::string>& missingKeys() {
  // A function-local static, so the list is ready whenever the first failed lookup happens, even
  // one made while other statics are still being built, and it lives to the end of the run. It
  // only grows: each failed composedText() call appends its key, so a key asked three times is
  // listed three times, and nothing here ever clears it.
  static std::vector<std::string> keys;
  return keys;
}

}  // namespace

// Captions and hints of the windows, Czech and English. A hint holds a short
// part (the tooltip) and a long part (the status bar) separated by the first
// "|". Accelerator letters are marked with "&".
static const std::vector<InterfaceText>& mainTexts() {
  // Each row gives a leading number (0 on every Composed row), the kind, the component's key, two
  // numbers that only the Cell rows set, then the Czech and the English text. Composed rows use
  // dotted keys such as "import." or "dependence."; their %1 and %2 places are stored raw for the
  // caller to fill, as spreadsheetTexts() does with arg(). One component can own both a Caption
  // and a Hint row, e.g. "Jazyk1"; the kind keeps them apart. If a Composed key appears twice
  // across this table and the choice and map tables, composedText() uses only the first.
  static const std::vector<InterfaceText> texts = {
      {1, TextKind::Caption, "Soubor1", 0, 0, u"&Soubor", u"&File"},
      {1, TextKind::Caption, "Otevt1", 0, 0, u"&Otevřít prvotní data", u"&Input Raw data"},
      {1, TextKind::Caption, "Vypocet1", 0, 0, u"&Výpočet ", u"&Calculation"},
      {1, TextKind::Caption, "SaveH1", 0, 0, u"&Uložit ( 1D | 2D ) histogram do souboru",
       u"&Save ( 1D | 2D ) histogram to file"},
      {1, TextKind::Caption, "KoreKoef1", 0, 0, u"&Korelační koeficienty",
       u"&Correlation coefficient"},
      {1, TextKind::Caption, "GrafKore1", 0, 0, u"Graf korelačních koeficientů",
       u"Chart of the Correlation coefficients"},
      {1, TextKind::Caption, "GrafNumInd1", 0, 0, u"Graf numerických korelačních indexů",
       u"Chart of numerical correlation index"},
      {1, TextKind::Caption, "KontTisk1", 0, 0, u"Uložit ( 1D | 2D ) histogram do Excelu",
       u"Save ( 1D | 2D ) histogram to Excel"},
      {1, TextKind::Caption, "Konec1", 0, 0, u"&Konec", u"&Exit"},
      {1, TextKind::Caption, "Nastaven1", 0, 0, u"N&astavení", u"&Set up"},
      {1, TextKind::Caption, "Pedvolenhodnoty1", 0, 0, u"&Předvolené hodnoty", u"&Default values"},
      {1, TextKind::Caption, "Jazyk1", 0, 0, u"&Jazyk", u"&Language"},
      {1, TextKind::Caption, "Cestina", 0, 0, u"&Čeština", u"&Czech"},
      {1, TextKind::Caption, "Anglictina", 0, 0, u"&Angličtina", u"&English"},
      {1, TextKind::Caption, "BottomAxis", 0, 0, u"&Labels na základní ose grafu",
       u"&Labels on Bottom axis"},
      {1, TextKind::Caption, "VpisINIsouboru1", 0, 0, u"&Výpis INI-souboru",
       u"&INI-file statement"},
      {1, TextKind::Caption, "tecka1", 0, 0, u". (tečka)", u". (a full stop)"},
      {1, TextKind::Caption, "minus1", 0, 0, u"- (pomlčka)", u"- (a dash)"},
      {1, TextKind::Caption, "lomitko1", 0, 0, u"/ (lomítko)", u"/ (a divide)"},
      {1, TextKind::Caption, "tecka2", 0, 0, u". (tečka)", u". (a full stop)"},
      {1, TextKind::Caption, "dvojtecka1", 0, 0, u": (dvojtečka)", u": (a colon)"},
      {1, TextKind::Caption, "Napoveda1", 0, 0, u"&Nápověda", u"&Help"},
      {1, TextKind::Caption, "OAdresach1", 0, 0, u"O &Adresářích", u"About &Directories"},
      {1, TextKind::Caption, "OVerzi1", 0, 0, u"O &Verzi", u"About &Version "},
      {1, TextKind::Caption, "TabSheet1", 0, 0, u"Vstupní údaje", u"Input Data"},
      {1, TextKind::Caption, "TabSheet4", 0, 0, u"Korelační koeficient",
       u"Correlation coefficient"},
      {1, TextKind::Caption, "TabSheet5", 0, 0, u"Numerický korelační index",
       u"Numerical correlation index"},
      {1, TextKind::Caption, "Label1", 0, 0, u"Název souboru", u"Name of File"},
      {1, TextKind::Caption, "Label2", 0, 0, u"Prvotní data", u"Raw data"},
      {1, TextKind::Caption, "Label3", 0, 0,
       u"Počet intervalů N ( 2D histogramu statisticky závislých vstupních náhodných veličin ) :",
       u"The number of intervals N statistically dependent input random variables 2D histogram :"},
      {1, TextKind::Caption, "Label8", 0, 0, u"Globální histogram :", u"Global histogram :"},
      {1, TextKind::Caption, "Label5", 0, 0, u"Jednoduchý histogram", u"Simple histogram"},
      {1, TextKind::Caption, "Label7", 0, 0, u"Histogram 2D", u"Histogram 2D"},
      {1, TextKind::Caption, "Label12", 0, 0, u"statisticky závislá veličina",
       u"statistically dependent variables"},
      {1, TextKind::Caption, "Label10", 0, 0, u"Statisticky závislé veličiny",
       u"Statistically dependent variables"},
      {1, TextKind::Caption, "Label9", 0, 0, u"Statisticky nezávislé veličiny",
       u"Statistically independent variables"},
      {1, TextKind::Caption, "CBZavVel", 0, 0, u"Závislé", u"Dependent"},
      {1, TextKind::Caption, "CBNulPrv1", 0, 0, u"Pravděpodobnosti>0", u"Probability>0"},
      {1, TextKind::Caption, "CBNulPrv2", 0, 0, u"Pravděpodobnosti>0", u"Probability>0"},
      {1, TextKind::Caption, "Prerus", 0, 0, u"&Přerušení", u"&Break"},
      {4, TextKind::WindowCaption, "Form4", 0, 0, u"  Varnix :   Inicializace souboru - Varnix.INI",
       u"  Varnix :   Initial file - Varnix.INI"},
      {5, TextKind::WindowCaption, "Form5", 0, 0, u"  Varnix :   Tabulka korelačních koeficientů",
       u"  Varnix :   Table of correlation coefficients"},
      {5, TextKind::Cell, "StringGrid1", 0, 1, u"Prvotní data", u"Raw Data"},
      {5, TextKind::Cell, "StringGrid1", 0, 2, u"Histogram 2D - statisticky závislé veličiny",
       u"Histogram 2D - statistically dependent variables"},
      {5, TextKind::Cell, "StringGrid1", 0, 3, u"Histogram 2D - statisticky nezávislé veličiny",
       u"Histogram 2D - statistically independent variables"},
      {5, TextKind::Cell, "StringGrid1", 3, 0, u"Numerický korelační index",
       u"Numerical correlation index"},
      {2, TextKind::Caption, "Label4", 0, 0, u"a systému Windows 7  Professional",
       u"and system Windows 7 Professional"},
      {1, TextKind::Hint, "Panel1", 0, 0,
       u"Panel nástrojů | Panel ikon pro rychlé vyvolání funkcí programu a zavření ReOpen-tabulky "
       u".",
       u"Panel of tools | Panel of icons for quick call of program functions and exit "
       u"ReOpen-table."},
      {1, TextKind::Hint, "OpenRawData", 0, 0,
       u"Otevřít soubor prvotních dat| Otevře datový soubor (.txt), obsahující popis prvotních dat",
       u"Open raw data file | Open data file (.txt) contains raw data definition"},
      {1, TextKind::Hint, "Vypocet", 0, 0,
       u"Výpočet | Spuštění vlastního výpočtu histogramů : 1D, 2D a korelací.",
       u"Calculation | Starting a calculation of the histograms : 1D and 2D and correlations."},
      {1, TextKind::Hint, "BKonec", 0, 0, u"Ukončení programu ?| Ukončí program  V a r n i x",
       u"Exit program ?| Exit program  V a r n i x"},
      {1, TextKind::Hint, "BDefHodn", 0, 0,
       u"Nastavení default hodnot ? | Objektům se přiřadí předvolené hodnoty ( oknům pozice.a "
       u"rozměr okna )",
       u"Setup default values? | Default window positions will be assigned to objects and texts."},
      {1, TextKind::Hint, "Jazyk1", 0, 0, u"Jazyk| Volba jazyka programu ( čeština, angličtina )",
       u"Language | Selects program users language ( Czech, English )"},
      {1, TextKind::Hint, "Cestina", 0, 0, u"| ANO - čeština, NE - angličtina",
       u"| YES - czech, NO - english"},
      {1, TextKind::Hint, "Anglictina", 0, 0, u"| ANO - angličtina, NE - čeština",
       u"| YES - english, NO - czech"},
      {1, TextKind::Hint, "VpisINIsouboru1", 0, 0, u"| Vyvolá výpis INI - souboru pro kontrolu",
       u"List of initial file | Shows list of initial data file for control"},
      {1, TextKind::Hint, "OAdresach1", 0, 0,
       u"Nápověda : o Adresářích | Uvede adresy  : Tremix, Histogramů,  Raw dat",
       u"Help : about Directories| Shows directories of : Kalvun, Histograms, Examples, Documents, "
       u"Raw datas"},
      {1, TextKind::Hint, "OVerzi1", 0, 0,
       u"Nápověda : o verzi | Vyvolá okno s údajem o verzi a internetovém spojení s autory",
       u"Help : about version| Shows window with number of edition and internet contacts to "
       u"developers"},
      {1, TextKind::Hint, "StringGrid1", 0, 0,
       u"| Základní charakteristiky globálního histogramu statisticky závislých náhodných "
       u"vstupních veličin ( Min, Max, Dx )",
       u"| Basic characteristics of the global histogram of statistically dependent random input "
       u"variables ( Min, Max, Dx )"},
      {1, TextKind::Hint, "StringGrid2", 0, 0,
       u"| Výpis nenulových prvků globálního histogramu statisticky závislých vstupních náhodných "
       u"veličin",
       u"| List the global histogram of statistically dependent input random variables (elements "
       u">0)"},
      {1, TextKind::Hint, "StringGrid3", 0, 0,
       u"| Tabulka korelačních koeficientů (Pearson, Shearman) prvotních vstupních dat",
       u"| Table of the correlation coefficients (Pearson, Shearman) of the input raw data"},
      {1, TextKind::Hint, "StringGrid4", 0, 0,
       u"| Výpis jednoduchého histogramu 1D statisticky závislé vstupní náhodné veličiny se "
       u"středními hodnotami v každém intervalu (třídě)",
       u"| List of a simple 1D histogram of statistically dependent input random variable with "
       u"mean values in each interval (class)"},
      {1, TextKind::Hint, "StringGrid6", 0, 0,
       u"| Výpis podvojného histogramu 2D závislých (nezávislých) vstupních veličiny se "
       u"stř.hodnotami v každé třídě",
       u"| List of the selected 2D histogram of statistically independent (inindependent) "
       u"variables with mean values in each interval (class)"},
      {1, TextKind::Hint, "StringGrid7", 0, 0,
       u"| Tabulka korelačních koeficientů (Pearson, Shearman) statisticky závislých vstupních "
       u"náhodných veličin N 2D-histogramu (tříd : 4..150)",
       u"| Table of the correlation coefficients (Pearson, Shearman) statistically dependent "
       u"random input variables N 2D-histogram (class 4..150)"},
      {1, TextKind::Hint, "StringGrid8", 0, 0,
       u"| Tabulka numerických korelačních indexů statisticky závislých vstupních náhodných "
       u"veličin N 2D-histogramu (tříd : 4..150)",
       u"| Table of the numerical correlation index statistically dependent random input variables "
       u"N 2D-histogram (class 4..150)"},
      {1, TextKind::Hint, "StringGrid9", 0, 0, u"| Výpis prvotních vstupních dat",
       u"| List of the input raw data"},
      {1, TextKind::Hint, "StringGrid10", 0, 0,
       u"| Tabulka numerických korelačních indexů statisticky nezávislých vstupních náhodných "
       u"veličin N 2D-histogramu (tříd : 4..150)",
       u"| Table of the numerical correlation index statistically independent random input "
       u"variables N 2D-histogram (class 4..150)"},
      {1, TextKind::Hint, "CBJednHist", 0, 0, u"|Výběr statisticky závislé veličiny",
       u"|Selection of statistically dependent variables"},
      {1, TextKind::Hint, "SaveH", 0, 0,
       u"Uložit ( 1D | 2D ) histogram do souboru| Uložit popis  označeného histogramu závislých "
       u"vstupních veličin se středními hodnotami v každé třídě histogramu  do datového souboru "
       u"<???.dis> ",
       u"Save ( 1D | 2D ) histogram to file| Save description of the selected histogram of "
       u"statistically dependent variables with mean values in each interval (class) to the data "
       u"file <???.dis> "},
      {1, TextKind::Hint, "SaveH1", 0, 0,
       u"| Uložit popis  označeného histogramu závislých vstupních veličin se středními hodnotami "
       u"v každé třídě histogramu  do datového souboru <???.dis> ",
       u"Save description of the selected histogram of statistically dependent variables with mean "
       u"values ??in each interval (class) to the data file <???.dis> "},
      {1, TextKind::Hint, "KoreKoef", 0, 0,
       u"Výpočet korelačních koeficientů| Výpočet Pearsonova a Spearmanova korelačního koeficientu "
       u"z prvotních dat a statisticky závislých veličin",
       u"Calculation correlation coefficients | Calculation correlation coefficients ( Pearson and "
       u"Spearman) for raw data and statistically dependent variables"},
      {1, TextKind::Hint, "KoreKoef1", 0, 0,
       u"| Výpočet Pearsonova a Spearmanova korelačního koeficientu z prvotních dat a statisticky "
       u"závislých veličin",
       u"| Calculation correlation coefficients ( Pearson and Spearman) for raw data and "
       u"statistically dependent variables"},
      {1, TextKind::Hint, "TeeCommander1", 0, 0,
       u"Panel funkčních nabídek|Panel funkčních nabídek ovládání grafu",
       u"Panel of functional keys| Panel of functional keys"},
      {1, TextKind::Hint, "KontTisk1", 0, 0,
       u"|Popis zobrazeného histogramu se uloží do tabulky aplikace Excel",
       u"|Save description of the selected histogram to the WorkSheeps of the Excel application"},
      {1, TextKind::Hint, "GrafKorKoef", 0, 0,
       u"Graf korelačních koeficientů|V Záložce \"Korelační koeficienty\" se zobrazí graf "
       u"korelačních koeficientů (podle Pearsona Shearmana) pro prvotní data a statisticky závislé "
       u"veličiny třídy N=4..150",
       u"Chart of the Correlation coefficients|Chart of the Correlation coefficients (Pearson, "
       u"Shearman) for RawData and statistically dependent variables. Class N=4..150"},
      {1, TextKind::Hint, "GrafKore1", 0, 0,
       u"|V Záložce \"Korelační koeficienty\" se zobrazí graf korelačních koeficientů (podle "
       u"Pearsona Shearmana) pro prv.data a stat.závislé veličiny třídy N=4..150",
       u"|Chart of the Correlation coefficients (Pearson, Shearman) for RawData and statistically "
       u"dependent variables. Class N=4..150"},
      {1, TextKind::Hint, "GrafNumInd", 0, 0,
       u"Graf numerických korelačních indexů|Graf numerických korelačních indexů pro prv.data a "
       u"stat.závislé veličiny třídy N=4..150",
       u"Chart of numerical correlation index|Chart of numerical correlation index for RawData and "
       u"statistically dependent variables. Class N=4..150"},
      {1, TextKind::Hint, "GrafNumInd1", 0, 0,
       u"|Graf numerických korelačních indexů pro prvotní data a statisticky závislé veličiny "
       u"třídy N=4..150",
       u"|Chart of numerical correlation index for RawData and statistically dependent variables. "
       u"Class N=4..150"},
      {1, TextKind::Hint, "Prerus", 0, 0,
       u"Přerušení výpočtu ? ( P )| Přerušení výpočtu grafu  ( P )",
       u"Break calculation ? | Break of graph calculation"},
      {2, TextKind::Hint, "BitBtn1", 0, 0, u"| Internetová adresa autorů", u"| Contact:"},
      // Page 6, the tests of dependence.
      {1, TextKind::Caption, "dependenceSheet", 0, 0, u"Závislost", u"Dependence"},
      {1, TextKind::Caption, "takeNButton", 0, 0, u"&Převzít N", u"&Take N"},
      {1, TextKind::Caption, "monteCarloButton", 0, 0, u"p-hodnota χ² &Monte Carlo",
       u"χ² p-value by &Monte Carlo"},
      {1, TextKind::Hint, "monteCarloButton", 0, 0,
       u"p-hodnota χ² Monte Carlo|Spočte p-hodnotu χ² z 10000 náhodných tabulek se stejnými "
       u"součty řádků a sloupců",
       u"χ² p-value by Monte Carlo|Computes the χ² p-value from 10000 random tables with the "
       u"same row and column sums"},
      {1, TextKind::Hint, "rawTestsTable", 0, 0,
       u"| Korelační koeficienty prvotních dat (Pearson, Spearman, Kendall) s oboustrannými "
       u"p-hodnotami, jak je dává R (přesné pro malé výběry bez shod), metodou a 95% intervaly "
       u"spolehlivosti",
       u"| Correlation coefficients of the raw data (Pearson, Spearman, Kendall) with two-sided "
       u"p-values as R gives them (exact for small samples without ties), their method and 95% "
       u"confidence intervals"},
      {1, TextKind::Hint, "histogramTestsTable", 0, 0,
       u"| Testy nezávislosti histogramu 2D statisticky závislých veličin při vypočteném N (χ², "
       u"G; p-hodnota χ² metodou Monte Carlo ± směrodatná chyba), Cramérovo V a vzájemná informace",
       u"| Tests of independence of the 2D histogram of statistically dependent variables at the "
       u"computed N (χ², G; the χ² p-value by Monte Carlo ± its standard error), Cramér's V and "
       u"mutual information"},
      {1, TextKind::Hint, "binRulesTable", 0, 0,
       u"| Počet tříd podle obvyklých pravidel pro každou veličinu a N, které by program použil; "
       u"dvojklik převezme N do pole počtu intervalů",
       u"| Number of bins by the usual rules for each quantity and the N the program would use; "
       u"double-click takes the N into the number of intervals"},
      {1, TextKind::Hint, "takeNButton", 0, 0,
       u"Převzít N|Převezme N označeného pravidla a veličiny do pole počtu intervalů N; potom "
       u"spusťte výpočet",
       u"Take N|Takes the N of the selected rule and quantity into the number of intervals N; "
       u"then start the calculation"},
      // Page 3: the chart's choice between the 3-D towers and the joint map.
      {1, TextKind::Caption, "towersButton", 0, 0, u"Věže", u"Towers"},
      {1, TextKind::Caption, "mapButton", 0, 0, u"Mapa", u"Map"},
      {1, TextKind::Caption, "residualsBox", 0, 0, u"Rezidua", u"Residuals"},
      {1, TextKind::Caption, "logScaleBox", 0, 0, u"Logaritmická stupnice", u"Logarithmic scale"},
      {1, TextKind::Hint, "towersButton", 0, 0, u"Věže|Histogram 2D jako prostorové věže",
       u"Towers|The 2D histogram as 3-D towers"},
      {1, TextKind::Hint, "mapButton", 0, 0,
       u"Mapa|Histogram 2D jako barevná mapa s okrajovými histogramy; najetím myší na buňku se "
       u"zobrazí její údaje, kliknutím se označí její řádek v tabulce",
       u"Map|The 2D histogram as a colour map with the marginal histograms; point at a cell to "
       u"see its figures, click it to mark its row in the table"},
      {1, TextKind::Hint, "residualsBox", 0, 0,
       u"Rezidua|Mapa ukazuje, kde se veličiny odchylují od nezávislosti: (pozorováno − "
       u"očekáváno) / √očekáváno, červeně víc párů, modře méně párů než při nezávislosti",
       u"Residuals|The map shows where the quantities depart from independence: (observed − "
       u"expected) / √expected, red for more pairs, blue for fewer pairs than if independent"},
      {1, TextKind::Hint, "logScaleBox", 0, 0,
       u"Logaritmická stupnice|Barvy pravděpodobností v logaritmické stupnici",
       u"Logarithmic scale|Colours of the probabilities on a logarithmic scale"},
      {1, TextKind::Caption, "recentFilesMenu", 0, 0, u"&Poslední soubory", u"&Recent files"},
      {1, TextKind::Hint, "recentFilesMenu", 0, 0,
       u"Poslední soubory| Naposledy otevřené soubory prvotních dat",
       u"Recent files| Raw data files opened last"},
      // Tables from files and the clipboard: the File menu and the command panel.
      {1, TextKind::Caption, "importTable1", 0, 0, u"&Importovat tabulku…", u"&Import table…"},
      {1, TextKind::Hint, "importTable1", 0, 0,
       u"Importovat tabulku| Dvojice ze dvou sloupců souboru CSV, TSV nebo sešitu (.xlsx, .ods)",
       u"Import table| Pairs from two columns of a CSV or TSV file or a workbook (.xlsx, .ods)"},
      {1, TextKind::Hint, "ImportTable", 0, 0,
       u"Importovat tabulku| Dvojice ze dvou sloupců souboru CSV, TSV nebo sešitu (.xlsx, .ods)",
       u"Import table| Pairs from two columns of a CSV or TSV file or a workbook (.xlsx, .ods)"},
      {1, TextKind::Caption, "pastePairs1", 0, 0, u"&Vložit dvojice ze schránky", u"&Paste pairs"},
      {1, TextKind::Hint, "pastePairs1", 0, 0,
       u"Vložit dvojice| Dvojice z buněk zkopírovaných v tabulkovém programu, nebo z textu CSV "
       u"ve schránce",
       u"Paste pairs| Pairs from cells copied in a spreadsheet program, or from CSV text on the "
       u"clipboard"},
      {1, TextKind::Caption, "saveRawData1", 0, 0, u"Uložit jako soubor &prvotních dat…",
       u"Save as &raw data file…"},
      {1, TextKind::Hint, "saveRawData1", 0, 0,
       u"Uložit prvotní data| Uloží načtené dvojice jako soubor prvotních dat (.txt), který lze "
       u"znovu otevřít",
       u"Save raw data| Saves the pairs loaded as a raw data file (.txt) that can be opened again"},
      {1, TextKind::Caption, "exportReport1", 0, 0, u"&Exportovat zprávu…", u"Expor&t report…"},
      {1, TextKind::Hint, "exportReport1", 0, 0,
       u"Exportovat zprávu| Jeden dokument PDF nebo HTML s daty, histogramy, korelací a závislostí",
       u"Export report| One PDF or HTML document of the data, histograms, correlation and "
       u"dependence"},
      {0, TextKind::Composed, "report.dialogTitle", 0, 0, u"Export zprávy", u"Export report"},
      {0, TextKind::Composed, "report.pdfFilter", 0, 0, u"Dokument PDF (*.pdf)",
       u"PDF document (*.pdf)"},
      {0, TextKind::Composed, "report.htmlFilter", 0, 0, u"Stránka HTML (*.html *.htm)",
       u"HTML page (*.html *.htm)"},
      {0, TextKind::Composed, "report.proposedName", 0, 0, u"Zprava", u"Report"},
      // The import dialog; a hint's key is its caption's key with "Hint".
      {0, TextKind::Composed, "import.title", 0, 0, u"Import tabulky", u"Import table"},
      {0, TextKind::Composed, "import.source", 0, 0, u"Zdroj:", u"Source:"},
      {0, TextKind::Composed, "import.sourceHint", 0, 0, u"Zdroj|Soubor nebo schránka s tabulkou",
       u"Source|The file or the clipboard holding the table"},
      {0, TextKind::Composed, "import.clipboard", 0, 0, u"schránka", u"clipboard"},
      {0, TextKind::Composed, "import.sheet", 0, 0, u"List:", u"Sheet:"},
      {0, TextKind::Composed, "import.sheetHint", 0, 0,
       u"List|List sešitu, z něhož se dvojice berou",
       u"Sheet|The sheet of the workbook the pairs come from"},
      {0, TextKind::Composed, "import.delimiter", 0, 0, u"Oddělovač:", u"Delimiter:"},
      {0, TextKind::Composed, "import.delimiterHint", 0, 0,
       u"Oddělovač|Znak mezi poli řádku; zjištěný z prvních řádků",
       u"Delimiter|The character between the fields of a row; detected from the first rows"},
      {0, TextKind::Composed, "import.delimiter.comma", 0, 0, u"čárka ,", u"comma ,"},
      {0, TextKind::Composed, "import.delimiter.semicolon", 0, 0, u"středník ;", u"semicolon ;"},
      {0, TextKind::Composed, "import.delimiter.tab", 0, 0, u"tabulátor", u"tab"},
      {0, TextKind::Composed, "import.delimiter.space", 0, 0, u"mezery", u"blanks"},
      {0, TextKind::Composed, "import.decimal", 0, 0, u"Desetinný oddělovač:",
       u"Decimal separator:"},
      {0, TextKind::Composed, "import.decimalHint", 0, 0,
       u"Desetinný oddělovač|Tečka nebo čárka v číslech souboru; zjištěný z prvních řádků",
       u"Decimal separator|The point or comma in the file's numbers; detected from the first "
       u"rows"},
      {0, TextKind::Composed, "import.decimal.point", 0, 0, u"tečka .", u"point ."},
      {0, TextKind::Composed, "import.decimal.comma", 0, 0, u"čárka ,", u"comma ,"},
      {0, TextKind::Composed, "import.header", 0, 0, u"První řádek je záhlaví",
       u"First row is a header"},
      {0, TextKind::Composed, "import.headerHint", 0, 0,
       u"Záhlaví|První řádek nese názvy sloupců a není řádkem dat",
       u"Header|The first row holds the column names and is no data row"},
      {0, TextKind::Composed, "import.column", 0, 0, u"Sloupec", u"Column"},
      {0, TextKind::Composed, "import.columnHint", 0, 0,
       u"Sloupec|Sloupec tabulky s hodnotami veličiny",
       u"Column|The column of the table holding the quantity's values"},
      {0, TextKind::Composed, "import.name", 0, 0, u"Název veličiny", u"Quantity name"},
      {0, TextKind::Composed, "import.nameHint", 0, 0,
       u"Název veličiny|Ze záhlaví sloupce; mezera se stane \"_\", chybějící název písmenem "
       u"sloupce; lze upravit",
       u"Quantity name|From the column's header; a blank becomes \"_\", a missing name the "
       u"column's letter; can be edited"},
      {0, TextKind::Composed, "import.quantity1", 0, 0, u"Veličina 1:", u"Quantity 1:"},
      {0, TextKind::Composed, "import.quantity1Hint", 0, 0, u"Veličina 1|První hodnota dvojic",
       u"Quantity 1|The first value of the pairs"},
      {0, TextKind::Composed, "import.quantity2", 0, 0, u"Veličina 2:", u"Quantity 2:"},
      {0, TextKind::Composed, "import.quantity2Hint", 0, 0, u"Veličina 2|Druhá hodnota dvojic",
       u"Quantity 2|The second value of the pairs"},
      // A column without a header text: %1 its letter, %2 its number.
      {0, TextKind::Composed, "import.columnByNumber", 0, 0, u"%1 (%2)", u"%1 (%2)"},
      {0, TextKind::Composed, "import.preview", 0, 0, u"Náhled (prvních 50 řádků):",
       u"Preview (first 50 rows):"},
      {0, TextKind::Composed, "import.previewHint", 0, 0,
       u"Náhled|První řádky tabulky, jak je soubor má; záhlaví tučně, vybrané sloupce žlutě",
       u"Preview|The first rows of the table as the file has them; the header in bold, the "
       u"chosen columns in yellow"},
      // The rows counted: %1 used, %2 skipped; then one line per reason.
      {0, TextKind::Composed, "import.count", 0, 0, u"Použije se řádků: %1,  vynechá se: %2",
       u"Rows used: %1,  skipped: %2"},
      {0, TextKind::Composed, "import.countHint", 0, 0,
       u"Řádky|Řádky, jejichž obě buňky jsou čísla, se použijí; ostatní se vynechají s důvodem",
       u"Rows|Rows whose two cells are numbers are used; the others are skipped, with the reason"},
      {0, TextKind::Composed, "import.countReason", 0, 0, u"    %1: %2", u"    %1: %2"},
      {0, TextKind::Composed, "import.countRow", 0, 0, u"  (řádek %1)", u"  (row %1)"},
      {0, TextKind::Composed, "import.countRows", 0, 0, u"  (řádky %1)", u"  (rows %1)"},
      // More usable rows than the program holds: %1 the rows, %2 the limit.
      {0, TextKind::Composed, "import.tooMany", 0, 0,
       u"Použitelných řádků je %1; program pojme nejvýše %2. Vyberte, které se použijí:",
       u"There are %1 usable rows; the program holds at most %2. Choose which are used:"},
      {0, TextKind::Composed, "import.head", 0, 0, u"prvních %1", u"the first %1"},
      {0, TextKind::Composed, "import.headHint", 0, 0,
       u"Prvních řádků|Použitelné řádky od začátku souboru",
       u"The first rows|The usable rows from the beginning of the file"},
      {0, TextKind::Composed, "import.sample", 0, 0, u"náhodný výběr %1", u"a random sample of %1"},
      {0, TextKind::Composed, "import.sampleHint", 0, 0,
       u"Náhodný výběr|Rovnoměrný výběr bez opakování, v pořadí souboru; stejné semínko dá stejné "
       u"řádky",
       u"Random sample|A uniform sample without replacement, in file order; the same seed gives "
       u"the same rows"},
      {0, TextKind::Composed, "import.seed", 0, 0, u"semínko:", u"seed:"},
      {0, TextKind::Composed, "import.seedHint", 0, 0,
       u"Semínko|Semínko náhodného výběru; uloží se s importem v posledních souborech",
       u"Seed|The seed of the random sample; kept with the import in the recent files"},
      {0, TextKind::Composed, "import.ok", 0, 0, u"Importovat", u"Import"},
      {0, TextKind::Composed, "import.cancel", 0, 0, u"Storno", u"Cancel"},
      {0, TextKind::Composed, "import.reading", 0, 0, u"Čtení tabulky…", u"Reading the table…"},
      {0, TextKind::Composed, "import.counting", 0, 0, u"Počítání řádků…", u"Counting the rows…"},
      {0, TextKind::Composed, "import.fileFilter", 0, 0, u"Tabulky", u"Tables"},
      {0, TextKind::Composed, "import.allFilesFilter", 0, 0, u"Všechny soubory", u"All files"},
      // Composed texts, by key. The chart toolbars of pages 3 to 5.
      {0, TextKind::Composed, "chart.resetView", 0, 0, u"Výchozí pohled", u"Reset view"},
      {0, TextKind::Composed, "chart.zoomIn", 0, 0, u"Přiblížit", u"Zoom in"},
      {0, TextKind::Composed, "chart.zoomOut", 0, 0, u"Oddálit", u"Zoom out"},
      {0, TextKind::Composed, "chart.front", 0, 0, u"Zepředu", u"Front"},
      {0, TextKind::Composed, "chart.side", 0, 0, u"Z boku", u"Side"},
      {0, TextKind::Composed, "chart.top", 0, 0, u"Shora", u"Top"},
      {0, TextKind::Composed, "chart.oblique", 0, 0, u"Šikmo", u"Oblique"},
      {0, TextKind::Composed, "chart.copy", 0, 0, u"Kopírovat", u"Copy"},
      {0, TextKind::Composed, "chart.saveImage", 0, 0, u"Uložit obrázek", u"Save image"},
      {0, TextKind::Composed, "chart.saveDialogTitle", 0, 0, u"Uložit graf", u"Save chart"},
      {0, TextKind::Composed, "chart.pngFilter", 0, 0, u"Obrázek PNG (*.png)",
       u"PNG image (*.png)"},
      {0, TextKind::Composed, "chart.svgFilter", 0, 0, u"Kresba SVG (*.svg)",
       u"SVG drawing (*.svg)"},
      // The context menu of every table.
      {0, TextKind::Composed, "table.copy", 0, 0, u"&Kopírovat", u"&Copy"},
      {0, TextKind::Composed, "table.selectAll", 0, 0, u"&Vybrat vše", u"Select &all"},
      // Heading cell (0, 0) of the correlation table; %1: N.
      {0, TextKind::Composed, "correlation.intervalCount", 0, 0, u" Počet intervalů  N = %1",
       u" Number of intervals  N = %1"},
      // The spreadsheet command on pages 2 and 3; %1: "1-D" or "2-D".
      {0, TextKind::Composed, "spreadsheet.histogramHint", 0, 0,
       u"Uložit Histogram %1 do Excelu|Popis zobrazeného histogramu uloží do tabulky aplikace "
       u"Excel",
       u"Save Histogram %1 to Excel|Save description of the selected histogram to the WorkSheeps "
       u"of the Excel application"},
      {0, TextKind::Composed, "spreadsheet.histogramCaption", 0, 0,
       u"Uložit &Histogram %1 do Excelu", u"Save &Histogram %1 to Excel"},
      // The Dependence page: the raw data table (%1: number of pairs).
      {0, TextKind::Composed, "dependence.rawCaption", 0, 0, u"Prvotní data :  n = %1 dvojic",
       u"Raw data :  n = %1 pairs"},
      {0, TextKind::Composed, "dependence.rawHeading.measure", 0, 0, u"  Míra závislosti",
       u"  Measure"},
      {0, TextKind::Composed, "dependence.rawHeading.coefficient", 0, 0, u"  Koeficient",
       u"  Coefficient"},
      {0, TextKind::Composed, "dependence.rawHeading.pValue", 0, 0, u"  p-hodnota", u"  p-value"},
      {0, TextKind::Composed, "dependence.rawHeading.method", 0, 0, u"  Metoda", u"  Method"},
      {0, TextKind::Composed, "dependence.tableHeading.method", 0, 0, u"  Metoda", u"  Method"},
      {0, TextKind::Composed, "dependence.tableRow.monteCarlo", 0, 0,
       u"  χ² Monte Carlo (10000 tabulek)", u"  χ² Monte Carlo (10000 tables)"},
      {0, TextKind::Composed, "dependence.tableRow.cramersVCorrected", 0, 0,
       u"  Cramérovo V s opravou vychýlení", u"  Cramér's V, bias-corrected"},
      {0, TextKind::Composed, "dependence.method.exact", 0, 0, u"  přesná", u"  exact"},
      {0, TextKind::Composed, "dependence.method.edgeworth", 0, 0, u"  Edgeworth", u"  Edgeworth"},
      {0, TextKind::Composed, "dependence.method.t", 0, 0, u"  t", u"  t"},
      {0, TextKind::Composed, "dependence.method.normal", 0, 0, u"  normální", u"  normal"},
      {0, TextKind::Composed, "dependence.method.chiSquared", 0, 0, u"  χ²", u"  χ²"},
      {0, TextKind::Composed, "dependence.method.monteCarlo", 0, 0, u"  Monte Carlo",
       u"  Monte Carlo"},
      {0, TextKind::Composed, "dependence.monteCarloError", 0, 0, u" ± %1", u" ± %1"},
      {0, TextKind::Composed, "dependence.monteCarloStatus", 0, 0,
       u"p-hodnota χ² metodou Monte Carlo: %1 %", u"χ² p-value by Monte Carlo: %1 %"},
      {0, TextKind::Composed, "dependence.belowSmallest", 0, 0, u" < %1", u" < %1"},
      {0, TextKind::Composed, "dependence.rawHeading.interval", 0, 0,
       u"  95% interval spolehlivosti", u"  95% confidence interval"},
      {0, TextKind::Composed, "dependence.rawRow.pearson", 0, 0, u"  Pearson r", u"  Pearson r"},
      {0, TextKind::Composed, "dependence.rawRow.spearman", 0, 0, u"  Spearman ρ", u"  Spearman ρ"},
      {0, TextKind::Composed, "dependence.rawRow.kendall", 0, 0, u"  Kendall τ-b",
       u"  Kendall τ-b"},
      // The test of independence (%1: N, %2 x %3: rows and columns kept).
      {0, TextKind::Composed, "dependence.tableCaption", 0, 0,
       u"Histogram 2D statisticky závislých veličin :  N = %1  ( tabulka %2 x %3 bez prázdných "
       u"řádků a sloupců )",
       u"Histogram 2D of statistically dependent variables :  N = %1  ( %2 x %3 table without "
       u"empty rows and columns )"},
      {0, TextKind::Composed, "dependence.tableHeading.test", 0, 0, u"  Test nezávislosti",
       u"  Test of independence"},
      {0, TextKind::Composed, "dependence.tableHeading.value", 0, 0, u"  Hodnota", u"  Value"},
      {0, TextKind::Composed, "dependence.tableHeading.pValue", 0, 0, u"  p-hodnota", u"  p-value"},
      {0, TextKind::Composed, "dependence.tableRow.chi2", 0, 0, u"  χ² (Pearson)",
       u"  χ² (Pearson)"},
      {0, TextKind::Composed, "dependence.tableRow.degreesOfFreedom", 0, 0, u"  Stupně volnosti",
       u"  Degrees of freedom"},
      {0, TextKind::Composed, "dependence.tableRow.g", 0, 0, u"  G (věrohodnostní poměr)",
       u"  G (likelihood ratio)"},
      {0, TextKind::Composed, "dependence.tableRow.cramersV", 0, 0, u"  Cramérovo V",
       u"  Cramér's V"},
      {0, TextKind::Composed, "dependence.tableRow.mutualInformation", 0, 0,
       u"  Vzájemná informace (naty)", u"  Mutual information (nats)"},
      {0, TextKind::Composed, "dependence.tableRow.normalisedMutualInformation", 0, 0,
       u"  Normovaná vzájemná informace", u"  Normalised mutual information"},
      {0, TextKind::Composed, "dependence.tableRow.lowCells", 0, 0,
       u"  Buňky s očekávanou četností < 5", u"  Cells with expected count < 5"},
      {0, TextKind::Composed, "dependence.lowCells", 0, 0, u" %1 z %2", u" %1 of %2"},
      {0, TextKind::Composed, "dependence.warning", 0, 0,
       u"Více než pětina buněk má očekávanou četnost menší než 5 : aproximace χ² je nespolehlivá.",
       u"More than a fifth of the cells expect fewer than 5 : the χ² approximation is poor."},
      // The bin rules (%1 of a count heading: the quantity's name).
      {0, TextKind::Composed, "dependence.binsCaption", 0, 0,
       u"Počet tříd podle obvyklých pravidel (N programu : 4..150)",
       u"Number of bins by the usual rules (N of the program : 4..150)"},
      {0, TextKind::Composed, "dependence.binsHeading.rule", 0, 0, u"  Pravidlo", u"  Rule"},
      {0, TextKind::Composed, "dependence.binsHeading.count", 0, 0, u"  %1tříd", u"  %1bins"},
      {0, TextKind::Composed, "dependence.binsHeading.N", 0, 0, u"  N", u"  N"},
      {0, TextKind::Composed, "dependence.rule.sturges", 0, 0, u"  Sturges", u"  Sturges"},
      {0, TextKind::Composed, "dependence.rule.rice", 0, 0, u"  Rice", u"  Rice"},
      {0, TextKind::Composed, "dependence.rule.squareRoot", 0, 0, u"  Odmocnina", u"  Square root"},
      {0, TextKind::Composed, "dependence.rule.scott", 0, 0, u"  Scott", u"  Scott"},
      {0, TextKind::Composed, "dependence.rule.freedmanDiaconis", 0, 0, u"  Freedman-Diaconis",
       u"  Freedman-Diaconis"},
      {0, TextKind::Composed, "dependence.rule.doane", 0, 0, u"  Doane", u"  Doane"},
      {0, TextKind::Composed, "dependence.rule.auto", 0, 0, u"  Auto", u"  Auto"},
      {0, TextKind::Composed, "dependence.notDefined", 0, 0, u" není definováno", u" not defined"},
      {0, TextKind::Composed, "dependence.sheetName", 0, 0, u"Závislost", u"Dependence"},
      {0, TextKind::Composed, "dependence.spreadsheetHint", 0, 0,
       u"Uložit Závislost do Excelu|Tabulky stránky Závislost uloží do tabulky aplikace Excel",
       u"Save Dependence to Excel|Save the tables of the Dependence page to the WorkSheet of the "
       u"Excel application"},
      {0, TextKind::Composed, "dependence.spreadsheetCaption", 0, 0, u"Uložit &Závislost do Excelu",
       u"Save &Dependence to Excel"},
  };
  // Being static, mainTexts() is reachable only from this file, and its one call is the copy made
  // in interfaceTexts(); every lookup therefore reads that joined copy, and this vector is only
  // its source. The reference returned stays valid to the end of the run.
  return texts;
}

// Joins the tables in a fixed order: the rows of mainTexts() first, then those of
// choiceInterfaceTexts(), then those of mapInterfaceTexts(). That is the order in which callers
// walking all rows meet them, and it decides which row composedText() keeps when a Composed key is
// repeated. The joined vector is built once, on the first call, and never changed afterwards.
// composedText() depends on this, because its index holds pointers and string views into these
// rows.
const std::vector<InterfaceText>& interfaceTexts() {
  // The Choice of N page and the joint map keep their texts in files of their own.
  static const std::vector<InterfaceText> texts = [] {
    // Starts from a copy of the main rows, so the joined vector owns all its rows and keeps no
    // link to the vector in mainTexts().
    std::vector<InterfaceText> rows = mainTexts();
    // The braced list of two table pointers lets one loop append both. Each insert goes at the
    // end, so every table keeps its own row order. Nothing drops duplicates, so a key with rows in
    // two tables appears twice in the result, once per table.
    for (const std::vector<InterfaceText>* own : {&choiceInterfaceTexts(), &mapInterfaceTexts()})
      rows.insert(rows.end(), own->begin(), own->end());
    // Returned by value into the static, so the join runs a single time however often
    // interfaceTexts() is called.
    return rows;
  }();
  // The same vector comes back on every call, so references and pointers taken into it stay valid
  // for the whole run; only its Composed rows get a hash index, the one in composedText().
  return texts;
}

// Looks the key up among the Composed rows only, so a key that exists just as a Caption or Hint,
// such as "Jazyk1", counts as missing here. The text comes back with its places unfilled:
// "dependence.rawCaption" in English gives "Raw data :  n = %1 pairs", and the caller supplies n
// with arg(). It can be called at any time, because the rows and the index are built on demand by
// the first call.
QString composedText(std::string_view key, bool czechLanguage) {
  // This lambda builds the index on the first call; C++ runs it only once, and every later call
  // reuses the result. Because it calls interfaceTexts(), the first composedText() call also
  // builds the joined list and, through it, all three tables. The map is made with new and never
  // deleted, so it is never destroyed, and a lookup made while other statics are torn down at exit
  // still finds it.
  static const auto* const rows = [] {
    // Keys are string views of each row's component and values point at the rows themselves, so no
    // text is copied. Both stay valid only as long as the static vector from interfaceTexts() is
    // neither changed nor freed, which nothing here does.
    auto* byKey = new std::unordered_map<std::string_view, const InterfaceText*>;
    // emplace leaves an existing entry in place. So when two Composed rows share a key, the first
    // in interfaceTexts() order wins: a row from mainTexts() beats one from the choice or map
    // tables, and the later row is ignored without any warning. Caption, Hint, Cell and
    // WindowCaption rows are skipped entirely.
    for (const InterfaceText& entry : interfaceTexts())
      if (entry.kind == TextKind::Composed) byKey->emplace(entry.component, &entry);
    // The pointer is stored as a const pointer to a const map, so after this point the index can
    // be neither replaced nor changed, and all later calls see exactly the rows indexed here.
    return byKey;
  }();
  // One hash lookup per call; text() of the found row picks the Czech or the English column. E.g.
  // "chart.zoomIn" gives "Přiblížit" when czechLanguage is true and "Zoom in" when it is false.
  if (const auto found = rows->find(key); found != rows->end())
    return found->second->text(czechLanguage);
  // Stored as a std::string copy of the view, so the list does not depend on the caller's string
  // outliving the call. It is recorded before the warning, so missingTextKeys() lists every failed
  // lookup, repeats included, in the order they happened.
  missingKeys().emplace_back(key);
  // The size is passed because a string_view need not end with a null character, so key.data()
  // read as a C string could run past the key.
  const QString shown = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  // qPrintable gives 8-bit text for the %s of qWarning; the warning goes to Qt's message handler
  // and the call carries on.
  qWarning("Varnix: no interface text with the key \"%s\"", qPrintable(shown));
  // The bracketed key stands in for the text, e.g. "[import.tilte]" for a misspelt key, so a gap
  // shows on screen as a label rather than a blank; both languages get the same text. Applying
  // arg() to it finds no %1, and QString::arg then prints a warning and returns the text
  // unchanged, so the brackets survive composition.
  return u'[' + shown + u']';
}

// Reports the keys of every failed composedText() call so far, oldest first; an empty result means
// every lookup up to now found its row.
std::vector<std::string> missingTextKeys() {
  // A copy, so the list the caller holds does not change as later misses are recorded.
  return missingKeys();
}

// Builds the spreadsheet command's hint and caption for a 1-D or a 2-D histogram, in that order,
// the same order in which the dependence texts fill theirs. E.g. twoDimensional true in English
// gives the caption "Save &Histogram 2-D to Excel" and a hint whose short part, before the first
// "|", is "Save Histogram 2-D to Excel".
SpreadsheetTexts spreadsheetTexts(bool twoDimensional, bool czechLanguage) {
  // One label feeds both texts, so the hint and the caption always name the same histogram.
  const QString d = twoDimensional ? QStringLiteral("2-D") : QStringLiteral("1-D");
  // Each arg() fills the one %1 of its text. composedText() runs a fresh hash lookup for each of
  // the two keys, and nothing here is cached per language. If either row were missing, its
  // bracketed key would come back unfilled, together with Qt's arg warning.
  return {composedText("spreadsheet.histogramHint", czechLanguage).arg(d),
          composedText("spreadsheet.histogramCaption", czechLanguage).arg(d)};
}

}  // namespace varnix
