// A main window in a temporary folder, with its dialogs answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <random>

#include "app/main_window.h"
#include "numerva/numerva.h"
#include "settings/date_time_settings.h"
#include "support/modal_answer.h"
#include "texts/message_catalogue.h"

namespace apptest {

// A raw data file of n correlated normal pairs (r about 0.8), the same for a seed.
inline QByteArray pairsFile(int n, unsigned seed = 4) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal;
  QByteArray text = "X Y\r\n";
  for (int k = 0; k < n; ++k) {
    const double x = normal(rng);
    text += QByteArray::number(x, 'f', 5) + ' ' +
            QByteArray::number(0.8 * x + 0.6 * normal(rng), 'f', 5) + "\r\n";
  }
  return text;
}

struct SeenDialog {
  bool seen = false;
  QString title;
  QString text;
  QStringList buttons;
};

// Makes `window` the active window and waits until it is. Shortcuts act only
// in the active window, and the GUI tests share one screen, where another
// test's window may take the activation at any moment: call this right before
// a simulated key, which is handled at once, with no events in between.
inline bool makeActive(QWidget* window) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    window->activateWindow();  // asked again when another window took it meanwhile
    if (QTest::qWaitForWindowActive(window, 1000)) return true;
  }
  return false;
}

// Answers the next modal dialog with the button `caption`, recording it.
inline void answer(SeenDialog& seen, const QString& caption) {
  testsupport::answerNextModal(
      [&seen, caption](QWidget* dialog) {
        seen.seen = true;
        seen.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) seen.text = box->text();
        for (auto* b : dialog->findChildren<QPushButton*>()) seen.buttons << b->text();
        testsupport::press(dialog, caption);
      },
      nullptr, 5000);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    varnix::NastavCestinu(false);
    numerva::DodejDoMessage(false);
    varnix::formatSettings() = varnix::DateTimeSettings{};
  }
  void TearDown() override {
    if (window) {
      window->hide();
      window.reset();
    }
    varnix::NastavCestinu(false);
    numerva::DodejDoMessage(false);
    varnix::formatSettings() = varnix::DateTimeSettings{};
  }

  // What start() gives the window; a fixture changes it by overriding.
  virtual varnix::WindowEnvironment environment() {
    varnix::WindowEnvironment env;
    env.programFile = QStringLiteral(VARNIX_PROGRAM_FILE);
    env.configPath = dir.filePath("Varnix.INI");
    env.documentsFolder = dir.filePath("Documents");
    env.startFolder = dir.path();
    env.screenDpi = [this] { return dpi; };
    env.screenWidth = [this] { return screenWidth; };
    env.splash = false;
    env.terminate = [this](int code) {
      terminated = true;
      exitCode = code;
    };
    return env;
  }

  void writeConfig(const QByteArray& text) {
    QFile file(dir.filePath("Varnix.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QByteArray configText() {
    QFile file(dir.filePath("Varnix.INI"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void start(bool show = true) {
    window = std::make_unique<varnix::TForm1>(environment());
    if (window->ended()) return;
    window->createSecondaryWindows();
    if (show) {
      window->show();
      QApplication::processEvents();
    }
  }

  QString writeRaw(const QByteArray& content, const char* name = "raw.txt") {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
  }

  QTabWidget* pages() { return child<QTabWidget>("PageControl1"); }
  // Brings the page `name` to front as the user's choice does.
  void selectPage(const char* name) {
    pages()->setCurrentWidget(child<QWidget>(name));
    QApplication::processEvents();
  }

  template <typename T>
  T* child(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  QTemporaryDir dir;
  std::unique_ptr<varnix::TForm1> window;
  int dpi = 96;
  int screenWidth = 1280;
  bool terminated = false;
  int exitCode = -1;
};

}  // namespace apptest
