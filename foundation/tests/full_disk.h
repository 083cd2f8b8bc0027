// Disks that fill up, for the tests of what a write does then. While a FullDisk lives, every
// write of this process to a regular file fails past the given room (EFBIG) as it would on a
// full disk, for root too: the way the tests make a save fail and check that the old file is
// kept. A SmallDisk is a real one, a memory disk mounted over a folder for this process alone,
// where the process may mount one; its writes fail with ENOSPC.
#pragma once

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <string>
#include <utility>

namespace corvanta {

class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_signal_ = ::signal(SIGXFSZ, SIG_IGN);  // else the write would end the process
    rlimit limited = old_limit_;
    limited.rlim_cur = room;
    ::setrlimit(RLIMIT_FSIZE, &limited);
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

class SmallDisk {
 public:
  // `options` as the memory disk takes them: "size=256k", "nr_inodes=1,size=16k". The process
  // moves to a mount namespace of its own first, so that nothing outside it sees the disk.
  SmallDisk(std::string folder, const char* options) : folder_(std::move(folder)) {
    mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("none", folder_.c_str(), "tmpfs", 0, options) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // False where this process may not mount (no privilege, or other threads share its folders).
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace corvanta
