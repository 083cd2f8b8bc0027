// Files at the bounds a source or a listing is read to, 64 MB and 250,000 lines: every file a
// reader accepts must be done within 10 s holding at most 1 GB, and one past the bounds refused
// within a second. The largest sources of empty, short and long lines go through the assembler
// (alone, and with as many included lines again) and the BASIC compiler's two runs, and 64 MB of
// DB lines through the assembler, the slowest it accepts: 16 million data items (14 s before plain
// numbers were read without the expression's tokens, 5 s since); a listing of 250,000 lines,
// and one at a listing's own bounds (2,616,389 lines, 420 MB), through the Breakpoints Manager's listing, the
// code-tracking maps, the watch discovery's scan and the BASIC line map; 16 MB and 63 MB of empty lines are refused.
// peak_MB is the heap held at once (heap_peak.h); run one benchmark alone under /usr/bin/time -v for the whole
// process's peak.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "asmwindows/listing_tracking.h"
#include "assembly_peak.h"
#include "compiler/compile_driver.h"
#include "debugging/breakpoints_listing.h"
#include "debugging/watch_listing_scan.h"
#include "foundation/input_file.h"
#include "listing_at_the_bounds.h"
#include "mainwindow/basic_map_loader.h"

namespace corvanta {
namespace {

constexpr int64_t kLines = static_cast<int64_t>(source_line_limit);

enum LineKind : int64_t { kEmpty, kShort, kLong, kData };

// A line of each kind, its line end included; the long one fills 64 MB at the bound on lines,
// and so does the assembler's data line, a DB of 65 bytes.
std::string source_line(LineKind kind, char comment) {
  const size_t length = source_file_limit / source_line_limit - 2;
  switch (kind) {
    case kEmpty: return "\r\n";
    case kShort: return comment == ';' ? " nop\r\n" : "x = 1\r\n";
    case kLong: break;
    case kData: {
      std::string line = " DB 255";
      while (line.size() + 4 <= length) line += ",255";
      return line + "\r\n";
    }
  }
  std::string line = comment == ';' ? " nop ;" : "' ";
  return line + std::string(length - line.size(), '-') + "\r\n";
}

std::string repeated(const std::string& line, int64_t times) {
  std::string text;
  text.reserve(line.size() * static_cast<size_t>(times));
  for (int64_t i = 0; i < times; ++i) text += line;
  return text;
}

class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("corvanta_line_bound_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

const char* const kKindNames[] = {"empty", "short", "long", "data"};

// Code past 64K is one error of the run, not a failure of the benchmark.
void assemble_repeatedly(benchmark::State& state, const BenchFolder& folder) {
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.path().string();
  assemble_main_repeatedly(state, host, false);
}

void BM_AssembleAtTheBounds(benchmark::State& state) {
  const auto kind = static_cast<LineKind>(state.range(0));
  state.SetLabel(kKindNames[kind]);
  const BenchFolder folder("asm");
  folder.write("main.asm", repeated(source_line(kind, ';'), kLines));
  assemble_repeatedly(state, folder);
}
BENCHMARK(BM_AssembleAtTheBounds)->DenseRange(kEmpty, kData)->Unit(benchmark::kMillisecond)->Iterations(1);

// The main file and its included text each at the bounds: a million lines in one table.
void BM_AssembleWithIncludedLinesAtTheBounds(benchmark::State& state) {
  const auto kind = static_cast<LineKind>(state.range(0));
  state.SetLabel(kKindNames[kind]);
  const BenchFolder folder("asm_include");
  const std::string line = source_line(kind, ';');
  folder.write("main.asm", " include \"lines.inc\"\r\n" + repeated(line, kLines - 1));
  folder.write("lines.inc", repeated(line, kLines));
  assemble_repeatedly(state, folder);
}
BENCHMARK(BM_AssembleWithIncludedLinesAtTheBounds)
    ->DenseRange(kEmpty, kLong)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Both runs of a compile of the program as the editor holds it, prog.asm written.
void BM_CompileAtTheBounds(benchmark::State& state) {
  const auto kind = static_cast<LineKind>(state.range(0));
  state.SetLabel(kKindNames[kind]);
  const BenchFolder folder("bas");
  const std::string source = "Dim x As Byte\r\n" + repeated(source_line(kind, '\''), kLines - 2) + "End\r\n";
  MemoryCompilerHost host;
  CompileContext context(host);
  double peak = 0;
  for (auto _ : state) {
    const HeapPeak held;
    const CompileResult result = compile_basic(context, folder.path(), "prog.bas", source);
    // Short lines are statements: their code passes 64K, and the compile says so at its end.
    if (!result.succeeded && kind != kShort) state.SkipWithError("the program did not compile");
    peak = std::max(peak, held.megabytes());
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_CompileAtTheBounds)->DenseRange(kEmpty, kLong)->Unit(benchmark::kMillisecond)->Iterations(1);

enum ListingReader : int64_t { kBreakpoints, kTracking, kWatchScan, kBasicMap };
const char* const kReaderNames[] = {"Breakpoints Manager", "code tracking", "watch discovery", "BASIC line map"};

// A listing of a source at a source's bounds (0), and one at a listing's own bounds (1): the
// listing of a compiled program of the most lines with as many included lines, every line with
// its error row.
void BM_ReadListingAtTheBounds(benchmark::State& state) {
  const auto reader = static_cast<ListingReader>(state.range(0));
  const bool own_bounds = state.range(1) == 1;
  state.SetLabel(std::string(kReaderNames[reader]) + (own_bounds ? ", a listing's bounds" : ", a source's bounds"));
  const BenchFolder folder("lst");
  for (const char* companion : {"prog.obj", "prog.bas", "prog.asm"}) folder.write(companion, "");
  folder.write("prog.lst", own_bounds ? listing_at_the_bounds(listing_line_limit, listing_file_limit)
                                      : listing_at_the_bounds(source_line_limit, source_file_limit));
  const std::filesystem::path listing = folder.path() / "prog.lst";
  double peak = 0;
  for (auto _ : state) {
    const HeapPeak held;
    if (reader == kBasicMap) {
      BasicLineMap map;
      SimDirectives directives;
      QString refusal;
      const QString program = QString::fromStdString((folder.path() / "prog.obj").string());
      loadbasicstepbystep(program, {}, map, directives, &refusal);
      if (!refusal.isEmpty()) state.SkipWithError("the listing was refused");
    } else if (reader == kBreakpoints) {
      BreakpointsListing lines;
      if (!lines.load_listing_file(listing).ok()) state.SkipWithError("the listing was refused");
      benchmark::DoNotOptimize(lines.listing_line_count());
    } else {
      // As the readers take it, a line at a time.
      TrackingFromListing tracking;
      WatchListingReading watch;
      bool last_line_end = false;
      const InputFile file = read_source_lines(
          listing,
          [&](std::string_view line) {
            if (reader == kTracking) tracking.add_line(line);
            else watch.take(line);
            return true;
          },
          &last_line_end);
      if (!file.ok()) state.SkipWithError("the listing was refused");
      CodeTrackingMap map;
      if (reader == kTracking && !tracking.finish(last_line_end, map)) state.SkipWithError("no maps from the listing");
      benchmark::DoNotOptimize(watch.scan());
    }
    peak = std::max(peak, held.megabytes());
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ReadListingAtTheBounds)
    ->ArgsProduct({{kBreakpoints, kTracking, kWatchScan, kBasicMap}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// 16 MB and 63 MB of empty lines, as a source for the assembler and the compiler and as a
// listing: refused before any line of them is held.
enum RefusedFile : int64_t { kAssembled, kCompiled, kListing };
const char* const kRefusedNames[] = {"assembler source", "BASIC source", "listing"};

void BM_RefuseEmptyLinesPastTheBound(benchmark::State& state) {
  const auto what = static_cast<RefusedFile>(state.range(0));
  const auto megabytes = static_cast<size_t>(state.range(1));
  state.SetLabel(kRefusedNames[what]);
  const BenchFolder folder("refused");
  const std::string empty_lines(megabytes << 20, '\n');
  folder.write("main.asm", empty_lines);
  MemoryAssemblerHost asm_host;
  asm_host.text_settings["Last Path 2"] = folder.path().string();
  MemoryCompilerHost basic_host;
  CompileContext context(basic_host);
  double peak = 0;
  for (auto _ : state) {
    const HeapPeak held;
    bool refused = false;
    if (what == kAssembled) {
      Assembler assembler(asm_host);
      int32_t mode = kQuietMode;
      assembler.assemble_file("main.asm", mode);
      refused = assembler.asm_line_table.count() == 0;
    } else if (what == kCompiled) {
      refused = !compile_basic(context, folder.path(), "prog.bas", empty_lines).succeeded;
    } else {
      refused = read_source_file(folder.path() / "main.asm").fault == InputFileFault::too_large;
    }
    if (!refused) state.SkipWithError("the file was not refused");
    peak = std::max(peak, held.megabytes());
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RefuseEmptyLinesPastTheBound)
    ->ArgsProduct({{kAssembled, kCompiled, kListing}, {16, 63}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
