// DD op (IX) and FD op (IY): HL becomes the index register, H and L its halves, and (HL)
// becomes (X+d) while H and L keep their names in that same instruction. Ops that the
// unprefixed table decodes without HL, H, L or (HL) give no text.
#include "decode_groups.h"
#include "operand_appenders.h"
#include "z80_field_names.h"

namespace corvanta::disasm_groups {
namespace {

using namespace z80_fields;

constexpr int h_field = 4;
constexpr int l_field = 5;

bool is_half(int field) { return field == h_field || field == l_field; }

// The reference out binds to the decoder's own text, so a method that returns without writing
// leaves that text as the caller set it. d has to stay the first member, because the initializers
// of out and unofficial read it.
struct IndexDecode {
  Disassembler& d;
  const IndexRegister& x;
  std::string& out = d.disasm_text;
  bool unofficial = d.unofficial_instructions != 0;

  // A register field where H and L stand for the index register's halves.
  const char* half_or_register(int field) const {
    if (field == h_field) return x.high;
    if (field == l_field) return x.low;
    return r[field];
  }
  void indexed() { append_indexed_operand(out, x.name, d.disasm_bytes[2]); }
  void set_length(int32_t length) { d.disasm_length = length; }

  void x0(int op, int y, int z, int p, int q);
  void load_x1(int y, int z);
  void alu_x2(int y, int z);
  void x3(int op);
};

void IndexDecode::x0(int op, int y, int z, int p, int q) {
  // This takes 09h, 19h, 29h and 39h. Pair field 2 would name HL, so DD 29 gives ADD IX,IX.
  if (z == 1 && q == 1) {
    set_length(2);
    return put(out, "ADD ", x.name, ",", p == 2 ? x.name : rp[p]);
  }
  switch (op) {
    case 0x21:
      set_length(4);
      put(out, "LD ", x.name, ",");
      return append_word_operand(out, d.disasm_bytes[2], d.disasm_bytes[3]);
    case 0x22:
      set_length(4);
      put(out, "LD ");
      append_address_operand(out, d.disasm_bytes[2], d.disasm_bytes[3]);
      return put(out, ",", x.name);
    case 0x2A:
      set_length(4);
      put(out, "LD ", x.name, ",");
      return append_address_operand(out, d.disasm_bytes[2], d.disasm_bytes[3]);
    case 0x23:
    case 0x2B: set_length(2); return put(out, op == 0x23 ? "INC " : "DEC ", x.name);
    case 0x34:
    case 0x35:
      set_length(3);
      put(out, op == 0x34 ? "INC " : "DEC ");
      return indexed();
    // The displacement comes before the immediate: DD 36 05 FF reads LD (IX+05H),0FFH.
    case 0x36:
      set_length(4);
      put(out, "LD ");
      indexed();
      put(out, ",");
      return append_byte_operand(out, d.disasm_bytes[3]);
  }
  // Only the rows of H and L go on from here, and only as undocumented forms; otherwise text and
  // length stay untouched.
  if (!is_half(y) || !unofficial) return;
  if (z == 4 || z == 5) {
    set_length(2);
    return put(out, z == 4 ? "INC " : "DEC ", half_or_register(y));
  }
  // Without a displacement the immediate is the third byte, so DD 26 05 is LD IXH,05H with length
  // 3.
  if (z == 6) {
    set_length(3);
    put(out, "LD ", half_or_register(y), ",");
    append_byte_operand(out, d.disasm_bytes[2]);
  }
}

void IndexDecode::load_x1(int y, int z) {
  if (y == memory_operand && z == memory_operand) return;  // 76h: HALT has no index form
  // The plain register table is used here, not half_or_register: DD 66 05 loads H itself, LD
  // H,(IX+05H).
  if (z == memory_operand) {
    set_length(3);
    put(out, "LD ", r[y], ",");
    return indexed();
  }
  if (y == memory_operand) {
    set_length(3);
    put(out, "LD ");
    indexed();
    return put(out, ",", r[z]);
  }
  // One half is enough, as in DD 44, LD B,IXH. DD 40, LD B,B, names neither half and gets no text.
  if ((is_half(y) || is_half(z)) && unofficial) {
    set_length(2);
    put(out, "LD ", half_or_register(y), ",", half_or_register(z));
  }
}

void IndexDecode::alu_x2(int y, int z) {
  if (z == memory_operand) {
    set_length(3);
    put(out, alu[y]);
    return indexed();
  }
  // Nothing is put between the operation and its operand, so the alu entries must bring their own
  // separator.
  if (is_half(z) && unofficial) {
    set_length(2);
    put(out, alu[y], half_or_register(z));
  }
}

// The length is set before the op is known, so an op without a case still leaves length 2, with no
// text.
void IndexDecode::x3(int op) {
  set_length(2);
  switch (op) {
    case 0xE1: return put(out, "POP ", x.name);
    case 0xE3: return put(out, "EX (SP),", x.name);
    case 0xE5: return put(out, "PUSH ", x.name);
    case 0xE9: return put(out, "JP (", x.name, ")");
    case 0xF9: return put(out, "LD SP,", x.name);
  }
}

}  // namespace

void decode_index_group(Disassembler& d, const IndexRegister& x) {
  const int op = d.disasm_bytes[1];
  // CBh must be caught before the split by x: its x field is 3, so x3 would find no case for it,
  // and the real opcode is the fourth byte, after the displacement.
  if (op == 0xCB) return decode_index_bit_group(d, x);
  IndexDecode decode{d, x};
  const int y = y_of(op), z = z_of(op);
  switch (x_of(op)) {
    case 0: return decode.x0(op, y, z, p_of(op), q_of(op));
    case 1: return decode.load_x1(y, z);
    case 2: return decode.alu_x2(y, z);
    default: return decode.x3(op);
  }
}

}  // namespace corvanta::disasm_groups
