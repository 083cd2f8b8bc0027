// A machine for instruction tests: code placed at 1000h, undocumented behaviour on, no texts,
// HALT not stopping, registers zero.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/machine_state.h"
#include "engine/z80_step.h"

namespace corvanta::testing {

constexpr uint16_t code_origin = 0x1000;

inline std::unique_ptr<Machine> machine_with_code(const std::vector<uint8_t>& code, uint16_t at = code_origin) {
  auto m = std::make_unique<Machine>();
  m->settings.unofficial_instructions = true;
  m->settings.make_mnemonic = false;
  m->settings.halt_stops = false;
  uint16_t a = at;
  for (uint8_t byte : code) m->memory[a++] = byte;
  m->reg_pc = at;
  m->reg_sp = 0x8000;
  return m;
}

}  // namespace corvanta::testing
