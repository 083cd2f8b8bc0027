// The variables that choose the user's runtime folder, set for a test and restored after it, and
// the folder chosen by a user who may not write in a given folder: the GoogleTest cases of the
// folder and of the socket's place share them.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/runtime_folder.h"

namespace corvanta {

class RuntimeFolderVariables : public ::testing::Test {
 protected:
  RuntimeFolderVariables() {
    for (const char* name : names_) {
      const char* value = std::getenv(name);
      kept_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~RuntimeFolderVariables() override {
    for (size_t i = 0; i < std::size(names_); ++i) set(names_[i], kept_[i] ? kept_[i]->c_str() : nullptr);
  }
  static void set(const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }

  // user_runtime_folder() as a child process chooses it once `prepare` has run there; nothing
  // when `prepare` failed.
  static std::optional<std::string> chosen_in_a_child(const std::function<bool()>& prepare) {
    std::array<int, 2> pipe_ends{};
    EXPECT_EQ(::pipe(pipe_ends.data()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      if (!prepare()) ::_exit(2);
      const std::string chosen = user_runtime_folder();
      ::_exit(::write(pipe_ends[1], chosen.data(), chosen.size()) == static_cast<ssize_t>(chosen.size()) ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string chosen(4096, '\0');
    const ssize_t length = ::read(pipe_ends[0], chosen.data(), chosen.size());
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child that asked failed";
    chosen.resize(static_cast<size_t>(std::max<ssize_t>(length, 0)));
    return chosen;
  }

  // user_runtime_folder() for a user who may not write in `folder` (mode 555 meanwhile): root
  // writes anywhere, so it asks as another user, whom the folders above must let through.
  static std::string as_one_who_may_not_write_in(const std::string& folder) {
    ::chmod(folder.c_str(), 0555);
    const std::optional<std::string> chosen =
        chosen_in_a_child([] { return ::geteuid() != 0 || ::setresuid(65534, 65534, 65534) == 0; });
    ::chmod(folder.c_str(), 0700);
    EXPECT_TRUE(chosen.has_value()) << "the user who asked failed";
    return chosen.value_or(std::string());
  }

 private:
  static constexpr const char* names_[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME", "HOME"};
  std::vector<std::optional<std::string>> kept_;
};

}  // namespace corvanta
