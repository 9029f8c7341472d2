// A disk that takes no more bytes, without root: the file size limit of the
// process set to 0 with SIGXFSZ ignored, so that every write that would grow a
// file fails with EFBIG, as a full disk makes it fail with ENOSPC. The limit
// and the signal's handling come back when the object goes.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

class FullDisk {
 public:
  FullDisk() {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit none = previous_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace testsupport
