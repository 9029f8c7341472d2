// Answers modal dialogs in tests, so that no test ever waits for a person.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QPushButton>

#include <functional>

class QWidget;

namespace testsupport {

// Waits (without blocking the event loop) for the next modal dialog, then hands
// it to `answer`, which inspects it and presses one of its buttons. Gives up
// after `timeoutMs`; returns through `seen` whether a dialog came.
void answerNextModal(std::function<void(QWidget* dialog)> answer, bool* seen = nullptr,
                     int timeoutMs = 5000);

// The push button of `dialog` whose caption is `caption`, or nullptr.
QPushButton* buttonWithCaption(QWidget* dialog, const QString& caption);

// Presses the button with `caption`; presses the first button when there is none.
void press(QWidget* dialog, const QString& caption);

}  // namespace testsupport
