// While a FullDisk lives, every write of this process to a regular file fails (EFBIG) as it
// would on a full disk, for root too: the way the tests make a save fail and check that the
// old file is kept.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace corvanta {

class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_signal_ = ::signal(SIGXFSZ, SIG_IGN);  // else the write would end the process
    rlimit none = old_limit_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    ::signal(SIGXFSZ, old_signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_limit_{};
  sighandler_t old_signal_ = SIG_DFL;
};

}  // namespace corvanta
