// The ZX Spectrum ROM's hardware that the processor alone lacks, served between two
// instructions while the ZX Spectrum ROM Interface is on: the frame interrupt, which reaches a
// halted processor with interrupts enabled, and the cassette, a byte buffer handed to the ROM's
// tape routines by traps at fixed addresses inside them. The functions change the machine and
// the tape and say what the window side must do (interrupt, message, caption, redraws).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine_state.h"

namespace corvanta {

// The tape: in saving layout a TAP image (two length bytes before each block), in loading
// layout the blocks without their length bytes. The buffer grows as needed; a read past the
// end gives 0 and the position never passes the end.
struct ZxTape {
  std::vector<uint8_t> tape_buffer;
  int32_t tape_end = -1;       // index of the last byte; -1 = empty
  int32_t tape_position = -1;  // last byte taken (loading), bytes passed - 1 (saving)
  int32_t tape_mode = 0;       // 1 = "Flash Load: On"
  // The length of a saved block too long for the two-byte length field of a TAP file (flag,
  // data and checksum of DE = FFFEh or FFFFh); 0 = none. Such a tape cannot be written out.
  int32_t oversized_block = 0;

  void empty() {
    tape_end = tape_position = -1;
    oversized_block = 0;
  }
  void append(uint8_t byte);
  uint8_t take();
  void skip();
  int32_t bytes_left() const { return tape_end - tape_position; }
};

struct ZxState {
  int32_t zx_int_period = 10000;
  int32_t zx_int_tstates = 0;
  bool zx_int_due = false;
  int32_t zx_frame_count = 0;
  ZxTape tape;
};

// What the tape label shows after a trap.
enum class TapeCaption { unchanged, idle, saving_started, saving, loading };

struct ZxActions {
  bool raise_int = false;   // the main window's INT command
  bool tape_empty = false;  // a LOAD found no tape: message, and Step By Step while running
  bool fast_load = false;   // Flash Load at 0562h: redraw, zx_fast_load, redraw
  TapeCaption caption = TapeCaption::unchanged;

  bool any() const { return raise_int || tape_empty || fast_load || caption != TapeCaption::unchanged; }
};

// Frame interrupt and traps for the step that has just executed; PC is the next instruction.
ZxActions zx_step_services(Machine& m, ZxState& zx);

// The clock cycles of the step towards the next frame, the last part of the frame interrupt.
inline void count_frame_cycles(const auto& m, ZxState& zx) {
  zx.zx_int_tstates += m.instruction_tstates;
  if (zx.zx_int_tstates >= zx.zx_int_period) {
    zx.zx_int_tstates = 0;
    zx.zx_int_due = true;
  }
}

// The ROM's tape routines, which hold every trap address.
inline bool in_tape_routines(uint16_t pc) { return pc >= 0x04C2 && pc <= 0x0984; }

// z80_run (z80_step.h) with the ZX Spectrum services after every step, for a machine with no
// services attached: as many steps, the same machine, frame count and tape as z80_step with
// zx_step_services after each. Ends early as z80_run does, or after a step whose services leave
// work for the window side, which is then in `actions`. Returns the steps run.
uint64_t z80_run_zx(Machine& m, ZxState& zx, uint64_t max_instructions, ZxActions& actions);

// The whole block at once: DE bytes from the tape to IX on (wrapping past FFFFh), straight
// into memory; the flag byte before and the checksum after are passed over. A = 0, PC = 05E0h.
TapeCaption zx_fast_load(Machine& m, ZxTape& tape);

struct TapeLabel {
  std::string caption;
  std::string tooltip;  // empty = unchanged
};
TapeLabel tape_label(TapeCaption caption, const ZxTape& tape);

inline constexpr const char* tape_idle_caption = "Tape Buffer Control";

}  // namespace corvanta
