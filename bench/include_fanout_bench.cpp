// The cost of nested includes: three files that each include the next one 60 times (219,660
// lines after splicing) against one file holding the same 216,000 code lines. The goal is the
// nested program within 1.5 times the flat file's time and peak memory; peak_MB counts the
// bytes held at once during one assembly, through the allocation counter below.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "assembler/assembler.h"

namespace {

std::atomic<size_t> held_bytes{0};
std::atomic<size_t> peak_bytes{0};

// The size travels in front of each block so that delete can count it back.
constexpr size_t kHeader = alignof(std::max_align_t);

void* counted_alloc(size_t size) {
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(block) = size;
  const size_t now = held_bytes += size;
  size_t peak = peak_bytes.load();
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {}
  return block + kHeader;
}

void counted_free(void* pointer) {
  if (!pointer) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  held_bytes -= *reinterpret_cast<size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(size_t size) { return counted_alloc(size); }
void* operator new[](size_t size) { return counted_alloc(size); }
void operator delete(void* pointer) noexcept { counted_free(pointer); }
void operator delete[](void* pointer) noexcept { counted_free(pointer); }
void operator delete(void* pointer, size_t) noexcept { counted_free(pointer); }
void operator delete[](void* pointer, size_t) noexcept { counted_free(pointer); }

namespace corvanta {
namespace {

constexpr int kFanOut = 60;

std::string leaf_text() {
  std::string text = " ORG 0\r\n";
  for (int i = 1; i < kFanOut; ++i) text += " LD A,(IX+" + std::to_string(i) + ") ; filler\r\n";
  return text;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::filesystem::path fresh_folder(const char* name) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("corvanta_include_bench_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::create_directories(folder);
  return folder;
}

void assemble(benchmark::State& state, const std::filesystem::path& folder) {
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  host.text_settings["Generate HEX File Also"] = "OFF";
  size_t peak = 0;
  int32_t lines = 0;
  for (auto _ : state) {
    const size_t before = held_bytes;
    peak_bytes = before;
    {
      Assembler assembler(host);
      int32_t mode = kQuietMode;
      assembler.assemble_file("main.asm", mode);
      if (mode != 0) state.SkipWithError("the program did not assemble cleanly");
      lines = assembler.asm_line_table.count();
    }
    peak = std::max(peak, peak_bytes - before);
  }
  state.counters["lines"] = lines;
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  std::filesystem::remove_all(folder);
}

void BM_NestedIncludes(benchmark::State& state) {
  const auto folder = fresh_folder("nested");
  std::ofstream(folder / "c.inc", std::ios::binary) << leaf_text();
  std::ofstream(folder / "b.inc", std::ios::binary) << repeated(" INCLUDE \"c.inc\"\r\n", kFanOut);
  std::ofstream(folder / "main.asm", std::ios::binary) << repeated(" INCLUDE \"b.inc\"\r\n", kFanOut);
  assemble(state, folder);
}
BENCHMARK(BM_NestedIncludes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SameLinesInOneFile(benchmark::State& state) {
  const auto folder = fresh_folder("flat");
  std::ofstream(folder / "main.asm", std::ios::binary) << repeated(leaf_text(), kFanOut * kFanOut);
  assemble(state, folder);
}
BENCHMARK(BM_SameLinesInOneFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace corvanta
