#pragma once
// A disk that is full for this process while the object lives: every write past the first
// kilobyte of any file fails as it would with no space left (RLIMIT_FSIZE, with SIGXFSZ ignored
// so that the write returns an error instead of ending the process). A save's pages lie beyond
// it; a few lines of captured output still fit. Each ctest case runs in its own process, so
// nothing else is affected.
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class DiskFull {
 public:
  DiskFull() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old_;
    full.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~DiskFull() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace testsupport
