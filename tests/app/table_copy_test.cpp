// Copying the program's tables: the tab-separated text a spreadsheet pastes
// into cells (the chosen cells or the whole table, headings first, each cell
// as shown), Ctrl+C and the context menu in both languages, and the standard
// keys of the File menu. Also run under LC_ALL=cs_CZ.UTF-8.
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>

#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "app/spin_edit.h"
#include "views/grid_view.h"
#include "views/table_copy.h"
#include "window_fixture.h"

namespace {

using apptest::makeActive;
using namespace varnix;

// --- The text alone ----------------------------------------------------------

struct Cell {
  // Model coordinates, counted from 0.
  int row, column;
};

struct TextCase {
  const char* what;
  TableHeadings headings;
  std::vector<Cell> chosen;
  const char* expected;
};

// Lets GoogleTest name a failing case by its description instead of dumping the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.what;
}

// Three rows of padded texts as the program shows them, one with a tab and
// one padded with no-break spaces.
std::unique_ptr<QStandardItemModel> paddedTable() {
  auto model = std::make_unique<QStandardItemModel>(3, 3);
  // Cells carry the padding the grids show, and the cases expect it trimmed, including the
  // no-break spaces around 1.00000E-03; the tab inside "  a\tb " must come out as a space so that
  // it cannot split the cell.
  const char16_t* cells[3][3] = {{u"   -0.75000", u"    1", u" 0.33333"},
                                 {u"    2.50000", u"   12", u"\u00A01.00000E-03\u00A0"},
                                 {u"  a\tb ", u"", u" 0.66667"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      model->setItem(r, c, new QStandardItem(QString::fromUtf16(cells[r][c])));
  // Headings are padded too and come out trimmed, as "X p" and "Frequency".
  model->setHorizontalHeaderLabels({"   X p", " Frequency", " Probability"});
  model->setVerticalHeaderLabels({"    1", "    2", "    3"});
  return model;
}

class TableText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TableText, TabSeparatedLinesWithHeadings) {
  const TextCase& c = GetParam();
  const auto model = paddedTable();
  QModelIndexList chosen;
  // Cells are chosen in the case's order, which need not be row order: one case lists (2, 2)
  // before (0, 0) and still expects row 0 first.
  for (const Cell& cell : c.chosen) chosen << model->index(cell.row, cell.column);
  EXPECT_EQ(tableText(*model, chosen, c.headings), QString::fromUtf8(c.expected));
}

// Fields in order: where the headings are, whether column headings and row headings are copied,
// the corner text above the row headings and, in kDecimalComma only, the decimal separator.
const TableHeadings kHeaders{HeadingPlace::Headers, true, true, QStringLiteral(" N = 4 ")};
const TableHeadings kColumnHeadingsOnly{HeadingPlace::Headers, true, false, QString()};
const TableHeadings kNoHeadings{HeadingPlace::Headers, false, false, QString()};
// The headings are the model's own first row and column: any choice brings row 0 and column 0
// along, so choosing (2, 2) yields "-0.75000\t0.33333" over "a b\t0.66667".
const TableHeadings kInCells{HeadingPlace::FirstRowAndColumn, false, false, QString()};
const TableHeadings kDecimalComma{HeadingPlace::Headers, true, true, QStringLiteral(" N = 4 "),
                                  u','};

// Choosing (2, 2) and (0, 0) spans rows 0 and 2 and columns 0 and 2; the cells not chosen, (0, 2)
// and (2, 0), become empty fields, giving "1\t-0.75000\t" and "3\t\t0.66667".
INSTANTIATE_TEST_SUITE_P(
    Choices, TableText,
    ::testing::Values(TextCase{"nothing chosen copies the whole table",
                               kHeaders,
                               {},
                               "N = 4\tX p\tFrequency\tProbability\n1\t-0.75000\t1\t0.33333\n"
                               "2\t2.50000\t12\t1.00000E-03\n3\ta b\t\t0.66667\n"},
                      TextCase{"a block keeps the headings of its rows and columns",
                               kHeaders,
                               {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
                               "N = 4\tFrequency\tProbability\n2\t12\t1.00000E-03\n3\t\t0.66667\n"},
                      TextCase{"cells apart leave the others of their rows and columns empty",
                               kHeaders,
                               {{2, 2}, {0, 0}},
                               "N = 4\tX p\tProbability\n1\t-0.75000\t\n3\t\t0.66667\n"},
                      TextCase{"a table without row headings",
                               kColumnHeadingsOnly,
                               {{0, 1}, {1, 1}},
                               "Frequency\n1\n12\n"},
                      TextCase{"a table without headings", kNoHeadings, {{1, 2}}, "1.00000E-03\n"},
                      TextCase{"headings in the first row and column go with every choice",
                               kInCells,
                               {{2, 2}},
                               "-0.75000\t0.33333\na b\t0.66667\n"},
                      TextCase{"for a decimal comma numbers change their point, texts and "
                               "headings do not",
                               kDecimalComma,
                               {},
                               "N = 4\tX p\tFrequency\tProbability\n1\t-0,75000\t1\t0,33333\n"
                               "2\t2,50000\t12\t1,00000E-03\n3\ta b\t\t0,66667\n"},
                      TextCase{
                          "headings in cells, nothing chosen",
                          kInCells,
                          {},
                          "-0.75000\t1\t0.33333\n2.50000\t12\t1.00000E-03\na b\t\t0.66667\n"}));

// --- In the window -------------------------------------------------------------

// The window copies numbers with the system's decimal separator (a comma
// under cs_CZ), so that the user's spreadsheet reads them as numbers; the
// texts expected below have points. Other fields keep theirs.
std::string inSystemLocale(const char* expected) {
  // Only whole fields that are plain decimals with a point, with an optional exponent, are
  // converted; integers such as 1 and texts such as "[-1.00000 ; 1.00000]" or "1 ( 1, 1)" keep
  // their points.
  static const QRegularExpression number(
      QStringLiteral("^[+-]?[0-9]+\\.[0-9]+([eE][+-]?[0-9]+)?$"));
  QStringList lines = QString::fromUtf8(expected).split(u'\n');
  for (QString& line : lines) {
    QStringList fields = line.split(u'\t');
    for (QString& field : fields)
      if (number.match(field).hasMatch())
        field.replace(u'.', QLocale::system().decimalPoint().front());
    line = fields.join(u'\t');
  }
  return lines.join(u'\n').toStdString();
}

// Three pairs over [0, 8] x [0, 4], computed with N = 4.
class TableCopyInWindow : public apptest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Set before start, so the computation in SetUp runs with N = 4, which the expected class
    // centres 1, 3, 5, 7 for X and 0.5 to 3.5 for Y reflect.
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=4\n");
    start();
    window->openRawDataFile(writeRaw("X Y\r\n0 0\r\n8 4\r\n2 3\r\n"));
    window->VypocetClick();
  }
  // Presses `key` with Ctrl in the table, as the user does with the table in
  // focus, and returns what the clipboard then holds.
  std::string pressInTable(QAbstractItemView* view, Qt::Key key = Qt::Key_C) {
    // Cleared, so a copy that does nothing cannot pass on an earlier clipboard.
    QGuiApplication::clipboard()->clear();
    // The key goes to the focus widget of the active window, so the table's window is activated
    // and the table focused first.
    EXPECT_TRUE(makeActive(view->window()));
    view->setFocus();
    QTest::keyClick(view, key, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text().toStdString();
  }
  // ClearAndSelect replaces any earlier choice with exactly this block of model cells.
  static void choose(QAbstractItemView* view, int top, int left, int bottom, int right) {
    const QAbstractItemModel* model = view->model();
    view->selectionModel()->select(
        QItemSelection(model->index(top, left), model->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
  }
};

struct WindowTable {
  const char* what;
  std::function<QAbstractItemView*()> show;  // brings the table to front
  const char* whole;
  int top, left, bottom, right;  // a block of model cells
  const char* block;
};

TEST_F(TableCopyInWindow, TablesCopyWholeAndChosen) {
  // Returns a factory, so each page is selected only when its table comes up in the loop.
  auto onPage = [this](const char* page, const char* table) {
    return [this, page, table]() -> QAbstractItemView* {
      selectPage(page);
      return child<GridView>(table);
    };
  };
  const WindowTable tables[] = {
      {"page 1 raw data", onPage("TabSheet1", "StringGrid9"),
       "p\tX real\tY real\n1\t0.00000\t0.00000\n2\t8.00000\t4.00000\n3\t2.00000\t3.00000\n", 1, 1,
       2, 1, "p\tY real\n2\t4.00000\n3\t3.00000\n"},
      {"page 2, quantity 1", onPage("TabSheet2", "StringGrid4"),
       "p\tX p\tFrequency\tProbability\n1\t1.00000\t1\t0.333333\n2\t3.00000\t1\t0.333333\n"
       "4\t7.00000\t1\t0.333333\n\tT o t a l :\t3\t1.000000\n",
       0, 2, 1, 2, "p\tProbability\n1\t0.333333\n2\t0.333333\n"},
      {"page 3", onPage("TabSheet3", "StringGrid6"),
       "p  ( index )\tX p\tY p\tFrequency\tProbability\n1 ( 1, 1)\t1.00000\t0.50000\t1\t0.333333\n"
       "2 ( 2, 4)\t3.00000\t3.50000\t1\t0.333333\n3 ( 4, 4)\t7.00000\t3.50000\t1\t0.333333\n"
       "\t\tT o t a l :\t3\t1.000000\n",
       2, 0, 3, 1, "p  ( index )\tX p\tY p\n3 ( 4, 4)\t7.00000\t3.50000\n\t\tT o t a l :\n"},
      {"page 6, the raw data tests", onPage("dependenceSheet", "rawTestsTable"),
       "Measure\tCoefficient\tp-value\tMethod\t95% confidence interval\n"
       "Pearson r\t8.46154E-01\t3.57825E-01\tt\t[-1.00000 ; 1.00000]\n"
       "Spearman ρ\t1.00000E+00\t3.33333E-01\texact\tnot defined\n"
       "Kendall τ-b\t1.00000E+00\t3.33333E-01\texact\tnot defined\n",
       0, 0, 1, 1,
       "Measure\tCoefficient\tp-value\nPearson r\t8.46154E-01\t3.57825E-01\n"
       "Spearman ρ\t1.00000E+00\t3.33333E-01\n"},
      // Its headings are its first row and column.
      {"the correlation table",
       [this]() -> QAbstractItemView* {
         // The correlation table lives in its own window, which this click shows.
         window->KoreKoefClick();
         return window->correlationWindow()->StringGrid1();
       },
       "Number of intervals  N = 4\tPearson\tSpearman\tNumerical correlation index\n"
       "Raw Data\t8.46154E-01\t1.00000E+00\t\n"
       "Histogram 2D - statistically dependent variables\t7.55929E-01\t8.66025E-01\t8.12500E-01\n"
       "Histogram 2D - statistically independent variables\t0.00000E+00\t0.00000E+00\t"
       "0.00000E+00\n",
       2, 2, 3, 3,
       "Number of intervals  N = 4\tSpearman\tNumerical correlation index\n"
       "Histogram 2D - statistically dependent variables\t8.66025E-01\t8.12500E-01\n"
       "Histogram 2D - statistically independent variables\t0.00000E+00\t0.00000E+00\n"},
  };
  for (const WindowTable& t : tables) {
    SCOPED_TRACE(t.what);
    QAbstractItemView* view = t.show();
    ASSERT_TRUE(view && view->isVisible());
    // With an empty selection the whole table must be copied.
    view->clearSelection();
    EXPECT_EQ(pressInTable(view), inSystemLocale(t.whole)) << "nothing chosen";
    // Ctrl+A selects every cell; what it leaves on the clipboard is ignored, and only the copy
    // that follows is checked.
    pressInTable(view, Qt::Key_A);
    EXPECT_EQ(pressInTable(view), inSystemLocale(t.whole)) << "all chosen";
    // The block is in model coordinates and the copy adds its headings; for page 2, rows 0 to 1 of
    // column 2 come out under "p\tProbability" with row headings 1 and 2.
    choose(view, t.top, t.left, t.bottom, t.right);
    EXPECT_EQ(pressInTable(view), inSystemLocale(t.block));
  }
}

// The listing window has column headings only.
TEST_F(TableCopyInWindow, ListingWindowCopiesKeysAndValues) {
  window->VpisINIsouboru1Click();
  QTableWidget* view = window->listingWindow()->ValueListEditor1();
  ASSERT_TRUE(view->isVisible());
  int row = 0;
  // Looks for the configured key's row; the assertion after it stops the test if the key is
  // missing.
  while (row < view->rowCount() && view->item(row, 0)->text() != "RootModul*Form1.SpEdMinIntTestH")
    ++row;
  ASSERT_LT(row, view->rowCount());
  choose(view, row, 0, row, 1);
  // The value 4 is the one the fixture's configuration wrote.
  EXPECT_EQ(pressInTable(view), "Key\tValue\nRootModul*Form1.SpEdMinIntTestH\t4\n");
  view->clearSelection();
  const std::string whole = pressInTable(view);
  EXPECT_EQ(whole.substr(0, whole.find('\n') + 1), "Key\tValue\n");
  // One heading line plus one line per row, each ending in a newline.
  EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), view->rowCount() + 1);
}

// Right-clicks `target` and hands the context menu that opens to `use`, which
// closes it. Returns whether a menu opened.
bool useContextMenu(QWidget* target, const std::function<void(QMenu*)>& use) {
  // Shared pointers keep the state alive for timer callbacks that can fire after this function has
  // returned; clearing waiting makes those late polls do nothing.
  auto waiting = std::make_shared<bool>(true);
  auto seen = std::make_shared<bool>(false);
  auto poll = std::make_shared<std::function<void(int)>>();
  *poll = [=](int triesLeft) {
    if (!*waiting) return;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      *seen = true;
      use(menu);
      if (menu->isVisible()) menu->close();
    } else if (triesLeft > 0) {
      QTimer::singleShot(10, [=] { (*poll)(triesLeft - 1); });
    }
  };
  // Queued before the event is sent, so the first poll runs in the event loop that shows the menu;
  // if no menu appears within the polls, seen stays false.
  QTimer::singleShot(0, [=] { (*poll)(500); });
  const QPoint place = target->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, place, target->mapToGlobal(place));
  // sendEvent delivers the event synchronously, so the menu is handled before it returns, and
  // waiting is cleared right after.
  QApplication::sendEvent(target, &event);
  *waiting = false;
  return *seen;
}

// Chooses the item captioned `caption` as the user does, with the keys.
void chooseItem(QMenu* menu, const QString& caption) {
  // If several actions share the caption, the last of them becomes active; Return then triggers it
  // as the keyboard would.
  for (QAction* action : menu->actions())
    if (action->text() == caption) menu->setActiveAction(action);
  QTest::keyClick(menu, Qt::Key_Return);
}

TEST_F(TableCopyInWindow, ContextMenuInBothLanguages) {
  struct Language {
    bool czech;
    const char16_t* copy;
    const char16_t* selectAll;
  };
  const Language languages[] = {{false, u"&Copy", u"Select &all"},
                                {true, u"&Kopírovat", u"&Vybrat vše"}};
  for (const Language& l : languages) {
    if (l.czech) window->CestinaClick();
    selectPage("TabSheet2");
    auto* grid = child<GridView>("StringGrid4");
    QTableWidget* correlation = window->correlationWindow()->StringGrid1();
    const struct {
      const char* what;
      QAbstractItemView* view;
      QWidget* target;
    } places[] = {
        {"1-D table", grid, grid->viewport()},
        {"1-D table's headings", grid, grid->horizontalHeader()->viewport()},
        {"correlation table", correlation, correlation->viewport()},
    };
    for (const auto& p : places) {
      SCOPED_TRACE(std::string(p.what) + (l.czech ? ", Czech" : ", English"));
      // The correlation window hides whenever the main window takes the activation.
      if (p.view == correlation) window->KoreKoefClick();
      ASSERT_TRUE(makeActive(p.view->window()));
      p.view->clearSelection();
      QStringList captions;
      QList<QKeySequence> keys;
      ASSERT_TRUE(useContextMenu(p.target, [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
          captions << action->text();
          keys << action->shortcut();
        }
        chooseItem(menu, QString::fromUtf16(l.selectAll));
      }));
      EXPECT_EQ(captions,
                QStringList({QString::fromUtf16(l.copy), QString::fromUtf16(l.selectAll)}));
      EXPECT_EQ(keys, QList<QKeySequence>({QKeySequence::Copy, QKeySequence::SelectAll}));
      // Select all must choose every cell of the model.
      const int cells = p.view->model()->rowCount() * p.view->model()->columnCount();
      EXPECT_EQ(p.view->selectionModel()->selectedIndexes().size(), cells) << "all chosen";
      // Choosing from the menu must not hide the table's window.
      EXPECT_TRUE(p.view->isVisible()) << "the menu keeps its window";

      p.view->clearSelection();
      QGuiApplication::clipboard()->clear();
      ASSERT_TRUE(useContextMenu(
          p.target, [&](QMenu* menu) { chooseItem(menu, QString::fromUtf16(l.copy)); }));
      const QString copied = QGuiApplication::clipboard()->text();
      // The clipboard must hold exactly the text of the view's TableCopy child.
      EXPECT_EQ(copied, p.view->findChild<TableCopy*>()->text());
      // The grid's column headings add a line of their own; the correlation table keeps its
      // headings in its first row, so its copy has one line per model row.
      EXPECT_EQ(copied.count(u'\n'), p.view->model()->rowCount() + (p.view == grid ? 1 : 0));
    }
  }
}

// Same window and data as the copy tests.
class FileMenu : public TableCopyInWindow {};

// The standard keys of the File menu run their commands, and the menu shows
// them; Alt+X still ends the program. Each command's dialog is answered.
TEST_F(FileMenu, StandardKeysRunTheirCommands) {
  const struct {
    const char* action;
    QKeySequence key;
    bool shownInMenu;
    const char* page;
    const char* dialog;  // the dialog's object name or the message's text
  } cases[] = {
      {"Otevt1", QKeySequence(Qt::CTRL | Qt::Key_O), true, "TabSheet1", "OpenDialog"},
      {"SaveH1", QKeySequence(Qt::CTRL | Qt::Key_S), true, "TabSheet2", "SaveDialog1"},
      {"Konec1", QKeySequence(Qt::CTRL | Qt::Key_Q), true, "TabSheet1", "C l o s e  V a r n i x ?"},
      {"Konec1", QKeySequence(Qt::ALT | Qt::Key_X), false, "TabSheet1", "C l o s e  V a r n i x ?"},
  };
  const QList<QAction*> fileMenu = child<QMenu>("Soubor1")->actions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.toString().toStdString());
    auto* action = child<QAction>(c.action);
    EXPECT_TRUE(fileMenu.contains(action));
    // shortcut() is the primary key, the one the menu shows; Alt+X is an extra key, present in
    // shortcuts() but not shown.
    EXPECT_EQ(action->shortcut() == c.key, c.shownInMenu);
    EXPECT_TRUE(action->shortcuts().contains(c.key));
    selectPage(c.page);
    auto seen = std::make_shared<QString>();
    // File dialogs are cancelled and the close question is answered No, so each command returns
    // without opening, saving or ending the program, while seen records what was asked.
    testsupport::answerNextModal([seen](QWidget* dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        *seen = files->objectName();
        files->reject();
      } else {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) *seen = box->text();
        testsupport::press(dialog, "&No");
      }
    });
    ASSERT_TRUE(makeActive(window.get()));
    // Only the first key combination of the sequence is sent.
    QTest::keyClick(window.get(), c.key[0].key(), c.key[0].keyboardModifiers());
    EXPECT_EQ(*seen, c.dialog);
    // The No answer must leave the program running, for Alt+X as for Ctrl+Q.
    EXPECT_FALSE(terminated);
  }
}

// With VARNIX_SCREENSHOT_DIR set: the context menus of a page table and of the
// correlation table, chosen cells of the coefficient sweep's table and the
// File menu in both languages (pictures of the screen, where the menus are
// windows of their own), and what Copy puts on the clipboard for the tables
// of pages 2, 3 and 7 (.tsv files).
TEST_F(TableCopyInWindow, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  window->resize(1000, 650);
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  // N = 10 goes into the N edit before each computation below.
  window->findChild<SpinEdit*>("SpEdMinIntTestH")->setText("10");
  auto screenAround = [](QWidget* shown, QWidget* menu) {
    QApplication::processEvents();
    QTest::qWait(100);
    // The grabbed area is the union of the window and the menu with 4 pixels to spare on each
    // side, because the menu is a window of its own.
    const QRect area = shown->frameGeometry().united(menu->frameGeometry()).adjusted(-4, -4, 4, 4);
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                        area.height());
  };
  for (const char* language : {"en", "cs"}) {
    const QString name = folder + QStringLiteral("/%1_") + QString::fromLatin1(language);
    // The language action is triggered directly, then the computation is run again in that
    // language.
    child<QAction>(QByteArray(language) == "cs" ? "Cestina" : "Anglictina")->trigger();
    window->VypocetClick();

    selectPage("TabSheet2");
    auto* grid = child<GridView>("StringGrid4");
    ASSERT_TRUE(makeActive(window.get()));
    // Rows 1 to 4, columns 1 to 2; the menu is then moved onto the cell at row 3, column 2, inside
    // that block.
    choose(grid, 1, 1, 4, 2);
    const QRect chosen = grid->visualRect(grid->model()->index(3, 2));
    ASSERT_TRUE(useContextMenu(grid->viewport(), [&](QMenu* menu) {
      menu->move(grid->viewport()->mapToGlobal(chosen.center()));
      screenAround(window.get(), menu).save(name.arg("table_menu") + ".png");
    }));
    const std::pair<const char*, const char*> tables[] = {
        {"TabSheet2", "StringGrid4"}, {"TabSheet3", "StringGrid6"}, {"choiceSheet", "choiceTable"}};
    for (const auto& [page, table] : tables) {
      selectPage(page);
      auto* view = child<GridView>(table);
      // With nothing chosen, the text written is that of the whole table.
      view->clearSelection();
      QFile file(name.arg(QString::fromLatin1(table)) + ".tsv");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(view->tableCopy()->text().toUtf8());
    }

    // Chosen cells in the painted columns of the sweep's table.
    window->GrafKorKoefClick();
    auto* sweep = child<GridView>("StringGrid7");
    ASSERT_TRUE(sweep->isVisible());
    choose(sweep, 2, 0, 6, 1);
    QApplication::processEvents();
    window->grab().save(name.arg("coefficient_sweep_chosen") + ".png");

    window->KoreKoefClick();
    QTableWidget* correlation = window->correlationWindow()->StringGrid1();
    ASSERT_TRUE(makeActive(correlation->window()));
    ASSERT_TRUE(useContextMenu(correlation->viewport(), [&](QMenu* menu) {
      screenAround(correlation->window(), menu).save(name.arg("correlation_menu") + ".png");
    }));

    ASSERT_TRUE(makeActive(window.get()));
    auto* file = child<QMenu>("Soubor1");
    window->menuBar()->setActiveAction(file->menuAction());
    // Waits up to 2 s for the menu to open before it is grabbed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
    screenAround(window.get(), file).save(name.arg("file_menu") + ".png");
    file->close();
  }
}

}  // namespace
