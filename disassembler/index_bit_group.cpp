// DD CB d op and FD CB d op: rotations, shifts and bit operations on (X+d). The forms with a
// register field other than (HL) also copy the result into that register (BIT only tests),
// and they, like SLL, are undocumented.
#include "decode_groups.h"
#include "operand_appenders.h"
#include "z80_field_names.h"

namespace corvanta::disasm_groups {
namespace {

using namespace z80_fields;

constexpr int sll_op = 0x36;
constexpr int bit_kind = 1;

}  // namespace

void decode_index_bit_group(Disassembler& d, const IndexRegister& x) {
  const int op = d.disasm_bytes[3];
  const int kind = x_of(op), y = y_of(op), z = z_of(op);
  const bool documented = z == memory_operand && op != sll_op;
  if (!documented && d.unofficial_instructions == 0) return;
  std::string& out = d.disasm_text;
  d.disasm_length = 4;
  if (kind == 0) {
    put(out, rot[y], " ");
  } else {
    put(out, bit_op[kind], bit_number[y], ",");
  }
  append_indexed_operand(out, x.name, d.disasm_bytes[2]);
  if (z != memory_operand && kind != bit_kind) put(out, ",", r[z]);
}

}  // namespace corvanta::disasm_groups
