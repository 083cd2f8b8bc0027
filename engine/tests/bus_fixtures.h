// Fixtures of the bus tests: a machine with recording peripherals attached, and one whose port
// log goes to a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

#include "recording_peripherals.h"
#include "test_machine.h"

namespace corvanta::testing {

// The machine keeps a raw pointer to the recording peripherals, so a test calls load() before it
// touches m and must not let m outlive the fixture.
class BusFixture : public ::testing::Test {
 protected:
  // Declared before m, so it is destroyed after the machine that points to it.
  RecordingPeripherals devices;
  std::unique_ptr<Machine> m;

  // Each call replaces the machine, so references into the old one's devices no longer hold; set
  // terminals and ports up afterwards.
  void load(std::initializer_list<uint8_t> code) {
    m = machine_with_code(code);
    m->peripherals = &devices;
    m->devices.prompt_before_in = false;
  }
  void use_default_memory_terminal() {
    TerminalConfig& t = m->devices.mmterm;
    t.active = true;
    t.out_addr = t.in_addr = 0xA001;
    t.out_ctrl = t.in_ctrl = 0xA000;
    t.out_ctrl_bit = 1;
    t.in_ctrl_bit = 0;
  }
};

class PortLogFixture : public BusFixture {
 protected:
  std::filesystem::path folder;
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("corvanta-io-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The name depends on the test alone, so a run cut short may have left this folder behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string log_text() {
    std::ifstream in(folder / "io.txt", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

}  // namespace corvanta::testing
