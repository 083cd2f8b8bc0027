// ED op: extended I/O, 16-bit arithmetic and loads, interrupt control and block instructions.
// Only 40h..7Fh and the sixteen block instructions exist; the rest give no text.
#include "decode_groups.h"
#include "operand_appenders.h"
#include "z80_field_names.h"

namespace corvanta::disasm_groups {
namespace {

using namespace z80_fields;

// A fixed text of the column z = 4..7 of 40h..7Fh, and whether it is undocumented.
struct FixedText {
  const char* text;  // nullptr: no instruction
  bool undocumented;
};

constexpr FixedText fixed_columns[4][8] = {
    // z = 4
    {{"NEG", false},
     {"NEG", true},
     {"NEG", true},
     {"NEG", true},
     {"NEG", true},
     {"NEG", true},
     {"NEG", true},
     {"NEG", true}},
    // z = 5
    {{"RETN", false},
     {"RETI", false},
     {"RETN", true},
     {"RETN", true},
     {"RETN", true},
     {"RETN", true},
     {"RETN", true},
     {"RETN", true}},
    // z = 6
    {{"IM 0", false},
     {"IM 0", true},
     {"IM 1", false},
     {"IM 2", false},
     {"IM 0", true},
     {"IM 0", true},
     {"IM 1", true},
     {"IM 2", true}},
    // z = 7
    {{"LD I,A", false},
     {"LD R,A", false},
     {"LD A,I", false},
     {"LD A,R", false},
     {"RRD", false},
     {"RLD", false},
     {nullptr, false},
     {nullptr, false}},
};

// Rows y = 4..7 of A0h..BFh, columns z = 0..3.
constexpr const char* block_ops[4][4] = {
    {"LDI", "CPI", "INI", "OUTI"},
    {"LDD", "CPD", "IND", "OUTD"},
    {"LDIR", "CPIR", "INIR", "OTIR"},
    {"LDDR", "CPDR", "INDR", "OTDR"},
};

void decode_block(Disassembler& d, int y, int z) {
  if (y < 4 || z > 3) return;
  put(d.disasm_text, block_ops[y - 4][z]);
}

// LD (nn),rr and LD rr,(nn) take nn from the third and fourth byte.
void decode_pair_memory_load(Disassembler& d, int p, int q) {
  std::string& out = d.disasm_text;
  d.disasm_length = 4;
  if (q == 0) {
    put(out, "LD ");
    append_address_operand(out, d.disasm_bytes[2], d.disasm_bytes[3]);
    put(out, ",", rp[p]);
  } else {
    put(out, "LD ", rp[p], ",");
    append_address_operand(out, d.disasm_bytes[2], d.disasm_bytes[3]);
  }
}

void decode_x1(Disassembler& d, int y, int z, int p, int q) {
  std::string& out = d.disasm_text;
  const bool unofficial = d.unofficial_instructions != 0;
  switch (z) {
    case 0:
      if (y != memory_operand) return put(out, "IN ", r[y], ",(C)");
      if (unofficial) put(out, "IN (C)");
      return;
    case 1:
      if (y != memory_operand) return put(out, "OUT (C),", r[y]);
      if (unofficial) put(out, "OUT (C),0");
      return;
    case 2: return put(out, q == 0 ? "SBC HL," : "ADC HL,", rp[p]);
    case 3: return decode_pair_memory_load(d, p, q);
    default: {
      const FixedText& fixed = fixed_columns[z - 4][y];
      if (fixed.text != nullptr && (unofficial || !fixed.undocumented)) put(out, fixed.text);
    }
  }
}

}  // namespace

void decode_ed_group(Disassembler& d) {
  const int op = d.disasm_bytes[1];
  d.disasm_length = 2;
  if (x_of(op) == 1) return decode_x1(d, y_of(op), z_of(op), p_of(op), q_of(op));
  if (x_of(op) == 2) decode_block(d, y_of(op), z_of(op));
}

}  // namespace corvanta::disasm_groups
