// A spin edit whose text is kept as typed (the settings store it unchanged);
// the arrows step the number it stands for within its range.
#pragma once

#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>

#include "data/data_model.h"

namespace varnix {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
  }

  void setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
  }
  void setText(const QString& text) { lineEdit()->setText(text); }
  // The whole number the text stands for, brought into the range (the lower
  // bound when the text is not a number).
  int value() const { return wholeNumberWithin(text(), minimum_, maximum_); }
  void stepBy(int steps) override {
    setText(QString::number(std::clamp(value() + steps, minimum_, maximum_)));
  }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

 signals:
  void textChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  int minimum_ = 0;
  int maximum_ = 0;
};

}  // namespace varnix
