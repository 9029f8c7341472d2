// Numerva's widgets: the message dialog whose standard buttons can speak Czech,
// and the centring of a caption. This small private module is loaded by
// Numerva the first time one of them is used, so that a program that shows no
// window never loads Qt Gui or Qt Widgets.
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <memory>

#include "numerva.h"

namespace numerva {
namespace {

struct ButtonKind {
  TMsgDlgButtons bit;
  int modalResult;
  const char* caption;
  QMessageBox::ButtonRole role;
};

// In the order the dialog lays its buttons out.
constexpr ButtonKind kButtons[] = {
    {mbYes, mrYes, "&Yes", QMessageBox::YesRole},
    {mbNo, mrNo, "&No", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "&Abort", QMessageBox::RejectRole},
    {mbRetry, mrRetry, "&Retry", QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, "&Ignore", QMessageBox::AcceptRole},
    {mbAll, mrAll, "&All", QMessageBox::YesRole},
    {mbNoToAll, mrNoToAll, "N&o to All", QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, "Yes to &All", QMessageBox::YesRole},
    {mbHelp, mrNone, "&Help", QMessageBox::HelpRole},
    {mbClose, mrClose, "&Close", QMessageBox::RejectRole},
};

QString czechCaption(const QString& caption) {
  if (caption == QLatin1String("&Yes")) return QStringLiteral("&Ano");
  if (caption == QLatin1String("&No")) return QStringLiteral("&Ne");
  if (caption == QLatin1String("Cancel")) return QStringLiteral("&Storno");
  return caption;
}

QMessageBox::Icon iconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
    case mtCustom:
      break;
  }
  return QMessageBox::NoIcon;
}

constexpr const char* kModalResult = "modalResult";

// A message laid out the way its tabs mean it: tabs at the start of a line
// indent it by whole tab stops; inside a line a run of tabs separates the
// text before it from the text after it, and the texts after such runs start
// in one column, the same for every line, so that the colons of a list line
// up. Lines are never wrapped: the dialog is as wide as its widest line.
class TabbedText : public QWidget {
 public:
  TabbedText(const QString& text, const QFont& font) {
    setFont(font);
    const QFontMetrics fm(font);
    tab_ = 8 * fm.horizontalAdvance(u'x');
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : unified.split(u'\n')) {
      Line l;
      qsizetype at = 0;
      while (at < line.size() && line[at] == u'\t') ++at;
      l.indent = static_cast<int>(at) * tab_;
      const QString rest = line.mid(at);
      l.cells = rest.split(u'\t', Qt::SkipEmptyParts);
      if (l.cells.isEmpty()) l.cells << QString();
      // Blanks before a run of tabs still count.
      if (rest.endsWith(u'\t')) l.cells << QString();
      lines_ << l;
    }
    // The column where text after a tab starts: past the widest text before
    // one, on a tab stop.
    for (const Line& l : lines_)
      if (l.cells.size() > 1)
        column_ = std::max(
            column_, l.indent + fm.horizontalAdvance(l.cells[0]) + fm.horizontalAdvance(u' '));
    column_ = (column_ + tab_ - 1) / tab_ * tab_;
    int width = 0;
    for (const Line& l : lines_) width = std::max(width, right(l, fm));
    size_ = QSize(width + 2, fm.lineSpacing() * static_cast<int>(lines_.size()));
    setMinimumSize(size_);
  }
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    int y = fm.ascent();
    for (const Line& l : lines_) {
      painter.drawText(l.indent, y, l.cells[0]);
      int x = column_;
      for (qsizetype c = 1; c < l.cells.size(); ++c) {
        painter.drawText(x, y, l.cells[c]);
        x += fm.horizontalAdvance(l.cells[c]) + tab_;
      }
      y += fm.lineSpacing();
    }
  }

 private:
  struct Line {
    int indent = 0;
    QStringList cells;
  };
  int right(const Line& l, const QFontMetrics& fm) const {
    int x = l.indent + fm.horizontalAdvance(l.cells[0]);
    if (l.cells.size() > 1) {
      x = column_;
      for (qsizetype c = 1; c < l.cells.size(); ++c) x += fm.horizontalAdvance(l.cells[c]) + tab_;
      x -= tab_;
    }
    return x;
  }

  QList<Line> lines_;
  int tab_ = 40;
  int column_ = 0;
  QSize size_;
};

// The platform's message box, showing its text through TabbedText. Qt's box
// narrows itself to a limit of its own whenever it lays itself out and then
// wraps the text anywhere, even inside a word; this one keeps the width its
// text and title need.
class MessageBox : public QMessageBox {
 public:
  void showText(const QString& Msg) {
    setText(Msg);
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid) return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    shown_ = new TabbedText(Msg, font());
    shown_->setObjectName(QStringLiteral("numerva_msgbox_text"));
    label->hide();
    grid->addWidget(shown_, row, column, rows, columns);
  }

 protected:
  bool event(QEvent* event) override {
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange) keepWidth();
    return done;
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    keepWidth();
  }

 private:
  void keepWidth() {
    if (!layout()) return;
    const QSize least = layout()->totalMinimumSize();
    // Room for the title beside the title bar's buttons.
    const int title = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + 120;
    const QSize size(std::max({width(), least.width(), title}), std::max(height(), least.height()));
    if (size != this->size()) setFixedSize(size);
  }

  TabbedText* shown_ = nullptr;
};

}  // namespace

}  // namespace numerva

using namespace numerva;

extern "C" Q_DECL_EXPORT int numervaMessageDialog(const QString& Title, const QString& Msg,
                                                  int DlgType, quint16 Buttons, int DefButton,
                                                  int HelpCtx, bool Cestina) {
  auto box = std::make_unique<MessageBox>();
  box->setIcon(iconOf(static_cast<TMsgDlgType>(DlgType)));
  box->setTextFormat(Qt::PlainText);
  box->setFont(QFont(QStringLiteral("Arial"), 8));
  box->showText(Msg);
  box->setWindowTitle(Title);
  box->setProperty("helpContext", HelpCtx);

  QPushButton* escape = nullptr;
  QPushButton* byResult[16] = {};
  for (const ButtonKind& kind : kButtons) {
    if (!(Buttons & kind.bit)) continue;
    QString caption = QString::fromLatin1(kind.caption);
    if (Cestina) caption = czechCaption(caption);
    auto* button = new QPushButton(caption);
    button->setProperty(kModalResult, kind.modalResult);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    box->addButton(button, kind.role);
    if (kind.modalResult == DefButton) {
      box->setDefaultButton(button);
      button->setFocus();
    }
    if (kind.modalResult >= 0 && kind.modalResult < 16) byResult[kind.modalResult] = button;
  }
  // Esc answers like Cancel, or No, or OK, whichever the dialog has.
  for (int result : {mrCancel, mrNo, mrOk})
    if (!escape && byResult[result]) escape = byResult[result];
  if (escape) box->setEscapeButton(escape);

  box->exec();
  if (auto* clicked = box->clickedButton()) {
    return clicked->property(kModalResult).toInt();
  }
  return mrCancel;
}

extern "C" Q_DECL_EXPORT void numervaCentreLabel(QLabel* Lab, int L, int W) {
  if (!Lab) return;
  Lab->setGeometry(L, Lab->y(), W, Lab->height());
  Lab->setAlignment((Lab->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter);
}
