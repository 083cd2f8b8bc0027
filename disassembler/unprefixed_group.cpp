// Instructions whose first byte is not a prefix (every byte but CB, DD, ED and FD).
#include "decode_groups.h"
#include "operand_appenders.h"
#include "z80_field_names.h"

namespace corvanta::disasm_groups {
namespace {

using namespace z80_fields;

// Indexed by y for x = 0, z = 7: 0x27 has y = 4, which is DAA.
constexpr const char* accumulator_ops[8] = {"RLCA", "RRCA", "RLA", "RRA", "DAA", "CPL", "SCF", "CCF"};
// Indexed by y = 0..3, whose low bit is the direction, so stores and loads alternate: 0x1A has y =
// 3, "LD A,(DE)".
constexpr const char* loads_via_pair[4] = {"LD (BC),A", "LD A,(BC)", "LD (DE),A", "LD A,(DE)"};
// Indexed by p for x = 3, z = 1, q = 1: 0xE9 has p = 2, "JP (HL)".
constexpr const char* pair_ops_q1[4] = {"RET", "EXX", "JP (HL)", "LD SP,HL"};
constexpr const char* rst_texts[8] = {"RST 00H", "RST 08H", "RST 10H", "RST 18H",
                                      "RST 20H", "RST 28H", "RST 30H", "RST 38H"};

// The operands of an unprefixed instruction all start at the second byte; each one sets the
// length it brings.
struct Operands {
  Disassembler& d;
  // Bound to the context's own text, so operands land directly in the result. It must stay
  // declared after d, since members are initialised in declaration order.
  std::string& out = d.disasm_text;

  void n() {
    append_byte_operand(out, d.disasm_bytes[1]);
    d.disasm_length = 2;
  }
  void nn() {
    append_word_operand(out, d.disasm_bytes[1], d.disasm_bytes[2]);
    d.disasm_length = 3;
  }
  void address() {
    append_address_operand(out, d.disasm_bytes[1], d.disasm_bytes[2]);
    d.disasm_length = 3;
  }
  void e() {
    out += relative_jump_text(d.disasm_bytes[1], d.relative_branch_hex);
    d.disasm_length = 2;
  }
};

void decode_x0(Operands& o, int y, int z, int p, int q) {
  std::string& out = o.out;
  switch (z) {
    case 0:
      if (y == 0) return put(out, "NOP");
      if (y == 1) return put(out, "EX AF,AF'");
      // The comma operator fixes the order: the mnemonic is appended first, then the operand. The
      // same pattern below closes brackets after an operand.
      if (y == 2) return put(out, "DJNZ "), o.e();
      if (y == 3) return put(out, "JR "), o.e();
      // y = 4..7 selects just the first four conditions: 0x38 has y = 7, so cc[3] gives "JR C,".
      return put(out, "JR ", cc[y - 4], ","), o.e();
    case 1:
      if (q == 0) return put(out, "LD ", rp[p], ","), o.nn();
      return put(out, "ADD HL,", rp[p]);
    case 2:
      if (y < 4) return put(out, loads_via_pair[y]);
      if (y == 4) return put(out, "LD "), o.address(), put(out, ",HL");
      if (y == 5) return put(out, "LD HL,"), o.address();
      if (y == 6) return put(out, "LD "), o.address(), put(out, ",A");
      return put(out, "LD A,"), o.address();
    case 3: return put(out, q == 0 ? "INC " : "DEC ", rp[p]);
    case 4: return put(out, "INC ", r[y]);
    case 5: return put(out, "DEC ", r[y]);
    case 6: return put(out, "LD ", r[y], ","), o.n();
    default: return put(out, accumulator_ops[y]);
  }
}

void decode_x3(Operands& o, int y, int z, int p, int q) {
  std::string& out = o.out;
  switch (z) {
    case 0: return put(out, "RET ", cc[y]);
    case 1:
      // rp2 differs from rp at p = 3, where the stack instructions name AF instead of SP: 0xF1 is
      // "POP AF".
      if (q == 0) return put(out, "POP ", rp2[p]);
      return put(out, pair_ops_q1[p]);
    case 2: return put(out, "JP ", cc[y], ","), o.nn();
    case 3:
      if (y == 0) return put(out, "JP "), o.nn();
      if (y == 2) return put(out, "OUT ("), o.n(), put(out, "),A");
      if (y == 3) return put(out, "IN A,("), o.n(), put(out, ")");
      if (y == 4) return put(out, "EX (SP),HL");
      if (y == 5) return put(out, "EX DE,HL");
      return put(out, y == 6 ? "DI" : "EI");  // y = 1 is the CB prefix, decoded elsewhere
    case 4: return put(out, "CALL ", cc[y], ","), o.nn();
    case 5:
      if (q == 0) return put(out, "PUSH ", rp2[p]);
      return put(out, "CALL "), o.nn();  // p = 1..3 are the DD, ED and FD prefixes
    // The alu names carry their own trailing space or "A,", so the operand follows directly: 0xD6
    // has y = 2, "SUB " and then the byte.
    case 6: return put(out, alu[y]), o.n();
    default: return put(out, rst_texts[y]);
  }
}

}  // namespace

void decode_unprefixed(Disassembler& d) {
  Operands o{d};
  // Must already be within 0..255, because x_of only shifts: 0x121 would give x = 4. Prefix bytes
  // must not arrive here either; CB, for one, would come out as "EI".
  const int op = d.disasm_bytes[0];
  const int y = y_of(op), z = z_of(op);
  // Set before the switch so that an operand can overwrite it with 2 or 3; instructions without
  // one keep 1.
  d.disasm_length = 1;
  switch (x_of(op)) {
    case 0: return decode_x0(o, y, z, p_of(op), q_of(op));
    case 1:
      // 0x76 has y = z = 6 and would otherwise read "LD (HL),(HL)".
      if (op == 0x76) return put(o.out, "HALT");
      return put(o.out, "LD ", r[y], ",", r[z]);
    case 2: return put(o.out, alu[y], r[z]);
    default: return decode_x3(o, y, z, p_of(op), q_of(op));
  }
}

}  // namespace corvanta::disasm_groups
