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

  // The text to show; QLabel::text() is what fits.
  void setWholeText(const QString& text);
  const QString& wholeText() const { return whole_; }
  bool isShortened() const { return text() != whole_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  QString whole_;
  int leastWidth_;
};

// A chooser whose items hold a quantity's name grows with its items up to
// `widest` pixels; an item cut there shows whole in the tooltip and the list.
void limitChooserWidth(QComboBox* chooser, int widest);

}  // namespace varnix
