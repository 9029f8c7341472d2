// Every fuzz target starts as the program does once its application object
// exists: the C library follows the locale of the environment. The test
// command runs the targets under a decimal-comma locale.
#include <clocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "");
  return 0;
}
