// A temporary source folder and an assembler with in-memory settings, for tests that run
// whole assemblies.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assembler/assembler.h"
#include "foundation/tests/test_scratch_folder.h"

namespace corvanta {

class AssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_scratch_folder("corvanta_asm_");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    host_.text_settings["Last Path 2"] = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // Assembles the text as test.asm in quiet mode; returns the error count.
  int32_t assemble(const std::string& source, int32_t mode = kQuietMode) {
    write("test.asm", source);
    assembler_.assemble_file("test.asm", mode);
    return mode;
  }
  // The line at index i (1-based, storage order).
  const AsmLine& line(int32_t index) const { return assembler_.asm_line_table[index]; }

  std::filesystem::path folder_;
  MemoryAssemblerHost host_;
  Assembler assembler_{host_};
};

}  // namespace corvanta
