// Runs run-time library routines in tests: a caller (instructions, one per line) ends in HALT,
// the routine groups follow it; our assembler assembles the text in a temporary folder and the
// object runs on the engine from 0 until HALT.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "assembler/assembler.h"
#include "codegen/asm_output.h"
#include "engine/machine_state.h"
#include "engine/z80_step.h"

namespace corvanta::testing {

// Where the print routines keep the index of their text, which follows it.
inline constexpr uint16_t kPrintInd = 0xA010;

class RoutineRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("corvanta_rt_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    host_.text_settings["Last Path 2"] = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // equates: "NAME\t.EQU value" lines; routines appends the groups after the caller's HALT;
  // prepare sets memory before the run.
  Machine run_caller(const std::vector<std::string>& equates, const std::string& caller,
                     const std::function<void(AsmOutput&)>& routines,
                     const std::function<void(Machine&)>& prepare = {}) {
    AsmOutput out;
    for (const std::string& line : equates) out.emit_line(line);
    out.emit_instruction(".ORG 0000H");
    out.emit_instruction("LD SP,0F000H");
    for (size_t start = 0; start < caller.size();) {
      const size_t end = caller.find('\n', start);
      out.emit_instruction(caller.substr(start, end - start));
      start = end == std::string::npos ? caller.size() : end + 1;
    }
    out.emit_instruction("HALT");
    routines(out);
    out.emit_instruction(".END");
    Assembler assembler(host_);
    assemble_output(out, "rt", assembler);

    Machine m;
    std::ifstream object(folder_ / "rt.obj", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(object), std::istreambuf_iterator<char>()};
    std::copy(bytes.begin(), bytes.end(), m.memory.begin());
    if (prepare) prepare(m);
    m.settings.make_mnemonic = false;
    z80_run(m, 200000);
    EXPECT_TRUE(m.stop_request) << "no HALT";
    return m;
  }

  // Writes the lines as <name>.asm and assembles them quietly, expecting no error.
  void assemble_output(const AsmOutput& out, const std::string& name, Assembler& assembler) {
    std::string text;
    for (const std::string& line : out.asm_lines) text += line + "\r\n";
    std::ofstream(folder_ / (name + ".asm"), std::ios::binary) << text;
    int32_t mode = kQuietMode;
    assembler.assemble_file(name + ".asm", mode);
    EXPECT_EQ(mode, 0) << text;
  }

  std::filesystem::path folder_;
  MemoryAssemblerHost host_;
  static inline int counter_ = 0;
};

}  // namespace corvanta::testing
