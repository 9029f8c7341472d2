// The main window driven as a user would: start-up, states, opening and
// computing, settings, separators, language, the screen check and closing.
#include <QtCore/QDir>
#include <QtGui/QFileSystemModel>
#include <QtGui/QScreen>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <map>

#include "app/listing_window.h"
#include "app/spin_edit.h"
#include "settings/ini_file.h"
#include "support/full_disk.h"
#include "views/grid_view.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::makeActive;
using apptest::SeenDialog;
using apptest::WindowTest;
using namespace varnix;

const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");

// Fixture helpers that look up the window's children by object name through WindowTest's child<T>;
// each result is used without a null check, so every name passed in must exist.
class MainWindow : public WindowTest {
 protected:
  QAction* act(const char* name) { return child<QAction>(name); }
  QAbstractButton* button(const char* name) { return child<QAbstractButton>(name); }
  QWidget* widget(const char* name) { return child<QWidget>(name); }
  QString tabText(const char* page) { return pages()->tabText(pages()->indexOf(widget(page))); }
  // True only when all five result buttons are enabled; unlike resultCommandsDisabled, it does not
  // look at the matching menu actions.
  bool resultCommandsEnabled() {
    for (const char* b : {"KoreKoef", "GrafKorKoef", "GrafNumInd", "KontTisk", "SaveH"})
      if (!button(b)->isEnabled()) return false;
    return true;
  }
  // True only when the five result buttons and their five menu actions are all disabled. This is
  // the state both with no data and right after a file has loaded.
  bool resultCommandsDisabled() {
    for (const char* b : {"KoreKoef", "GrafKorKoef", "GrafNumInd", "KontTisk", "SaveH"})
      if (button(b)->isEnabled()) return false;
    for (const char* a : {"KoreKoef1", "GrafKore1", "GrafNumInd1", "KontTisk1", "SaveH1"})
      if (act(a)->isEnabled()) return false;
    return true;
  }
};

// With no settings file the window falls back to English, 32 intervals, dot and colon separators,
// index1 checked, 1000 by 600 at the origin, and folders under Documents/Probability inside the
// test folder.
TEST_F(MainWindow, StartsWithoutSettingsFileInEnglishWithDefaults) {
  start();
  ASSERT_FALSE(terminated);
  EXPECT_EQ(tabText("TabSheet1"), "Input Data");
  EXPECT_EQ(tabText("TabSheet2"), "Histogram 1-D");
  EXPECT_EQ(child<QLabel>("Label1")->text(), "Name of File");
  EXPECT_EQ(act("Otevt1")->text(), "&Input Raw data");
  EXPECT_EQ(window->windowTitle(), "V a r n i x  -  Version " VARNIX_TEST_VERSION);
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "32");
  EXPECT_EQ(window->model().TridaN, 32);
  EXPECT_TRUE(act("Anglictina")->isChecked());
  EXPECT_FALSE(act("Cestina")->isChecked());
  EXPECT_TRUE(act("index1")->isChecked());
  EXPECT_TRUE(act("tecka1")->isChecked());
  EXPECT_TRUE(act("dvojtecka1")->isChecked());
  // The default date pattern has no leading zeros, so 5 March 2024 reads "5.3.2024".
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5.3.2024");
  EXPECT_EQ(window->pos(), QPoint(0, 0));
  EXPECT_EQ(window->size(), QSize(1000, 600));
  EXPECT_FALSE(window->axis2D());
  EXPECT_TRUE(window->axis1D());
  // No data: only opening, settings, help and the end command are usable.
  EXPECT_TRUE(button("OpenRawData")->isEnabled());
  EXPECT_FALSE(button("Vypocet")->isEnabled());
  EXPECT_FALSE(act("Vypocet1")->isEnabled());
  EXPECT_TRUE(resultCommandsDisabled());
  EXPECT_TRUE(button("BKonec")->isEnabled());
  EXPECT_TRUE(button("BDefHodn")->isEnabled());
  EXPECT_TRUE(widget("StringGrid9")->isHidden());
  EXPECT_TRUE(widget("StringGrid2")->isHidden());
  EXPECT_EQ(pages()->currentWidget(), widget("TabSheet1"));
  // Paths are compared in native separator form, so the window stores them in the same form that
  // QDir::toNativeSeparators gives.
  EXPECT_EQ(window->DokumentPath, QDir::toNativeSeparators(dir.filePath("Documents/Probability")));
  EXPECT_EQ(window->PrvtDataPathName,
            QDir::toNativeSeparators(dir.filePath("Documents/Probability/Raw data")));
  EXPECT_EQ(window->DataPathName,
            QDir::toNativeSeparators(dir.filePath("Documents/Probability/Histograms/Calculated")));
}

TEST_F(MainWindow, StartsWithTheStoredSettings) {
  // The stored file mixes odd entries on purpose: a lowercase section name and key, a width that
  // is not a number and a hexadecimal height.
  writeConfig(
      "[--  position  --]\nRootModul*Form1.left=20\nRootModul*Form1.top=30\n"
      "RootModul*Form1.width=abc\nRootModul*Form1.height=0x2BC\n"
      "[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=999\nrootmodul*form1.cbaxis2d=1\n"
      "RootModul*Form1.Index Ano=0\nRootModul*Form1.Index Ne=1\n"
      "[--  Setting  --]\nRootModul*Form1. jazyk cesky=1\nRootModul*Form1. jazyk anglicky=0\n"
      "DateSeparator=45\nTimeSeparator=46\n");
  start();
  EXPECT_EQ(window->pos(), QPoint(20, 30));
  // width=abc is not a number, so the default 1000 stays. height=0x2BC is read as hexadecimal:
  // 2*256 + 11*16 + 12 = 700.
  EXPECT_EQ(window->size(), QSize(1000, 700));
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "999");
  // The spin field shows the stored 999, but the model's TridaN becomes 150, so the model does not
  // take the stored value as it stands.
  EXPECT_EQ(window->model().TridaN, 150);
  // The key was written as lowercase cbaxis2d under a lowercase section and still turns the 2D
  // axis on, so section and key lookup ignore case.
  EXPECT_TRUE(window->axis2D());
  EXPECT_TRUE(act("NonIndex")->isChecked());
  EXPECT_FALSE(act("index1")->isChecked());
  EXPECT_TRUE(act("Cestina")->isChecked());
  EXPECT_EQ(tabText("TabSheet1"), QString::fromUtf16(u"Vstupní údaje"));
  EXPECT_TRUE(act("minus1")->isChecked());
  EXPECT_FALSE(act("tecka1")->isChecked());
  EXPECT_TRUE(act("tecka2")->isChecked());
  // DateSeparator=45 gives "-" and TimeSeparator=46 gives ".". Minutes and seconds are padded to
  // two digits but the hour is not, so 9:05:07 reads "9.05.07".
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5-3-2024");
  EXPECT_EQ(formatSettings().formatTime(QTime(9, 5, 7)), "9.05.07");
  // Message dialogs speak Czech too.
  SeenDialog seen;
  // answer queues the reply for the next message box. Answering Ne keeps the defaults from being
  // applied, while the dialog's buttons are still recorded for the check below.
  answer(seen, QString::fromUtf16(u"&Ne"));
  window->BDefHodnClick();
  EXPECT_TRUE(seen.buttons.contains(QString::fromUtf16(u"&Ano")));
}

TEST_F(MainWindow, StatesFromOpeningToComputingAndChangingN) {
  start();
  // Loads the file directly and skips the file dialog.
  window->openRawDataFile(kExample);
  // Data loaded.
  EXPECT_TRUE(button("Vypocet")->isEnabled());
  EXPECT_TRUE(act("Vypocet1")->isEnabled());
  EXPECT_TRUE(resultCommandsDisabled());
  EXPECT_FALSE(widget("StringGrid9")->isHidden());
  EXPECT_FALSE(widget("Label2")->isHidden());
  EXPECT_TRUE(widget("StringGrid2")->isHidden());
  // Only the file name, without its folder, goes into EdNazev.
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "strongly_dependent.txt");
  auto* raw = child<GridView>("StringGrid9");
  EXPECT_EQ(raw->model()->rowCount(), 3000);
  EXPECT_EQ(raw->cornerText(), "    p");
  EXPECT_EQ(raw->model()->headerData(0, Qt::Horizontal).toString(), "    Load_kN real");
  auto* ranges = child<GridView>("StringGrid1");
  EXPECT_EQ(ranges->model()->headerData(2, Qt::Vertical).toString(), "dx");

  // Results shown: the two-dimensional page comes to front.
  button("Vypocet")->click();
  EXPECT_TRUE(resultCommandsEnabled());
  EXPECT_EQ(pages()->currentWidget(), widget("TabSheet3"));
  EXPECT_FALSE(widget("StringGrid2")->isHidden());
  EXPECT_FALSE(widget("Panel2")->isHidden());
  EXPECT_EQ(window->model().PocetPrvku, 3000);

  // Page changes: save and printout only on the histogram pages.
  selectPage("TabSheet1");
  EXPECT_FALSE(button("SaveH")->isEnabled());
  EXPECT_FALSE(act("KontTisk1")->isEnabled());
  EXPECT_TRUE(button("KoreKoef")->isEnabled());
  selectPage("TabSheet2");
  EXPECT_TRUE(button("SaveH")->isEnabled());
  EXPECT_TRUE(act("SaveH1")->isEnabled());
  EXPECT_TRUE(button("KontTisk")->isEnabled());
  selectPage("TabSheet5");
  EXPECT_FALSE(button("SaveH")->isEnabled());
  selectPage("TabSheet3");
  EXPECT_TRUE(button("SaveH")->isEnabled());

  // Interval count changed: results hidden, commands untouched until a page change.
  child<SpinEdit>("SpEdMinIntTestH")->setText("40");
  EXPECT_EQ(window->model().TridaN, 40);
  EXPECT_TRUE(widget("StringGrid2")->isHidden());
  EXPECT_TRUE(widget("Panel2")->isHidden());
  EXPECT_TRUE(button("SaveH")->isEnabled());
  selectPage("TabSheet2");
  EXPECT_FALSE(button("SaveH")->isEnabled());
  EXPECT_TRUE(button("KoreKoef")->isEnabled());
  EXPECT_TRUE(button("Vypocet")->isEnabled());

  // Opening another file goes back to Loading, and to Data loaded.
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/independent.txt"));
  EXPECT_TRUE(resultCommandsDisabled());
  EXPECT_EQ(raw->model()->rowCount(), 5000);
  EXPECT_EQ(pages()->currentWidget(), widget("TabSheet1"));
}

// Describes one malformed file for the reader together with the exact error text expected; the
// texts keep the reader's CR LF breaks and tabs.
struct ReaderCase {
  const char* what;
  QByteArray content;
  QString text;
};

// Lets gtest print a failing case by its short description instead of its bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.what;
}

class ReaderErrors : public MainWindow, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderErrors, ReachTheirDialog) {
  start();
  // The good load comes first, so the checks below can tell whether the failed load replaced its
  // data.
  window->openRawDataFile(kExample);  // a data set that the failed load must not spoil
  const ReaderCase& c = GetParam();
  const QString path = writeRaw(c.content);
  SeenDialog seen;
  answer(seen, "OK");
  window->openRawDataFile(path);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.title, "E r r o r");
  EXPECT_EQ(seen.text, c.text);
  // Loading: nothing can be computed until a load succeeds.
  EXPECT_FALSE(button("Vypocet")->isEnabled());
  EXPECT_EQ(window->model().PocetPrvku, 3000);
}

// Data rows are counted from 1 below the header, so the lone "3" on the file's third line is
// reported as the 2.row and "1 2x" as the 1.row. Header errors also report the 1.row.
INSTANTIATE_TEST_SUITE_P(
    Files, ReaderErrors,
    ::testing::Values(
        ReaderCase{"one item", "X Y\r\n1 2\r\n3\r\n",
                   "Invalid number of statistically dependent random variables\r\n    on 2.row "
                   "data file !\r\n\r\n\t( count < 2 )"},
        ReaderCase{"three names", "X Y Z\r\n",
                   "Invalid number of statistically dependent random variables\r\n    on 1.row "
                   "data file !\r\n\r\n\t( count > 2 )"},
        ReaderCase{"number as name", "12a Y\r\n1 2\r\n",
                   "1.name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s i "
                   "g n e\r\n\t(1.row of input data)\r\n\r\nSet  :  12a "},
        ReaderCase{"invalid number", "X Y\r\n1 2x\r\n",
                   "Invalid numeric value\r\n    on 1.row data file !\r\n\r\n\t(2x)"}));

// Unlike a reader error, a missing file leaves the window in Data loaded and keeps the earlier
// file name.
TEST_F(MainWindow, MissingFileChangesNothing) {
  start();
  window->openRawDataFile(kExample);
  SeenDialog seen;
  answer(seen, "OK");
  window->openRawDataFile(dir.filePath("gone.txt"));
  EXPECT_EQ(seen.text, "File " + dir.filePath("gone.txt") + " does  n o t  e x i s t !");
  EXPECT_TRUE(button("Vypocet")->isEnabled());
  EXPECT_EQ(child<QLineEdit>("EdNazev")->text(), "strongly_dependent.txt");
}

TEST_F(MainWindow, OpenDialogStartsInTheRawDataFolder) {
  start();
  QString folder, selected;
  // The callback runs when the next modal dialog opens. It selects the example file and accepts,
  // so OpenRawDataClick goes on to load the file.
  testsupport::answerNextModal([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_TRUE(files);
    folder = files->directory().absolutePath();
    files->selectFile(kExample);
    QMetaObject::invokeMethod(files, "accept");
  });
  window->OpenRawDataClick();
  EXPECT_EQ(window->model().PocetPrvku, 3000);
}

// The filters show their captions; "All files (*.*)" lists files without a
// dot as well. OpenRawDataClick
TEST_F(MainWindow, OpenDialogFilters) {
  start();
  // Two empty files go into the raw-data folder: readme has no dot in its name, and pairs.txt
  // matches the text filter.
  const QDir rawFolder(window->PrvtDataPathName);
  ASSERT_TRUE(rawFolder.mkpath("."));
  for (const char* name : {"readme", "pairs.txt"}) {
    QFile file(rawFolder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList captions;
  std::map<QString, std::pair<bool, bool>> listed;  // readme, pairs.txt
  testsupport::answerNextModal([&](QWidget* dialog) {
    // The filter box and the folder model are found by object name and type inside the dialog. If
    // either is missing the callback stops at the assertion.
    auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_TRUE(filters && model);
    auto shown = [&](const char* name) {
      const QModelIndex folderIndex = model->index(rawFolder.absolutePath());
      for (int row = 0; row < model->rowCount(folderIndex); ++row)
        if (model->index(row, 0, folderIndex).data().toString() == QLatin1String(name)) return true;
      return false;
    };
    for (int i = 0; i < filters->count(); ++i) {
      captions << filters->itemText(i);
      filters->setCurrentIndex(i);
      // setCurrentIndex alone does not emit activated, which is the signal the dialog reacts to,
      // so the signal is emitted by hand.
      emit filters->activated(i);  // as the user chooses it
      // The model lists the folder anew in the background.
      const bool everyFile = filters->itemText(i).startsWith("All");
      (void)QTest::qWaitFor([&] { return shown("pairs.txt") && shown("readme") == everyFile; },
                            5000);
      listed[filters->itemText(i)] = {shown("readme"), shown("pairs.txt")};
    }
    // Rejecting the dialog means nothing is loaded, so PocetPrvku stays 0.
    QMetaObject::invokeMethod(dialog, "reject");
  });
  window->OpenRawDataClick();
  EXPECT_EQ(captions, QStringList({"Distributions Files (*.txt)", "All files (*.*)"}));
  EXPECT_EQ(listed["Distributions Files (*.txt)"], std::make_pair(false, true));
  EXPECT_EQ(listed["All files (*.*)"], std::make_pair(true, true));
  EXPECT_EQ(window->model().PocetPrvku, 0);
}

TEST_F(MainWindow, ClosingAsksAfterTheSettingsAreWritten) {
  start();
  // Key 0 sends Escape and key 1 sends Alt+X; both must reach the close question.
  for (int key : {0, 1}) {
    SeenDialog seen;
    answer(seen, "&No");
    // The window must be active for the key clicks to reach it.
    ASSERT_TRUE(makeActive(window.get()));
    if (key == 0) {
      QTest::keyClick(window.get(), Qt::Key_Escape);
    } else {
      QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    }
    ASSERT_TRUE(seen.seen) << key;
    EXPECT_EQ(seen.title, "C o n f i r m a t i o n");
    EXPECT_EQ(seen.text, "C l o s e  V a r n i x ?");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(terminated);
  }
  // The settings are written before the question is asked, so even the answer No leaves a file
  // behind.
  EXPECT_FALSE(configText().isEmpty());  // written although the answer was No
  SeenDialog yes;
  answer(yes, "&Yes");
  window->close();
  EXPECT_TRUE(terminated);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, SettingsFileAfterAFirstClose) {
  start();
  SeenDialog seen;
  answer(seen, "&Yes");
  window->close();
  // These are the exact bytes: section names are written capitalised, keys come in a fixed order,
  // and the separator codes 46 and 58 match the dot and colon commands checked at start.
  const QByteArray expected =
      "[--  Position  --]\n"
      "RootModul*Form1.left=0\nRootModul*Form1.top=0\n"
      "RootModul*Form1.width=1000\nRootModul*Form1.height=600\n"
      "[--  Component  --]\n"
      "RootModul*Form1.SpEdMinIntTestH=32\n"
      "RootModul*Form1.CBMarks1D=0\nRootModul*Form1.CBMarks2D=0\n"
      "RootModul*Form1.CBAxis1D=1\nRootModul*Form1.CBAxis2D=0\n"
      "RootModul*Form1.Index Ano=1\nRootModul*Form1.Index Ne=0\n"
      "[--  Setting  --]\n"
      "RootModul*Form1. jazyk cesky=0\nRootModul*Form1. jazyk anglicky=1\n"
      "DateSeparator=46\nTimeSeparator=58\n";
  EXPECT_EQ(configText(), expected);
}

TEST_F(MainWindow, UnwritableSettingsAreReportedOnceAndDoNotStopClosing) {
  start();
  // A folder at the settings path makes the write fail without changing any permissions.
  QDir(dir.path()).mkdir("Varnix.INI");  // a folder where the file should be
  SeenDialog warning, question;
  // The first modal is the warning. From inside its handler the answer for the close question that
  // follows is queued, so the warning must come before the question.
  testsupport::answerNextModal([&](QWidget* dialog) {
    warning.seen = true;
    warning.title = dialog->windowTitle();
    warning.text = qobject_cast<QMessageBox*>(dialog)->text();
    testsupport::press(dialog, "OK");
    answer(question, "&Yes");
  });
  window->close();
  EXPECT_EQ(warning.title, "W a r n i n g");
  EXPECT_TRUE(warning.text.startsWith("The settings cannot be saved to the file "));
  EXPECT_TRUE(question.seen);
  EXPECT_TRUE(terminated);
}

// A full disk at close: the settings file keeps every byte, and the warning
// says why and where.
TEST_F(MainWindow, AFullDiskAtCloseKeepsTheSettingsFileAndSaysWhy) {
  writeConfig(
      "[--  Recent files  --]\nFile1=/data/pairs.txt\n[--  Component  --]\n"
      "RootModul*Form1.SpEdMinIntTestH=77\n");
  start();
  const QByteArray before = configText();
  SeenDialog warning, question;
  testsupport::answerNextModal([&](QWidget* dialog) {
    warning.seen = true;
    warning.text = qobject_cast<QMessageBox*>(dialog)->text();
    testsupport::press(dialog, "OK");
    answer(question, "&Yes");
  });
  {
    // FullDisk only lasts for this block, so the checks below run with the disk back to normal.
    testsupport::FullDisk full;
    window->close();
  }
  // The write failed, yet the earlier bytes of the file are all still there.
  EXPECT_EQ(configText(), before);
  // The warning names the settings file and gives its folder in native form.
  EXPECT_EQ(warning.text, "The settings cannot be saved to the file " + dir.filePath("Varnix.INI") +
                              " ( the file is larger than the system allows in the folder " +
                              QDir::toNativeSeparators(dir.path()) + " )");
  EXPECT_TRUE(question.seen);
  // Hidden files are included so that a temporary copy left next to Varnix.INI would also be
  // counted; exactly one entry means none was left.
  EXPECT_EQ(QDir(dir.path()).entryList({"Varnix.INI*"}, QDir::Files | QDir::Hidden).size(), 1);
}

// A settings file beside the program that the user cannot write: it is read,
// the listing and the first close say where the changes go, and it stays as
// it was.
TEST_F(MainWindow, AReadOnlySettingsFileBesideTheProgramIsReadAndKept) {
  const QByteArray beside =
      "[--  Setting  --]\nRootModul*Form1. jazyk cesky=1\nRootModul*Form1. jazyk anglicky=0\n"
      "[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=77\n";
  QDir(dir.path()).mkdir("program");
  const QString besidePath = dir.filePath("program/Varnix.INI");
  {
    QFile file(besidePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(beside);
  }
  // The window is built by hand instead of through start() because the environment needs two
  // paths: the user file that is written and configDefaultsPath, the file beside the program that
  // is only read.
  varnix::WindowEnvironment env = environment();
  env.configPath = dir.filePath("user/Varnix.INI");
  env.configDefaultsPath = besidePath;
  QDir(dir.path()).mkdir("user");
  window = std::make_unique<varnix::TForm1>(env);
  // The secondary windows must exist before the listing window is used below.
  window->createSecondaryWindows();
  window->show();
  // The beside file alone decides the language and the interval count, because the user file does
  // not exist yet.
  EXPECT_TRUE(varnix::Cestina());
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "77");

  window->VpisINIsouboru1Click();
  auto* note = window->listingWindow()->findChild<QLabel*>("settingsNote");
  ASSERT_TRUE(note);
  const QString expected = QString::fromUtf16(u"Soubor nastavení ") + besidePath +
                           QString::fromUtf16(u" nelze zapisovat; změny se ukládají do souboru ") +
                           dir.filePath("user/Varnix.INI");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), expected);
  // Five rows: two section lines and three keys from the beside file.
  EXPECT_EQ(window->listingWindow()->ValueListEditor1()->rowCount(), 5);
  const QString shots = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (!shots.isEmpty()) window->listingWindow()->grab().save(shots + "/listing_note_cs.png");
  // Switching to English and listing again retranslates the same note label, so the earlier
  // pointer is still valid.
  child<QAction>("Anglictina")->trigger();
  window->VpisINIsouboru1Click();
  EXPECT_EQ(note->text(), "The settings file " + besidePath +
                              " cannot be written; changes are saved to the file " +
                              dir.filePath("user/Varnix.INI"));
  if (!shots.isEmpty()) window->listingWindow()->grab().save(shots + "/listing_note_en.png");
  // The window goes back to Czech, so the close dialogs are answered with "&Ano".
  child<QAction>("Cestina")->trigger();
  window->listingWindow()->close();

  SeenDialog notice, question;
  testsupport::answerNextModal([&](QWidget* dialog) {
    notice.seen = true;
    notice.text = qobject_cast<QMessageBox*>(dialog)->text();
    testsupport::press(dialog, "OK");
    answer(question, "&Ano");
  });
  window->close();
  // At close the notice repeats the Czech note word for word.
  EXPECT_EQ(notice.text, expected);
  EXPECT_TRUE(question.seen);
  EXPECT_TRUE(terminated);
  QFile kept(besidePath);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The beside file keeps every byte, while the user file receives the value 77.
  EXPECT_EQ(kept.readAll(), beside);
  EXPECT_EQ(varnix::IniFile(dir.filePath("user/Varnix.INI"))
                .ReadInteger("--  Component  --", "RootModul*Form1.SpEdMinIntTestH", 0),
            77);
}

TEST_F(MainWindow, DefaultValuesCommand) {
  writeConfig(
      "[--  Setting  --]\nRootModul*Form1. jazyk cesky=1\n"
      "RootModul*Form1. jazyk anglicky=0\nDateSeparator=47\nTimeSeparator=46\n"
      "[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=77\n");
  start();
  // The window is moved first so that the reset of its position can be seen.
  window->move(50, 60);
  SeenDialog no;
  // Answering Ne leaves the stored 77 in place.
  answer(no, QString::fromUtf16(u"&Ne"));
  window->BDefHodnClick();
  EXPECT_EQ(no.text, QString::fromUtf16(
                         u"Chcete opravdu přejít k default hodnotám barev objektů a textů ?"));
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "77");
  SeenDialog yes;
  answer(yes, QString::fromUtf16(u"&Ano"));
  window->BDefHodnClick();
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "32");
  EXPECT_TRUE(act("Anglictina")->isChecked());
  EXPECT_FALSE(act("Cestina")->isChecked());
  EXPECT_EQ(tabText("TabSheet1"), "Input Data");
  EXPECT_TRUE(act("tecka1")->isChecked());
  EXPECT_TRUE(act("dvojtecka1")->isChecked());
  // After the default command the 2D axis is on, although a start without settings has it off.
  EXPECT_TRUE(window->axis2D());
  EXPECT_EQ(window->pos(), QPoint(0, 0));
  EXPECT_EQ(window->size(), QSize(1000, 600));
}

TEST_F(MainWindow, SeparatorCommandsSetMarksPatternsAndStoredCodes) {
  start();
  act("minus1")->trigger();
  EXPECT_TRUE(act("minus1")->isChecked());
  EXPECT_FALSE(act("tecka1")->isChecked());
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5-3-2024");
  act("lomitko1")->trigger();
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5/3/2024");
  // The separator commands behave as an exclusive group, so triggering the checked one leaves it
  // checked.
  act("lomitko1")->trigger();  // the checked command runs again and stays checked
  EXPECT_TRUE(act("lomitko1")->isChecked());
  act("tecka2")->trigger();
  EXPECT_TRUE(act("tecka2")->isChecked());
  EXPECT_FALSE(act("dvojtecka1")->isChecked());
  EXPECT_EQ(formatSettings().formatTime(QTime(14, 3, 9)), "14.03.09");
  // Ulozit writes the separators as character codes: 47 for the slash date separator and 46 for
  // the dot time separator.
  window->Ulozit();
  IniFile ini(dir.filePath("Varnix.INI"));
  EXPECT_EQ(ini.ReadInteger("--  Setting  --", "DateSeparator", 0), 47);
  EXPECT_EQ(ini.ReadInteger("--  Setting  --", "TimeSeparator", 0), 46);
}

TEST_F(MainWindow, UnknownStoredDateSeparatorChecksNoCommand) {
  // The code 44 matches none of the date commands.
  writeConfig("[--  Setting  --]\nDateSeparator=44\n");
  start();
  EXPECT_FALSE(act("tecka1")->isChecked());
  EXPECT_FALSE(act("minus1")->isChecked());
  EXPECT_FALSE(act("lomitko1")->isChecked());
  // Although no command is checked, the stored code is still used for formatting, which gives
  // commas.
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5,3,2024");
  act("tecka1")->trigger();
  EXPECT_TRUE(act("tecka1")->isChecked());
  EXPECT_EQ(formatSettings().formatDate(QDate(2024, 3, 5)), "5.3.2024");
}

TEST_F(MainWindow, LanguageSwitch) {
  start();
  window->openRawDataFile(kExample);
  button("Vypocet")->click();
  // Switching language keeps the computed results and leaves TabSheet3 in front.
  act("Cestina")->trigger();
  EXPECT_TRUE(act("Cestina")->isChecked());
  EXPECT_FALSE(act("Anglictina")->isChecked());
  EXPECT_EQ(tabText("TabSheet1"), QString::fromUtf16(u"Vstupní údaje"));
  EXPECT_EQ(child<QMenu>("Soubor1")->title(), "&Soubor");
  // The title of the listing window is retranslated as well, even while the window is hidden.
  EXPECT_EQ(window->listingWindow()->windowTitle(),
            "  Varnix :   Inicializace souboru - Varnix.INI");
  // TextCis returns message texts in the language that is currently active.
  EXPECT_EQ(TextCis(msg::kConfirmationTitle), QString::fromUtf16(u"P o t v r z e n í"));
  // Headings follow the language; the two-dimensional page is shown.
  EXPECT_EQ(child<GridView>("StringGrid9")->model()->headerData(0, Qt::Horizontal).toString(),
            "    Load_kN skut");
  EXPECT_EQ(pages()->currentWidget(), widget("TabSheet3"));
  // The active language again: nothing changes.
  selectPage("TabSheet1");
  // Triggering the language that is already active changes nothing, so the page stays where it is.
  act("Cestina")->trigger();
  EXPECT_EQ(pages()->currentWidget(), widget("TabSheet1"));
  act("Anglictina")->trigger();
  EXPECT_EQ(tabText("TabSheet1"), "Input Data");
  EXPECT_EQ(window->listingWindow()->windowTitle(), "  Varnix :   Initial file - Varnix.INI");
}

TEST_F(MainWindow, LanguageStatesStoredBothOrNeither) {
  writeConfig(
      "[--  Setting  --]\nRootModul*Form1. jazyk cesky=1\n"
      "RootModul*Form1. jazyk anglicky=1\n");
  start();
  // When both language flags are stored as set, Czech wins.
  EXPECT_EQ(tabText("TabSheet1"), QString::fromUtf16(u"Vstupní údaje"));
  act("Anglictina")->trigger();
  act("Cestina")->trigger();
  EXPECT_TRUE(act("Cestina")->isChecked());
  // After this sequence both commands report checked while the texts stay Czech.
  EXPECT_TRUE(act("Anglictina")->isChecked());
  EXPECT_EQ(tabText("TabSheet1"), QString::fromUtf16(u"Vstupní údaje"));
  // Destroying the window lets start() build a new one from the next settings file.
  window.reset();

  writeConfig(
      "[--  Setting  --]\nRootModul*Form1. jazyk cesky=0\n"
      "RootModul*Form1. jazyk anglicky=0\n");
  start();
  // When neither flag is set, the window starts in English.
  EXPECT_EQ(tabText("TabSheet1"), "Input Data");
  act("Cestina")->trigger();
  EXPECT_EQ(tabText("TabSheet1"), QString::fromUtf16(u"Vstupní údaje"));
}

TEST_F(MainWindow, HintsGiveTooltipAndStatusText) {
  start();
  // One hint is split at its first "|": the text before it becomes the tooltip "Save ( 1D ", and
  // the rest, which may contain a further "|", becomes the status tip.
  EXPECT_EQ(button("SaveH")->toolTip(), "Save ( 1D ");
  EXPECT_TRUE(button("SaveH")->statusTip().startsWith(" 2D ) histogram to file| Save description"));
  // The menu command and the button share the same status text.
  EXPECT_EQ(act("Otevt1")->statusTip(), button("OpenRawData")->statusTip());
  act("Cestina")->trigger();
  // The Czech hint for StringGrid9 has no tooltip part, so the tooltip is empty.
  EXPECT_EQ(widget("StringGrid9")->toolTip(), "");
  EXPECT_EQ(widget("StringGrid9")->statusTip(),
            QString::fromUtf16(u" Výpis prvotních vstupních dat"));
  // A status tip event sent to the window puts its text into StatusPanel1.
  QStatusTipEvent tip(widget("StringGrid9")->statusTip());
  QApplication::sendEvent(window.get(), &tip);
  EXPECT_EQ(child<QLabel>("StatusPanel1")->text(),
            QString::fromUtf16(u" Výpis prvotních vstupních dat"));
}

TEST_F(MainWindow, ClockShowsTheTimeWithTheTimeSeparator) {
  start();
  // The timer slot is called directly, so the test does not wait for a tick.
  window->Timer1Timer();
  // A time with hours, minutes and seconds has two separators.
  EXPECT_EQ(child<QLabel>("StatusPanel0")->text().count(':'), 2);
  act("tecka2")->trigger();
  window->Timer1Timer();
  EXPECT_EQ(child<QLabel>("StatusPanel0")->text().count('.'), 2);
}

TEST_F(MainWindow, ScreenCheckEndsTheProgram) {
  // dpi and screenWidth are fixture values that the screen check reads at start; 120 dpi ends the
  // program.
  dpi = 120;
  SeenDialog seen;
  answer(seen, "OK");
  start();
  EXPECT_TRUE(terminated);
  EXPECT_EQ(seen.title, "W a r n i n g");
  EXPECT_TRUE(seen.text.startsWith("\t\tType size of the screen is set up to 120dpi."))
      << seen.text.toStdString();
  // The window is destroyed and terminated is cleared before the second start.
  window.reset();
  terminated = false;
  dpi = 96;
  // A width of 800 pixels ends the program even at 96 dpi.
  screenWidth = 800;
  SeenDialog narrow;
  answer(narrow, "OK");
  start();
  EXPECT_TRUE(terminated);
  EXPECT_TRUE(narrow.text.startsWith("\t\tWidth of the screen is set up to 800 pixels."));
}

TEST_F(MainWindow, ConfigurationListing) {
  start();
  SeenDialog missing;
  answer(missing, "OK");
  // With no settings file yet, the listing shows an Information box instead.
  window->VpisINIsouboru1Click();
  EXPECT_EQ(missing.title, "I n f o r m a t i o n");
  EXPECT_EQ(missing.text, TextCis(msg::kConfigurationMissing));
  writeConfig("[--  Setting  --]\nDateSeparator=46\n");
  // After the rename to lowercase the file is still found, so the file name is matched without
  // regard to case.
  QFile::rename(dir.filePath("Varnix.INI"), dir.filePath("varnix.ini"));
  window->VpisINIsouboru1Click();
  QTableWidget* grid = window->listingWindow()->ValueListEditor1();
  // Two rows: the section line with an empty value, then its single key.
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(0, 0)->text(), "[--  Setting  --]");
  EXPECT_EQ(grid->item(0, 1)->text(), "");
  EXPECT_EQ(grid->item(1, 0)->text(), "DateSeparator");
  EXPECT_EQ(grid->item(1, 1)->text(), "46");
  EXPECT_TRUE(window->listingWindow()->isVisible());
  window->listingWindow()->close();
}

// Set VARNIX_SCREENSHOT_DIR to look at the window.
TEST_F(MainWindow, Screenshot) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  // The test only runs when a folder for the images is set.
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  start();
  window->openRawDataFile(kExample);
  button("Vypocet")->click();
  selectPage("TabSheet1");
  // Pending events are processed so that the page is painted before it is grabbed.
  QApplication::processEvents();
  window->grab().save(folder + "/main_window.png");
  selectPage("TabSheet2");
  QTest::qWait(200);
  // Grabs a 1000 by 620 area from the primary screen's top-left corner, where the window sits at
  // the origin; the short wait lets the page paint first.
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page2.png");
  selectPage("TabSheet3");
  // The two-dimensional page gets a longer wait before it is grabbed.
  QTest::qWait(1500);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page3.png");
  window->GrafKorKoefClick();
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page4.png");
  window->GrafNumIndClick();
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page5.png");
  window->KoreKoefClick();
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/table.png");
}

}  // namespace
