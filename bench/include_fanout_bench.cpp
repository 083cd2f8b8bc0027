// The cost of nested includes: three files that each include the next one 60 times (219,660
// lines after splicing) against one file holding the same 216,000 code lines. The goal is the
// nested program within 1.5 times the flat file's time and peak memory; peak_MB counts the
// bytes held at once during one assembly, through the allocation counter of heap_peak.h.
// Also includes past the nesting limit (10): a chain of files each including the next, and a
// chain in which each file includes the next twice, of 10, 100 and 10,000 files, refused at the
// limit; and one file included 10, 100 and 10,000 times by another. The goal is a chain's
// assembly within the time of the limit's ten files, whatever its length.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assembly_peak.h"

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

// clean: the program assembles without an error.
void assemble(benchmark::State& state, const std::filesystem::path& folder, bool clean = true) {
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  host.text_settings["Generate HEX File Also"] = "OFF";
  assemble_main_repeatedly(state, host, clean);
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

// main.asm includes f1.inc; each fK.inc holds a NOP and includes f<K+1>.inc `copies` times.
void assemble_chain(benchmark::State& state, const char* name, int copies) {
  const auto files = static_cast<int>(state.range(0));
  const auto folder = fresh_folder(name);
  for (int k = 1; k <= files; ++k) {
    const std::string next = k < files ? repeated(" include \"f" + std::to_string(k + 1) + ".inc\"\r\n", copies) : "";
    std::ofstream(folder / ("f" + std::to_string(k) + ".inc"), std::ios::binary) << " nop\r\n" << next;
  }
  std::ofstream(folder / "main.asm", std::ios::binary) << " .org 0\r\n include \"f1.inc\"\r\n end\r\n";
  assemble(state, folder, files <= 10);
}

void BM_IncludeChain(benchmark::State& state) { assemble_chain(state, "chain", 1); }
BENCHMARK(BM_IncludeChain)->Arg(10)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_IncludeChainTwice(benchmark::State& state) { assemble_chain(state, "chain_twice", 2); }
BENCHMARK(BM_IncludeChainTwice)->Arg(10)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

// main.asm includes often.inc, which includes leaf.inc as many times as the argument.
void BM_OneFileIncludedOften(benchmark::State& state) {
  const auto folder = fresh_folder("often");
  std::ofstream(folder / "leaf.inc", std::ios::binary) << " nop\r\n";
  std::ofstream(folder / "often.inc", std::ios::binary)
      << repeated(" include \"leaf.inc\"\r\n", static_cast<int>(state.range(0)));
  std::ofstream(folder / "main.asm", std::ios::binary) << " .org 0\r\n include \"often.inc\"\r\n end\r\n";
  assemble(state, folder);
}
BENCHMARK(BM_OneFileIncludedOften)->Arg(10)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
