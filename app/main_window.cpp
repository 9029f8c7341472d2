#include "app/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include "app/about_window.h"
#include "app/command_icons.h"
#include "app/spin_edit.h"
#include "correlation/correlation.h"
#include "correlation/correlation_window.h"
#include "correlation/sweep.h"
#include "correlation/sweep_pages.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/dis_writer.h"
#include "output/spreadsheet.h"
#include "settings/date_time_settings.h"
#include "settings/listing_window.h"
#include "settings/settings_keys.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/grid_view.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"

namespace varnix {
namespace {

constexpr int kFileMissing = 112;
const char* const kHintProperty = "varnixHint";

QString lightYellowStyle(const char* widget) {
  return QStringLiteral("%1 { background-color: %2; }")
      .arg(QLatin1String(widget), QColor(kLightYellow).name());
}

// Gives an object its hint: the short part as tooltip, the long part as the
// status bar text; the whole hint is kept so that it can be copied.
void setHint(QObject* object, const QString& hint) {
  if (!object) return;
  object->setProperty(kHintProperty, hint);
  const HintParts parts = splitHint(hint);
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setToolTip(parts.tooltip.trimmed().isEmpty() ? QString() : parts.tooltip);
    widget->setStatusTip(parts.statusText);
  } else if (auto* act = qobject_cast<QAction*>(object)) {
    act->setToolTip(parts.tooltip);
    act->setStatusTip(parts.statusText);
  } else if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->menuAction()->setStatusTip(parts.statusText);
  }
}

QString hintOf(const QObject* object) {
  return object ? object->property(kHintProperty).toString() : QString();
}

void copyHint(QObject* to, const QObject* from) {
  setHint(to, hintOf(from));
}

}  // namespace

WindowEnvironment WindowEnvironment::standard() {
  WindowEnvironment env;
  env.programFile = QCoreApplication::applicationFilePath();
  env.configPath = configurationPathFor(env.programFile);
  env.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  env.startFolder = QDir::currentPath();
  env.screenDpi = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
  };
  env.screenWidth = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
  };
  env.terminate = [](int code) { QCoreApplication::exit(code); };
  return env;
}

TForm1::TForm1(WindowEnvironment environment, QWidget* parent)
    : QMainWindow(parent),
      env_(std::move(environment)),
      config_(env_.configPath),
      model_(std::make_unique<DataModel>()) {
  setObjectName(QStringLiteral("Form1"));
  setMinimumSize(1000, 600);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);

  if (env_.splash) {
    // Not a child of the main window: it goes away on its own timer.
    auto* splash = new TForm3(nullptr);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      splash->move(screen->geometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
  }
  buildCommandPanel();
  buildMenus();
  buildPages();

  auto* statusBar1 = new QStatusBar(this);
  statusBar1->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1->setStyleSheet(QStringLiteral("QStatusBar { background: white; }"));
  statusClock_ = new QLabel(statusBar1);
  statusClock_->setObjectName(QStringLiteral("StatusPanel0"));
  statusClock_->setFixedWidth(60);
  statusHint_ = new QLabel(statusBar1);
  statusHint_->setObjectName(QStringLiteral("StatusPanel1"));
  statusHint_->setMinimumWidth(800);
  statusBar1->addWidget(statusClock_);
  statusBar1->addWidget(statusHint_, 1);
  statusBar1->setFixedHeight(19);
  setStatusBar(statusBar1);

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1->start();

  // Paths of the data folders; none is created or tested.
  const QString documents = env_.documentsFolder;
  DokumentPath = QDir::toNativeSeparators(
      documents.isEmpty() ? QStringLiteral("/Probability")
                          : QDir(documents).filePath(QStringLiteral("Probability")));
  const QChar sep = QDir::separator();
  HisPathName = env_.startFolder;
  DataPathName =
      DokumentPath + sep + QStringLiteral("Histograms") + sep + QStringLiteral("Calculated");
  PrvtDataPathName = DokumentPath + sep + QStringLiteral("Raw data");
  if (!env_.spreadsheet) {
    const QString workbooks = DokumentPath + sep + QStringLiteral("Workbooks");
    env_.spreadsheet = [workbooks]() -> std::unique_ptr<SpreadsheetApplication> {
      return std::make_unique<XlsxSpreadsheet>(workbooks, [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
      });
    };
  }

  NaplnINI();
  VymazPage(false);
  naplnJazyk(1, Cestina->isChecked());
  if (ended_) return;
  numerva::DodejDoMessage(Cestina->isChecked());
  SpEdMinIntTestH->setRange(kMinTridaN, kMaxTridaN);
  VymazStringGrid1();
  VymazStringGrid9();
  showPage(TabSheet1);
  CisVerze = numerva::Verze(env_.programFile);
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, QColor(128, 255, 255));
  QToolTip::setPalette(tips);
  setIntervalCount(*model_, SpEdMinIntTestH->value());
  Nastav(false);
  StringGrid9->hide();
  VymazPage1(false);
  model_->BolGrafKore = false;
  page4_->setInterruptVisible(false);
  Timer1Timer();
}

TForm1::~TForm1() {
  // The pages and tables read the data model: they go before it does.
  delete takeCentralWidget();
  delete form4_;
  delete form2_;
  delete form5_;
}

void TForm1::createSecondaryWindows() {
  const bool czech = Cestina->isChecked();
  form2_ = new TForm2(config_, this);
  form2_->setParent(nullptr, form2_->windowFlags());
  naplnJazyk(2, czech);
  form2_->fill(czech, CisVerze);
  form2_->readPosition();
  form4_ = new TForm4(config_);
  naplnJazyk(4, czech);
  form4_->readPosition();
  form5_ = new TForm5(config_);
  naplnJazyk(5, czech);
  form5_->readPosition();
}

// --- Building the window -----------------------------------------------------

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
  };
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
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &TForm1::BKonecClick);

  Label11 = new QLabel(Panel1);
  Label11->setObjectName(QStringLiteral("Label11"));
  Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label11->hide();
  Gauge1 = new QProgressBar(Panel1);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->hide();

  PageControl1 = new QTabWidget(central);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  setCentralWidget(central);
}

QAction* TForm1::action(QMenu* menu, const char* name, void (TForm1::*handler)(), bool checkable) {
  auto* act = menu->addAction(QString::fromLatin1(name));
  act->setObjectName(QString::fromLatin1(name));
  act->setCheckable(checkable);
  // A check item keeps its mark as it was: the command's handler sets the marks.
  connect(act, &QAction::triggered, this, [this, act, handler](bool checked) {
    if (act->isCheckable()) act->setChecked(!checked);
    if (handler) (this->*handler)();
  });
  return act;
}

void TForm1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto menu = [&](QMenu* parentMenu, const char* name) {
    QMenu* m = parentMenu ? parentMenu->addMenu(QString::fromLatin1(name))
                          : bar->addMenu(QString::fromLatin1(name));
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };

  QMenu* soubor = Soubor1 = menu(nullptr, "Soubor1");
  Otevt1 = action(soubor, "Otevt1", &TForm1::OpenRawDataClick);
  soubor->addSeparator()->setObjectName(QStringLiteral("N1"));
  Vypocet1 = action(soubor, "Vypocet1", &TForm1::VypocetClick);
  SaveH1 = action(soubor, "SaveH1", &TForm1::SaveHClick);
  KoreKoef1 = action(soubor, "KoreKoef1", &TForm1::KoreKoefClick);
  GrafKore1 = action(soubor, "GrafKore1", &TForm1::GrafKorKoefClick);
  GrafNumInd1 = action(soubor, "GrafNumInd1", &TForm1::GrafNumIndClick);
  KontTisk1 = action(soubor, "KontTisk1", &TForm1::KontTiskClick);
  soubor->addSeparator()->setObjectName(QStringLiteral("N2"));
  Konec1 = action(soubor, "Konec1", &TForm1::BKonecClick);
  Konec1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  for (QAction* a : {Vypocet1, SaveH1, KoreKoef1, GrafKore1, GrafNumInd1, KontTisk1})
    a->setEnabled(false);

  QMenu* nastaveni = Nastaven1 = menu(nullptr, "Nastaven1");
  Pedvolenhodnoty1 = action(nastaveni, "Pedvolenhodnoty1", &TForm1::BDefHodnClick);
  QMenu* jazyk = menu(nastaveni, "Jazyk1");
  Cestina = action(jazyk, "Cestina", &TForm1::CestinaClick, true);
  Anglictina = action(jazyk, "Anglictina", &TForm1::AnglictinaClick, true);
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
  // The page-change rule runs when the user selects a page, not when the
  // program brings one to front.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    if (!programmaticPage_) PageControl1Change();
  });

  auto host = [](QWidget* parentPage, QWidget* content) {
    auto* layout = new QVBoxLayout(parentPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return content;
  };
  page1D_ = new Histogram1DPage(*model_, TabSheet2);
  page2D_ = new Histogram2DPage(*model_, TabSheet3);
  Panel4 = host(TabSheet2, page1D_);
  Panel2 = host(TabSheet3, page2D_);
  page4_ = new CoefficientGraphPage(*model_, TabSheet4);
  page5_ = new IndexGraphPage(*model_, TabSheet5);
  Panel6 = host(TabSheet4, page4_);
  Panel7 = host(TabSheet5, page5_);
  Prerus = page4_->Prerus();
  Prerus1 = page5_->Prerus1();
  connect(Prerus, &QPushButton::clicked, this, &TForm1::PrerusClick);
  connect(Prerus1, &QPushButton::clicked, this, &TForm1::PrerusClick);
  Chart1 = page1D_->chartWidget();
  auto date = [] { return formatSettings().formatDate(QDate::currentDate()); };
  auto time = [] { return formatSettings().formatTime(QTime::currentTime()); };
  page1D_->dateText = page2D_->dateText = date;
  page1D_->timeText = page2D_->timeText = time;
  page1D_->indexMode = [this] { return index1->isChecked(); };
  page1D_->chooseIndex = [this] { index1Click(); };
  page1D_->chooseValue = [this] { NonIndexClick(); };
  page2D_->dependentViewChosen = [this](bool dependent) {
    for (QPushButton* b : {KontTisk, SaveH}) b->setEnabled(dependent);
    for (QAction* a : {KontTisk1, SaveH1}) a->setEnabled(dependent);
  };
  Panel2->hide();
  Panel6->hide();
  Panel7->hide();

  buildPage1(TabSheet1);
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
  SpEdMinIntTestH->setRange(kMinTridaN, kMaxTridaN);
  SpEdMinIntTestH->setStyleSheet(lightYellowStyle("QAbstractSpinBox"));
  SpEdMinIntTestH->setText(QString::number(kDefaultTridaN));
  connect(SpEdMinIntTestH, &SpinEdit::textChanged, this, &TForm1::SpEdMinIntTestHChange);

  minMaxModel_ = new MinMaxTableModel(*model_, this);
  rawModel_ = new RawDataTableModel(*model_, this);
  globalModel_ = new GlobalHistogramTableModel(*model_, this);

  StringGrid1 = new GridView(page);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGridModel(minMaxModel_);
  StringGrid1->setRowHeight(15);
  StringGrid1->setColumnWidths({100, 100, 100});
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Label2 = new QLabel(page);
  Label2->setObjectName(QStringLiteral("Label2"));
  StringGrid9 = new GridView(page);
  StringGrid9->setObjectName(QStringLiteral("StringGrid9"));
  StringGrid9->setGridModel(rawModel_);
  StringGrid9->setColumnWidths({46, 76, 75});

  Label8 = new QLabel(page);
  Label8->setObjectName(QStringLiteral("Label8"));
  StringGrid2 = new GridView(page);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  StringGrid2->setGridModel(globalModel_);
  StringGrid2->setColumnWidths({46, 75, 75, 75, 81});
  layoutPage1();
}

void TForm1::layoutPage1() {
  const int bottom = std::max(TabSheet1->height(), 453);
  Label1->setGeometry(10, 38 - 32, 149, 18);
  EdNazev->setGeometry(170, 32 - 26, 310, 23);
  Label3->setGeometry(0, 56 - 26, 427, 30);
  SpEdMinIntTestH->setGeometry(433, 61 - 26, 47, 22);
  StringGrid1->setGeometry(173, 89 - 26, 310, 67);
  Label2->setGeometry(258, 162 - 26, 222, 18);
  StringGrid9->setGeometry(258, 183 - 26, 222, bottom - (183 - 26) - 8);
  Label8->setGeometry(516, 8, 380, 18);
  StringGrid2->setGeometry(516, 32, 380, bottom - 32 - 8);
}

void TForm1::showPage(QWidget* page) {
  programmaticPage_ = true;
  PageControl1->setCurrentWidget(page);
  programmaticPage_ = false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (TabSheet1) layoutPage1();
}

// --- States ------------------------------------------------------------------

void TForm1::Nastav(bool b) {
  Vypocet->setEnabled(b);
  Vypocet1->setEnabled(b);
}

void TForm1::VymazPage(bool b) {
  for (QWidget* view : {static_cast<QWidget*>(StringGrid2), static_cast<QWidget*>(Label8),
                        static_cast<QWidget*>(Label2), Chart1, Panel4, Panel2})
    view->setHidden(!b);
}

void TForm1::VymazPage1(bool b) {
  for (QPushButton* button : {KoreKoef, GrafKorKoef, GrafNumInd, KontTisk, SaveH})
    button->setEnabled(b);
  for (QAction* act : {KoreKoef1, GrafKore1, GrafNumInd1, KontTisk1, SaveH1}) act->setEnabled(b);
}

void TForm1::VymazStringGrid1() {
  minMaxModel_->setShown(false);
}
void TForm1::VymazStringGrid9() {
  rawModel_->setShown(false);
}

void TForm1::PageControl1Change() {
  QWidget* page = PageControl1->currentWidget();
  const bool histogramPage = page == TabSheet2 || page == TabSheet3;
  const bool enabled =
      Vypocet->isEnabled() && histogramPage && (!Panel4->isHidden() || !Panel2->isHidden());
  SaveH->setEnabled(enabled);
  SaveH1->setEnabled(enabled);
  KontTisk->setEnabled(enabled);
  KontTisk1->setEnabled(enabled);
  HintExcel();
  if (page4_->interruptVisible() || page5_->interruptVisible()) model_->Preruseni = true;
}

void TForm1::Timer1Timer() {
  statusClock_->setText(formatSettings().formatTime(QTime::currentTime()));
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    statusHint_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

// --- Commands ----------------------------------------------------------------

void TForm1::showFailure(const CoreFailure& failure) {
  numerva::DefMessageDlg(failure.title(), failure.text(), numerva::mtError, numerva::mbOK,
                         numerva::mrOk, 0);
}

// The program's file dialogs: a folder, a proposed name and the "Distributions
// Files" filter for one extension. Returns the chosen path, or nothing.
static QString chooseFile(QWidget* parent, const char* name, bool save, const QString& folder,
                          const QString& suffix, const QString& proposed) {
  QFileDialog dialog(parent);
  dialog.setObjectName(QString::fromLatin1(name));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the program asks itself
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setDirectory(folder);
  dialog.setDefaultSuffix(suffix);
  dialog.setNameFilters({QStringLiteral("Distributions Files (*.") + suffix + u')',
                         QStringLiteral("All files (*.*)")});
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void TForm1::OpenRawDataClick() {
  const QString path = chooseFile(this, "OpenDialog", false, PrvtDataPathName,
                                  QStringLiteral("txt"), QStringLiteral("Raw_Data"));
  if (!path.isEmpty()) nactiPrvotniData(path);
}

void TForm1::nactiPrvotniData(const QString& path) {
  FileName2 = path;
  const RawDataResult read = readRawDataFile(path);
  if (read.failure && read.failure->kind == CoreFailure::Kind::Message &&
      read.failure->message == kFileMissing) {
    showFailure(*read.failure);
    return;
  }
  // Loading.
  showPage(TabSheet1);
  EdNazev->setText(QFileInfo(path).fileName());
  VymazStringGrid1();
  VymazStringGrid9();
  Nastav(false);
  VymazPage(false);
  VymazPage1(false);
  Panel6->hide();
  Panel7->hide();
  Label8->hide();
  if (read.failure) {
    showFailure(*read.failure);
    return;
  }
  commitRawData(*model_, *read.data, SpEdMinIntTestH->value());
  page1D_->nameHistograms(model_->Nadpis[1], model_->Nadpis[2]);
  rawModel_->setShown(true);
  StringGrid9->show();
  minMaxModel_->setShown(true);
  Nastav(true);
  Label2->show();
}

void TForm1::RUN() {
  varnix::RUN(*model_);
  afterRun(!model_->BolGrafKore);
}

void TForm1::afterRun(bool drawChart) {
  globalModel_->refresh();
  page1D_->showComputed(drawChart);
}

void TForm1::VypocetClick() {
  VymazPage(false);
  RUN();
  page2D_->VykresH2D();
  showPage(TabSheet3);
  VymazPage(true);
  VymazPage1(true);
}

void TForm1::SaveHClick() {
  QWidget* page = PageControl1->currentWidget();
  if (page != TabSheet2 && page != TabSheet3) {
    QDir::setCurrent(HisPathName);
    return;
  }
  const QString path =
      chooseFile(this, "SaveDialog1", true, DataPathName, QStringLiteral("dis"),
                 page == TabSheet2 ? QStringLiteral("Histogram1D") : QStringLiteral("Histogram2D"));
  if (path.isEmpty()) {
    QDir::setCurrent(HisPathName);
    return;
  }
  ulozHistogram(path);
}

void TForm1::ulozHistogram(const QString& path) {
  QWidget* page = PageControl1->currentWidget();
  const bool oneDimensional = page == TabSheet2;
  if (!oneDimensional && page != TabSheet3) return;
  if (QFileInfo::exists(path)) {
    const int answer =
        numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), FormatMessage(TextCis(21), {path}),
                               numerva::mtConfirmation, numerva::mbYesNo, numerva::mrYes, 0);
    if (answer == numerva::mrNo) return;
  }
  const QFileInfo info(path);
  FileName1 = info.fileName();
  HisPathName = QDir::toNativeSeparators(info.absolutePath());
  const QByteArray bytes =
      oneDimensional ? disFile1D(*model_, page1D_->selectedHistogram()) : disFile2D(*model_);
  if (auto failure = writeDisFile(path, bytes)) showFailure(*failure);
  QDir::setCurrent(HisPathName);
}

void TForm1::SpEdMinIntTestHChange() {
  VymazPage(false);
  setIntervalCount(*model_, SpEdMinIntTestH->value());
  minMaxModel_->refresh();
}

void TForm1::BKonecClick() {
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (ended_) {
    event->accept();
    return;
  }
  if (!Ulozit() && !saveFailureReported_) {
    saveFailureReported_ = true;
    numerva::DefMessageDlg(TextCis(msg::kWarningTitle),
                           FormatMessage(TextCis(msg::kSettingsNotSaved), {config_.path()}),
                           numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
  }
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(33), numerva::mtConfirmation,
                             numerva::mbYesNo, numerva::mrYes, 0);
  if (answer == numerva::mrYes) {
    event->accept();
    terminate(0);
  } else {
    event->ignore();
  }
}

void TForm1::terminate(int code) {
  ended_ = true;
  if (env_.terminate) env_.terminate(code);
}

// --- Correlation, sweeps, spreadsheet, help --------------------------------

void TForm1::KoreKoefClick() {
  form5_->showCoefficients(VypKorelace(*model_));
  page2D_->CBZavVel()->setChecked(false);
  page2D_->CBZavVel()->setChecked(true);
  const int N = SpEdMinIntTestH->value();
  const IndexSweepRow indices = indexRow(*model_, N, page1D_->tableModel(1)->listedClasses(),
                                         page1D_->tableModel(2)->listedClasses());
  form5_->showIndices(indices.dependentIndexText, indices.independentIndexText);
  form5_->show();
  form5_->raise();
}

void TForm1::Nastav1(bool b) {
  Panel1->setEnabled(b);
  KontTisk->setVisible(b);
  SaveH->setVisible(b);
  for (QMenu* m : {Soubor1, Nastaven1, Napoveda1}) m->setEnabled(b);
  Gauge1->setVisible(!b);
  Label11->setVisible(!b);
  for (QPushButton* button : {KontTisk, SaveH}) button->setEnabled(!b);
  for (QAction* act : {KontTisk1, SaveH1}) act->setEnabled(!b);
  if (!b) {
    Gauge1->setRange(kSweepFirstN, kSweepLastN);
    Gauge1->setValue(kSweepFirstN);
  }
  model_->Preruseni = false;
}

void TForm1::PrerusClick() {
  model_->Preruseni = true;
}

QStringList TForm1::sweepTitle(int firstMessage) const {
  const QDateTime now = QDateTime::currentDateTime();
  return {TextCis(firstMessage), TextCis(41) + EdNazev->text() + QStringLiteral(" )"),
          QStringLiteral(" ( ") + formatSettings().formatDate(now.date()) + QStringLiteral(" , ") +
              formatSettings().formatTime(now.time()) + QStringLiteral(" )")};
}

// Processes pending events, then asks message 57 when an interruption was
// requested; true when the sweep is to stop (also when the program is ending).
bool TForm1::interruptionConfirmed() {
  QApplication::processEvents();
  if (ended_) return true;
  if (!model_->Preruseni) return false;
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(57), numerva::mtConfirmation,
                             numerva::mbYesNo, numerva::mrYes, 0);
  if (answer == numerva::mrYes) return true;
  model_->Preruseni = false;
  return false;
}

void TForm1::GrafKorKoefClick() {
  const QString saved = SpEdMinIntTestH->text();
  page2D_->CBZavVel()->setChecked(true);
  form5_->showCoefficients(VypKorelace(*model_));
  page4_->setRawCoefficients(form5_->cell(1, 1), form5_->cell(2, 1));
  model_->BolGrafKore = true;
  model_->BolKorelace = true;
  Panel6->show();
  page4_->setInterruptVisible(true);
  Nastav1(false);
  Label11->setText(TextCis(37));
  showPage(TabSheet4);
  page4_->start(sweepTitle(37), TextCis(38), TextCis(39));
  double rawPearson = 0, rawSpearman = 0;
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    Gauge1->setValue(N);
    SpEdMinIntTestH->setText(QString::number(N));
    SpEdMinIntTestHChange();
    const CoefficientSweepRow row = coefficientSweepStep(*model_, N);
    afterRun(false);
    if (N == kSweepFirstN) {
      rawPearson = plottedValue(page4_->rawTable()->cell(1, 1));
      rawSpearman = plottedValue(page4_->rawTable()->cell(2, 1));
    }
    page4_->addRow(N, row.nText, row.pearsonText, row.spearmanText, row.pearsonPlotted,
                   row.spearmanPlotted, rawPearson, rawSpearman);
    if (N == kSweepFirstN) {
      page4_->Test(rawPearson);
      page4_->Test(rawSpearman);
    }
    if (interruptionConfirmed()) break;
  }
  if (ended_) return;
  SpEdMinIntTestH->setText(saved);
  SpEdMinIntTestHChange();
  model_->BolGrafKore = false;
  model_->BolKorelace = false;
  VypocetClick();
  page4_->setInterruptVisible(false);
  Nastav1(true);
  showPage(TabSheet4);
}

void TForm1::GrafNumIndClick() {
  model_->UlozPocInt = SpEdMinIntTestH->value();
  model_->BolKorelace = false;
  Panel7->show();
  page5_->setInterruptVisible(true);
  Nastav1(false);
  showPage(TabSheet5);
  page5_->start(sweepTitle(51), TextCis(53), TextCis(52), TextCis(54), TextCis(55));
  QCheckBox* dependent = page2D_->CBZavVel();
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    Gauge1->setValue(N);
    SpEdMinIntTestH->setText(QString::number(N));
    setIntervalCount(*model_, N);
    {
      const QSignalBlocker block(dependent);
      dependent->setChecked(true);
    }
    RUN();
    page2D_->CBZavVelClick();  // the dependent view records K1
    {
      const QSignalBlocker block(dependent);
      dependent->setChecked(false);
    }
    page2D_->CBZavVelClick();  // the independent view records K2
    const IndexSweepRow row = indexRow(*model_, N, page1D_->tableModel(1)->listedClasses(),
                                       page1D_->tableModel(2)->listedClasses());
    page5_->addRow(N, row.nText, row.k1Text, row.dependentIndexText, row.dependentIndex, row.k2Text,
                   row.independentIndexText, row.independentIndex);
    if (interruptionConfirmed()) break;
  }
  if (ended_) return;
  Nastav(true);
  dependent->setChecked(true);
  SpEdMinIntTestH->setText(QString::number(model_->UlozPocInt));
  VypocetClick();
  page5_->setInterruptVisible(false);
  Nastav1(true);
  showPage(TabSheet5);
}

void TForm1::HintExcel() {
  QWidget* page = PageControl1->currentWidget();
  if (page != TabSheet2 && page != TabSheet3) return;
  const SpreadsheetTexts texts = spreadsheetTexts(page == TabSheet3, Cestina->isChecked());
  setHint(KontTisk, texts.hint);
  KontTisk1->setText(texts.caption);
}

void TForm1::KontTiskClick() {
  QWidget* page = PageControl1->currentWidget();
  const int lastColumn = page == TabSheet2 ? 3 : page == TabSheet3 ? 4 : 0;
  if (lastColumn == 0) return;
  std::unique_ptr<SpreadsheetApplication> application =
      env_.spreadsheet ? env_.spreadsheet() : nullptr;
  auto unavailable = [this] {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf16(u"Upozornění"),
                    QString::fromUtf16(u"Propojení na aplikaci Microsoft Excel není dostupné ..."),
                    QMessageBox::Ok, this);
    box.exec();
  };
  if (!application) {
    unavailable();
    return;
  }
  application->setVisible(true);
  application->addWorkbook(-4167);
  auto Uloz = [&](const GridModel& grid) {
    for (int r = 0; r < grid.gridRowCount(); ++r)
      for (int c = 0; c <= lastColumn; ++c) application->setCell(r + 1, c + 1, grid.cell(c, r));
  };
  if (page == TabSheet2) {
    const int k = page1D_->selectedHistogram();
    const GridModel& grid = *page1D_->tableModel(k);
    application->setSheetName(QStringLiteral("Histogram1D ") + grid.cell(1, 0));
    Uloz(grid);
  } else {
    application->setSheetName(QStringLiteral("Histogram2D"));
    Uloz(*page2D_->tableModel());
  }
  if (!application->release()) unavailable();
}

void TForm1::OVerziClick() {
  setEnabled(false);
  form2_->show();
  form2_->raise();
  form2_->activateWindow();
}

void TForm1::OAdresachClick() {
  numerva::DefMessageDlg(TextCis(msg::kInformationTitle),
                         FormatMessage(TextCis(34), {HisPathName, PrvtDataPathName, DataPathName}),
                         numerva::mtInformation, numerva::mbOK, numerva::mrOk, 0);
}

// --- Settings ----------------------------------------------------------------

void TForm1::NaplnINI() {
  using namespace keys;
  const int left = config_.ReadInteger(kPosition, kForm1Left, 0);
  const int top = config_.ReadInteger(kPosition, kForm1Top, 0);
  const int width = config_.ReadInteger(kPosition, kForm1Width, 1000);
  const int height = config_.ReadInteger(kPosition, kForm1Height, 600);
  move(left, top);
  resize(std::max(width, 1000), std::max(height, 600));
  SpEdMinIntTestH->setText(config_.ReadString(kComponent, kIntervals, QStringLiteral("32")));
  page1D_->CBMarks1D()->setChecked(config_.ReadBool(kComponent, kMarks1D, false));
  page2D_->CBMarks2D()->setChecked(config_.ReadBool(kComponent, kMarks2D, false));
  page1D_->CBAxis1D()->setChecked(config_.ReadBool(kComponent, kAxis1D, true));
  page2D_->CBAxis2D()->setChecked(config_.ReadBool(kComponent, kAxis2D, false));
  Cestina->setChecked(config_.ReadBool(kSetting, kCzech, false));
  Anglictina->setChecked(config_.ReadBool(kSetting, kEnglish, true));
  NastavCestinu(Cestina->isChecked());
  index1->setChecked(config_.ReadBool(kComponent, kIndexYes, true));
  NonIndex->setChecked(config_.ReadBool(kComponent, kIndexNo, false));
  DateTimeSettings& settings = formatSettings();
  settings.dateSeparator = QChar(config_.ReadInteger(kSetting, kDateSeparator, 46));
  settings.timeSeparator = QChar(config_.ReadInteger(kSetting, kTimeSeparator, 58));
  OpravSeparatory();
}

bool TForm1::Ulozit() {
  using namespace keys;
  bool ok = true;
  ok &= config_.WriteInteger(kPosition, kForm1Left, x());
  ok &= config_.WriteInteger(kPosition, kForm1Top, y());
  ok &= config_.WriteInteger(kPosition, kForm1Width, width());
  ok &= config_.WriteInteger(kPosition, kForm1Height, height());
  ok &= config_.WriteString(kComponent, kIntervals, SpEdMinIntTestH->text());
  ok &= config_.WriteBool(kComponent, kMarks1D, marks1D());
  ok &= config_.WriteBool(kComponent, kMarks2D, marks2D());
  ok &= config_.WriteBool(kComponent, kAxis1D, axis1D());
  ok &= config_.WriteBool(kComponent, kAxis2D, axis2D());
  ok &= config_.WriteBool(kSetting, kCzech, Cestina->isChecked());
  ok &= config_.WriteBool(kSetting, kEnglish, Anglictina->isChecked());
  ok &= config_.WriteBool(kComponent, kIndexYes, index1->isChecked());
  ok &= config_.WriteBool(kComponent, kIndexNo, NonIndex->isChecked());
  ok &= config_.WriteInteger(kSetting, kDateSeparator, formatSettings().dateSeparator.unicode());
  ok &= config_.WriteInteger(kSetting, kTimeSeparator, formatSettings().timeSeparator.unicode());
  return ok;
}

void TForm1::DefDoplnek(int w, int h, QWidget* window) {
  if (!window) return;
  window->setWindowState(Qt::WindowNoState);
  window->resize(w, h);
  window->move(0, 0);
}

void TForm1::BDefHodnClick() {
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(26), numerva::mtConfirmation,
                             numerva::mbYesNo, numerva::mrYes, 0);
  if (answer != numerva::mrYes) return;
  SpEdMinIntTestH->setText(QStringLiteral("32"));
  page1D_->CBMarks1D()->setChecked(false);
  page2D_->CBMarks2D()->setChecked(false);
  page1D_->CBAxis1D()->setChecked(true);
  page2D_->CBAxis2D()->setChecked(true);
  page2D_->CBZavVel()->setChecked(true);
  DefDoplnek(1000, 600, this);
  DefDoplnek(keys::kForm2.defaultWidth, keys::kForm2.defaultHeight, form2_);
  DefDoplnek(keys::kForm4.defaultWidth, keys::kForm4.defaultHeight, form4_);
  DefDoplnek(keys::kForm5.defaultWidth, keys::kForm5.defaultHeight, form5_);
  formatSettings().dateSeparator = u'.';
  formatSettings().timeSeparator = u':';
  OpravSeparatory();
  AnglictinaClick();
  if (Vypocet->isEnabled()) VypocetClick();
}

void TForm1::VpisINIsouboru1Click() {
  const QString path = caseInsensitivePath(HisPathName, QStringLiteral("Varnix.ini"));
  if (QFileInfo::exists(path) && form4_) {
    form4_->showFile(path);
    return;
  }
  numerva::DefMessageDlg(TextCis(msg::kInformationTitle), TextCis(29), numerva::mtInformation,
                         numerva::mbOK, numerva::mrOk, 0);
}

// --- Date and time separators ------------------------------------------------

void TForm1::OpravSeparatory() {
  DateTimeSettings& s = formatSettings();
  tecka1->setChecked(s.dateSeparator == u'.');
  minus1->setChecked(s.dateSeparator == u'-');
  lomitko1->setChecked(s.dateSeparator == u'/');
  tecka2->setChecked(s.timeSeparator == u'.');
  dvojtecka1->setChecked(s.timeSeparator == u':');
  if (tecka1->isChecked()) s.shortDatePattern = datePatternFor(u'.');
  if (minus1->isChecked()) s.shortDatePattern = datePatternFor(u'-');
  if (lomitko1->isChecked()) s.shortDatePattern = datePatternFor(u'/');
  if (tecka2->isChecked()) s.shortTimePattern = timePatternFor(u'.');
  if (dvojtecka1->isChecked()) s.shortTimePattern = timePatternFor(u':');
}

void TForm1::dateSeparatorCommand(QChar separator, bool hideResults) {
  if (hideResults) VymazPage(false);
  tecka1->setChecked(separator == u'.');
  minus1->setChecked(separator == u'-');
  lomitko1->setChecked(separator == u'/');
  formatSettings().dateSeparator = separator;
  formatSettings().shortDatePattern = datePatternFor(separator);
  if (Vypocet->isEnabled()) VypocetClick();
}

void TForm1::timeSeparatorCommand(QChar separator, bool hideResults) {
  if (hideResults) VymazPage(false);
  tecka2->setChecked(separator == u'.');
  dvojtecka1->setChecked(separator == u':');
  formatSettings().timeSeparator = separator;
  formatSettings().shortTimePattern = timePatternFor(separator);
  if (Vypocet->isEnabled()) VypocetClick();
}

void TForm1::tecka1Click() {
  dateSeparatorCommand(u'.', true);
}
void TForm1::minus1Click() {
  dateSeparatorCommand(u'-', false);
}
void TForm1::lomitko1Click() {
  dateSeparatorCommand(u'/', false);
}
void TForm1::tecka2Click() {
  timeSeparatorCommand(u'.', true);
}
void TForm1::dvojtecka1Click() {
  timeSeparatorCommand(u':', false);
}

// --- Language ----------------------------------------------------------------

void TForm1::switchLanguage(bool czech) {
  QAction* chosen = czech ? Cestina : Anglictina;
  QAction* other = czech ? Anglictina : Cestina;
  if (chosen->isChecked()) return;
  other->setChecked(false);
  chosen->setChecked(true);
  NastavCestinu(Cestina->isChecked());
  numerva::DodejDoMessage(czech);
  for (int form = 1; form <= 5 && !ended_; ++form) naplnJazyk(form, czech);
  if (ended_) return;
  Panel6->hide();
  Panel7->hide();
  showPage(SaveH->isEnabled() ? TabSheet3 : TabSheet1);
}

void TForm1::CestinaClick() {
  switchLanguage(true);
}
void TForm1::AnglictinaClick() {
  switchLanguage(false);
}

// The label mode of the bottom axis: the two menu items, the combo box and the chart.
void TForm1::chooseLabelMode(bool byIndex) {
  QAction* chosen = byIndex ? index1 : NonIndex;
  if (chosen->isChecked()) return;
  (byIndex ? NonIndex : index1)->setChecked(false);
  chosen->setChecked(true);
  page1D_->CBValInd()->setCurrentIndex(byIndex ? 0 : 1);
  page1D_->CBJednHistChange();
}

void TForm1::index1Click() {
  chooseLabelMode(true);
}
void TForm1::NonIndexClick() {
  chooseLabelMode(false);
}

bool TForm1::marks1D() const {
  return page1D_->CBMarks1D()->isChecked();
}
bool TForm1::marks2D() const {
  return page2D_->CBMarks2D()->isChecked();
}
bool TForm1::axis1D() const {
  return page1D_->CBAxis1D()->isChecked();
}
bool TForm1::axis2D() const {
  return page2D_->CBAxis2D()->isChecked();
}

void TForm1::naplnJazyk(int form, bool czech) {
  QWidget* window = nullptr;
  switch (form) {
    case 1:
      window = this;
      break;
    case 2:
      window = form2_;
      break;
    case 4:
      window = form4_;
      break;
    case 5:
      window = form5_;
      break;
    default:
      break;
  }
  // The spreadsheet command's texts first: the caption of KontTisk1 that the
  // text table gives replaces the one set here.
  if (form == 1) HintExcel();
  if (window) {
    for (const InterfaceText& entry : interfaceTexts()) {
      if (entry.form != form) continue;
      const QString text = entry.text(czech);
      const QString name = QString::fromLatin1(entry.component);
      switch (entry.kind) {
        case TextKind::WindowCaption:
          window->setWindowTitle(text);
          break;
        case TextKind::Hint:
          setHint(window->findChild<QObject*>(name), text);
          break;
        case TextKind::Cell:
          if (form == 5 && form5_) form5_->setCell(entry.column, entry.row, text);
          break;
        case TextKind::Caption: {
          QObject* object = window->findChild<QObject*>(name);
          if (auto* page = qobject_cast<QWidget*>(object);
              page && page->parentWidget() && PageControl1->indexOf(page) >= 0) {
            PageControl1->setTabText(PageControl1->indexOf(page), text);
          } else if (auto* label = qobject_cast<QLabel*>(object)) {
            label->setText(text);
          } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            button->setText(text);
          } else if (auto* act = qobject_cast<QAction*>(object)) {
            act->setText(text);
          } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            menu->setTitle(text);
          }
          break;
        }
      }
    }
  }
  if (form == 1) {
    // Label4 of page 4 takes the caption Label2 has just received.
    if (auto* label4 = findChild<QLabel*>(QStringLiteral("Label4")))
      label4->setText(Label2->text());
  }
  if (form == 2 && form2_) copyHint(form2_->mailButton(1), form2_->mailButton(0));
  if (form == 1 || form == 2) DoplnShodne(form);
  if (form == 5 && !Panel2->isHidden()) {
    showPage(TabSheet3);
    PageControl1->show();
    const int item = page1D_->selectedItem();
    VypocetClick();
    page1D_->setSelectedItem(item);
    page1D_->CBJednHistChange();
  }
}

bool TForm1::screenCheck() {
  const int dpi = env_.screenDpi ? env_.screenDpi() : 96;
  if (dpi != 96) {
    numerva::DefMessageDlg(TextCis(msg::kWarningTitle),
                           FormatMessage(u'\t' + TextCis(6), {QString::number(dpi)}),
                           numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
    terminate(0);
    return false;
  }
  const int width = env_.screenWidth ? env_.screenWidth() : 1024;
  if (width < 1024) {
    numerva::DefMessageDlg(TextCis(msg::kWarningTitle),
                           FormatMessage(u'\t' + TextCis(7), {QString::number(width)}),
                           numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
    terminate(0);
    return false;
  }
  return true;
}

void TForm1::DoplnShodne(int form) {
  if (form == 2) {
    if (form2_) form2_->fill(Cestina->isChecked(), CisVerze);
    return;
  }
  if (form != 1) return;
  if (!screenCheck()) return;
  setWindowTitle(QStringLiteral("V a r n i x  -  Version ") + numerva::Verze(env_.programFile));
  copyHint(Otevt1, OpenRawData);
  copyHint(Vypocet1, Vypocet);
  copyHint(Konec1, BKonec);
  copyHint(Pedvolenhodnoty1, BDefHodn);
  copyHint(OAdresach, OAdresach1);
  copyHint(OVerzi, OVerzi1);
  copyHint(findChild<QWidget*>(QStringLiteral("StringGrid5")),
           findChild<QWidget*>(QStringLiteral("StringGrid4")));
  Prerus1->setText(Prerus->text());
  if (auto* label5 = page1D_->findChild<QLabel*>(QStringLiteral("Label5")))
    if (auto* label6 = page1D_->findChild<QLabel*>(QStringLiteral("Label6")))
      label6->setText(label5->text());
  minMaxModel_->refresh();
  rawModel_->refresh();
  numerva::Centr(Label2, StringGrid9->x(), StringGrid9->width());
  numerva::Centr(Label8, StringGrid2->x(), StringGrid2->width());
  update();
}

}  // namespace varnix
