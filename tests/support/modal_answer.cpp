/*
 * Answers modal dialogs from tests by polling through the event loop instead of blocking:
 * answerNextModal schedules checks until a visible modal widget appears, and press finds a button
 * by caption for the answer to click.
 */
#include "modal_answer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <memory>

namespace testsupport {

void answerNextModal(std::function<void(QWidget*)> answer, bool* seen, int timeoutMs) {
  if (seen) *seen = false;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [=]() {
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
      if (seen) *seen = true;
      answer(dialog);
      return;
    }
    if (clock->elapsed() < timeoutMs) QTimer::singleShot(5, *poll);
  };
  QTimer::singleShot(0, *poll);
}

QPushButton* buttonWithCaption(QWidget* dialog, const QString& caption) {
  for (auto* button : dialog->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

void press(QWidget* dialog, const QString& caption) {
  QPushButton* button = buttonWithCaption(dialog, caption);
  if (!button) {
    const auto buttons = dialog->findChildren<QPushButton*>();
    if (!buttons.isEmpty()) button = buttons.front();
  }
  if (button) button->click();
}

}  // namespace testsupport
