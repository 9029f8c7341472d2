// Shared main of the tests that need a QApplication (dialogs, windows).
// Settings and documents go to QStandardPaths' test locations.
#include <gtest/gtest.h>

#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

#include <cstring>
#include <memory>

#include "support/environment_locale.h"

int main(int argc, char* argv[]) {
  // Listing the tests (as the build does to register them) needs no display.
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
  QStandardPaths::setTestModeEnabled(true);
  if (!listing && !testsupport::takeEnvironmentLocale()) return 1;
  std::unique_ptr<QApplication> application;
  if (!listing) application = std::make_unique<QApplication>(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
