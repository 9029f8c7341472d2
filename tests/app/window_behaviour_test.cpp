// How the window behaves around the commands: the keys and the settings while
// a sweep runs, the sweep's progress on the command panel, the correlation
// table of one histogram, the secondary windows losing activation, hints and
// tooltips, and the language of the chart toolbars and of Qt's own dialogs.
#include <QtCharts/QBarSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtWidgets/QGraphicsSimpleTextItem>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

#include <map>
#include <random>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/spin_edit.h"
#include "settings/ini_file.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/histogram1d_page.h"
#include "views/sweep_pages.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::makeActive;
using apptest::pairsFile;
using apptest::SeenDialog;
using namespace varnix;

class WindowBehaviour : public apptest::WindowTest {
 protected:
  void open(int pairs, int N) {
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=" + QByteArray::number(N) +
                "\n");
    start();
    window->openRawDataFile(writeRaw(pairsFile(pairs, 11)));
    window->VypocetClick();
  }
  QString storedN() {
    return IniFile(dir.filePath("Varnix.INI"))
        .ReadString("--  Component  --", "RootModul*Form1.SpEdMinIntTestH", QString());
  }
  // Runs `step` when the sweep reaches each N.
  void duringSweep(std::function<void(int)> step) {
    QObject::connect(child<QProgressBar>("Gauge1"), &QProgressBar::valueChanged, window.get(),
                     std::move(step));
  }
  // Presses `key` and tells whether a modal dialog came (it is answered No).
  bool keyAsks(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    bool asked = false;
    QTimer guard;
    guard.setInterval(5);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
        asked = true;
        testsupport::press(dialog, "&No");
      }
    });
    EXPECT_TRUE(makeActive(window.get()));
    guard.start();
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    return asked;
  }
  QStringList tableCells() {
    QStringList cells;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) cells << window->correlationWindow()->cell(c, r);
    return cells;
  }
};

// Esc and Alt+X stand for the end command, which is disabled during a sweep;
// closing by the close box still asks, and the settings keep the user's N,
// not the sweep's. BKonecClick, FormClose, message 33
TEST_F(WindowBehaviour, KeysAndSettingsDuringASweep) {
  open(100, 12);
  std::map<int, bool> asked;
  SeenDialog closing;
  QString storedDuringSweep;
  duringSweep([&](int N) {
    if (N == 9) asked[N] = keyAsks(Qt::Key_Escape);
    if (N == 10) asked[N] = keyAsks(Qt::Key_X, Qt::AltModifier);
    if (N == 11) {
      answer(closing, "&No");
      window->close();
      storedDuringSweep = storedN();
    }
  });
  window->GrafKorKoefClick();
  EXPECT_EQ(asked, (std::map<int, bool>{{9, false}, {10, false}}));
  EXPECT_TRUE(closing.seen);
  EXPECT_EQ(storedDuringSweep, "12");
  EXPECT_EQ(window->page4()->series(6)->count(), 147);  // the sweep went on
  EXPECT_FALSE(terminated);
  // Once the sweep is over the keys ask again.
  EXPECT_TRUE(keyAsks(Qt::Key_Escape));
  EXPECT_EQ(storedN(), "12");
}

// The sweep caption and the gauge sit at the command panel's right edge, clear
// of the buttons and of each other, and follow the window. Nastav1
TEST_F(WindowBehaviour, SweepProgressAtThePanelsRightEdge) {
  open(60, 8);
  struct Seen {
    QRect caption, gauge;
    int panelWidth = 0;
    int textWidth = 0;
    bool captionVisible = false;
    QList<QRect> buttons;
  };
  std::map<int, Seen> seen;  // by window width
  auto* panel = child<QWidget>("Panel1");
  auto* caption = child<QLabel>("Label11");
  auto* gauge = child<QProgressBar>("Gauge1");
  duringSweep([&](int N) {
    if (N != 6) return;
    for (int width : {1000, 1250}) {
      window->resize(width, 600);
      QApplication::processEvents();
      Seen& s = seen[window->width()];
      s.caption = caption->geometry();
      s.gauge = gauge->geometry();
      s.panelWidth = panel->width();
      s.textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
      s.captionVisible = caption->isVisible() && gauge->isVisible();
      for (auto* b : panel->findChildren<QPushButton*>())
        if (b->isVisible()) s.buttons << b->geometry();
    }
  });
  window->GrafNumIndClick();
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [width, s] : seen) {
    SCOPED_TRACE(width);
    EXPECT_TRUE(s.captionVisible);
    EXPECT_EQ(s.gauge.right() + 1, s.panelWidth - 13);
    EXPECT_EQ(s.gauge.size(), QSize(201, 20));
    EXPECT_EQ(s.caption.right() + 1, s.panelWidth - 229);
    EXPECT_GE(s.caption.width(), std::max(207, s.textWidth));
    EXPECT_FALSE(s.caption.intersects(s.gauge));
    for (const QRect& b : s.buttons) {
      EXPECT_FALSE(b.intersects(s.gauge));
      EXPECT_FALSE(b.intersects(s.caption));
    }
  }
}

// After N was changed without computing, the table still describes the
// histogram that was computed, and names its N. KoreKoefClick
TEST_F(WindowBehaviour, CorrelationTableOfOneHistogram) {
  struct Case {
    bool czech;
    const char16_t* computed;
    const char16_t* recomputed;
  };
  for (const Case& c :
       {Case{false, u" Number of intervals  N = 32", u" Number of intervals  N = 10"},
        Case{true, u" Počet intervalů  N = 32", u" Počet intervalů  N = 10"}}) {
    SCOPED_TRACE(c.czech);
    open(200, 32);
    if (c.czech) child<QAction>("Cestina")->trigger();
    window->KoreKoefClick();
    const QStringList at32 = tableCells();
    auto* intervals = child<SpinEdit>("SpEdMinIntTestH");
    intervals->setText("10");
    window->KoreKoefClick();
    EXPECT_EQ(tableCells(), at32);
    EXPECT_EQ(window->correlationWindow()->cell(0, 0), QString::fromUtf16(c.computed));
    // The user's N stays as it was set.
    EXPECT_EQ(intervals->text(), "10");
    EXPECT_EQ(window->model().TridaN, 10);
    window->VypocetClick();
    window->KoreKoefClick();
    EXPECT_EQ(window->correlationWindow()->cell(0, 0), QString::fromUtf16(c.recomputed));
    EXPECT_NE(window->correlationWindow()->cell(3, 2), at32[5]);
  }
}

// Message 61 takes activation from the about window, which stays open.
// TForm2::BitBtn1Click, FormDeactivate
TEST_F(WindowBehaviour, AboutWindowStaysOpenWithMessage61) {
  start();
  TForm2* about = window->aboutWindow();
  about->openUrl = [](const QUrl&) { return false; };
  window->OVerziClick();
  ASSERT_TRUE(makeActive(about));
  bool boxActive = false, aboutOpenMeanwhile = false;
  SeenDialog seen;
  testsupport::answerNextModal([&](QWidget* box) {
    seen.seen = true;
    box->activateWindow();
    boxActive = QTest::qWaitFor([&] { return box->isActiveWindow(); }, 3000);
    QApplication::processEvents();
    aboutOpenMeanwhile = about->isVisible();
    testsupport::press(box, "OK");
  });
  about->mailButton(0)->click();
  EXPECT_TRUE(seen.seen);
  EXPECT_TRUE(boxActive);
  EXPECT_TRUE(aboutOpenMeanwhile);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(window->isEnabled());
  about->close();
  EXPECT_TRUE(window->isEnabled());
}

// Clicking another program takes activation from every window of Varnix: the
// correlation table hides and the about window closes. FormDeactivate
TEST_F(WindowBehaviour, SecondaryWindowsGoWhenAnotherProgramIsActivated) {
  open(40, 4);
  struct Case {
    const char* name;
    std::function<QWidget*()> show;
  };
  const Case cases[] = {
      {"correlation table",
       [&]() -> QWidget* {
         window->KoreKoefClick();
         return window->correlationWindow();
       }},
      {"about window",
       [&]() -> QWidget* {
         window->OVerziClick();
         return window->aboutWindow();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* shown = c.show();
    ASSERT_TRUE(makeActive(shown));
    // What the platform reports when another program's window becomes active.
    QApplication::setActiveWindow(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isVisible(); }, 5000));
    EXPECT_TRUE(window->isEnabled());
  }
}

// The long hint of the Language submenu reaches the status bar; the chart
// toolbars and the Break buttons on them show no tooltips, the command panel's
// buttons do. ApplicationHint
TEST_F(WindowBehaviour, HintsAndTooltips) {
  open(40, 4);
  child<QMenu>("Jazyk1")->menuAction()->showStatusText(window->menuBar());
  EXPECT_EQ(child<QLabel>("StatusPanel1")->text(),
            " Selects program users language ( Czech, English )");

  window->page4()->show();
  window->page4()->setInterruptVisible(true);
  window->page5()->setInterruptVisible(true);
  auto tooltipShown = [](QWidget* widget) {
    QToolTip::hideText();
    const QPoint at(3, 3);
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    return shown;
  };
  auto* pages = child<QTabWidget>("PageControl1");
  for (const char* page : {"TabSheet2", "TabSheet4"}) {
    pages->setCurrentWidget(child<QWidget>(page));
    QApplication::processEvents();
    for (ChartToolbar* toolbar : pages->currentWidget()->findChildren<ChartToolbar*>()) {
      SCOPED_TRACE(toolbar->objectName().toStdString());
      ASSERT_TRUE(toolbar->isVisible());
      EXPECT_FALSE(tooltipShown(toolbar));
      for (auto* tool : toolbar->findChildren<QToolButton*>()) {
        if (!tool->isVisible()) continue;
        EXPECT_FALSE(tooltipShown(tool)) << tool->text().toStdString();
      }
    }
  }
  auto* breakButton = window->page4()->Prerus();
  ASSERT_TRUE(breakButton->isVisible());
  EXPECT_FALSE(breakButton->toolTip().isEmpty());  // its hint is kept...
  EXPECT_FALSE(tooltipShown(breakButton));         // ...but not shown
  EXPECT_TRUE(tooltipShown(child<QWidget>("OpenRawData")));
}

// A switch to Czech gives the chart toolbars Czech texts and installs Qt's
// Czech catalogue for its own dialogs and buttons; English removes it.
// CestinaClick, AnglictinaClick
TEST_F(WindowBehaviour, ToolbarsAndQtDialogsFollowTheLanguage) {
  start();
  struct Case {
    const char* command;
    const char16_t* copy;
    const char16_t* oblique;
    bool qtInCzech;
  };
  const QString lookIn = QStringLiteral("Look in:");
  for (const Case& c : {Case{"Cestina", u"Kopírovat", u"Šikmo", true},
                        Case{"Anglictina", u"Copy", u"Oblique", false}}) {
    SCOPED_TRACE(c.command);
    child<QAction>(c.command)->trigger();
    const auto toolbars = window->findChildren<ChartToolbar*>();
    ASSERT_GE(toolbars.size(), 4);
    for (ChartToolbar* toolbar : toolbars) {
      auto* copy = toolbar->findChild<QAction*>("CopyChart");
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->text(), QString::fromUtf16(c.copy));
      if (auto* oblique = toolbar->findChild<QAction*>("Oblique")) {
        EXPECT_EQ(oblique->text(), QString::fromUtf16(c.oblique));
      }
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:") != lookIn, c.qtInCzech);
  }
}

// Marks stand upright while they fit over their bars, turn at N = 32, and at
// N = 150 stand on every so many bars only, none over another. VykresH1D
TEST_F(WindowBehaviour, MarksCanBeRead) {
  writeConfig("[--  Component  --]\nRootModul*Form1.CBMarks1D=1\n");
  start();
  window->openRawDataFile(writeRaw(pairsFile(3000, 11)));
  auto* pages = child<QTabWidget>("PageControl1");
  for (int N : {4, 32, 150}) {
    SCOPED_TRACE(N);
    child<SpinEdit>("SpEdMinIntTestH")->setText(QString::number(N));
    window->VypocetClick();
    pages->setCurrentWidget(child<QWidget>("TabSheet2"));
    QApplication::processEvents();
    QChart* chart = window->page1D()->chart();
    auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
    QList<QRectF> own;
    for (QGraphicsItem* item : chart->childItems())
      if (auto* mark = dynamic_cast<QGraphicsSimpleTextItem*>(item))
        own << mark->sceneBoundingRect();
    if (N == 4) {
      EXPECT_TRUE(bars->isLabelsVisible());
      EXPECT_EQ(bars->labelsAngle(), 0);
    } else if (N == 32) {
      EXPECT_TRUE(bars->isLabelsVisible());
      EXPECT_EQ(bars->labelsAngle(), -90);
    } else {
      EXPECT_FALSE(bars->isLabelsVisible());
      EXPECT_GT(own.size(), 5);
      EXPECT_LT(own.size(), 150);
      for (int a = 0; a < own.size(); ++a)
        for (int b = a + 1; b < own.size(); ++b) EXPECT_FALSE(own[a].intersects(own[b]));
      for (const QRectF& r : own)
        EXPECT_TRUE(chart->plotArea().adjusted(-10, -200, 10, 0).contains(r.center()));
    }
    if (N != 150) {
      EXPECT_TRUE(own.isEmpty());
    }
  }
}

// Recomputed tables are read from their first rows. VypocetClick
TEST_F(WindowBehaviour, RecomputedTablesStartAtTheTop) {
  open(3000, 32);
  auto* pages = child<QTabWidget>("PageControl1");
  const char* grids[] = {"StringGrid2", "StringGrid4", "StringGrid5", "StringGrid6"};
  for (const char* page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
    pages->setCurrentWidget(child<QWidget>(page));
    QApplication::processEvents();
    for (const char* name : grids) {
      auto* grid = child<GridView>(name);
      if (grid->isVisible())
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    }
  }
  for (const char* name : grids)
    EXPECT_GT(child<GridView>(name)->verticalScrollBar()->value(), 0) << name;
  child<SpinEdit>("SpEdMinIntTestH")->setText("40");
  window->VypocetClick();
  for (const char* name : grids)
    EXPECT_EQ(child<GridView>(name)->verticalScrollBar()->value(), 0) << name;
}

// Set VARNIX_SCREENSHOT_DIR to look at the sweep's progress, the 1-D chart at
// N = 32 with its marks and the chart toolbars, in both languages.
TEST_F(WindowBehaviour, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  writeConfig("[--  Component  --]\nRootModul*Form1.CBMarks1D=1\n");
  start();
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  for (const char* language : {"Anglictina", "Cestina"}) {
    child<QAction>(language)->trigger();
    window->VypocetClick();
    auto* pages = child<QTabWidget>("PageControl1");
    pages->setCurrentWidget(child<QWidget>("TabSheet2"));
    QApplication::processEvents();
    window->grab().save(folder + "/" + language + "_1d_N32.png");
    child<SpinEdit>("SpEdMinIntTestH")->setText("150");
    window->VypocetClick();
    pages->setCurrentWidget(child<QWidget>("TabSheet2"));
    QApplication::processEvents();
    window->grab().save(folder + "/" + language + "_1d_N150.png");
    child<SpinEdit>("SpEdMinIntTestH")->setText("32");
    // Each sweep halfway (at N = 60, as the window shows it when it repaints)
    // and at its end.
    const std::pair<const char*, void (TForm1::*)()> sweeps[] = {
        {"coefficient", &TForm1::GrafKorKoefClick}, {"index", &TForm1::GrafNumIndClick}};
    for (const auto& [name, command] : sweeps) {
      const QString prefix = folder + "/" + language + "_" + name;
      duringSweep([&, prefix](int N) {
        if (N != 60) return;
        window->showSweepPoints();
        QApplication::processEvents();
        window->grab().save(prefix + "_sweep.png");
      });
      (window.get()->*command)();
      window->grab().save(prefix + "_graph.png");
      QObject::disconnect(child<QProgressBar>("Gauge1"), nullptr, window.get(), nullptr);
    }
    pages->setCurrentWidget(child<QWidget>("TabSheet3"));
    QApplication::processEvents();
    window->grab().save(folder + "/" + language + "_2d.png");
  }
}

}  // namespace
