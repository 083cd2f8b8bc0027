/*
 * Loads a CP/M program into a machine and drives it by the value of PC: code above 0005h runs in
 * batches, and the two trap addresses are handled between them. Loading comes first, because the
 * run starts from the PC and memory it finds.
 */
#include "cpm_runner.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/z80_step.h"

namespace corvanta::testing {

bool load_cpm_program(Machine& m, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Room from 0100h to the top of memory: FF00h, or 65,280 bytes.
  if (bytes.empty() || bytes.size() > 0x10000 - 0x100) return false;
  for (size_t i = 0; i < bytes.size(); ++i) m.memory[0x100 + i] = static_cast<uint8_t>(bytes[i]);
  m.reg_pc = 0x100;
  m.reg_sp = 0;  // the exercisers take their stack from the word at 0006h
  return true;
}

std::string run_cpm_program(Machine& m, uint64_t max_instructions) {
  std::string out;
  for (uint64_t n = 0; n < max_instructions;) {
    if (m.reg_pc > 0x0005) {  // the batch stops short of both traps
      n += z80_run(m, max_instructions - n, 0x0005);
      continue;
    }
    if (m.reg_pc == 0x0000) break;
    ++n;
    if (m.reg_pc == 0x0005) {
      if (m.reg_c == 2) {
        out += static_cast<char>(m.reg_e);
      } else if (m.reg_c == 9) {
        for (uint16_t a = m.de(); m.memory[a] != '$'; ++a) out += static_cast<char>(m.memory[a]);
      }
      // Returns to the caller as RET would, popping the low byte first.
      uint8_t low = m.memory[m.reg_sp++];
      m.reg_pc = static_cast<uint16_t>(m.memory[m.reg_sp++] << 8 | low);
    } else {
      z80_step(m);
    }
  }
  return out;
}

}  // namespace corvanta::testing
