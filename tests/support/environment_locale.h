// The C library's locale for the tests, taken from the environment as the Qt
// application does it for the programs, so that a run under
// LC_ALL=cs_CZ.UTF-8 really formats and reads numbers under a decimal comma.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

// False, with a message, when the environment asks for a locale through LC_ALL
// that this machine does not have: such a run would silently test "C".
inline bool takeEnvironmentLocale() {
  if (std::setlocale(LC_ALL, "")) return true;
  const char* requested = std::getenv("LC_ALL");
  if (!requested || !*requested) return true;
  std::fprintf(stderr,
               "The locale LC_ALL=%s is not installed on this machine; the tests under it "
               "cannot run (scripts/varnix.sh creates it).\n",
               requested);
  return false;
}

// Switches the C library to another locale for the time of one test and back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  // False when the machine has no such locale.
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

// The decimal-comma locale that the tests use (scripts/varnix.sh creates it).
inline constexpr const char* kCommaLocale = "cs_CZ.UTF-8";

}  // namespace testsupport
