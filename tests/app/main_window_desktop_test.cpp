// The main window as a desktop program: the spreadsheet printout with a real
// workbook and a stand-in for the desktop's opener, the file named on the
// command line, dropped files, File > Recent files, and the settings file
// that the listing shows.
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include "app/command_line.h"
#include "app/listing_window.h"
#include "output/desktop_opener.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::SeenDialog;
using namespace varnix;

// Drives the real main window from the Desktop fixture through its desktop features and checks
// what the user sees: status-panel text, message boxes, recent-menu entries and the settings text
// written at close. StandInOpener puts a temporary bin folder first on PATH and writes a shell
// script there under the desktop opener's program name, so each opener call is logged and exits
// with a code the test picks; its destructor restores PATH. Every dialog handler is registered
// before the call that raises the dialog, because each one answers only the next modal. Some tests
// run several cases on one window, so the order of the cases matters for what stays loaded.
const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");

// What a message box showed, and which button was pressed.
struct SeenBox {
  // Stays false when no modal appeared, which the printout test uses to prove that a successful
  // opener shows no box.
  bool seen = false;
  // The text fields are filled only for a QMessageBox; for other dialogs they stay empty while
  // title and buttons are still recorded.
  QString title, text, informative;
  QStringList buttons;
};

// Registers a one-shot handler that records the next modal into seen and then presses the button
// with the given caption; seen is captured by reference, so it must outlive the modal call.
void answerBox(SeenBox& seen, const QString& caption) {
  testsupport::answerNextModal([&seen, caption](QWidget* dialog) {
    seen.seen = true;
    seen.title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      seen.text = box->text();
      seen.informative = box->informativeText();
    }
    // Captions are collected before pressing, since pressing closes the dialog.
    for (auto* b : dialog->findChildren<QPushButton*>()) seen.buttons << b->text();
    testsupport::press(dialog, caption);
  });
}

// A stand-in for the desktop's opener, first on PATH: it notes each path it
// is given in a log and exits with the code the test chooses.
class StandInOpener {
 public:
  // PATH is saved first so the destructor can restore it; the temporary folder goes in front so
  // its script is found before any other program of that name.
  StandInOpener() : oldPath_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + oldPath_);
  }
  ~StandInOpener() { qputenv("PATH", oldPath_); }
  QString program() const {
    // desktopOpenerCommand is asked with a throwaway argument only for its program name, so the
    // script lands under whatever name the code under test will run.
    return bin_.filePath(desktopOpenerCommand(QStringLiteral("x")).program);
  }
  // An opener that exits with `code`; with `waitFor`, only once that file
  // exists, which it then removes (or after 30 s, so that it never outlives
  // a test that failed).
  void install(int code, const QString& waitFor = QString()) {
    QFile::remove(program());  // an opener still running keeps its own copy
    QFile script(program());
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script appends its first argument to opened.log, one line per call, which given() reads
    // back; quoting the log path keeps spaces in the temporary path intact.
    QByteArray text = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(log()) + "'\n";
    if (!waitFor.isEmpty()) {
      const QByteArray file = "'" + QFile::encodeName(waitFor) + "'";
      text +=
          "n=0\nwhile [ ! -e " + file + " ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n";
      // Removing the file tells the test that the script has passed its wait and is about to exit.
      text += "rm -f " + file + "\n";
    }
    text += "exit " + QByteArray::number(code) + "\n";
    script.write(text);
    script.close();
    // The owner execute bit is needed for the script to be found and run through PATH.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // No opener at all: nothing else on PATH either.
  void uninstall() {
    QFile::remove(program());
    // PATH then holds only the temporary folder, now without a script, so no opener can be found;
    // the destructor still restores the saved PATH.
    qputenv("PATH", QFile::encodeName(bin_.path()));
  }
  QStringList given() const {
    QFile file(log());
    // A missing log means the opener was never run, which is reported as an empty list.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  QString log() const { return bin_.filePath("opened.log"); }
  QTemporaryDir bin_;
  QByteArray oldPath_;
};

class Desktop : public apptest::WindowTest {
 protected:
  QString statusText() { return child<QLabel>("StatusPanel1")->text(); }
  // Workbooks are looked for in this folder under the fixture's temporary folder, and the printout
  // test counts them there.
  QString workbookFolder() { return dir.filePath("Documents/Probability/Workbooks"); }
  QStringList workbooks() {
    QStringList files;
    // Only regular *.xlsx files are listed, turned into full paths.
    for (const QString& name : QDir(workbookFolder()).entryList({"*.xlsx"}, QDir::Files))
      files << QDir(workbookFolder()).filePath(name);
    return files;
  }
  QString smallRaw(int i) {
    // Three rows of two columns; the index gives each call a distinct file name, so each call adds
    // its own entry to the recent list.
    return writeRaw("X Y\n1 2\n2 3.5\n3 3\n", qPrintable(QStringLiteral("raw%1.txt").arg(i)));
  }
  QMenu* recentMenu() { return child<QMenu>("recentFilesMenu"); }
  QStringList recentEntries() {
    QStringList files;
    // Each action's data holds the full path, while its text carries the numbered accelerator.
    for (QAction* a : recentMenu()->actions()) files << a->data().toString();
    return files;
  }
  bool dragAccepted(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    // The enter event goes straight to the window; its accepted flag afterwards tells whether the
    // window would take the drag.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    return enter.isAccepted();
  }
  void drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    // The drop is sent without a preceding enter, so the drop handler must make its own checks,
    // for example refusing while a sweep runs.
    QDropEvent event(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &event);
  }
};

// --- The spreadsheet printout ----------------------------------------------------

struct PrintoutCase {
  const char* name;
  // A value of -1 empties PATH of any opener through uninstall.
  int openerExit;  // -1: no opener at all
  bool czech;
  bool openFolder;  // press the button that opens the workbook's folder
};

// Lets gtest print the case name instead of raw bytes in failure messages.
void PrintTo(const PrintoutCase& c, std::ostream* os) {
  *os << c.name;
}

class Printout : public Desktop, public ::testing::WithParamInterface<PrintoutCase> {};

// Exit code 0 must give no box and a saved status line; any other outcome must show a warning
// whose informative text is repeated in the status panel, and the workbook must remain either way.
TEST_P(Printout, SaysWhereTheWorkbookIsAndKeepsIt) {  // KontTiskClick
  const PrintoutCase& c = GetParam();
  StandInOpener opener;
  if (c.openerExit >= 0)
    opener.install(c.openerExit);
  else
    opener.uninstall();
  writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=4\n");
  start();
  // A raw file is opened and computed so that there are results to write to the workbook.
  window->openRawDataFile(smallRaw(1));
  window->VypocetClick();
  if (c.czech) child<QAction>("Cestina")->trigger();
  pages()->setCurrentWidget(child<QWidget>("TabSheet3"));
  // Lets the tab change take effect before printing.
  QApplication::processEvents();

  SeenBox box;
  // The box handler is registered only when a box is expected, so for exit code 0 a false box.seen
  // proves that none appeared.
  if (c.openerExit != 0)
    answerBox(box, c.openFolder ? TextCis(msg::kOpenFolder) : QStringLiteral("OK"));
  window->KontTiskClick();

  const QStringList files = workbooks();
  ASSERT_EQ(files.size(), 1);  // written and kept, whatever the opener did
  const QString workbook = files.front();
  // Expected paths use native separators, as the window shows them.
  const QString shown = QDir::toNativeSeparators(workbook);
  if (c.openerExit == 0) {
    EXPECT_FALSE(box.seen);
    EXPECT_EQ(statusText(), (c.czech ? QString::fromUtf16(u"Sešit uložen do souboru ")
                                     : QStringLiteral("Workbook saved to the file ")) +
                                shown);
    // A successful opener receives the workbook path exactly once.
    EXPECT_EQ(opener.given(), QStringList{shown});
    return;
  }
  ASSERT_TRUE(box.seen);
  // Title and main text are the same in both languages; only the informative text and button
  // captions follow the language.
  EXPECT_EQ(box.title, QString::fromUtf16(u"Upozornění"));
  EXPECT_EQ(box.text,
            QString::fromUtf16(u"Propojení na aplikaci Microsoft Excel není dostupné ..."));
  EXPECT_EQ(box.informative, (c.czech ? QString::fromUtf16(u"Sešit je uložen v souboru ")
                                      : QStringLiteral("The workbook is kept in the file ")) +
                                 shown);
  EXPECT_TRUE(box.buttons.contains(c.czech ? QString::fromUtf16(u"&Otevřít složku")
                                           : QStringLiteral("&Open folder")));
  EXPECT_EQ(statusText(), box.informative);
  QStringList expected;
  // With no opener the log stays empty; with exit 3 the workbook path is logged, and pressing Open
  // folder adds a second call with its folder, giving [workbook, folder].
  if (c.openerExit > 0) expected << shown;
  if (c.openerExit > 0 && c.openFolder)
    expected << QDir::toNativeSeparators(QFileInfo(workbook).absolutePath());
  EXPECT_EQ(opener.given(), expected);
}

INSTANTIATE_TEST_SUITE_P(Openers, Printout,
                         ::testing::Values(PrintoutCase{"opener succeeds", 0, false, false},
                                           PrintoutCase{"opener succeeds, Czech", 0, true, false},
                                           PrintoutCase{"opener exits 3", 3, false, false},
                                           PrintoutCase{"opener exits 3, open the folder", 3, false,
                                                        true},
                                           PrintoutCase{"opener exits 3, Czech", 3, true, false},
                                           PrintoutCase{"no opener", -1, false, false}),
                         [](const auto& info) {
                           // Parameter names may hold only letters, digits and underscores, so
                           // "opener exits 3, Czech" becomes "opener_exits_3__Czech".
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(DesktopOpener, AnOpenerStillRunningHasTakenTheFile) {
  StandInOpener opener;
  QTemporaryDir dir;
  const QString go = dir.filePath("go");
  opener.install(3, go);  // would fail, but only after it is told to end
  // The script is blocked on go and still running when this call returns, and the test expects
  // that to count as success.
  EXPECT_TRUE(openWithDesktop(dir.filePath("a.xlsx"), 50));
  // Creating go releases the blocked script.
  QFile(go).open(QIODevice::WriteOnly);
  // The first opener takes the file away as it ends.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(go); }, 10000));
  opener.install(3);
  // A script that exits 3 at once makes the call report failure.
  EXPECT_FALSE(openWithDesktop(dir.filePath("a.xlsx"), 30000));
  opener.uninstall();
  // With no opener on PATH the call also reports failure.
  EXPECT_FALSE(openWithDesktop(dir.filePath("a.xlsx"), 30000));
}

// --- The command line ------------------------------------------------------------

TEST(CommandLine, FileAndVersion) {
  struct Case {
    QStringList arguments;
    QString file;  // relative to /work/here when not absolute
    bool version;
  };
  // The first non-option argument wins and is resolved against the given folder with .. collapsed;
  // unknown options are skipped, -- ends options so -a.txt is a file, and --version or -v sets
  // version without dropping the file.
  const Case cases[] = {
      {{"Varnix"}, "", false},
      {{"Varnix", "data.txt"}, "/work/here/data.txt", false},
      {{"Varnix", "../raw data/a.txt", "b.txt"}, "/work/raw data/a.txt", false},
      {{"Varnix", "/tmp/a.txt"}, "/tmp/a.txt", false},
      {{"Varnix", "--unknown", "a.txt"}, "/work/here/a.txt", false},
      {{"Varnix", "--", "-a.txt"}, "/work/here/-a.txt", false},
      {{"Varnix", "--version"}, "", true},
      {{"Varnix", "-v", "a.txt"}, "/work/here/a.txt", true},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments, "/work/here");
    EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.version, c.version) << c.arguments.join(' ').toStdString();
  }
  // asksForVersion takes a C argument vector, so writable char arrays stand in for argv; --version
  // after a file counts, after -- it does not.
  char program[] = "Varnix", version[] = "--version", dashes[] = "--", file[] = "a.txt";
  char* withVersion[] = {program, file, version};
  char* afterDashes[] = {program, dashes, version};
  char* plain[] = {program, file};
  EXPECT_TRUE(asksForVersion(3, withVersion));
  EXPECT_FALSE(asksForVersion(3, afterDashes));
  EXPECT_FALSE(asksForVersion(2, plain));
}

class StartFile : public Desktop {
 protected:
  varnix::WindowEnvironment environment() override {
    varnix::WindowEnvironment env = WindowTest::environment();
    // The start file reaches the window through its environment, so the window opens it itself.
    env.startFile = startFile;
    return env;
  }
  // Builds the window directly instead of calling start(), so startFile is set before
  // environment() is read; secondary windows are created before showing.
  void startWith(const QString& file) {
    startFile = file;
    window = std::make_unique<varnix::TForm1>(environment());
    window->createSecondaryWindows();
    window->show();
  }
  QString startFile;
};

TEST_F(StartFile, OpensTheFileOnceTheWindowIsShown) {
  startWith(kExample);
  // The file is opened after the window is shown, not inside the constructor, so the test waits up
  // to 5 s for pairs to appear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->model().PocetPrvku > 0; }, 5000));
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "strongly_dependent.txt");
  EXPECT_TRUE(child<QWidget>("Vypocet")->isEnabled());
  const int pairs = window->model().PocetPrvku;
  window->hide();
  window->show();  // shown again: not opened again
  QApplication::processEvents();
  EXPECT_EQ(window->model().PocetPrvku, pairs);
  // A file opened at start-up is entered in the recent list like any other.
  EXPECT_EQ(window->recentFiles().files(), QStringList{kExample});
}

TEST_F(StartFile, AMissingFileGivesTheOpenCommandsMessage) {  // msg::kFileMissing
  SeenDialog seen;
  // The handler is registered before the window exists because the missing-file message comes
  // during start-up.
  answer(seen, "OK");
  startWith(dir.filePath("gone.txt"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.seen; }, 5000));
  EXPECT_EQ(seen.text, "File " + dir.filePath("gone.txt") + " does  n o t  e x i s t !");
  EXPECT_FALSE(child<QWidget>("Vypocet")->isEnabled());
}

// --- Dropped files -----------------------------------------------------------------

TEST_F(Desktop, ADroppedFileOpensAsTheOpenCommandDoes) {
  start();
  // A title line alone names a single variable, which the window rejects with the count < 2
  // message.
  const QString bad = writeRaw("X Y\n", "title_only.txt");
  struct Case {
    const char* name;
    QList<QUrl> urls;
    bool accepted;
    QString message;  // the dialog the drop leads to, or empty
    int pairs;        // pairs loaded afterwards
  };
  // Cases run in order on one window and only the last loads data, so each earlier one must leave
  // 0 pairs; a drag with only a web address is refused, while one that also carries a local file
  // is accepted and opens it.
  const Case cases[] = {
      {"a web address", {QUrl("https://example.org/raw.txt")}, false, "", 0},
      {"a missing file",
       {QUrl::fromLocalFile(dir.filePath("gone.txt"))},
       true,
       "File " + dir.filePath("gone.txt") + " does  n o t  e x i s t !",
       0},
      // The window reads regular files only (a FIFO would freeze it).
      {"a device",
       {QUrl::fromLocalFile("/dev/null")},
       true,
       "File /dev/null does  n o t  e x i s t ! ( it is not a regular file )",
       0},
      {"a file with a title line only",
       {QUrl::fromLocalFile(bad)},
       true,
       "Invalid number of statistically dependent random variables\r\n    on 1.row data file "
       "!\r\n\r\n\t( count < 2 )",
       0},
      {"a raw data file after a web address",
       {QUrl("https://example.org/x"), QUrl::fromLocalFile(kExample)},
       true,
       "",
       3000},
  };
  for (const Case& c : cases) {
    // The drop is sent even when the drag is refused, so a refused drop must still change nothing.
    EXPECT_EQ(dragAccepted(c.urls), c.accepted) << c.name;
    SeenDialog seen;
    if (!c.message.isEmpty()) answer(seen, "OK");
    drop(c.urls);
    if (!c.message.isEmpty()) {
      EXPECT_TRUE(seen.seen) << c.name;
      EXPECT_EQ(seen.text, c.message) << c.name;
    }
    EXPECT_EQ(window->model().PocetPrvku, c.pairs) << c.name;
  }
  // The name field shows the last file that loaded.
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "strongly_dependent.txt");
}

TEST_F(Desktop, NoDropWhileASweepRuns) {
  start();
  window->Nastav1(false);  // the window as a sweep leaves it
  EXPECT_FALSE(dragAccepted({QUrl::fromLocalFile(kExample)}));
  drop({QUrl::fromLocalFile(kExample)});
  // A drop during a sweep loads nothing.
  EXPECT_EQ(window->model().PocetPrvku, 0);
  window->Nastav1(true);
  EXPECT_TRUE(dragAccepted({QUrl::fromLocalFile(kExample)}));
}

// --- Recent files --------------------------------------------------------------------

TEST_F(Desktop, RecentFilesNewestFirstAtMostTenKeptInTheSettingsFile) {
  start();
  EXPECT_FALSE(recentMenu()->menuAction()->isEnabled());  // nothing opened yet
  EXPECT_EQ(recentMenu()->title(), "&Recent files");
  QStringList opened;
  // Each file is prepended, so opened ends as raw12 down to raw1 and the menu should keep raw12
  // down to raw3.
  for (int i = 1; i <= 12; ++i) {
    opened.prepend(smallRaw(i));
    window->openRawDataFile(opened.front());
  }
  SeenDialog rowError;
  answer(rowError, "OK");
  window->openRawDataFile(writeRaw("X Y\n1\n", "broken.txt"));  // not loaded: not listed
  EXPECT_TRUE(rowError.seen);
  ASSERT_TRUE(recentMenu()->menuAction()->isEnabled());
  // Only ten entries are kept.
  EXPECT_EQ(recentEntries(), opened.mid(0, 10));
  // Entries 1 to 9 put & before their digit, while the tenth puts it before the 0, giving 1&0.
  EXPECT_TRUE(recentMenu()->actions()[0]->text().startsWith("&1 "));
  EXPECT_TRUE(recentMenu()->actions()[9]->text().startsWith("1&0 "));
  EXPECT_EQ(recentMenu()->actions()[0]->statusTip(), opened[0]);

  // An entry opens its file, which moves to the front.
  recentMenu()->actions()[2]->trigger();
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "raw10.txt");
  EXPECT_EQ(recentEntries().front(), opened[2]);

  // A file that no longer exists is reported and leaves the list.
  const QString gone = recentEntries()[1];
  QFile::remove(gone);
  SeenDialog missing;
  answer(missing, "OK");
  recentMenu()->actions()[1]->trigger();
  ASSERT_TRUE(missing.seen);
  EXPECT_EQ(missing.title, "W a r n i n g");
  EXPECT_EQ(missing.text, "File " + gone +
                              " no longer exists; it has been removed from the list of recent "
                              "files.");
  EXPECT_FALSE(recentEntries().contains(gone));
  EXPECT_EQ(recentEntries().size(), 9);
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "raw10.txt");  // nothing else happened

  // Closing keeps the list in its own section after the three of the program.
  const QStringList kept = recentEntries();
  SeenDialog closing;
  // Closing asks for confirmation, answered with Yes so the window really closes.
  answer(closing, "&Yes");
  window->close();
  const QString text = QString::fromUtf8(configText());
  const qsizetype setting = text.indexOf("[--  Setting  --]");
  const qsizetype recent = text.indexOf("[--  Recent files  --]");
  ASSERT_GE(setting, 0);
  EXPECT_GT(recent, setting);
  // Keys run File1 to File9 with full paths, one per kept entry.
  EXPECT_TRUE(text.contains("\nFile1=" + kept[0] + "\n"));
  EXPECT_TRUE(text.contains("\nFile9=" + kept[8] + "\n"));
  EXPECT_FALSE(text.contains("File10"));  // never used, never written

  // The next start lists them again.
  window.reset();
  start();
  EXPECT_EQ(recentEntries(), kept);
}

TEST_F(Desktop, RecentFilesMenuInBothLanguages) {
  start();
  // The language actions relabel the menu at once, without reopening it.
  child<QAction>("Cestina")->trigger();
  EXPECT_EQ(recentMenu()->title(), QString::fromUtf16(u"&Poslední soubory"));
  EXPECT_EQ(recentMenu()->statusTip(),
            QString::fromUtf16(u" Naposledy otevřené soubory prvotních dat"));
  child<QAction>("Anglictina")->trigger();
  EXPECT_EQ(recentMenu()->title(), "&Recent files");
}

// --- The settings file the listing shows -----------------------------------------

class SettingsElsewhere : public Desktop {
 protected:
  varnix::WindowEnvironment environment() override {
    varnix::WindowEnvironment env = WindowTest::environment();
    // The settings file in use lives in a config subfolder, apart from the one writeConfig puts in
    // the start folder.
    env.configPath = dir.filePath("config/Varnix.INI");
    return env;
  }
};

TEST_F(SettingsElsewhere, ListingAndWarningFollowTheFileInUse) {  // VpisINIsouboru1Click
  QDir(dir.path()).mkdir("config");
  QFile file(dir.filePath("config/Varnix.INI"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[--  Setting  --]\nDateSeparator=45\n");
  file.close();
  writeConfig("[--  Setting  --]\nDateSeparator=47\n");  // in the start folder: not in use
  window = std::make_unique<varnix::TForm1>(environment());
  window->createSecondaryWindows();
  window->show();
  window->VpisINIsouboru1Click();
  QTableWidget* grid = window->listingWindow()->ValueListEditor1();
  // The listing must come from the file in use, so its second row holds 45 rather than the 47 from
  // the start folder.
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(1, 1)->text(), "45");
  window->listingWindow()->close();

  // The warning about settings that cannot be written names that file too.
  QFile::remove(dir.filePath("config/Varnix.INI"));
  // A folder under the same name makes saving impossible and brings the not-a-regular-file warning
  // at close.
  QDir(dir.path()).mkdir("config/Varnix.INI");
  SeenDialog warning, closing;
  // The warning handler registers the closing handler itself, since each handler answers one modal
  // and the confirmation comes after the warning.
  testsupport::answerNextModal([&](QWidget* dialog) {
    warning.text = qobject_cast<QMessageBox*>(dialog)->text();
    testsupport::press(dialog, "OK");
    answer(closing, "&Yes");
  });
  window->close();
  EXPECT_EQ(warning.text, "The settings cannot be saved to the file " +
                              dir.filePath("config/Varnix.INI") + " ( it is not a regular file )");
}

// --- Screenshots: set VARNIX_SCREENSHOT_DIR to look at them ---------------------------

TEST_F(Desktop, Screenshot) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  // Without the variable the test is skipped, so normal runs write no images.
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  StandInOpener opener;
  // Exit code 3 makes KontTiskClick show the warning box that is captured below.
  opener.install(3);
  start();
  // Three small files and the example give the recent menu four entries to show.
  for (int i = 1; i <= 3; ++i) window->openRawDataFile(smallRaw(i));
  window->openRawDataFile(kExample);
  window->VypocetClick();
  for (const bool czech : {false, true}) {
    const QString language = czech ? "cs" : "en";
    child<QAction>(czech ? "Cestina" : "Anglictina")->trigger();
    QMenu* file = child<QMenu>("Soubor1");
    file->popup(window->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // Highlights the Recent files entry so the shot shows it selected, with its submenu popped at
    // the file menu's right edge.
    file->setActiveAction(recentMenu()->menuAction());
    recentMenu()->popup(file->mapToGlobal(QPoint(file->width(), 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(recentMenu()));
    QApplication::processEvents();
    // Window id 0 grabs the whole screen; the 1000 by 400 region from its top-left corner is
    // saved.
    QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, 1000, 400)
        .save(folder + "/recent_files_" + language + ".png");
    recentMenu()->close();
    file->close();

    pages()->setCurrentWidget(child<QWidget>("TabSheet2"));
    QApplication::processEvents();
    // Pending events are processed so the box is laid out before it is grabbed.
    testsupport::answerNextModal([&](QWidget* dialog) {
      QApplication::processEvents();
      dialog->grab().save(folder + "/printout_warning_" + language + ".png");
      testsupport::press(dialog, "OK");
    });
    window->KontTiskClick();
  }
}

}  // namespace
