#include "disassembler.h"

#include "decode_groups.h"
#include "foundation/number_texts.h"
#include "operand_appenders.h"

namespace corvanta {
namespace {

using namespace disasm_groups;

// A prefixed opcode that is no instruction: with the undocumented instructions shown the CPU
// runs it as NOPs ("ED NOP NOP" covers both bytes, "DD NOP" the prefix alone, after which the
// next byte starts an instruction of its own); otherwise it is "UNRECOGNIZED". In a listing's
// first pass a .DB of the counted bytes goes in front so the listing keeps every byte.
void report_undefined(Disassembler& d, int32_t length) {
  std::string& out = d.disasm_text;
  const int32_t prefix = d.disasm_bytes[0];
  d.disasm_length = length;
  if (d.disasm_listing_mode != 0) {
    put(out, ".DB ");
    append_byte_operand(out, prefix);
    if (length == 2) {
      put(out, ", ");
      append_byte_operand(out, d.disasm_bytes[1]);
    }
    put(out, " ;");
  }
  if (d.unofficial_instructions == 0) return put(out, "UNRECOGNIZED");
  put(out, hex2(static_cast<uint32_t>(prefix)), length == 2 ? " NOP NOP" : " NOP");
}

}  // namespace

const std::string& Disassembler::disasm_instruction(int32_t b0, int32_t b1, int32_t b2, int32_t b3) {
  disasm_bytes = {b0 & 0xFF, b1 & 0xFF, b2 & 0xFF, b3 & 0xFF};
  disasm_text.clear();
  switch (disasm_bytes[0]) {
    case 0xCB:
      decode_cb_group(*this);
      if (disasm_text.empty()) report_undefined(*this, 2);
      break;
    case 0xED:
      decode_ed_group(*this);
      if (disasm_text.empty()) report_undefined(*this, 2);
      break;
    case 0xDD:
      decode_index_group(*this, ix);
      if (disasm_text.empty()) report_undefined(*this, 1);
      break;
    case 0xFD:
      decode_index_group(*this, iy);
      if (disasm_text.empty()) report_undefined(*this, 1);
      break;
    default: decode_unprefixed(*this);
  }
  return disasm_text;
}

std::string disasm_instruction(int32_t b0, int32_t b1, int32_t b2, int32_t b3, int32_t unofficial_instructions,
                               int32_t relative_branch_hex) {
  Disassembler disassembler;
  disassembler.unofficial_instructions = unofficial_instructions;
  disassembler.relative_branch_hex = relative_branch_hex;
  return disassembler.disasm_instruction(b0, b1, b2, b3);
}

}  // namespace corvanta
