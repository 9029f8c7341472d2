// Numerva's widgets: the message dialog whose standard buttons can speak Czech,
// and the centring of a caption. This small private module is loaded by
// Numerva the first time one of them is used, so that a program that shows no
// window never loads Qt Gui or Qt Widgets.
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>

#include <limits>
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
// up. A message that fits its width limit is never wrapped: the dialog is as
// wide as its widest line. A line wider than the limit wraps at blanks, and a
// word wider than the limit breaks where it reaches it; the text after a tab
// keeps to its column on the rows it wraps to.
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
    layOut(std::numeric_limits<int>::max());
  }
  QSize sizeHint() const override { return size_; }

  // Lays the text out again no wider than `limit` pixels (with the two of
  // room the widget keeps at the right).
  void wrapTo(int limit) {
    layOut(std::max(limit - 2, 8 * QFontMetrics(font()).horizontalAdvance(u'W')));
    updateGeometry();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    for (const Run& run : runs_)
      painter.drawText(run.x, fm.ascent() + run.row * fm.lineSpacing(), run.text);
  }

 private:
  struct Line {
    int indent = 0;
    QStringList cells;
  };
  // A piece of text drawn on one row from x.
  struct Run {
    int x = 0;
    int row = 0;
    QString text;
  };

  // The column where text after a tab starts: past the widest text before
  // one, on a tab stop. Texts before a tab that reach beyond `widest` do not
  // push the column.
  int columnFor(const QFontMetrics& fm, int widest) const {
    int column = 0;
    for (const Line& l : lines_) {
      const int end = l.indent + fm.horizontalAdvance(l.cells[0]) + fm.horizontalAdvance(u' ');
      if (l.cells.size() > 1 && end <= widest) column = std::max(column, end);
    }
    return (column + tab_ - 1) / tab_ * tab_;
  }
  // The line on one row: false when it needs more than `limit` pixels.
  bool fitsOnOneRow(const Line& l, const QFontMetrics& fm, int limit) const {
    int x = l.indent + fm.horizontalAdvance(l.cells[0]);
    if (l.cells.size() > 1) {
      if (x + fm.horizontalAdvance(u' ') > column_) return false;
      x = column_;
      for (qsizetype c = 1; c < l.cells.size(); ++c) x += fm.horizontalAdvance(l.cells[c]) + tab_;
      x -= tab_;
    }
    return x <= limit;
  }

  void layOut(int limit) {
    const QFontMetrics fm(font());
    column_ = columnFor(fm, limit / 2);
    runs_.clear();
    int row = 0;
    for (const Line& l : lines_) {
      if (fitsOnOneRow(l, fm, limit)) {
        runs_.append({l.indent, row, l.cells[0]});
        int x = column_;
        for (qsizetype c = 1; c < l.cells.size(); ++c) {
          runs_.append({x, row, l.cells[c]});
          x += fm.horizontalAdvance(l.cells[c]) + tab_;
        }
      } else {
        wrapLine(l, fm, limit, row);
      }
      ++row;
    }
    int width = 0;
    for (const Run& run : runs_) width = std::max(width, run.x + fm.horizontalAdvance(run.text));
    size_ = QSize(width + 2, fm.lineSpacing() * (row == 0 ? 1 : row));
    setMinimumSize(size_);
  }

  // Lays out a line wider than `limit` on as many rows as it needs from
  // `row`, leaving `row` at its last row.
  void wrapLine(const Line& l, const QFontMetrics& fm, int limit, int& row) {
    const int indent = std::min(l.indent, limit / 2);
    int x = indent;
    flow(l.cells[0], fm, limit, indent, x, row);
    const int margin = column_ > 0 && column_ <= limit / 2 ? column_ : indent;
    for (qsizetype c = 1; c < l.cells.size(); ++c) {
      x = c == 1 && x + fm.horizontalAdvance(u' ') <= column_ ? column_ : x + tab_;
      if (x >= limit) {
        ++row;
        x = margin;
      }
      flow(l.cells[c], fm, limit, margin, x, row);
    }
  }

  // Places `text` from x on `row`, word by word; a row that is full goes on
  // at `margin` on the next one. The blank where a row ends is not drawn.
  void flow(const QString& text, const QFontMetrics& fm, int limit, int margin, int& x, int& row) {
    const QStringList words = text.split(u' ');
    for (qsizetype w = 0; w < words.size(); ++w) {
      QString piece = w == 0 ? words[w] : u' ' + words[w];
      if (w > 0 && x > margin && x + fm.horizontalAdvance(piece) > limit) {
        ++row;
        x = margin;
        piece = words[w];
      }
      while (x + fm.horizontalAdvance(piece) > limit) {
        qsizetype fits = fittingPrefix(piece, fm, limit - x);
        if (fits == 0 && x > margin) {
          ++row;
          x = margin;
          continue;
        }
        fits = std::max<qsizetype>(fits, 1);
        place(piece.left(fits), fm, x, row);
        piece = piece.mid(fits);
        ++row;
        x = margin;
      }
      place(piece, fm, x, row);
    }
  }

  // How many characters from the start of `text` fit in `room` pixels,
  // without parting a surrogate pair.
  static qsizetype fittingPrefix(const QString& text, const QFontMetrics& fm, int room) {
    qsizetype low = 0, high = text.size();
    while (low < high) {
      const qsizetype middle = (low + high + 1) / 2;
      if (fm.horizontalAdvance(text.left(middle)) <= room)
        low = middle;
      else
        high = middle - 1;
    }
    if (low > 0 && low < text.size() && text[low - 1].isHighSurrogate()) --low;
    return low;
  }

  // Draws `piece` at x on `row`, joining the run it continues.
  void place(const QString& piece, const QFontMetrics& fm, int& x, int row) {
    if (piece.isEmpty()) return;
    if (!runs_.isEmpty() && runs_.back().row == row &&
        runs_.back().x + fm.horizontalAdvance(runs_.back().text) == x)
      runs_.back().text += piece;
    else
      runs_.append({x, row, piece});
    x = runs_.back().x + fm.horizontalAdvance(runs_.back().text);
  }

  QList<Line> lines_;
  QList<Run> runs_;
  int tab_ = 40;
  int column_ = 0;
  QSize size_;
};

// The screen the dialog will be shown on: that of the active window, else
// that under the mouse, else the primary one.
QScreen* dialogScreen() {
  if (const QWidget* active = QApplication::activeWindow()) return active->screen();
  if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) return screen;
  return QGuiApplication::primaryScreen();
}

// The platform's message box, showing its text through TabbedText. Qt's box
// narrows itself to a limit of its own whenever it lays itself out and then
// wraps the text anywhere, even inside a word; this one keeps the width its
// text and title need, up to two thirds of the screen's available width, so
// that a message of any length leaves the dialog and its buttons on the screen.
// A text taller than two thirds of the screen's available height scrolls.
class MessageBox : public QMessageBox {
 public:
  MessageBox() {
    const QScreen* screen = dialogScreen();
    if (!screen) return;
    widest_ = std::max(screen->availableGeometry().width() * 2 / 3, 200);
    tallest_ = std::max(screen->availableGeometry().height() * 2 / 3, 100);
  }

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
    // What the icon and the margins take beside the text.
    const int needed = grid->totalMinimumSize().width();
    const int room = widest_ - (needed - shown_->minimumWidth());
    if (needed > widest_) shown_->wrapTo(room);
    if (shown_->minimumHeight() > tallest_) scrollText(grid, room, row, column, rows, columns);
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
    const int width =
        std::min(std::max({this->width(), least.width(), title}), std::max(widest_, least.width()));
    const QSize size(width, std::max(height(), least.height()));
    if (size != this->size()) setFixedSize(size);
  }

  // Puts the text, `room` pixels wide at most with its scroll bar, in a
  // scroll area as high as the dialog may give it.
  void scrollText(QGridLayout* grid, int room, int row, int column, int rows, int columns) {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (shown_->minimumWidth() + bar > room) shown_->wrapTo(room - bar);
    grid->removeWidget(shown_);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("numerva_msgbox_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(shown_);
    scroll->setMinimumWidth(shown_->minimumWidth() + bar);
    scroll->setFixedHeight(tallest_);
    grid->addWidget(scroll, row, column, rows, columns);
  }

  TabbedText* shown_ = nullptr;
  int widest_ = std::numeric_limits<int>::max();
  int tallest_ = std::numeric_limits<int>::max();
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
