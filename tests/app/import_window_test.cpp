// The window's import of tables: the import dialog on a CSV file, a workbook
// and the clipboard, the choice for more than 10000 rows, cancel and failure
// keeping the data set of before, the raw data file saved from an import and
// the recent files that repeat an import. With VARNIX_SCREENSHOT_DIR set, the
// dialog's pictures in both languages land there.
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include <functional>
#include <memory>
#include <vector>

#include "import/import_source.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::SeenDialog;
using namespace varnix;

const QString kBook = QStringLiteral(VARNIX_IMPORT_FIXTURES "/window_book.xlsx");

// A logger's export: semicolons, decimal commas, a header with units, a gap
// (row 4) and a text (row 5) among the numbers.
const QByteArray kLoggerCsv =
    "Load [kN];Deflection [mm];Note\r\n"
    "0,5;1,25;a\r\n"
    "1,0;2,5;b\r\n"
    "1,5;;gauge\r\n"
    "2,0;abc;x\r\n"
    "2,5;6,25;y\r\n"
    "3,0;7,5;z\r\n";

// What the import dialog showed when it came up.
struct SeenImport {
  bool seen = false;
  QString title, source, count, limit;
  int delimiter = -1, decimal = -1;
  bool header = false, limitShown = false, okEnabled = false, sheetShown = false;
  QStringList sheets, columns;
  QString x, y, name1, name2;
  int previewRows = 0;
};

template <typename T>
T* in(QWidget* dialog, const char* name) {
  return dialog->findChild<T*>(QString::fromLatin1(name));
}

void record(SeenImport& s, QWidget* dialog) {
  s.seen = dialog->objectName() == u"ImportDialog";
  s.title = dialog->windowTitle();
  if (!s.seen) return;
  s.source = in<QLabel>(dialog, "sourceName")->text();
  s.count = in<QLabel>(dialog, "countLabel")->text();
  s.limitShown = in<QWidget>(dialog, "limitBox")->isVisible();
  s.limit = in<QLabel>(dialog, "limitLabel")->text();
  s.delimiter = in<QComboBox>(dialog, "delimiterCombo")->currentIndex();
  s.decimal = in<QComboBox>(dialog, "decimalCombo")->currentIndex();
  s.header = in<QCheckBox>(dialog, "headerBox")->isChecked();
  auto* sheet = in<QComboBox>(dialog, "sheetCombo");
  s.sheetShown = sheet->isVisible();
  for (int i = 0; i < sheet->count(); ++i) s.sheets << sheet->itemText(i);
  auto* x = in<QComboBox>(dialog, "xColumnCombo");
  for (int i = 0; i < x->count(); ++i) s.columns << x->itemText(i);
  s.x = x->currentText();
  s.y = in<QComboBox>(dialog, "yColumnCombo")->currentText();
  s.name1 = in<QLineEdit>(dialog, "name1Edit")->text();
  s.name2 = in<QLineEdit>(dialog, "name2Edit")->text();
  s.previewRows = in<QTableView>(dialog, "previewTable")->model()->rowCount();
  s.okEnabled = testsupport::buttonWithCaption(dialog, QStringLiteral("Import"))->isEnabled();
}

// Answers the message box that comes over the import dialog `under`, with OK.
void answerMessageOver(SeenDialog& seen, QWidget* under) {
  testsupport::answerNextModal(
      [&seen, under](QWidget* dialog) {
        if (dialog == under) return answerMessageOver(seen, under);  // not yet over it
        seen.seen = true;
        seen.title = dialog->windowTitle();
        testsupport::press(dialog, "OK");
      },
      nullptr, 5000);
}

class ImportWindow : public apptest::WindowTest {
 protected:
  void TearDown() override {
    alive_.reset();  // an answer still waiting for a dialog that never came stays out of the next
                     // test
    apptest::WindowTest::TearDown();
  }

  // Answers the next import dialog: records it, lets `adjust` change the
  // choices (and record again), then presses `button`.
  void answerImport(SeenImport& seen, std::function<void(QWidget*)> adjust, const QString& button) {
    std::weak_ptr<int> test = alive_;
    testsupport::answerNextModal(
        [&seen, adjust, button, test](QWidget* dialog) {
          if (test.expired()) return;
          record(seen, dialog);
          if (!seen.seen) return testsupport::press(dialog, QStringLiteral("OK"));
          if (adjust) adjust(dialog);
          testsupport::press(dialog, button);
        },
        nullptr, 10000);
  }

  QString write(const char* name, const QByteArray& bytes) { return writeRaw(bytes, name); }

  std::vector<std::array<double, 2>> pairs() {
    std::vector<std::array<double, 2>> p;
    const DataModel& m = window->model();
    for (int k = 1; k <= m.PocetPrvku; ++k) p.push_back({m.PrvData[k][1], m.PrvData[k][2]});
    return p;
  }
  QString caption() { return child<QLineEdit>("EdNazev")->text(); }
  QStringList names() { return {window->model().Nadpis[1], window->model().Nadpis[2]}; }
  QMenu* recentMenu() { return child<QMenu>("recentFilesMenu"); }

  // A raw data file of 20 pairs, opened: the data set that must survive.
  void openRawFirst() {
    window->openRawDataFile(writeRaw(apptest::pairsFile(20)));
    ASSERT_EQ(window->model().PocetPrvku, 20);
    before_ = pairs();
  }
  void expectRawStill() {
    EXPECT_EQ(caption(), "raw.txt");
    EXPECT_EQ(pairs(), before_);
    EXPECT_EQ(names(), QStringList({"X ", "Y "}));
    EXPECT_TRUE(child<QAction>("Vypocet1")->isEnabled());
  }

  std::vector<std::array<double, 2>> before_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

using Pairs = std::vector<std::array<double, 2>>;

TEST_F(ImportWindow, CsvFileThroughTheDialogFillsPage1AndTheCaption) {
  start();
  SeenImport seen;
  answerImport(seen, nullptr, "Import");
  window->importTableFile(write("logger.csv", kLoggerCsv));
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.title, "Import table");
  EXPECT_EQ(seen.delimiter, int(Delimiter::Semicolon));
  EXPECT_EQ(seen.decimal, int(DecimalMark::Comma));
  EXPECT_TRUE(seen.header);
  EXPECT_FALSE(seen.sheetShown);
  EXPECT_EQ(seen.columns, QStringList({"Load [kN]", "Deflection [mm]", "Note"}));
  EXPECT_EQ(seen.x, "Load [kN]");
  EXPECT_EQ(seen.y, "Deflection [mm]");
  EXPECT_EQ(seen.name1, "Load_[kN]");
  EXPECT_EQ(seen.name2, "Deflection_[mm]");
  EXPECT_EQ(seen.previewRows, 7);
  EXPECT_TRUE(seen.count.startsWith("Rows used: 4,  skipped: 2")) << seen.count.toStdString();
  EXPECT_TRUE(seen.count.contains("(row 4)")) << seen.count.toStdString();
  EXPECT_TRUE(seen.count.contains("(row 5)")) << seen.count.toStdString();
  EXPECT_FALSE(seen.limitShown);
  EXPECT_TRUE(seen.okEnabled);

  EXPECT_EQ(pairs(), Pairs({{0.5, 1.25}, {1.0, 2.5}, {2.5, 6.25}, {3.0, 7.5}}));
  EXPECT_EQ(names(), QStringList({"Load_[kN] ", "Deflection_[mm] "}));
  EXPECT_EQ(caption(), "logger.csv");
  EXPECT_EQ(window->session().state(), SessionState::DataLoaded);
  EXPECT_TRUE(child<QWidget>("StringGrid9")->isVisible());
  EXPECT_TRUE(child<QAction>("saveRawData1")->isEnabled());
  // Remembered with its choices.
  const auto remembered = decodeImportSource(window->recentFiles().files().value(0));
  ASSERT_TRUE(remembered.has_value());
  EXPECT_EQ(remembered->path, dir.filePath("logger.csv"));
  EXPECT_EQ(remembered->format.delimiter, Delimiter::Semicolon);
}

TEST_F(ImportWindow, WorkbookSheetChosenInTheDialog) {
  start();
  SeenImport first, chosen;
  answerImport(
      first,
      [&chosen](QWidget* dialog) {
        in<QComboBox>(dialog, "sheetCombo")->setCurrentIndex(1);
        record(chosen, dialog);
      },
      "Import");
  window->importTableFile(kBook);
  ASSERT_TRUE(first.seen);
  EXPECT_TRUE(first.sheetShown);
  EXPECT_EQ(first.sheets, QStringList({"Notes", "Measurements"}));
  EXPECT_EQ(chosen.columns, QStringList({"Load [kN]", "Deflection", "Comment"}));
  EXPECT_TRUE(chosen.header);
  EXPECT_EQ(chosen.name1, "Load_[kN]");
  EXPECT_TRUE(chosen.count.startsWith("Rows used: 6,  skipped: 2")) << chosen.count.toStdString();
  EXPECT_TRUE(chosen.count.contains("(row 4)"));  // the empty cell
  EXPECT_TRUE(chosen.count.contains("(row 6)"));  // the date
  EXPECT_EQ(pairs(),
            Pairs({{0.5, 1.25}, {1.0, 2.5}, {2.0, 5.125}, {3.0, 7.75}, {3.5, 8.875}, {4.0, 10.0}}));
  EXPECT_EQ(names(), QStringList({"Load_[kN] ", "Deflection "}));
  EXPECT_EQ(caption(), "window_book.xlsx [Measurements]");

  // Made again from the recent files: the same sheet, without the dialog.
  const Pairs imported = pairs();
  window->openRawDataFile(writeRaw(apptest::pairsFile(20)));
  recentMenu()->actions()[1]->trigger();
  EXPECT_EQ(pairs(), imported);
  EXPECT_EQ(caption(), "window_book.xlsx [Measurements]");
}

TEST_F(ImportWindow, PastedCellsComeFromTheClipboard) {
  start();
  QGuiApplication::clipboard()->setText("Time\tTemperature\n1\t20.5\n2\t21\n3\t21.25\n");
  SeenImport seen;
  answerImport(seen, nullptr, "Import");
  ASSERT_TRUE(apptest::makeActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.source, "clipboard");
  EXPECT_EQ(seen.delimiter, int(Delimiter::Tab));
  EXPECT_EQ(pairs(), Pairs({{1, 20.5}, {2, 21}, {3, 21.25}}));
  EXPECT_EQ(names(), QStringList({"Time ", "Temperature "}));
  EXPECT_EQ(caption(), "clipboard");
  EXPECT_TRUE(window->recentFiles().isEmpty());  // the clipboard is not a file to reopen

  // CSV text from the File menu.
  QGuiApplication::clipboard()->setText("a,b\r\n1.5,2\r\n2.5,3\r\n");
  SeenImport csv;
  answerImport(csv, nullptr, "Import");
  child<QAction>("pastePairs1")->trigger();
  ASSERT_TRUE(csv.seen);
  EXPECT_EQ(csv.delimiter, int(Delimiter::Comma));
  EXPECT_EQ(pairs(), Pairs({{1.5, 2}, {2.5, 3}}));
}

// 10050 usable rows: the dialog says so and waits for the choice; the sample
// is the same for the same seed when the import is made again from the
// recent files.
TEST_F(ImportWindow, MoreThan10000RowsAreChosenNeverCut) {
  start();
  QByteArray csv = "x,y\n";
  for (int i = 1; i <= 10050; ++i)
    csv += QByteArray::number(i) + ',' + QByteArray::number(2 * i) + '\n';
  const QString file = write("big.csv", csv);

  SeenImport head;
  bool okBeforeChoice = true;
  answerImport(
      head,
      [&okBeforeChoice](QWidget* dialog) {
        okBeforeChoice = testsupport::buttonWithCaption(dialog, "Import")->isEnabled();
        in<QRadioButton>(dialog, "headButton")->setChecked(true);
      },
      "Import");
  window->importTableFile(file);
  ASSERT_TRUE(head.seen);
  EXPECT_TRUE(head.limitShown);
  EXPECT_FALSE(head.okEnabled);
  EXPECT_FALSE(okBeforeChoice);
  EXPECT_TRUE(head.limit.contains("10050")) << head.limit.toStdString();
  EXPECT_TRUE(head.limit.contains("10000"));
  ASSERT_EQ(window->model().PocetPrvku, 10000);
  EXPECT_EQ(pairs().back(), (std::array<double, 2>{10000, 20000}));

  SeenImport sample;
  answerImport(
      sample,
      [](QWidget* dialog) {
        in<QRadioButton>(dialog, "sampleButton")->setChecked(true);
        in<QSpinBox>(dialog, "seedSpin")->setValue(7);
      },
      "Import");
  window->importTableFile(file);
  ASSERT_EQ(window->model().PocetPrvku, 10000);
  const Pairs sampled = pairs();
  EXPECT_TRUE(std::is_sorted(sampled.begin(), sampled.end()));  // in file order
  EXPECT_GT(sampled.back()[0], 10000);                          // drawn from all the rows
  const auto remembered = decodeImportSource(window->recentFiles().files().value(0));
  ASSERT_TRUE(remembered.has_value());
  EXPECT_EQ(remembered->choices.limit, RowLimit::Sample);
  EXPECT_EQ(remembered->choices.seed, 7u);
  EXPECT_EQ(window->recentFiles().files().size(), 1);  // one entry per file

  window->openRawDataFile(writeRaw(apptest::pairsFile(20)));
  // Made again without the dialog (one that came anyway would be cancelled).
  bool dialogCame = false;
  testsupport::answerNextModal([](QWidget* d) { testsupport::press(d, "Cancel"); }, &dialogCame,
                               500);
  recentMenu()->actions()[1]->trigger();
  EXPECT_EQ(pairs(), sampled);
  EXPECT_EQ(caption(), "big.csv");
  QTest::qWait(600);  // until the unused answer has given up
  EXPECT_FALSE(dialogCame);
}

TEST_F(ImportWindow, CancelAndFailuresKeepTheDataSetOfBefore) {
  start();
  openRawFirst();
  const QString csv = write("logger.csv", kLoggerCsv);
  SeenImport cancelled;
  answerImport(cancelled, nullptr, "Cancel");
  window->importTableFile(csv);
  ASSERT_TRUE(cancelled.seen);
  expectRawStill();

  // Columns without a usable row: the import's failure, then Cancel.
  SeenImport failed;
  SeenDialog error;
  answerImport(
      failed,
      [&error](QWidget* dialog) {
        in<QComboBox>(dialog, "yColumnCombo")->setCurrentIndex(2);  // the notes
        answerMessageOver(error, dialog);
        testsupport::press(dialog, "Import");
      },
      "Cancel");
  window->importTableFile(csv);
  ASSERT_TRUE(error.seen);
  EXPECT_EQ(error.title, "E r r o r");
  expectRawStill();

  // A workbook that is none, an empty clipboard: a message, and no dialog.
  for (const std::function<void()>& attempt : std::vector<std::function<void()>>{
           [&] { window->importTableFile(write("broken.xlsx", "PK\x03\x04 not a zip")); },
           [&] {
             QGuiApplication::clipboard()->clear();
             window->PastePairsClick();
           }}) {
    SeenDialog message;
    answer(message, "OK");
    attempt();
    ASSERT_TRUE(message.seen);
    EXPECT_EQ(message.title, "E r r o r");
    expectRawStill();
  }
  EXPECT_EQ(window->recentFiles().files().size(), 1);  // only the raw data file
}

TEST_F(ImportWindow, SavedRawDataFileReopensFromRecentFilesWithTheSamePairs) {
  start();
  SeenImport seen;
  answerImport(seen, nullptr, "Import");
  window->importTableFile(write("logger.csv", kLoggerCsv));
  const Pairs imported = pairs();
  const QStringList importedNames = names();
  const QString saved = dir.filePath("kept.txt");
  window->saveRawDataFile(saved);
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_EQ(window->recentFiles().files().value(0), saved);

  window->openRawDataFile(writeRaw(apptest::pairsFile(20)));
  ASSERT_EQ(window->model().PocetPrvku, 20);
  recentMenu()->actions()[1]->trigger();
  EXPECT_EQ(caption(), "kept.txt");
  EXPECT_EQ(pairs(), imported);
  EXPECT_EQ(names(), importedNames);

  // Saving over a file asks first; No leaves it.
  const QByteArray before = [&] {
    QFile f(saved);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  window->openRawDataFile(dir.filePath("raw.txt"));
  SeenDialog question;
  answer(question, "&No");
  window->saveRawDataFile(saved);
  ASSERT_TRUE(question.seen);
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);

  // A folder that does not exist: the write error names the reason.
  SeenDialog error;
  answer(error, "OK");
  window->saveRawDataFile(dir.filePath("no such folder/a.txt"));
  ASSERT_TRUE(error.seen);
  EXPECT_TRUE(error.text.contains("does not exist")) << error.text.toStdString();
}

TEST_F(ImportWindow, RecentImportIsMadeAgainWithItsChoices) {
  start();
  const QString csv = write("logger.csv", kLoggerCsv);
  SeenImport seen;
  answerImport(
      seen,
      [](QWidget* dialog) {
        in<QComboBox>(dialog, "xColumnCombo")->setCurrentIndex(1);
        in<QComboBox>(dialog, "yColumnCombo")->setCurrentIndex(0);
        auto* name = in<QLineEdit>(dialog, "name2Edit");
        name->setText("Force");
        emit name->textEdited("Force");
      },
      "Import");
  window->importTableFile(csv);
  ASSERT_TRUE(seen.seen);
  const Pairs imported = pairs();
  EXPECT_EQ(imported, Pairs({{1.25, 0.5}, {2.5, 1.0}, {6.25, 2.5}, {7.5, 3.0}}));
  EXPECT_EQ(names(), QStringList({"Deflection_[mm] ", "Force "}));

  window->openRawDataFile(writeRaw(apptest::pairsFile(20)));
  EXPECT_TRUE(recentMenu()->actions()[1]->text().endsWith("logger.csv"));
  recentMenu()->actions()[1]->trigger();
  EXPECT_EQ(pairs(), imported);
  EXPECT_EQ(names(), QStringList({"Deflection_[mm] ", "Force "}));
  EXPECT_EQ(caption(), "logger.csv");

  // The entry outlives the program, in the settings file.
  window->Ulozit();
  EXPECT_TRUE(configText().contains("import:path=")) << configText().toStdString();

  // A file that lost the column: the message, and the data set stays.
  write("logger.csv", "Load\r\n1\r\n2\r\n");
  openRawFirst();
  SeenDialog missing;
  answer(missing, "OK");
  recentMenu()->actions()[1]->trigger();
  ASSERT_TRUE(missing.seen);
  EXPECT_TRUE(missing.text.contains("no longer in the table")) << missing.text.toStdString();
  expectRawStill();
}

TEST_F(ImportWindow, DroppedTablesOpenTheDialog) {
  start();
  SeenImport seen;
  answerImport(seen, nullptr, "Import");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(write("dropped.tsv", "a\tb\n1\t2\n3\t5\n"))});
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent event(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &event);
  for (int i = 0; i < 200 && caption() != "dropped.tsv"; ++i) QTest::qWait(10);
  ASSERT_TRUE(seen.seen) << seen.title.toStdString();
  EXPECT_EQ(pairs(), Pairs({{1, 2}, {3, 5}}));
}

// Set VARNIX_SCREENSHOT_DIR to look at the dialog in both languages: a CSV
// with skipped rows, the workbook with its sheets, more than 10000 rows.
TEST_F(ImportWindow, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  start();
  QByteArray big = "Time [s],Force [N],Operator\n";
  for (int i = 1; i <= 12000; ++i)
    big += QByteArray::number(i) + ',' + QByteArray::number(i * 0.25) + ",A\n";
  const QString bigFile = write("big.csv", big);
  const QString csv = write("logger.csv", kLoggerCsv);
  for (const char* language : {"en", "cs"}) {
    child<QAction>(QByteArray(language) == "cs" ? "Cestina" : "Anglictina")->trigger();
    auto shoot = [&](const char* name, std::function<void(QWidget*)> adjust) {
      testsupport::answerNextModal(
          [=](QWidget* dialog) {
            if (adjust) adjust(dialog);
            QTest::qWait(100);
            dialog->grab().save(folder + "/import_" + name + '_' + language + ".png");
            qobject_cast<QDialog*>(dialog)->reject();
          },
          nullptr, 10000);
    };
    shoot("csv", nullptr);
    window->importTableFile(csv);
    shoot("workbook", [](QWidget* d) { in<QComboBox>(d, "sheetCombo")->setCurrentIndex(1); });
    window->importTableFile(kBook);
    shoot("limit", nullptr);
    window->importTableFile(bigFile);
  }
}

}  // namespace
