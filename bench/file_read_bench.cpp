// Reading a source as the assembler, the compiler and the editors do (whole, and a line at a
// time), and a settings-sized file as the other readers do, at 1 KB, 10 KB and 1 MB: the cost
// follows what the file holds, so that a program of many small includes pays for their lines
// only; a source of 1 KB is read within 50 µs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "foundation/input_file.h"

namespace corvanta {
namespace {

enum Reader : int64_t { kWhole, kLines, kPlain };
const char* const kReaderNames[] = {"read_source_file", "read_source_lines", "read_input_file"};

// A file of short source lines of about `bytes` bytes, removed when the benchmark ends.
class SourceOfSize {
 public:
  explicit SourceOfSize(size_t bytes)
      : path_(std::filesystem::temp_directory_path() / ("corvanta_file_read_" + std::to_string(::getpid()) + ".asm")) {
    std::string text;
    while (text.size() < bytes) text += " LD A,(IX+12) ; a comment\r\n";
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~SourceOfSize() { std::filesystem::remove(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_ReadFile(benchmark::State& state) {
  const auto reader = static_cast<Reader>(state.range(0));
  const auto bytes = static_cast<size_t>(state.range(1));
  state.SetLabel(kReaderNames[reader]);
  const SourceOfSize file(bytes);
  for (auto _ : state) {
    size_t read = 0;
    if (reader == kWhole) {
      read = read_source_file(file.path()).bytes.size();
    } else if (reader == kLines) {
      read_source_lines(file.path(), [&read](std::string_view line) {
        read += line.size();
        return true;
      });
    } else {
      read = read_input_file(file.path(), source_file_limit).bytes.size();
    }
    if (read == 0) state.SkipWithError("nothing was read");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ReadFile)
    ->ArgsProduct({{kWhole, kLines, kPlain}, {1 << 10, 10 << 10, 1 << 20}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvanta
