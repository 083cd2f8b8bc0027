// CB op: rotations, shifts and single-bit operations on a register or (HL).
#include "decode_groups.h"
#include "operand_appenders.h"
#include "z80_field_names.h"

namespace corvanta::disasm_groups {
namespace {

using namespace z80_fields;

constexpr int sll_row = 6;

}  // namespace

void decode_cb_group(Disassembler& d) {
  const int op = d.disasm_bytes[1];
  const int x = x_of(op), y = y_of(op), z = z_of(op);
  d.disasm_length = 2;
  if (x == 0) {
    if (y == sll_row && d.unofficial_instructions == 0) return;
    return put(d.disasm_text, rot[y], " ", r[z]);
  }
  put(d.disasm_text, bit_op[x], bit_number[y], ",", r[z]);
}

}  // namespace corvanta::disasm_groups
