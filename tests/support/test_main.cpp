// Shared main of the tests without a window: the C library's locale comes from
// the environment, as in the programs.
#include <gtest/gtest.h>

#include "support/environment_locale.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!testsupport::takeEnvironmentLocale()) return 1;
  return RUN_ALL_TESTS();
}
