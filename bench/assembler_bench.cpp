// A whole assembly (listing, object and HEX files included) of a generated program that fills
// most of the 64K: labels, jumps, calls, indexed loads, data and EQU lines, split over
// include files. The argument is the number of 11-line blocks; 2500 blocks are 27,500 lines.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "assembler/assembler.h"

namespace corvanta {
namespace {

constexpr int kFiles = 5;  // main.asm and four include files

std::string block(int i, int blocks) {
  const std::string label = "L" + std::to_string(i);
  const std::string next = "L" + std::to_string((i + 1) % blocks);
  const std::string callee = "L" + std::to_string((i * 7) % blocks);
  return label + ": LD A,(IX+" + std::to_string(i % 100) + ")\r\n" + " LD HL,V" + std::to_string(i) + "\r\n" +
         " CALL " + callee + "\r\n" + " JR NZ," + label + "\r\n" + " DJNZ " + label + "\r\n" + " LD B,(IY-" +
         std::to_string(i % 50) + ")\r\n" + " JP Z," + next + " ; onwards\r\n" + "; block " + std::to_string(i) +
         "\r\n" + " DB " + std::to_string(i & 0xFF) + ",\"X\"\r\n" + " DW " + label + "\r\n" + "V" + std::to_string(i) +
         " EQU " + label + "+1\r\n";
}

// Writes main.asm and its include files into a fresh folder; returns the folder.
std::filesystem::path write_program(int blocks) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("corvanta_asm_bench_" + std::to_string(::getpid()) + "_" + std::to_string(blocks));
  std::filesystem::create_directories(folder);
  std::ofstream main(folder / "main.asm", std::ios::binary);
  main << " ORG 0\r\n";
  const int per_file = blocks / kFiles;
  for (int file = 0; file < kFiles; ++file) {
    const int first = file * per_file;
    const int last = file == kFiles - 1 ? blocks : first + per_file;
    std::string text;
    for (int i = first; i < last; ++i) text += block(i, blocks);
    if (file == 0) {
      main << text;
    } else {
      const std::string name = "part" + std::to_string(file) + ".inc";
      std::ofstream(folder / name, std::ios::binary) << text;
      main << " INCLUDE \"" << name << "\"\r\n";
    }
  }
  return folder;
}

void BM_AssembleGeneratedProgram(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  const auto folder = write_program(blocks);
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string();
  Assembler assembler(host);
  for (auto _ : state) {
    int32_t mode = kQuietMode;
    assembler.assemble_file("main.asm", mode);
    if (mode != 0) state.SkipWithError("the generated program did not assemble cleanly");
  }
  state.counters["lines"] = assembler.asm_line_table.count();
  state.counters["code_bytes"] = assembler.asm_code_image.high + 1;
  state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(assembler.asm_line_table.count()),
                                                     benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AssembleGeneratedProgram)->Arg(625)->Arg(1250)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
