// Compiles BASIC programs end to end for tests: the source goes into a temporary folder, the
// compiler writes <name>.asm there through a MemoryCompilerHost, our assembler assembles it
// (MemoryAssemblerHost, quiet mode), the object file is loaded at 0 into a Machine and run
// until HALT or an instruction limit, with every port write recorded in order.
//
//   compile("Dim count As Byte\r\nASM: ld a,(count)\r\n");   // success text, "" on failure
//   ASSERT_EQ(assemble(), 0);                                 // assembler error count
//   const ProgramRun run = run_program();                     // port writes, halted or not
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assembler/assembler.h"
#include "compiler/compile_driver.h"
#include "engine/bus_peripherals.h"
#include "engine/machine_state.h"
#include "engine/z80_step.h"
#include "foundation/tests/test_scratch_folder.h"

namespace corvanta::testing {

// Records the port writes of a run; every other device call is ignored and reads answer 0.
class PortRecorder : public BusPeripherals {
 public:
  std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // port, byte

  int32_t module_readmem(int32_t&, int32_t value) override { return value; }
  void module_writemem(int32_t, int32_t) override {}
  int32_t module_readio(int32_t&, int32_t value) override { return value; }
  void module_writeio(int32_t port, int32_t value) override {
    port_writes.emplace_back(static_cast<uint8_t>(port), static_cast<uint8_t>(value));
  }
  bool terminal_input_waiting(Terminal) override { return false; }
  uint8_t terminal_take_input(Terminal) override { return 0; }
  void terminal_output(Terminal, uint8_t) override {}
  void device_changed(int) override {}
  void oneshot_changed() override {}
  void ports_changed() override {}
  void border_changed() override {}
  int32_t ask_in_value(const std::string&, const std::string&) override { return 0; }
  void nmi_gate_changed(bool) override {}
  void int_gate_changed(bool) override {}
};

// Names parameterised cases after their `name` field.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// A program written with "\n" line ends, as the compiler reads it: every line ends in CRLF.
inline std::string crlf_lines(const std::string& program) {
  std::string text;
  for (size_t start = 0; start < program.size();) {
    const size_t end = program.find('\n', start);
    text += program.substr(start, end - start) + "\r\n";
    start = end == std::string::npos ? program.size() : end + 1;
  }
  return text;
}

// The instruction lines of source line n in a listing (those between its "; n: " comment and
// the next comment), without TABs, joined with "|".
inline std::string instruction_lines(const std::string& listing, int n) {
  const std::string mark = "; " + std::to_string(n) + ": ";
  const size_t start = listing.find("\r\n", listing.find(mark)) + 2;
  std::string lines = listing.substr(start, listing.find("\r\n; ", start) - start);
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n")) lines.replace(at, 2, "|");
  for (size_t at = lines.find('\t'); at != std::string::npos; at = lines.find('\t')) lines.erase(at, 1);
  return lines;
}

// An error message without its heading and the line it names.
inline std::string error_text(const std::string& message) {
  return message.substr(message.find("\r\n", message.find("\r\n") + 2) + 2);
}

struct ProgramRun {
  std::vector<std::pair<uint8_t, uint8_t>> port_writes;
  bool halted = false;
  std::unique_ptr<Machine> machine;  // the state after the run
};

class BasicProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_scratch_folder("corvanta_bas_");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    asm_host_.text_settings["Last Path 2"] = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // Compiles the text as file_name in the temporary folder; the success text or "".
  std::string compile(const std::string& source, const std::string& file_name = "prog.bas") {
    write(file_name, source);
    const CompileResult result = compile_basic(context_, folder_, file_name, source);
    EXPECT_EQ(result.succeeded, !result.report.empty());
    return result.report;
  }
  // The compiled program prog.asm.
  std::string listing(const std::string& name = "prog") const { return read(name + ".asm"); }

  // Assembles <name>.asm quietly; the number of assembler errors.
  int32_t assemble(const std::string& name = "prog") {
    Assembler assembler(asm_host_);
    int32_t mode = kQuietMode;
    assembler.assemble_file(name + ".asm", mode);
    return mode;
  }

  // Loads <name>.obj at 0 and runs it until HALT or the instruction limit.
  ProgramRun run_program(const std::string& name = "prog", uint64_t instruction_limit = 1000000) {
    ProgramRun run;
    run.machine = std::make_unique<Machine>();
    Machine& m = *run.machine;
    const std::string object = read(name + ".obj");
    for (size_t i = 0; i < object.size() && i < m.memory.size(); ++i) m.memory[i] = static_cast<uint8_t>(object[i]);
    PortRecorder recorder;
    m.peripherals = &recorder;
    m.settings.make_mnemonic = false;
    m.settings.halt_stops = true;
    z80_run(m, instruction_limit);
    m.peripherals = nullptr;
    run.halted = m.stop_request;
    run.port_writes = std::move(recorder.port_writes);
    return run;
  }

  // compile + assemble + run, failing the test when a step fails.
  ProgramRun compile_and_run(const std::string& source) {
    const std::string result = compile(source);
    EXPECT_FALSE(result.empty()) << (host_.messages.empty() ? "" : host_.messages.front());
    EXPECT_EQ(assemble(), 0) << listing();
    return run_program();
  }

  std::filesystem::path folder_;
  MemoryCompilerHost host_;
  CompileContext context_{host_};
  MemoryAssemblerHost asm_host_;
};

}  // namespace corvanta::testing
