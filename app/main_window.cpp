// The main window TForm1: its environment, creation and teardown. The commands
// live in the main_window_<group>.cpp files beside this one.
#include "app/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolTip>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "numerva/numerva.h"
#include "output/desktop_opener.h"
#include "output/spreadsheet.h"
#include "views/interface_font.h"
#include "views/sweep_pages.h"

namespace varnix {

using namespace window_detail;

// The screen values are lambdas, so they query the primary screen when called, not when the
// environment is built.
WindowEnvironment WindowEnvironment::standard() {
  WindowEnvironment env;
  env.programFile = QCoreApplication::applicationFilePath();
  // Beside the program when its folder can be written, else the user's
  // configuration folder (created here, so that the first write succeeds).
  const ConfigurationPlace place = chooseConfigurationPlace(
      env.programFile, QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                           .filePath(QStringLiteral("Varnix")));
  env.configPath = place.path;
  env.configDefaultsPath = place.readOnlyDefaults;
  // Only the folder of the configuration file is created, not the file itself.
  QDir().mkpath(QFileInfo(env.configPath).absolutePath());
  env.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  env.startFolder = QDir::currentPath();
  env.screenDpi = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the lambdas fall back to 96 dpi and a width of 1024.
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
  };
  env.screenWidth = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
  };
  // Exiting returns from the event loop with `code`; it does not end the process at once.
  env.terminate = [](int code) { QCoreApplication::exit(code); };
  return env;
}

TForm1::TForm1(WindowEnvironment environment, QWidget* parent)
    : QMainWindow(parent), env_(std::move(environment)), config_(env_.configPath, env_.configDefaultsPath) {
  setObjectName(QStringLiteral("Form1"));
  // True when a read-only defaults file is given and the writable configuration file does not
  // exist yet.
  settingsStartedElsewhere_ =
      !env_.configDefaultsPath.isEmpty() && !QFileInfo::exists(env_.configPath);
  setMinimumSize(1000, 600);
  setAcceptDrops(true);
  installInterfaceFont();
  setFont(interfaceFont());

  if (env_.splash) {
    // Not a child of the main window: it goes away on its own timer.
    auto* splash = new TForm3(nullptr);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      splash->move(screen->geometry().center() - splash->rect().center());
    splash->show();
    // Painting at once shows the splash before the event loop starts.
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
  // Without a documents folder the data folder falls back to "/Probability" at the root.
  DokumentPath = QDir::toNativeSeparators(
      documents.isEmpty() ? QStringLiteral("/Probability")
                          : QDir(documents).filePath(QStringLiteral("Probability")));
  const QChar sep = QDir::separator();
  HisPathName = env_.startFolder;
  DataPathName =
      DokumentPath + sep + QStringLiteral("Histograms") + sep + QStringLiteral("Calculated");
  PrvtDataPathName = DokumentPath + sep + QStringLiteral("Raw data");
  // A spreadsheet factory given in the environment is kept; otherwise the default one captures the
  // workbooks folder by value.
  if (!env_.spreadsheet) {
    const QString workbooks = DokumentPath + sep + QStringLiteral("Workbooks");
    env_.spreadsheet = [workbooks]() -> std::unique_ptr<SpreadsheetApplication> {
      return std::make_unique<XlsxSpreadsheet>(
          workbooks, [](const QString& file) { return openWithDesktop(file); });
    };
  }

  NaplnINI();
  VymazPage(false);
  naplnJazyk(1, Cestina->isChecked());
  // Filling the language can end the program; the constructor then stops here, and main checks
  // ended() before going on.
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
  session_.setIntervalCount(SpEdMinIntTestH->value());
  applyState(session_.state());
  page4_->setInterruptVisible(false);
  // A first tick now fills the status clock without waiting one timer interval.
  Timer1Timer();
}

TForm1::~TForm1() {
  // The pages and tables read the data model: they go before it does.
  delete takeCentralWidget();
  // These windows have no parent, so they are deleted explicitly.
  delete form4_;
  delete form2_;
  delete form5_;
}

// Called after construction and only when the window has not ended. Each window gets its texts
// before its stored position is read.
void TForm1::createSecondaryWindows() {
  const bool czech = Cestina->isChecked();
  form2_ = new TForm2(config_, this);
  // Reparenting to nullptr while keeping its flags makes the window top-level, so it is not
  // deleted with the main window.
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

}  // namespace varnix
