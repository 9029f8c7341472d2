// The main window TForm1: building the window: the command panel, the menus and the pages.
#include "app/main_window.h"

#include <QtCore/QEvent>
#include <QtCore/QTime>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/command_icons.h"
#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "data/raw_data_reader.h"
#include "data/table_models.h"
#include "output/spreadsheet.h"
#include "settings/date_time_settings.h"
#include "views/dependence_page.h"
#include "views/grid_view.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/sweep_pages.h"
#include "views/text_fit.h"

#include <functional>

namespace varnix {

using namespace window_detail;

// --- Building the window -----------------------------------------------------

namespace {

// Runs `relayout` whenever the watched page changes size or one of its
// children asks for more room, also while another page is in front.
class PageWatcher : public QObject {
 public:
  PageWatcher(QWidget* page, std::function<void()> relayout)
      : QObject(page), relayout_(std::move(relayout)) {
    page->installEventFilter(this);
  }
  // Resize and LayoutRequest both re-run the layout. The base filter is still called, so the event
  // is never consumed and the page goes on to handle it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) relayout_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> relayout_;
};

}  // namespace

// The central widget stacks two parts: Panel1, fixed at 31 pixels, on top, and the page control
// below it, which takes all the remaining height. The command buttons inside Panel1 are placed by
// absolute geometry, not by a layout.
void TForm1::buildCommandPanel() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("CentralWidget"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);

  Panel1 = new QWidget(central);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(31);
  layout->addWidget(Panel1);

  struct CommandButton {
    QPushButton** button;
    const char* name;
    int x;
    CommandIcon icon;
    void (TForm1::*handler)();
  };
  // Buttons sit about 25 pixels apart, with a gap after BKonec at 185. ImportTable at 325 ends at
  // 350, just left of x 355, where placeSweepProgress starts the sweep caption; a button added
  // here must stay left of that point.
  const CommandButton buttons[] = {
      {&OpenRawData, "OpenRawData", 9, CommandIcon::Open, &TForm1::OpenRawDataClick},
      {&Vypocet, "Vypocet", 35, CommandIcon::Compute, &TForm1::VypocetClick},
      {&SaveH, "SaveH", 60, CommandIcon::Save, &TForm1::SaveHClick},
      {&KoreKoef, "KoreKoef", 85, CommandIcon::Correlation, &TForm1::KoreKoefClick},
      {&GrafKorKoef, "GrafKorKoef", 110, CommandIcon::CoefficientGraph, &TForm1::GrafKorKoefClick},
      {&GrafNumInd, "GrafNumInd", 135, CommandIcon::IndexGraph, &TForm1::GrafNumIndClick},
      {&KontTisk, "KontTisk", 160, CommandIcon::Spreadsheet, &TForm1::KontTiskClick},
      {&BKonec, "BKonec", 185, CommandIcon::Exit, &TForm1::BKonecClick},
      {&BDefHodn, "BDefHodn", 250, CommandIcon::Defaults, &TForm1::BDefHodnClick},
      {&OVerzi, "OVerzi", 275, CommandIcon::About, &TForm1::OVerziClick},
      {&OAdresach, "OAdresach", 300, CommandIcon::Folders, &TForm1::OAdresachClick},
      {&ImportTable, "ImportTable", 325, CommandIcon::Import, &TForm1::ImportTableClick},
  };
  // Each button is 25×25 at y 4 inside the 31-high panel. NoFocus leaves the keyboard focus where
  // it was when a button is clicked. The created pointer is written back through b.button, so
  // members such as BKonec exist only after this loop.
  for (const CommandButton& b : buttons) {
    auto* button = new QPushButton(Panel1);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setGeometry(b.x, 4, 25, 25);
    button->setIcon(commandIcon(b.icon));
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    if (b.handler) connect(button, &QPushButton::clicked, this, b.handler);
    *b.button = button;
  }
  // Esc runs the end command: the button is the window's cancel button.
  // Like the button, it does nothing while the button is disabled (a sweep runs).
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // The shortcut is enabled only by the lambda's own check, because the shortcut itself stays
  // enabled while BKonec is disabled.
  connect(escape, &QShortcut::activated, this, [this] {
    if (BKonec->isEnabled()) BKonecClick();
  });

  // The sweep caption and gauge start hidden. They are created after the buttons so
  // placeSweepProgress can position them now; placeSweepProgress returns early while they are
  // null, so a resize before this point does no harm.
  Label11 = new QLabel(Panel1);
  Label11->setObjectName(QStringLiteral("Label11"));
  Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label11->hide();
  Gauge1 = new QProgressBar(Panel1);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->hide();
  placeSweepProgress();

  PageControl1 = new QTabWidget(central);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  setCentralWidget(central);
}

// The action's text starts out as its object name; index1 and NonIndex get their own texts in
// buildMenus.
QAction* TForm1::action(QMenu* menu, const char* name, void (TForm1::*handler)(), bool checkable) {
  auto* act = menu->addAction(QString::fromLatin1(name));
  act->setObjectName(QString::fromLatin1(name));
  act->setCheckable(checkable);
  // A check item keeps its mark as it was: the command's handler sets the marks.
  connect(act, &QAction::triggered, this, [this, act, handler](bool checked) {
    // Qt has already toggled the mark when triggered fires, so `checked` is the new state and
    // setChecked(!checked) restores the old one. For example, clicking an unchecked Cestina makes
    // Qt check it; the lambda unchecks it again, and CestinaClick decides which item ends up
    // marked.
    if (act->isCheckable()) act->setChecked(!checked);
    if (handler) (this->*handler)();
  });
  return act;
}

void TForm1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // A null parent gives a top-level menu in the menu bar; otherwise a submenu. The object name is
  // set so the menu can be found by name.
  auto menu = [&](QMenu* parentMenu, const char* name) {
    QMenu* m = parentMenu ? parentMenu->addMenu(QString::fromLatin1(name))
                          : bar->addMenu(QString::fromLatin1(name));
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };

  QMenu* soubor = Soubor1 = menu(nullptr, "Soubor1");
  // The standard keys of open, save and quit; Ctrl+C copies the table that has the focus.
  Otevt1 = action(soubor, "Otevt1", &TForm1::OpenRawDataClick);
  Otevt1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  importTable1 = action(soubor, "importTable1", &TForm1::ImportTableClick);
  importTable1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  // Ctrl+V in an edit of the window still pastes into the edit.
  pastePairs1 = action(soubor, "pastePairs1", &TForm1::PastePairsClick);
  // QKeySequence::Paste is the platform's standard paste key.
  pastePairs1->setShortcut(QKeySequence::Paste);
  saveRawData1 = action(soubor, "saveRawData1", &TForm1::SaveRawDataClick);
  // Save-as and export start disabled, before any data set is loaded.
  saveRawData1->setEnabled(false);
  exportReport1 = action(soubor, "exportReport1", &TForm1::ExportReportClick);
  exportReport1->setEnabled(false);
  // The recent-files submenu goes between the export item and the first separator.
  buildRecentFilesMenu(soubor);
  soubor->addSeparator()->setObjectName(QStringLiteral("N1"));
  Vypocet1 = action(soubor, "Vypocet1", &TForm1::VypocetClick);
  SaveH1 = action(soubor, "SaveH1", &TForm1::SaveHClick);
  SaveH1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  KoreKoef1 = action(soubor, "KoreKoef1", &TForm1::KoreKoefClick);
  GrafKore1 = action(soubor, "GrafKore1", &TForm1::GrafKorKoefClick);
  GrafNumInd1 = action(soubor, "GrafNumInd1", &TForm1::GrafNumIndClick);
  KontTisk1 = action(soubor, "KontTisk1", &TForm1::KontTiskClick);
  soubor->addSeparator()->setObjectName(QStringLiteral("N2"));
  Konec1 = action(soubor, "Konec1", &TForm1::BKonecClick);
  // The menu shows the first key; Alt+X, the program's own, works as before.
  Konec1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_X)});
  // The commands that work on computed results start disabled as well, like their panel buttons
  // under applyState.
  for (QAction* a : {Vypocet1, SaveH1, KoreKoef1, GrafKore1, GrafNumInd1, KontTisk1})
    a->setEnabled(false);

  QMenu* nastaveni = Nastaven1 = menu(nullptr, "Nastaven1");
  Pedvolenhodnoty1 = action(nastaveni, "Pedvolenhodnoty1", &TForm1::BDefHodnClick);
  QMenu* jazyk = menu(nastaveni, "Jazyk1");
  Cestina = action(jazyk, "Cestina", &TForm1::CestinaClick, true);
  Anglictina = action(jazyk, "Anglictina", &TForm1::AnglictinaClick, true);
  // These are only the starting marks; the language and axis handlers set the marks from then on.
  Anglictina->setChecked(true);
  QMenu* bottomAxis = menu(nastaveni, "BottomAxis");
  index1 = action(bottomAxis, "index1", &TForm1::index1Click, true);
  NonIndex = action(bottomAxis, "NonIndex", &TForm1::NonIndexClick, true);
  index1->setText(QStringLiteral("&index f(z)"));
  NonIndex->setText(QStringLiteral("&value f(z)"));
  index1->setChecked(true);
  VpisINIsouboru1 = action(nastaveni, "VpisINIsouboru1", &TForm1::VpisINIsouboru1Click);
  QMenu* dateSeparator = menu(nastaveni, "DateSeparator1");
  dateSeparator->setTitle(QStringLiteral("D&ate Separator"));
  tecka1 = action(dateSeparator, "tecka1", &TForm1::tecka1Click, true);
  minus1 = action(dateSeparator, "minus1", &TForm1::minus1Click, true);
  lomitko1 = action(dateSeparator, "lomitko1", &TForm1::lomitko1Click, true);
  QMenu* timeSeparator = menu(nastaveni, "TimeSeparator1");
  timeSeparator->setTitle(QStringLiteral("T&ime Separator"));
  tecka2 = action(timeSeparator, "tecka2", &TForm1::tecka2Click, true);
  dvojtecka1 = action(timeSeparator, "dvojtecka1", &TForm1::dvojtecka1Click, true);

  QMenu* napoveda = Napoveda1 = menu(nullptr, "Napoveda1");
  OAdresach1 = action(napoveda, "OAdresach1", &TForm1::OAdresachClick);
  OAdresach1->setShortcut(QKeySequence(Qt::Key_F3));
  OVerzi1 = action(napoveda, "OVerzi1", &TForm1::OVerziClick);
  OVerzi1->setShortcut(QKeySequence(Qt::Key_F2));
}

// The tabs are added in this order, which fixes their order on screen; captions left empty here
// are filled in later.
void TForm1::buildPages() {
  auto page = [&](const char* name, const QString& caption) {
    auto* widget = new QWidget(PageControl1);
    widget->setObjectName(QString::fromLatin1(name));
    PageControl1->addTab(widget, caption);
    return widget;
  };
  TabSheet1 = page("TabSheet1", QString());
  TabSheet2 = page("TabSheet2", QStringLiteral("Histogram 1-D"));
  TabSheet3 = page("TabSheet3", QStringLiteral("Histogram 2-D"));
  TabSheet4 = page("TabSheet4", QString());
  TabSheet5 = page("TabSheet5", QString());
  dependenceSheet = page("dependenceSheet", QString());
  choiceSheet = page("choiceSheet", QString());
  // The page-change rule runs when the user selects a page, not when the
  // program brings one to front.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    // showPage sets programmaticPage_ around its page switch. Because this connection is direct,
    // the flag is still set when the signal arrives, so PageControl1Change is skipped for
    // program-made switches.
    if (!programmaticPage_) PageControl1Change();
  });

  // The content fills its page with zero margins. The content itself is returned, so Panel2,
  // Panel4, Panel6, Panel7 and dependencePanel are the page widgets and hiding them hides the
  // whole page content.
  auto host = [](QWidget* parentPage, QWidget* content) {
    auto* layout = new QVBoxLayout(parentPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return content;
  };
  // All pages are built over the same session model as page 1's tables.
  page1D_ = new Histogram1DPage(model(), TabSheet2);
  page2D_ = new Histogram2DPage(model(), TabSheet3);
  Panel4 = host(TabSheet2, page1D_);
  Panel2 = host(TabSheet3, page2D_);
  page4_ = new CoefficientGraphPage(model(), TabSheet4);
  page5_ = new IndexGraphPage(model(), TabSheet5);
  Panel6 = host(TabSheet4, page4_);
  Panel7 = host(TabSheet5, page5_);
  // The stop buttons of both sweep pages lead to the same PrerusClick.
  Prerus = page4_->Prerus();
  Prerus1 = page5_->Prerus1();
  connect(Prerus, &QPushButton::clicked, this, &TForm1::PrerusClick);
  connect(Prerus1, &QPushButton::clicked, this, &TForm1::PrerusClick);
  Chart1 = page1D_->chartWidget();
  // These read formatSettings on every call, so a changed date or time separator shows in the next
  // text without rebuilding the pages.
  auto date = [] { return formatSettings().formatDate(QDate::currentDate()); };
  auto time = [] { return formatSettings().formatTime(QTime::currentTime()); };
  page1D_->dateText = page2D_->dateText = date;
  page1D_->timeText = page2D_->timeText = time;
  // The 1-D page reads index1's mark on each call instead of keeping its own copy, and its axis
  // choices run the same handlers as the menu items.
  page1D_->indexMode = [this] { return index1->isChecked(); };
  page1D_->chooseIndex = [this] { index1Click(); };
  page1D_->chooseValue = [this] { NonIndexClick(); };
  page2D_->dependentViewChosen = [this](bool dependent) {
    // The save and printout commands, both buttons and menu items, follow the 2-D page's choice of
    // view.
    for (QPushButton* b : {KontTisk, SaveH}) b->setEnabled(dependent);
    for (QAction* a : {KontTisk1, SaveH1}) a->setEnabled(dependent);
  };
  // The 2-D, coefficient and index panels start hidden; the 1-D panel is left visible here.
  Panel2->hide();
  Panel6->hide();
  Panel7->hide();
  page6_ = new DependencePage(model(), dependenceSheet);
  dependencePanel = host(dependenceSheet, page6_);
  dependencePanel->hide();
  // A rule's N goes into the N edit; the user then computes.
  page6_->takeN = [this](int N) { SpEdMinIntTestH->setText(QString::number(N)); };
  page6_->computeMonteCarlo = [this] { computeMonteCarlo(); };

  // Page 1 and the choice page are built after the other pages, so the handlers and helpers they
  // use can rely on them.
  buildPage1(TabSheet1);
  buildChoicePage();
}

void TForm1::buildPage1(QWidget* page) {
  Label1 = new QLabel(page);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EdNazev = new QLineEdit(page);
  EdNazev->setObjectName(QStringLiteral("EdNazev"));
  EdNazev->setReadOnly(true);
  EdNazev->setAlignment(Qt::AlignCenter);
  EdNazev->setStyleSheet(lightYellowStyle("QLineEdit"));
  Label3 = new QLabel(page);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label3->setWordWrap(true);
  SpEdMinIntTestH = new SpinEdit(page);
  SpEdMinIntTestH->setObjectName(QStringLiteral("SpEdMinIntTestH"));
  // The text is set before the textChanged connection below, so the starting default does not run
  // SpEdMinIntTestHChange.
  SpEdMinIntTestH->setRange(kMinTridaN, kMaxTridaN);
  SpEdMinIntTestH->setStyleSheet(lightYellowStyle("QAbstractSpinBox"));
  SpEdMinIntTestH->setText(QString::number(kDefaultTridaN));
  connect(SpEdMinIntTestH, &SpinEdit::textChanged, this, &TForm1::SpEdMinIntTestHChange);

  // The table models are parented to the window rather than to their grids, and they all read the
  // same session model.
  minMaxModel_ = new MinMaxTableModel(model(), this);
  rawModel_ = new RawDataTableModel(model(), this);
  globalModel_ = new GlobalHistogramTableModel(model(), this);

  StringGrid1 = new GridView(page);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setWidestHeading(GridView::kNameHeadingWidth);
  StringGrid1->setGridModel(minMaxModel_);
  StringGrid1->setRowHeight(15);
  StringGrid1->setColumnWidths({100, 100, 100});
  // Without scroll bars, StringGrid1 shows all of its rows only because layoutPage1 makes it at
  // least as tall as its minimumSizeHint.
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Label2 = new QLabel(page);
  Label2->setObjectName(QStringLiteral("Label2"));
  StringGrid9 = new GridView(page);
  StringGrid9->setObjectName(QStringLiteral("StringGrid9"));
  StringGrid9->setWidestHeading(GridView::kNameHeadingWidth);
  StringGrid9->setGridModel(rawModel_);
  StringGrid9->setColumnWidths({46, 76, 75});

  Label8 = new QLabel(page);
  Label8->setObjectName(QStringLiteral("Label8"));
  StringGrid2 = new GridView(page);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  StringGrid2->setWidestHeading(GridView::kNameHeadingWidth);
  StringGrid2->setGridModel(globalModel_);
  StringGrid2->setColumnWidths({46, 75, 75, 75, 81});
  // Laid out once now, then again on every resize of the page or layout request from one of its
  // children, even while another page is in front.
  layoutPage1();
  new PageWatcher(page, [this] { layoutPage1(); });
  // 1000 pixels is the least width; the window grows only when a page needs
  // more for its texts in a wide face (long quantity names are shortened).
  new PageWatcher(this, [this] {
    // The least width is the larger of 1000 and what the window's contents need. It is set only
    // when it changes, so the layout request that setting it causes does not set it again.
    const int least = std::max(1000, QMainWindow::minimumSizeHint().width());
    if (minimumWidth() != least) setMinimumWidth(least);
  });
}

// Page 1 keeps the places of its design; its tables reach down to the page's
// bottom, and a table that needs more room for its columns grows: the left
// ones to the left (their right edges stay), the right one to the right.
void TForm1::layoutPage1() {
  const int pageWidth = TabSheet1->width();
  // The height is taken as at least 457 before the 6-pixel margin. A page 600 high gives bottom
  // 594, making StringGrid9 411 high (594−183) and StringGrid2 562 high (594−32).
  const int bottom = std::max(TabSheet1->height(), 457) - 6;
  constexpr int kMargin = 4;

  Label1->setGeometry(kMargin, 38 - 2, 159 - kMargin, 18);
  EdNazev->setGeometry(170, 32, 310, 23);

  // The interval count caption ends beside its edit; lines of equal length.
  const int captionRight = 427;
  const QFontMetrics fm(Label3->font());
  // The caption is wrapped into lines of equal length within 423 pixels and centred on y 72. A
  // 30-pixel-high caption gets top 72−15=57 and height 32, so its right edge sits at 427, beside
  // the edit at 433.
  const int captionWidth = balancedWidth(fm, Label3->text(), captionRight - kMargin);
  const int captionHeight =
      fm.boundingRect(QRect(0, 0, captionWidth, 10000), Qt::TextWordWrap, Label3->text()).height();
  Label3->setGeometry(captionRight - captionWidth, 72 - (captionHeight + 1) / 2, captionWidth,
                      captionHeight + 2);
  SpEdMinIntTestH->setGeometry(433, 61, 47, 22);

  const int width1 = std::max(310, StringGrid1->naturalWidth());
  const int height1 = std::max(67, StringGrid1->minimumSizeHint().height());
  // The right edge stays near 483 while the table grows left. At width 310, x is 173; at width
  // 500, x would be −17, so it is held at 4 and the table grows to the right instead.
  StringGrid1->setGeometry(std::max(kMargin, 483 - width1), 89, width1, height1);
  const int width9 = std::max(222, StringGrid9->naturalWidth());
  // Right edge near 480: at the least width of 222, x is 258.
  const int x9 = std::max(kMargin, 480 - width9);
  StringGrid9->setGeometry(x9, 183, width9, bottom - 183);
  Label2->setGeometry(x9, 162, width9, 18);

  // geometry().right() is x+width−1. With the default widths this is max(482, 479) = 482.
  const int leftRight = std::max(StringGrid1->geometry().right(), StringGrid9->geometry().right());
  const int width2 = std::max(380, StringGrid2->naturalWidth());
  // The gap is 33 pixels, so by default x2 is max(516, 482+34) = 516.
  int x2 = std::max(516, leftRight + 1 + 33);
  // Moves left when the page is too narrow, as far as the left column allows.
  x2 = std::max(std::min(x2, pageWidth - kMargin - width2), leftRight + 1 + 8);
  StringGrid2->setGeometry(x2, 32, width2, bottom - 32);
  Label8->setGeometry(x2, 8, width2, 18);
  // The window is not made narrower than the page needs.
  TabSheet1->setMinimumWidth(x2 + width2 + kMargin);
}

void TForm1::showPage(QWidget* page) {
  // When the page is already in front, no currentChanged is emitted and the flag is simply cleared
  // again.
  programmaticPage_ = true;
  PageControl1->setCurrentWidget(page);
  programmaticPage_ = false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The caption and gauge are anchored to the panel's right edge, so every resize moves them.
  placeSweepProgress();
}

void TForm1::placeSweepProgress() {
  if (!Label11 || !Gauge1) return;
  // Designed for a panel 992 wide: the caption ends at 763 (right-aligned, so
  // it may reach left up to the buttons) and the gauge spans 778 .. 979.
  const int width = std::max(Panel1->width(), 992);
  const int buttonsEnd = 355;
  const int captionRight = width - (992 - 763);
  // The caption is at least 207 wide and starts right after the buttons. At width 992 it spans 355
  // to 763.
  Label11->setGeometry(buttonsEnd, 4, std::max(207, captionRight - buttonsEnd), 25);
  Gauge1->setGeometry(width - (992 - 778), 5, 201, 20);
}

}  // namespace varnix
