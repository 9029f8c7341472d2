// The window as a user sees it: with a real example computed at several N, in
// both languages and in both two-dimensional views, every page and secondary
// window shows its texts whole (the text's width with the widget's font fits
// the room it is given), no two visible controls of one parent overlap, and
// the window titles are exactly the program's texts.
//
// With VARNIX_SCREENSHOT_DIR set, a picture of every state checked lands there.
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "app/spin_edit.h"
#include "support/modal_answer.h"
#include "views/grid_view.h"
#include "views/interface_font.h"
#include "views/short_label.h"
#include "window_fixture.h"

#include <functional>

namespace {

using apptest::WindowTest;
using namespace varnix;

const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");

// The room the style leaves around an item's text in a table cell.
int cellMargin(const QWidget* w) {
  return 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
}

QString plain(QString text) {
  // "&" marks an accelerator and takes no room; "&&" shows one ampersand.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  return text;
}

int widest(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

// Collects what does not fit, naming the widget and the text.
class LayoutCheck {
 public:
  explicit LayoutCheck(QString state) : state_(std::move(state)) {}

  void window(QWidget* top) { walk(top); }

  // The window's title is `title` and the window is wide enough to show it
  // beside the title bar's buttons.
  void title(QWidget* top, const QString& title) {
    if (top->windowTitle() != title)
      fail(top, QStringLiteral("title \"%1\" is not \"%2\"").arg(top->windowTitle(), title));
    const int need = QFontMetrics(QApplication::font()).horizontalAdvance(title) + 90;
    if (top->frameGeometry().width() < need)
      fail(top, QStringLiteral("title \"%1\" needs %2 px, window %3")
                    .arg(title)
                    .arg(need)
                    .arg(top->frameGeometry().width()));
  }

  QStringList problems;
  // Texts that hold a quantity's long name may be shortened on purpose.
  bool shortenedAllowed = false;

 private:
  void fail(const QWidget* w, const QString& what) {
    problems << QStringLiteral("%1: %2 (%3): %4")
                    .arg(state_, w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                         what);
  }

  void fits(const QWidget* w, const QString& text, int need, int room) {
    if (need > room)
      fail(w, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room));
  }

  void walk(QWidget* w) {
    if (!w->isVisible()) return;
    // The 3-D chart under software OpenGL is left out; its texts are its own.
    if (w->objectName() == QLatin1String("Chart2View")) return;
    const QFontMetrics fm(w->font());
    // A widget laid out smaller than it says it needs shows less than it has.
    if (!w->isWindow() && (w->width() < w->minimumWidth() || w->height() < w->minimumHeight()))
      fail(w, QStringLiteral("squeezed to %1 x %2 below its least %3 x %4")
                  .arg(w->width())
                  .arg(w->height())
                  .arg(w->minimumWidth())
                  .arg(w->minimumHeight()));
    // A chooser narrower than it needs hides part of its items' texts.
    // (One held at its greatest width, with the whole text in its tooltip,
    // is cut on purpose.)
    auto* combo = qobject_cast<QComboBox*>(w);
    const bool cutOnPurpose =
        shortenedAllowed && combo && combo->width() == combo->maximumWidth() &&
        (combo->toolTip() == combo->currentText() ||
         QFontMetrics(combo->font()).horizontalAdvance(combo->currentText()) + 28 <=
             combo->width());
    if (combo && !cutOnPurpose && combo->sizeAdjustPolicy() == QComboBox::AdjustToContents)
      if (combo->width() < combo->minimumSizeHint().width())
        fail(combo, QStringLiteral("squeezed to %1 below the %2 its items need")
                        .arg(combo->width())
                        .arg(combo->minimumSizeHint().width()));
    if (auto* label = qobject_cast<QLabel*>(w)) {
      auto* shortLabel = dynamic_cast<ShortLabel*>(label);
      if (shortLabel && shortLabel->isShortened() && !shortenedAllowed)
        fail(label, QStringLiteral("\"%1\" is shortened").arg(shortLabel->wholeText()));
      checkLabel(label, fm);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton option;
      option.initFrom(check);
      const int indicator =
          check->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, check) +
          check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, check);
      fits(check, check->text(), indicator + fm.horizontalAdvance(plain(check->text())),
           check->width());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (!button->text().isEmpty()) {
        int need = fm.horizontalAdvance(plain(button->text())) + 8;
        if (!button->icon().isNull()) need += button->iconSize().width() + 4;
        fits(button, button->text(), need, button->width());
      }
    } else if (combo && !cutOnPurpose) {
      const int arrow = 20;
      fits(combo, combo->currentText(), fm.horizontalAdvance(combo->currentText()) + arrow + 8,
           combo->width());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
          !qobject_cast<QComboBox*>(w->parentWidget()))
        fits(edit, edit->text(), fm.horizontalAdvance(edit->text()) + 8, edit->width());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      fits(spin, spin->text(), fm.horizontalAdvance(spin->text()) + 8 + 16, spin->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i)
        fits(tabs, tabs->tabText(i), fm.horizontalAdvance(plain(tabs->tabText(i))) + 8,
             tabs->tabRect(i).width());
    } else if (auto* table = qobject_cast<QTableView*>(w)) {
      checkTable(table);
    }
    checkOverlaps(w);
    // Controls are checked as a whole; what they are made of is their own.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTabBar*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))
      return;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) walk(child);
  }

  void checkLabel(QLabel* label, const QFontMetrics& fm) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    const QRect room =
        label->contentsRect().adjusted(label->indent() > 0 ? label->indent() : 0, 0, 0, 0);
    if (!label->wordWrap()) {
      fits(label, label->text(), widest(fm, label->text()), room.width());
      fits(label, label->text(), fm.height() * int(label->text().count(u'\n') + 1), room.height());
      return;
    }
    const QRect used =
        fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
    fits(label, label->text(), used.height(), room.height());
    // No word is wider than the label, and no line holds a single short word
    // (a word left alone on its line reads as a mistake).
    const QStringList words = label->text().split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) fits(label, word, fm.horizontalAdvance(word), room.width());
    const int lines = used.height() / fm.lineSpacing();
    if (lines >= 2) {
      // Balanced lines: the text fits as many lines in 0.75 of the width too
      // unless the lines are already well filled.
      const int total = fm.horizontalAdvance(label->text());
      if (total < room.width() * (lines - 1) + room.width() / 4)
        fail(label, QStringLiteral("\"%1\" leaves a short last line").arg(label->text()));
    }
  }

  void checkTable(QTableView* table) {
    const int margin = cellMargin(table);
    QAbstractItemModel* model = table->model();
    if (!model) return;
    // Every column shows whole: none is scrolled out of view.
    int columns = 0;
    for (int c = 0; c < model->columnCount(); ++c)
      if (!table->isColumnHidden(c)) columns += table->columnWidth(c);
    if (columns > table->viewport()->width())
      fail(table, QStringLiteral("columns need %1 px, view %2")
                      .arg(columns)
                      .arg(table->viewport()->width()));
    QHeaderView* top = table->horizontalHeader();
    QHeaderView* side = table->verticalHeader();
    const QFontMetrics headerFm(top->font());
    auto* grid = dynamic_cast<GridView*>(table);
    if (top->isVisible())
      for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        // A heading too long for any column is shortened and shows whole in
        // its tooltip.
        if (shortenedAllowed && grid && grid->shortenedHeading(c) == text && !text.isEmpty()) {
          fits(top, text, grid->widestHeading(), top->sectionSize(c));
          continue;
        }
        fits(top, text, headerFm.horizontalAdvance(text) + 4, top->sectionSize(c));
      }
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0) last = model->rowCount() - 1;
    const QFontMetrics cellFm(table->font());
    for (int r = first; r <= last; ++r) {
      if (side->isVisible()) {
        const QString text = model->headerData(r, Qt::Vertical).toString();
        fits(side, text, QFontMetrics(side->font()).horizontalAdvance(text) + 4, side->width());
      }
      for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->index(r, c).data().toString();
        if (text.isEmpty()) continue;
        fits(table, QStringLiteral("%1 (row %2)").arg(text).arg(r),
             cellFm.horizontalAdvance(text) + margin, table->columnWidth(c));
      }
    }
  }

  static bool isControl(const QWidget* w) {
    return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0;
  }

  void checkOverlaps(QWidget* parent) {
    if (qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QComboBox*>(parent) ||
        qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QTabWidget*>(parent))
      return;
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int a = 0; a < children.size(); ++a) {
      if (!isControl(children[a])) continue;
      for (int b = a + 1; b < children.size(); ++b) {
        if (!isControl(children[b])) continue;
        if (children[a]->geometry().intersects(children[b]->geometry()))
          fail(children[a], QStringLiteral("overlaps %1").arg(children[b]->objectName()));
      }
    }
  }

  QString state_;
};

class Layout : public WindowTest {
 protected:
  QWidget* widget(const char* name) { return child<QWidget>(name); }

  void shoot(const QString& name) {
    const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    // Charts repaint their scenes a few event loop turns later.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + ".png");
  }

  // Checks the main window with its page `page` in front: its texts, and
  // that it can still be made as small as the least window, 1000 x 600.
  void checkPage(const QString& state, const char* page) {
    selectPage(page);
    LayoutCheck check(state + u' ' + QString::fromLatin1(page));
    check.shortenedAllowed = shortenedAllowed_;
    check.window(window.get());
    problems << check.problems;
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > 1000 || least.height() > 600)
      problems << QStringLiteral("%1 %2: the window cannot be smaller than %3 x %4")
                      .arg(state, QString::fromLatin1(page))
                      .arg(least.width())
                      .arg(least.height());
    shoot(state + u'-' + QString::fromLatin1(page));
  }

  void checkSecondary(const QString& state, QWidget* top, const QString& title) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    LayoutCheck check(state + u' ' + top->objectName());
    check.shortenedAllowed = shortenedAllowed_;
    check.window(top);
    check.title(top, title);
    problems << check.problems;
    shoot(state + u'-' + top->objectName());
  }

  // Opens a message dialog with `open` and checks it while it is shown;
  // answers it with the button `caption`.
  void checkDialog(const QString& state, const QString& caption,
                   const std::function<void()>& open) {
    bool seen = false;
    testsupport::answerNextModal(
        [&](QWidget* dialog) {
          (void)QTest::qWaitForWindowExposed(dialog);
          QApplication::processEvents();
          LayoutCheck check(state + u' ' + dialog->windowTitle());
          check.window(dialog);
          problems << check.problems;
          shoot(state + QStringLiteral("-dialog-") + QString::number(++dialogs_));
          testsupport::press(dialog, caption);
        },
        &seen, 5000);
    open();
    EXPECT_TRUE(seen) << state.toStdString();
  }

  void compute(int n) {
    child<SpinEdit>("SpEdMinIntTestH")->setText(QString::number(n));
    window->VypocetClick();
    QApplication::processEvents();
  }

  // Opens `file` and checks every page, secondary window and dialog at
  // N = 10, 32 and 150 in both languages.
  void visitEverything(const QString& file = kExample) {
    start();
    window->openRawDataFile(file);
    QWidget* tower = widget("Chart2");
    ASSERT_NE(tower, nullptr);
    for (const bool czech : {false, true}) {
      const QString language = face_ + (czech ? QStringLiteral("-cs") : QStringLiteral("-en"));
      if (czech) {
        tower->hide();
        window->CestinaClick();
      }
      const QString title = QStringLiteral("V a r n i x  -  Version " VARNIX_TEST_VERSION);
      EXPECT_EQ(window->windowTitle(), title);
      LayoutCheck titleCheck(language);
      titleCheck.title(window.get(), title);
      problems << titleCheck.problems;
      for (const int n : {10, 32, 150}) {
        // Thousands of 3-D towers under software OpenGL would take minutes.
        tower->setVisible(n <= 32);
        compute(n);
        const QString state = QStringLiteral("%1-N%2").arg(language).arg(n);
        checkPage(state, "TabSheet1");
        checkPage(state, "TabSheet2");
        checkPage(state, "TabSheet3");
        checkPage(state, "dependenceSheet");
        checkPage(state, "choiceSheet");
        auto* dependent = child<QCheckBox>("CBZavVel");
        dependent->setChecked(false);
        checkPage(state + QStringLiteral("-independent"), "TabSheet3");
        dependent->setChecked(true);

        window->KoreKoefClick();
        checkSecondary(state, window->correlationWindow(),
                       czech ? QString::fromUtf16(u"  Varnix :   Tabulka korelačních koeficientů")
                             : QStringLiteral("  Varnix :   Table of correlation coefficients"));
        window->correlationWindow()->hide();
      }
      tower->hide();
      compute(32);
      window->GrafKorKoefClick();
      checkPage(language, "TabSheet4");
      window->GrafNumIndClick();
      checkPage(language, "TabSheet5");

      window->OVerziClick();
      checkSecondary(language, window->aboutWindow(), QStringLiteral("   V a r n i x"));
      window->aboutWindow()->close();
      // The splash window, as the start shows it in this language.
      auto* splash = new TForm3(nullptr);
      splash->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
      LayoutCheck splashCheck(language + QStringLiteral(" Form3"));
      splashCheck.window(splash);
      problems << splashCheck.problems;
      shoot(language + QStringLiteral("-Form3"));
      splash->close();  // it deletes itself
      window->Ulozit();
      window->VpisINIsouboru1Click();
      checkSecondary(language, window->listingWindow(),
                     czech ? QStringLiteral("  Varnix :   Inicializace souboru - Varnix.INI")
                           : QStringLiteral("  Varnix :   Initial file - Varnix.INI"));
      window->listingWindow()->close();

      checkDialog(language, QStringLiteral("OK"), [&] { window->OAdresachClick(); });
      selectPage("TabSheet3");
      const QString existing = writeRaw("x", "histogram.dis");
      checkDialog(language, czech ? QStringLiteral("&Ne") : QStringLiteral("&No"),
                  [&] { window->saveHistogramFile(existing); });
    }
  }

  QStringList problems;
  QString face_;  // first letter of the face, in the state names
  bool shortenedAllowed_ = false;
  int dialogs_ = 0;
};

// With the program's face and with DejaVu Sans, the wider face a Linux
// desktop may give instead.
TEST_F(Layout, EveryTextFitsAndNoControlsOverlap) {
  for (const QString& face : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}) {
    setInterfaceFamily(face);
    face_ = face.left(1);
    visitEverything();
    window->hide();
    window.reset();
    QFile::remove(dir.filePath("Varnix.INI"));
  }
  setInterfaceFamily(QStringLiteral("Tahoma"));

  EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                  << problems.join(u'\n').toStdString();
}

// Names of 60 characters (the example's pairs) leave the window its least
// size and every text whole or shortened with its tooltip.
TEST_F(Layout, LongNamesKeepTheWindowWithinTheScreen) {
  QFile example(kExample);
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  const QByteArray pairs = example.readAll();
  const QByteArray names =
      "Relative_humidity_at_the_measuring_station_in_percent_of_sat "
      "Wind_speed_ten_metres_above_the_ground_in_metres_per_second_";
  face_ = QStringLiteral("L");
  shortenedAllowed_ = true;
  visitEverything(writeRaw(names + pairs.mid(pairs.indexOf('\n')), "long_names.txt"));
  EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                  << problems.join(u'\n').toStdString();
}

}  // namespace

namespace {

// Page 1's raw data and global histogram tables reach down to 6 px above the
// page's bottom, and its two columns start at their design heights: at first
// start, in a window of a stored size, and after the window was resized while
// another page was in front.
TEST_F(Layout, Page1TablesFollowTheWindow) {
  struct Case {
    const char* name;
    QSize stored;              // empty: no settings file
    QSize resizedBehindPage2;  // empty: not resized
  };
  const Case cases[] = {
      {"first start", {}, {}},
      {"stored 1250 x 1000", {1250, 1000}, {}},
      {"resized behind page 2", {}, {1200, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored.isValid())
      writeConfig(QStringLiteral("[--  Position  --]\nRootModul*Form1.width=%1\n"
                                 "RootModul*Form1.height=%2\n")
                      .arg(c.stored.width())
                      .arg(c.stored.height())
                      .toLatin1());
    start();
    window->openRawDataFile(kExample);
    window->VypocetClick();
    if (c.resizedBehindPage2.isValid()) {
      selectPage("TabSheet2");
      window->resize(c.resizedBehindPage2);
      QApplication::processEvents();
    }
    selectPage("TabSheet1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* page = widget("TabSheet1");
    for (const char* table : {"StringGrid9", "StringGrid2"})
      EXPECT_EQ(widget(table)->geometry().bottom() + 1, page->height() - 6) << table;
    EXPECT_EQ(widget("EdNazev")->y(), 32);
    EXPECT_EQ(widget("StringGrid2")->y(), 32);
    EXPECT_EQ(widget("StringGrid1")->y(), 89);
    EXPECT_EQ(widget("StringGrid9")->y(), 183);
    window->hide();
    window.reset();
    QFile::remove(dir.filePath("Varnix.INI"));
  }
}

}  // namespace

namespace {

// A text too long for its room loses letters from the middles of the names it
// holds first, each name alike, so that the words between them (" p - ", the
// date) stay; without names, or when they cannot be short enough, the text
// itself is shortened in its middle.
TEST(ShortTexts, NamesAreShortenedBeforeTheWordsAroundThem) {
  const QFontMetrics metrics(interfaceFont());
  const QString first = QString(40, u'a') + u'z', second = QString(40, u'b') + u'y';
  const QString title = "Histogram :  " + first + " p - " + second + " p   ( 1.1.2026 , 10:00 )";
  EXPECT_EQ(fittedText(metrics, title, {first, second}, 10000), title);

  const int room = metrics.horizontalAdvance(title) / 2;
  const QString fitted = fittedText(metrics, title, {first, second}, room);
  EXPECT_LE(metrics.horizontalAdvance(fitted), room);
  EXPECT_EQ(fitted.count(u'…'), 2) << fitted.toStdString();
  EXPECT_TRUE(fitted.startsWith("Histogram :  aaa"));
  EXPECT_TRUE(fitted.contains("z p - bbb")) << fitted.toStdString();
  EXPECT_TRUE(fitted.endsWith("y p   ( 1.1.2026 , 10:00 )"));

  const int narrow = metrics.horizontalAdvance("Histogram :  ");
  for (const QStringList& names : {QStringList{first, second}, QStringList{}}) {
    const QString cut = fittedText(metrics, title, names, narrow);
    EXPECT_LE(metrics.horizontalAdvance(cut), narrow);
    EXPECT_EQ(cut.count(u'…'), 1) << cut.toStdString();
  }
}

// A chooser cut at its greatest width shows the start of its item, which
// says what the item is, and the whole item in its tooltip.
TEST(ShortTexts, ACutChooserShowsTheStartOfItsItem) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto& chooser = *new QComboBox(&row);
  layout->addWidget(&chooser);
  layout->addStretch(1);
  row.resize(400, 40);
  chooser.setEditable(true);
  chooser.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  limitChooserWidth(&chooser, 120);
  const QString item = "Histogram :  " + QString(60, u'x') + " p";
  chooser.addItem(item);
  row.show();
  QApplication::processEvents();
  EXPECT_EQ(chooser.width(), 120);
  EXPECT_EQ(chooser.lineEdit()->cursorPosition(), 0);
  EXPECT_EQ(chooser.toolTip(), item);
}

}  // namespace
