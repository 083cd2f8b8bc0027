// The trial load of a module library in a process of its own: what a start pays for each good
// library it connects (a few milliseconds at most, against a start that takes far longer), and
// what a library already tried costs (a file status, a hash of its ends and a look-up).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "peripherals/module_trial_load.h"

namespace {

// A copy of the test module that the benchmark may touch.
std::string library_copy() {
  const std::filesystem::path copy = std::filesystem::temp_directory_path() / "corvanta_trial_bench.so";
  std::filesystem::copy_file(TEST_MODULE_PATH, copy, std::filesystem::copy_options::overwrite_existing);
  corvanta::set_module_trial_program(MODULE_TRIAL_PROGRAM);
  return copy.string();
}

// Each round gives the file another modification time, so the library is tried anew.
void BM_TrialLoadOfAGoodLibrary(benchmark::State& state) {
  const std::string path = library_copy();
  time_t round = 1'000'000;
  for (auto _ : state) {
    const timespec times[2] = {{0, UTIME_OMIT}, {++round, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    if (!corvanta::module_trial_fault({path}).empty()) state.SkipWithError("the good library was refused");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_TrialLoadOfAGoodLibrary)->Unit(benchmark::kMicrosecond);

void BM_LibraryAlreadyTried(benchmark::State& state) {
  const std::string path = library_copy();
  corvanta::module_trial_fault({path});
  for (auto _ : state) benchmark::DoNotOptimize(corvanta::module_trial_fault({path}));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LibraryAlreadyTried)->Unit(benchmark::kMicrosecond);

}  // namespace
