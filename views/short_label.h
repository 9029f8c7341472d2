// A one-line label for texts that hold a quantity's name, which may be of any
// length: it never asks for more than its least width, shows its text
// shortened with "…" in the middle when the room is short, and the whole text
// in its tooltip then.
#pragma once

#include <QtWidgets/QLabel>

class QComboBox;

namespace varnix {

class ShortLabel : public QLabel {
 public:
  explicit ShortLabel(QWidget* parent = nullptr, int leastWidth = 120);

  // The text to show; QLabel::text() is what fits. Where the text holds
  // `names` (quantities' names), those are shortened first, each in its
  // middle, so that the words around them stay whole.
  void setWholeText(const QString& text, const QStringList& names = {});
  const QString& wholeText() const { return whole_; }
  const QStringList& names() const { return names_; }
  bool isShortened() const { return text() != whole_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  QString whole_;
  QStringList names_;
  int leastWidth_;
};

// `text` within `width` pixels: as it is when it fits, else with the `names`
// it holds shortened in their middles (all to the same length, no shorter
// than needed), else shortened in its own middle.
QString fittedText(const QFontMetrics& metrics, const QString& text, const QStringList& names,
                   int width);

// A chooser whose items hold a quantity's name grows with its items up to
// `widest` pixels; an item cut there shows whole in the tooltip and the list.
void limitChooserWidth(QComboBox* chooser, int widest);

}  // namespace varnix
