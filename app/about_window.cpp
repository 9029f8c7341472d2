/*
 * Builds the splash window TForm3 and the about window TForm2 from absolutely placed labels and
 * images, and paints the logo and icon they show. Each window creates its labels through the label
 * helper under a name, and later code finds them again by that name to set texts and to centre
 * them. TForm3 closes itself on a timer. TForm2 gets its texts from fill after construction and
 * opens mail through the replaceable openUrl hook. It closes when it loses activation, and on
 * closing it stores its position and re-enables the main window.
 */
#include "app/about_window.h"

#include <QtCore/QTimer>

#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "app/identity.h"
#include "app/program_icon.h"
#include "numerva/numerva.h"
#include "settings/ini_file.h"
#include "app/secondary_windows.h"
#include "settings/settings_keys.h"
#include "texts/message_catalogue.h"
#include "views/interface_font.h"

namespace varnix {
namespace {

// Creates a label that no layout manages, at x = 0 and row y, in Arial of the given pixel size and
// weight. The colour goes in as a style sheet with the colour's name; black gives "color:
// #000000;". Width 200 is only a starting size, because centre moves the label later. The height
// is the font's line height plus 2 pixels.
QLabel* label(QWidget* parent, const char* name, int y, int pixelSize, bool bold,
              const QColor& colour = Qt::black) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  l->setFont(font);
  l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  l->move(0, y);
  l->resize(200, QFontMetrics(font).height() + 2);
  return l;
}

// findChild searches all descendants, so it also finds labels that sit on a panel inside the
// window, as in TForm3. Each label found goes to numerva::Centr with the band's left edge and
// width. A name with no matching label is skipped without notice.
void centre(QWidget* window, std::initializer_list<const char*> names, int left, int width) {
  for (const char* name : names)
    if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(name)))
      numerva::Centr(l, left, width);
}

}  // namespace

QPixmap varnixLogo(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A tower histogram in perspective under a bell curve.
  const int base = height * 3 / 4;
  const int n = 7;
  // The seven bar slots share 80% of the width, starting 10% in. For the splash size of 183, each
  // slot is 183 × 0.8 / 7 ≈ 20.9 pixels, and each bar takes 80% of its slot, which leaves a gap.
  const double w = width * 0.8 / n;
  const double heights[] = {0.15, 0.35, 0.6, 0.8, 0.55, 0.3, 0.12};
  for (int i = 0; i < n; ++i) {
    const double x = width * 0.1 + i * w;
    // Heights are fractions of 60% of the pixmap, so the tallest bar (0.8) reaches 48% of the
    // height, under the curve's peak of 55%.
    const double h = heights[i] * height * 0.6;
    p.setBrush(QColor(255, 128, 0));
    p.setPen(QPen(QColor(128, 64, 0), 1));
    p.drawRect(QRectF(x, base - h, w * 0.8, h));
    p.setBrush(QColor(255, 170, 80));
    // The top face is a parallelogram shifted right and up by a quarter slot. Its top edge runs
    // from x + 0.25w to x + 1.05w, which is the bar's own width of 0.8w.
    p.drawPolygon(
        QPolygonF({QPointF(x, base - h), QPointF(x + w * 0.25, base - h - w * 0.25),
                   QPointF(x + w * 1.05, base - h - w * 0.25), QPointF(x + w * 0.8, base - h)}));
  }
  p.setPen(QPen(QColor(0, 0, 128), 2));
  QPainterPath curve;
  for (int x = 0; x <= width; ++x) {
    // u counts sixths of the width from the centre, so the curve covers about three standard
    // deviations on each side. At the centre u = 0, and the point sits 55% of the height above the
    // base.
    const double u = (x - width / 2.0) / (width / 6.0);
    const double y = base - std::exp(-u * u / 2) * height * 0.55;
    // The first point starts the path, and every later point extends it.
    if (x == 0)
      curve.moveTo(x, y);
    else
      curve.lineTo(x, y);
  }
  // Without clearing the brush, the path would be filled with the lighter bar colour that is still
  // set.
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(QPen(QColor(128, 128, 0), 2));
  p.drawLine(QPointF(width * 0.05, base), QPointF(width * 0.95, base));
  return pixmap;
}

// Uses the same painting routine that writes the desktop icon files, here on a transparent 32 by
// 32 pixmap.
QIcon varnixIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  paintProgramIcon(p, 32);
  return QIcon(pixmap);
}

// --- Splash window -------------------------------------------------------

TForm3::TForm3(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form3"));
  // The widget is deleted when it closes, so the timed close also frees it, and no one may use the
  // pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(543, 331);
  // The panel at (8, 8), 525 by 313, leaves a frame of this olive background around it.
  setStyleSheet(QStringLiteral("#Form3 { background: rgb(128, 128, 0); }"));
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(8, 8, 525, 313);
  panel->setStyleSheet(QStringLiteral("#Panel1 { background: white; border: 2px solid gray; }"));
  auto* logo = new QLabel(panel);
  logo->setObjectName(QStringLiteral("Image2"));
  logo->setPixmap(varnixLogo(183, 225));
  logo->setGeometry(18, 40, 183, 225);
  // One flag serves every bilingual text. Bilingual::text takes the Czech string when it is true.
  const bool czech = Cestina();
  label(panel, "Label15", 30, 14, true)->setText(identity::kInstitution.text(czech));
  label(panel, "Label17", 52, 12, true)->setText(identity::kFaculty.text(czech));
  label(panel, "Label16", 72, 12, true)->setText(QString::fromUtf16(identity::kCity));
  label(panel, "Label6", 110, 33, true)->setText(QStringLiteral("Varnix"));
  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("Image3"));
  icon->setPixmap(varnixIcon().pixmap(32, 32));
  icon->setGeometry(343, 165, 32, 32);
  label(panel, "Label9", 225, 12, false)->setText(QString::fromUtf16(identity::kAuthors));
  label(panel, "Label14", 250, 11, false)->setText(identity::kTools.text(czech));
  centreLabels();
  // Goes away by itself about three seconds after it was made.
  QTimer::singleShot(3000, this, [this] { close(); });
}

void TForm3::centreLabels() {
  // The band starts at 207, just right of the logo, which ends at 18 + 183 = 201. With its width
  // of 304, the band reaches x = 511 of the 525-pixel panel.
  centre(this, {"Label15", "Label17", "Label16", "Label6", "Label9", "Label14"}, 207, 304);
}

// --- About window -------------------------------------------------------

TForm2::TForm2(IniFile& config, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint),
      config_(config),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("   V a r n i x"));
  setFixedSize(340, 537);
  setStyleSheet(QStringLiteral("#Form2 { background: white; }"));
  setAttribute(Qt::WA_StyledBackground);
  // By default the mailto URL goes to the desktop. Callers may replace openUrl, and mail treats an
  // empty one the same as a failed opening.
  openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

  // Labels 15, 16, 17, 8 and 14 start out empty. fill gives them their texts, because those depend
  // on the language and on the version.
  label(this, "Label15", 8, 13, true);
  label(this, "Label16", 28, 12, true);
  label(this, "Label17", 46, 12, true);
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Image2"));
  logo->setPixmap(varnixLogo(167, 217));
  // (340 − 167) / 2 = 86, which centres the logo in the 340-pixel window. The icon at 154 is
  // centred the same way: (340 − 32) / 2.
  logo->setGeometry((340 - 167) / 2, 68, 167, 217);
  label(this, "Label6", 290, 23, true, QColor(128, 128, 0))->setText(QStringLiteral("Varnix"));
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("Image3"));
  icon->setPixmap(varnixIcon().pixmap(32, 32));
  icon->setGeometry(154, 322, 32, 32);
  label(this, "Label8", 360, 12, true);
  label(this, "Label9", 380, 12, false)->setText(QString::fromUtf16(identity::kAuthors));
  label(this, "Label14", 400, 11, false);
  label(this, "Label4", 420, 11, false);
  label(this, "Label13", 445, 12, false)->setText(QStringLiteral("e-mail:"));
  const char* names[3] = {"BitBtn1", "BitBtn2", "BitBtn3"};
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new QPushButton(QString::fromLatin1(identity::kMail[i]), this);
    buttons_[i]->setObjectName(QString::fromLatin1(names[i]));
    buttons_[i]->setFont(interfaceFont());
    buttons_[i]->setCursor(Qt::PointingHandCursor);
    // Each lambda captures its own index, so a click mails the address shown on that button.
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { mail(i); });
  }
  placeMailButtons();
}

// The mail buttons keep their design sizes (125 and 153 by 20) unless an
// address needs more; the first two side by side, the third below, centred.
void TForm2::placeMailButtons() {
  int widths[3];
  const int least[3] = {125, 125, 153};
  for (int i = 0; i < 3; ++i)
    widths[i] =
        std::max(least[i], buttons_[i]->fontMetrics().horizontalAdvance(buttons_[i]->text()) + 16);
  constexpr int kGap = 10;
  const int row = widths[0] + kGap + widths[1];
  // With two 125-pixel buttons the row is 260 wide, so left = (340 − 260) / 2 = 40. If the row is
  // wider than the window, it starts at 0.
  const int left = std::max(0, (width() - row) / 2);
  buttons_[0]->setGeometry(left, 470, widths[0], 20);
  buttons_[1]->setGeometry(left + widths[0] + kGap, 470, widths[1], 20);
  // At its least width of 153, the third button starts at (340 − 153) / 2 = 93, on the row below.
  buttons_[2]->setGeometry(std::max(0, (width() - widths[2]) / 2), 495, widths[2], 20);
}

// Sets the language- and version-dependent texts and then centres the labels on the band from x =
// 5, 330 wide. Calling it again replaces the texts.
void TForm2::fill(bool czech, const QString& versionText) {
  findChild<QLabel*>(QStringLiteral("Label15"))->setText(identity::kInstitution.text(czech));
  findChild<QLabel*>(QStringLiteral("Label17"))->setText(identity::kFaculty.text(czech));
  findChild<QLabel*>(QStringLiteral("Label16"))->setText(QString::fromUtf16(identity::kCity));
  findChild<QLabel*>(QStringLiteral("Label14"))->setText(identity::kTools.text(czech));
  // The version line is the catalogue's version text, then " :  ", then versionText.
  findChild<QLabel*>(QStringLiteral("Label8"))
      ->setText(TextCis(msg::kVersion) + QStringLiteral(" :  ") + versionText);
  centre(this,
         {"Label4", "Label6", "Label8", "Label9", "Label13", "Label14", "Label15", "Label16",
          "Label17"},
         5, 330);
  update();
}

// index must lie between 0 and 2, the range of kMail and buttons_.
void TForm2::mail(int index) {
  const QUrl url(QStringLiteral("mailto:") + QString::fromLatin1(identity::kMail[index]));
  // Because of short-circuiting, an empty openUrl is never called and goes on to the error box.
  if (openUrl && openUrl(url)) return;
  QMessageBox box(QMessageBox::NoIcon, QString(), TextCis(msg::kMailProgramError), QMessageBox::Ok,
                  this);
  // exec is modal, so mail returns only after OK.
  box.exec();
}

void TForm2::readPosition() {
  // The position is stored under keys::kForm2 in the IniFile passed at construction.
  readWindowPosition(config_, keys::kForm2, this);
}
void TForm2::writePosition() {
  writeWindowPosition(config_, keys::kForm2, this);
}

void TForm2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Losing the focus closes the window.
  if (lostActivation(this, event)) close();
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The position is written on every close, including the close caused by losing activation. A
  // null main window is skipped.
  writePosition();
  if (mainWindow_) mainWindow_->setEnabled(true);
  QWidget::closeEvent(event);
}

}  // namespace varnix
