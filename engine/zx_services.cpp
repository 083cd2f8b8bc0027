/*
 * Works between two instructions: zx_step_services first settles the frame interrupt, then
 * compares PC with fixed ROM addresses and changes registers or the tape there. Saving appends
 * bytes to the tape; loading takes them one by one, or as a whole block in zx_fast_load. What the
 * caller must do itself comes back in ZxActions, and tape_label turns its caption into text.
 */
#include "zx_services.h"

#include <algorithm>

namespace corvanta {

void ZxTape::append(uint8_t byte) {
  ++tape_end;
  // After empty() the old storage remains and is overwritten from index 0, so tape_end, not the
  // vector's size, marks the end.
  if (tape_buffer.size() <= static_cast<size_t>(tape_end)) tape_buffer.resize(tape_end + 1);
  tape_buffer[tape_end] = byte;
}

uint8_t ZxTape::take() {
  if (tape_position >= tape_end) return 0;
  // The position is that of the last byte taken, hence the increment first: from -1 the first take
  // reads index 0.
  return tape_buffer[++tape_position];
}

void ZxTape::skip() {
  if (tape_position < tape_end) ++tape_position;
}

namespace {

TapeCaption loading_caption(const ZxTape& tape) {
  return tape.tape_position >= tape.tape_end ? TapeCaption::idle : TapeCaption::loading;
}

void frame_interrupt(Machine& m, ZxState& zx, ZxActions& actions) {
  // Only a halted processor that accepts interrupts sees the frame: a due frame is never kept
  // for a later EI.
  if (m.halt_state == 1 && zx.zx_int_due && m.iff1 == 1) {
    actions.raise_int = true;
    ++zx.zx_frame_count;
  }
  // Cleared before counting, so a frame completed by this step stays due for the next call.
  zx.zx_int_due = false;
  count_frame_cycles(m, zx);
}

void save_traps(Machine& m, ZxTape& tape, ZxActions& actions) {
  switch (m.reg_pc) {
    case 0x0984:
      tape.empty();
      actions.caption = TapeCaption::saving_started;
      break;
    case 0x04C2: {
      // Flag, data and checksum. Past FFFFh the field cannot hold it: the tape notes the block
      // so that it is never written out with a wrapped length.
      const int32_t length = m.de() + 2;
      if (length > 0xFFFF && tape.oversized_block == 0) tape.oversized_block = length;
      // Low byte first: DE = 0011h gives length 19, stored as 13h 00h.
      const int32_t field = std::min(length, 0xFFFF);
      tape.append(static_cast<uint8_t>(field));
      tape.append(static_cast<uint8_t>(field >> 8));
      break;
    }
    case 0x04D0: m.reg_h = 0; break;
    case 0x050B:
      // Only bytes saved here move the position, so the saving caption leaves out the two length
      // bytes.
      ++tape.tape_position;
      tape.append(m.reg_l);
      actions.caption = TapeCaption::saving;
      break;
    case 0x0514:
    case 0x051A:
    case 0x053C:
      if (m.reg_b >= 3) m.reg_b = 2;
      break;
    default: break;
  }
}

void byte_load_traps(Machine& m, ZxTape& tape, ZxActions& actions) {
  switch (m.reg_pc) {
    case 0x05E7: m.reg_pc = 0x05FA; break;
    case 0x0574: m.reg_h = 0; break;
    case 0x058A:
    case 0x0599:
    case 0x05D5: m.set_flag(flag_bit_c, true); break;
    case 0x058D: m.set_flag(flag_bit_z, true); break;
    case 0x05D8:
      m.reg_l = tape.take();
      actions.caption = loading_caption(tape);
      break;
    default: break;
  }
}

}  // namespace

ZxActions zx_step_services(Machine& m, ZxState& zx) {
  ZxActions actions;
  frame_interrupt(m, zx, actions);
  ZxTape& tape = zx.tape;
  save_traps(m, tape, actions);
  if (m.reg_pc == 0x0556 && tape.tape_end == -1) actions.tape_empty = true;
  if (tape.tape_mode == 0) byte_load_traps(m, tape, actions);
  else if (m.reg_pc == 0x0562) actions.fast_load = true;
  return actions;
}

TapeCaption zx_fast_load(Machine& m, ZxTape& tape) {
  const unsigned count = m.de();
  tape.skip();  // flag byte
  // A short tape ends the copy early, and the exit below is the same. DE = 0 copies nothing but
  // still passes flag and checksum.
  for (unsigned i = 0; i < count && tape.tape_position < tape.tape_end; ++i)
    m.memory[(m.reg_ix + i) & 0xFFFF] = tape.take();
  tape.skip();  // checksum
  m.reg_a = 0;
  m.reg_pc = 0x05E0;
  return loading_caption(tape);
}

TapeLabel tape_label(TapeCaption caption, const ZxTape& tape) {
  switch (caption) {
    case TapeCaption::idle: return {tape_idle_caption, "Click to load TAP file to tape buffer"};
    case TapeCaption::saving_started: return {"Saving tape...", ""};
    case TapeCaption::saving:
      return {"Saving tape... (" + std::to_string(tape.tape_position + 1) + " bytes in buffer)",
              "Click to save tape buffer data to TAP file"};
    case TapeCaption::loading:
      return {"Loading tape... (" + std::to_string(tape.bytes_left()) + " bytes left in buffer)",
              "Click to clear tape buffer"};
    case TapeCaption::unchanged: break;
  }
  return {};
}

}  // namespace corvanta
