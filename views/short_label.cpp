/*
 * Fits a text holding quantities' names into a width. fittedText tries the text whole, then
 * shortens the listed names in their middles, then elides the whole text in its middle. ShortLabel
 * keeps the whole text and names and refits on each setWholeText and resize, with the whole text
 * as tooltip only while shortened. limitChooserWidth caps a combo box's width and shows the
 * current text as tooltip when it looks cut, rechecking on text changes, resizes and shows.
 */
#include "views/short_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <QtCore/QEvent>

#include <algorithm>
#include <functional>

namespace varnix {

ShortLabel::ShortLabel(QWidget* parent, int leastWidth) : QLabel(parent), leastWidth_(leastWidth) {}

QString fittedText(const QFontMetrics& metrics, const QString& text, const QStringList& names,
                   int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  qsizetype longest = 0;
  for (const QString& name : names)
    if (text.contains(name)) longest = std::max(longest, name.size());
  // Names of a few characters are shortened no further.
  constexpr qsizetype kShortest = 6;
  // keep is how many characters each name keeps besides "…". It starts one below the longest name
  // present, and every longer name is cut to it. With keep 7, head is (7+1)/2 = 4 characters, then
  // "…", then the last 3.
  for (qsizetype keep = longest - 1; keep >= kShortest; --keep) {
    QString shortened = text;
    for (const QString& name : names) {
      if (name.size() <= keep || !shortened.contains(name)) continue;
      const qsizetype head = (keep + 1) / 2;
      shortened.replace(name, name.left(head) + u'…' + name.right(keep - head));
    }
    if (metrics.horizontalAdvance(shortened) <= width) return shortened;
  }
  // Reached when no listed name occurs (longest 0 skips the loop) or even names cut to 6
  // characters do not fit.
  return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void ShortLabel::setWholeText(const QString& text, const QStringList& names) {
  whole_ = text;
  names_ = names;
  fit();
  updateGeometry();
}

// Measured on the whole text, so a layout offers the full width when it can; minimumSizeHint caps
// the request at leastWidth_.
QSize ShortLabel::sizeHint() const {
  const QMargins margins = contentsMargins();
  const int width = fontMetrics().horizontalAdvance(whole_) + margins.left() + margins.right() +
                    2 * std::max(indent(), 0) + 2 * margin();
  return {width, QLabel::sizeHint().height()};
}

QSize ShortLabel::minimumSizeHint() const {
  return {std::min(sizeHint().width(), leastWidth_), QLabel::minimumSizeHint().height()};
}

void ShortLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void ShortLabel::fit() {
  const QString shown = fittedText(fontMetrics(), whole_, names_, contentsRect().width());
  if (shown != text()) setText(shown);
  setToolTip(shown == whole_ ? QString() : whole_);
}

void limitChooserWidth(QComboBox* chooser, int widest) {
  chooser->setMaximumWidth(widest);
  auto showCut = [chooser](const QString& text) {
    // The frame and the arrow take about this much beside the text.
    constexpr int kFrame = 28;
    const bool cut = chooser->fontMetrics().horizontalAdvance(text) + kFrame > chooser->width();
    chooser->setToolTip(cut ? text : QString());
    // An edit shows a cut text from its start, where the item says what it is.
    if (chooser->lineEdit()) chooser->lineEdit()->setCursorPosition(0);
  };
  QObject::connect(chooser, &QComboBox::currentTextChanged, chooser, showCut);
  // The width is known only once laid out; the items may change without
  // changing the current index.
  class Refit : public QObject {
   public:
    Refit(QComboBox* chooser, std::function<void(const QString&)> showCut)
        : QObject(chooser), chooser_(chooser), showCut_(std::move(showCut)) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        showCut_(chooser_->currentText());
      return false;
    }

   private:
    QComboBox* chooser_;
    std::function<void(const QString&)> showCut_;
  };
  // The filter is parented to the chooser, so it is deleted with it; returning false lets each
  // event go on as usual.
  chooser->installEventFilter(new Refit(chooser, showCut));
}

}  // namespace varnix
