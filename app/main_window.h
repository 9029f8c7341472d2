// The main window TForm1: command panel, menus, pages and status bar over one
// working session: its handlers run the session's commands and show their
// results, and `applyState` shows the session's state in the commands and views.
#pragma once

#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>

#include "data/histogram_views.h"
#include "import/import_source.h"
#include "session/session.h"
#include "settings/ini_file.h"
#include "settings/recent_files.h"
#include "texts/failure.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTranslator;

namespace varnix {

class GlobalHistogramTableModel;
class GridView;
class MinMaxTableModel;
class RawDataTableModel;
class SpinEdit;
class TForm4;
class Histogram1DPage;
class Histogram2DPage;
class CoefficientGraphPage;
class IndexGraphPage;
class DependencePage;
class NChoicePage;
class TForm2;
class TForm5;
class SpreadsheetApplication;
struct InterfaceText;

// What the window takes from its surroundings; tests give their own.
struct WindowEnvironment {
  QString programFile;  // the version comes from it
  QString configPath;   // the configuration file
  // A settings file beside the program that cannot be written: read for what
  // the configuration file lacks (empty when there is none).
  QString configDefaultsPath;
  QString documentsFolder;  // the user's documents folder
  QString startFolder;      // the current folder at start
  // Pixels per inch of the main window and width of the screen.
  std::function<int()> screenDpi;
  std::function<int()> screenWidth;
  // Ends the program at once with the given code.
  std::function<void(int)> terminate;
  // The spreadsheet application of the printout; nullptr when none can be had.
  std::function<std::unique_ptr<SpreadsheetApplication>()> spreadsheet;
  // Shows the splash window at start.
  bool splash = true;
  // A raw data file to open once the window is shown (the command line).
  QString startFile;

  static WindowEnvironment standard();
};

class OpenedImport;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(WindowEnvironment environment, QWidget* parent = nullptr);
  ~TForm1() override;

  // Creates the secondary windows, hidden, each filled in the current language.
  void createSecondaryWindows();
  // True when the start-up ended the program (screen check).
  bool ended() const { return ended_; }

  DataModel& model() { return session_.model(); }
  Session& session() { return session_; }
  IniFile& config() { return config_; }
  TForm4* listingWindow() const { return form4_; }
  TForm2* aboutWindow() const { return form2_; }
  TForm5* correlationWindow() const { return form5_; }
  // The object that the interface text row `entry` fills in its window (the
  // window itself for its caption, the table for a heading cell); nullptr when
  // the window is missing or has no object of that name that can take the text.
  QObject* textTarget(const InterfaceText& entry) const;
  CoefficientGraphPage* page4() const { return page4_; }
  IndexGraphPage* page5() const { return page5_; }
  DependencePage* page6() const { return page6_; }
  NChoicePage* page7() const { return page7_; }
  bool marks1D() const;
  bool marks2D() const;
  bool axis1D() const;
  bool axis2D() const;
  Histogram1DPage* page1D() const { return page1D_; }
  Histogram2DPage* page2D() const { return page2D_; }

  // Paths chosen at start.
  QString DokumentPath, DataPathName, PrvtDataPathName, HisPathName, FileName2, CisVerze;

  // --- Commands -----------------------------------------------------------
  void OpenRawDataClick();
  // The open command after the file dialog: reads `path`.
  void openRawDataFile(const QString& path);
  // File > Import table…: the file dialog, then importTableFile.
  void ImportTableClick();
  // Opens the import dialog on a table file (delimited text or workbook); OK
  // makes its pairs the data set, as a raw data file's pairs are.
  void importTableFile(const QString& path);
  // Paste pairs: the clipboard's text in the import dialog.
  void PastePairsClick();
  // Makes the import again without the dialog, with the remembered choices.
  void repeatImport(const ImportSource& source);
  // File > Export report…: the file dialog, then exportReport.
  void ExportReportClick();
  // The report of the data set at the N computed, as the window shows it:
  // PDF, or HTML for a name ending in .html or .htm.
  void exportReport(const QString& path);
  // File > Save as raw data file…: the file dialog, then saveRawDataFile.
  void SaveRawDataClick();
  // Writes the current pairs as a raw data file, asking before it overwrites.
  void saveRawDataFile(const QString& path);
  void VypocetClick();
  void SaveHClick();
  void KoreKoefClick();
  void GrafKorKoefClick();
  void GrafNumIndClick();
  // The sweep pages' points added since the window last repainted; a sweep
  // hands them on whenever it lets the window repaint.
  void showSweepPoints();
  void PrerusClick();
  void KontTiskClick();
  void OVerziClick();
  void OAdresachClick();
  void Nastav1(bool b);
  void HintExcel();
  // The save command after the file dialog: writes the histogram of the
  // active page to `path`, asking before it overwrites.
  void saveHistogramFile(const QString& path);
  QString FileName1;
  void SpEdMinIntTestHChange();
  void BKonecClick();
  void BDefHodnClick();
  void VpisINIsouboru1Click();
  void CestinaClick();
  void AnglictinaClick();
  void tecka1Click();
  void minus1Click();
  void lomitko1Click();
  void tecka2Click();
  void dvojtecka1Click();
  void index1Click();
  void NonIndexClick();
  void PageControl1Change();
  void Timer1Timer();

  // --- States -------------------------------------------------------------
  // Enables the commands and shows the views as the state allows.
  void applyState(SessionState state);
  // Shows or hides the result views (tables, charts, page contents).
  void VymazPage(bool b);
  void VymazStringGrid1();
  void VymazStringGrid9();

  // --- Settings and language ---------------------------------------------
  void NaplnINI();
  // Returns false when the file could not be written.
  bool Ulozit();
  // Message 153: the read-only settings file and the file changes go to.
  QString settingsGoElsewhereText() const;
  void OpravSeparatory();
  void DefDoplnek(int w, int h, QWidget* window);

  // Shows a core failure in its error dialog.
  void showFailure(const CoreFailure& failure);

  // --- Desktop: start file, dropped files, recent files ------------------
  // Opens the environment's start file, if any (once).
  void openStartFile();
  // File > Recent files: opens `path`, or reports a file that no longer
  // exists and drops it from the list.
  void openRecentFile(const QString& path);
  const RecentFiles& recentFiles() const { return recent_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildCommandPanel();
  void buildMenus();
  void buildPages();
  void buildPage1(QWidget* page);
  void layoutPage1();
  QAction* action(QMenu* menu, const char* name, void (TForm1::*handler)(), bool checkable = false);
  // The window of number `form` (1 this one, 2, 4, 5 the secondary ones).
  QWidget* formWindow(int form) const;
  void naplnJazyk(int form, bool czech);
  void DoplnShodne(int form);
  void dateSeparatorCommand(QChar separator, bool hideResults);
  void timeSeparatorCommand(QChar separator, bool hideResults);
  bool screenCheck();
  void terminate(int code);
  void switchLanguage(bool czech);
  void chooseLabelMode(bool byIndex);
  // Brings a page to front without running the page-change rule.
  void showPage(QWidget* page);

  WindowEnvironment env_;
  IniFile config_;
  Session session_;
  bool ended_ = false;
  bool saveFailureReported_ = false;
  // The settings come from a read-only file beside the program and the
  // configuration folder holds none yet.
  bool settingsStartedElsewhere_ = false;
  bool programmaticPage_ = false;

  // Command panel.
  QWidget* Panel1 = nullptr;
  QPushButton *OpenRawData = nullptr, *Vypocet = nullptr, *SaveH = nullptr, *KoreKoef = nullptr,
              *GrafKorKoef = nullptr, *GrafNumInd = nullptr, *KontTisk = nullptr, *BKonec = nullptr,
              *BDefHodn = nullptr, *OVerzi = nullptr, *OAdresach = nullptr;
  QLabel* Label11 = nullptr;
  QProgressBar* Gauge1 = nullptr;
  // Menus.
  QAction *Otevt1 = nullptr, *Vypocet1 = nullptr, *SaveH1 = nullptr, *KoreKoef1 = nullptr,
          *GrafKore1 = nullptr, *GrafNumInd1 = nullptr, *KontTisk1 = nullptr, *Konec1 = nullptr,
          *Pedvolenhodnoty1 = nullptr, *Cestina = nullptr, *Anglictina = nullptr, *index1 = nullptr,
          *NonIndex = nullptr, *VpisINIsouboru1 = nullptr, *tecka1 = nullptr, *minus1 = nullptr,
          *lomitko1 = nullptr, *tecka2 = nullptr, *dvojtecka1 = nullptr, *OAdresach1 = nullptr,
          *OVerzi1 = nullptr, *importTable1 = nullptr, *pastePairs1 = nullptr,
          *saveRawData1 = nullptr, *exportReport1 = nullptr;
  QPushButton* ImportTable = nullptr;
  // Pages.
  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
          *TabSheet5 = nullptr;
  QWidget *Panel2 = nullptr, *Panel4 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr,
          *Chart1 = nullptr;
  Histogram1DPage* page1D_ = nullptr;
  Histogram2DPage* page2D_ = nullptr;
  CoefficientGraphPage* page4_ = nullptr;
  IndexGraphPage* page5_ = nullptr;
  // Page 6, the tests of dependence: filled by the compute command.
  QWidget *dependenceSheet = nullptr, *dependencePanel = nullptr;
  DependencePage* page6_ = nullptr;
  void showDependence();
  void computeMonteCarlo();
  // Computes the Monte Carlo p when page 6 is in front and its warning shows.
  void showMonteCarloIfDue();
  void printDependence(SpreadsheetApplication& application);
  // Page 7, the choice of N: filled from the data set when it is first shown.
  QWidget *choiceSheet = nullptr, *choicePanel = nullptr;
  NChoicePage* page7_ = nullptr;
  void buildChoicePage();
  // Fills page 7 when it is in front and its rows are not of this data set.
  void showChoiceIfDue();
  void printChoice(SpreadsheetApplication& application);
  QPushButton *Prerus = nullptr, *Prerus1 = nullptr;
  // Page 1.
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label8 = nullptr;
  QLineEdit* EdNazev = nullptr;
  SpinEdit* SpEdMinIntTestH = nullptr;
  GridView *StringGrid1 = nullptr, *StringGrid9 = nullptr, *StringGrid2 = nullptr;
  MinMaxTableModel* minMaxModel_ = nullptr;
  RawDataTableModel* rawModel_ = nullptr;
  GlobalHistogramTableModel* globalModel_ = nullptr;
  // Status bar.
  QLabel *statusClock_ = nullptr, *statusHint_ = nullptr;
  QTimer* Timer1 = nullptr;

  TForm4* form4_ = nullptr;
  TForm2* form2_ = nullptr;
  TForm5* form5_ = nullptr;
  QMenu *Soubor1 = nullptr, *Nastaven1 = nullptr, *Napoveda1 = nullptr;
  // Refreshes the window's tables and the 1-D chart after the histograms were computed.
  void afterRun();
  QStringList sweepTitle(int firstMessage) const;
  bool interruptionConfirmed();
  void endSweep(const QString& savedN);

  // Desktop integration (main_window_desktop.cpp).
  void buildRecentFilesMenu(QMenu* fileMenu);
  void fillRecentFilesMenu();
  void rememberRawDataFile(const QString& path);
  // Remembers an import of a file with its choices (in place of an older
  // import of the same file); the clipboard is not remembered.
  void rememberImport(const ImportSource& source);
  // The import dialog on an opened source; its pairs become the data set.
  void runImportDialog(OpenedImport opened);
  // Makes imported pairs the data set: page 1, the caption, the recent files.
  void takeImport(const RawData& data, const ImportSource& source);
  // The data set as a raw data file holds it.
  RawData currentRawData() const;
  // The printout's end: the status bar names the workbook, or the warning
  // says where it is kept (none written when `file` is empty).
  void spreadsheetDone(bool taken, const QString& file);
  RecentFiles recent_;
  QMenu* recentFilesMenu = nullptr;
  bool startFileOpened_ = false;
  // The sweep caption and the gauge, anchored at the command panel's right edge.
  void placeSweepProgress();
  // The correlation table of the histograms last computed, whatever N shows now.
  void fillCorrelationTable();
  // The spin edit shows `N` without running its change handler (a sweep's N).
  void showSweepN(int N);
  // Qt's own dialogs and buttons in the interface's language.
  void loadQtTranslation(bool czech);
  std::unique_ptr<QTranslator> qtTranslator_;
  // While a sweep runs: the interval count it will restore (stored in the
  // settings instead of the sweep's passing N).
  QString sweepSavedN_;
  // The rows of the last sweeps, for the report while their pages show them.
  std::vector<CoefficientSweepRow> coefficientSweep_;
  std::vector<IndexSweepRow> indexSweep_;
  // The Monte Carlo p-value page 6 shows, for the report.
  std::optional<MonteCarloChi2> monteCarlo_;
};

}  // namespace varnix
