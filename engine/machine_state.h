// The simulated Z80 system: registers, flags, interrupt state, counters, 64 KB of memory and
// 256 ports, plus the settings the engine reads on every step. One object per machine; the
// step, the bus and the interrupt routines all work on it in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "flag_tables.h"
#include "foundation/address_sanitizer.h"
#include "peripheral_state.h"

// The decoder's helpers run several times per simulated instruction: always inline them. Not
// under AddressSanitizer: there every memory access of the 512 handlers that each batch of
// z80_run.cpp inlines takes a check of its own, and the points-to analysis over one such function
// took the compiler half an hour; the compiler inlines what it sees fit instead.
#ifdef CORVANTA_ADDRESS_SANITIZER
#define CORVANTA_HOT inline
#else
#define CORVANTA_HOT inline __attribute__((always_inline))
#endif

namespace corvanta {

class BusPeripherals;
class InstructionTexts;
class StepServices;

// Simulator options that the step and the bus read (loaded from the settings by the main window).
struct EngineSettings {
  bool unofficial_instructions = false;  // undocumented instructions run, Y/X follow results
  bool ff_power_on = true;               // "FF Power On Defaults" is "ON"
  bool halt_stops = true;                // a HALT requests the end of the run
  bool infinite_loop_stops = false;      // a jump to itself requests the end of the run
  bool relative_branch_hex = false;      // relative jump distances shown in hexadecimal
  bool make_mnemonic = true;             // build instruction texts (off at the Ultimate rate)
  float clock_mhz = 4.0f;
  uint16_t start_address = 0;
};

// BC, DE and HL as words, for the machine and for the copy of its registers a batch of steps
// keeps in locals (batch_core.h): both name the byte registers alike.
template <class Registers>
struct RegisterPairs {
  uint16_t bc() const { return pair(self().reg_b, self().reg_c); }
  uint16_t de() const { return pair(self().reg_d, self().reg_e); }
  uint16_t hl() const { return pair(self().reg_h, self().reg_l); }
  void set_bc(unsigned v) { split(v, self().reg_b, self().reg_c); }
  void set_de(unsigned v) { split(v, self().reg_d, self().reg_e); }
  void set_hl(unsigned v) { split(v, self().reg_h, self().reg_l); }

 private:
  const Registers& self() const { return static_cast<const Registers&>(*this); }
  Registers& self() { return static_cast<Registers&>(*this); }
  static uint16_t pair(uint8_t high, uint8_t low) { return static_cast<uint16_t>(high << 8 | low); }
  static void split(unsigned v, uint8_t& high, uint8_t& low) {
    high = static_cast<uint8_t>(v >> 8);
    low = static_cast<uint8_t>(v);
  }
};

struct Machine : RegisterPairs<Machine> {
  // Low half before high half, so that a pair reads as one little-endian word.
  uint8_t reg_a = 0, reg_f = 0, reg_c = 0, reg_b = 0, reg_e = 0, reg_d = 0, reg_l = 0, reg_h = 0;
  uint8_t reg_a_alt = 0, reg_f_alt = 0, reg_c_alt = 0, reg_b_alt = 0;
  uint8_t reg_e_alt = 0, reg_d_alt = 0, reg_l_alt = 0, reg_h_alt = 0;
  uint16_t reg_ix = 0, reg_iy = 0, reg_sp = 0, reg_pc = 0;
  uint8_t reg_i = 0, reg_r = 0;
  // Internal address latch (WZ): only BIT n,(HL) lets it show, through flags 5 and 3.
  uint16_t wz = 0;
  // The flags the last instruction computed, or 0 when it computed none: SCF and CCF take
  // flags 5 and 3 from ((q xor F) or A).
  uint8_t q = 0;

  uint8_t iff1 = 0, iff2 = 0, interrupt_mode = 0;
  bool ei_pending = false;
  uint8_t halt_state = 0;  // 1 while the instruction just executed was HALT

  int64_t instruction_count = 0;
  int32_t instruction_tstates = 0;
  int64_t clock_cycles = 0;

  std::string last_instruction;
  std::string next_instruction;
  int32_t last_read_address = -1;
  int32_t last_write_address = -1;
  uint8_t io_high_byte = 0;

  std::array<uint8_t, 0x10000> memory{};
  std::array<uint8_t, 256> io_ports{};
  // A copy of the flag tables, reached from the register that holds the machine.
  FlagTables flags = flag_tables;

  // Working cell of the step: the address of the instruction running or last run.
  uint16_t step_start_pc = 0;

  EngineSettings settings;
  bool stop_request = false;

  // Devices, terminals and modules behind the bus; null = plain memory and port arrays.
  BusPeripherals* peripherals = nullptr;
  PeripheralState devices;
  // Services run after every instruction (window refresh, log, breaks); null = none.
  StepServices* services = nullptr;
  // Makes the instruction texts (instruction_text.h); null = the texts stay empty.
  InstructionTexts* texts = nullptr;

  int flag_s() const { return reg_f >> 7 & 1; }
  int flag_z() const { return reg_f >> 6 & 1; }
  int flag_y() const { return reg_f >> 5 & 1; }
  int flag_h() const { return reg_f >> 4 & 1; }
  int flag_x() const { return reg_f >> 3 & 1; }
  int flag_p() const { return reg_f >> 2 & 1; }
  int flag_n() const { return reg_f >> 1 & 1; }
  int flag_c() const { return reg_f & 1; }
  int flag_s_alt() const { return reg_f_alt >> 7 & 1; }
  int flag_z_alt() const { return reg_f_alt >> 6 & 1; }
  int flag_y_alt() const { return reg_f_alt >> 5 & 1; }
  int flag_h_alt() const { return reg_f_alt >> 4 & 1; }
  int flag_x_alt() const { return reg_f_alt >> 3 & 1; }
  int flag_p_alt() const { return reg_f_alt >> 2 & 1; }
  int flag_n_alt() const { return reg_f_alt >> 1 & 1; }
  int flag_c_alt() const { return reg_f_alt & 1; }
  void set_flag(FlagBit bit, bool on) { reg_f = on ? (reg_f | bit) : (reg_f & ~bit); }
  void set_flag_alt(FlagBit bit, bool on) { reg_f_alt = on ? (reg_f_alt | bit) : (reg_f_alt & ~bit); }
};

// Adds one to bits 0..6 of R and leaves bit 7 (the count of an opcode fetch).
CORVANTA_HOT void inc_r(auto& m) { m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r + 1) & 0x7F)); }

}  // namespace corvanta
