// The test module's call log, read through the module's own export: the test opens the library
// the program loads, so both share the one loaded copy and its log.
#pragma once

#include <dlfcn.h>

#include <string>

namespace corvanta {

class TestModuleLog {
 public:
  TestModuleLog() : handle_(dlopen(TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL)) {}
  ~TestModuleLog() {
    if (handle_) dlclose(handle_);
  }
  TestModuleLog(const TestModuleLog&) = delete;
  TestModuleLog& operator=(const TestModuleLog&) = delete;

  // The calls since the last look.
  std::string take() {
    const auto take_log = handle_ ? reinterpret_cast<const char* (*)()>(dlsym(handle_, "testmod_take_log")) : nullptr;
    return take_log ? take_log() : "(no log)";
  }

 private:
  void* handle_;
};

}  // namespace corvanta
