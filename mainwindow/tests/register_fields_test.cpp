// The register editor's entries stored into their cell only, and the fields' widths.
#include "mainwindow/register_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvanta {
namespace {

// A machine with a distinct value in every cell the editor can reach.
Machine filled() {
  Machine m;
  // F starts with all flags clear and the alternate F with all set, so setting a bit shows in one
  // (00h to 40h for qfz) and clearing a bit in the other (FFh to FEh for qqfc).
  m.reg_a = 0x11, m.reg_b = 0x22, m.reg_f = 0x00, m.reg_f_alt = 0xFF;
  m.reg_pc = 0x1234, m.reg_sp = 0xFFF0, m.iff1 = 0, m.iff2 = 1, m.interrupt_mode = 1;
  return m;
}

// Every cell the editor can write, to see that a commit touched one only.
std::vector<int32_t> cells(const Machine& m) {
  // The cells are widened to int32_t so that 8-bit and 16-bit ones compare in one list.
  return {m.reg_a,     m.reg_b,     m.reg_c,     m.reg_d,     m.reg_e,     m.reg_h,     m.reg_l,
          m.reg_f,     m.reg_a_alt, m.reg_b_alt, m.reg_c_alt, m.reg_d_alt, m.reg_e_alt, m.reg_h_alt,
          m.reg_l_alt, m.reg_f_alt, m.reg_i,     m.reg_r,     m.iff1,      m.iff2,      m.interrupt_mode,
          m.reg_ix,    m.reg_iy,    m.reg_sp,    m.reg_pc};
}

TEST(CommitRegisterField, StoresValidEntriesIntoTheirCellOnly) {
  const struct {
    const char* field;
    const char* entry;
    bool stored;
    // Exactly one of the two member pointers is set in each row and names the cell that the field
    // maps to.
    uint8_t Machine::*byte;
    uint16_t Machine::*word;
    // The cell's value after the call; for a refused entry it is the one from filled().
    int32_t expected;
  } cases[] = {
      {"qa", "3f", true, &Machine::reg_a, nullptr, 0x3F},
      {"qa", "7", true, &Machine::reg_a, nullptr, 0x07},
      {"qa", "G1", false, &Machine::reg_a, nullptr, 0x11},
      {"qa", "", false, &Machine::reg_a, nullptr, 0x11},
      {"qqb", "FF", true, &Machine::reg_b_alt, nullptr, 0xFF},
      {"qr", "80", true, &Machine::reg_r, nullptr, 0x80},
      {"qfz", "1", true, &Machine::reg_f, nullptr, 0x40},
      {"qfz", "2", false, &Machine::reg_f, nullptr, 0x00},
      {"qfz", "A", false, &Machine::reg_f, nullptr, 0x00},
      {"qqfc", "0", true, &Machine::reg_f_alt, nullptr, 0xFE},
      {"qimode", "2", true, &Machine::interrupt_mode, nullptr, 2},
      {"qimode", "3", false, &Machine::interrupt_mode, nullptr, 1},
      {"qiff1", "2", false, &Machine::iff1, nullptr, 0},
      {"qiff1", "1", true, &Machine::iff1, nullptr, 1},
      {"qiff2", "0", true, &Machine::iff2, nullptr, 0},
      {"qpc", "100", true, nullptr, &Machine::reg_pc, 0x0100},
      {"qsp", "abcd", true, nullptr, &Machine::reg_sp, 0xABCD},
      {"qpc", "12G4", false, nullptr, &Machine::reg_pc, 0x1234},
      {"qpc", "-1", false, nullptr, &Machine::reg_pc, 0x1234},
  };
  for (const auto& c : cases) {
    // A fresh machine for each row keeps an earlier commit from hiding a later one.
    Machine m = filled();
    EXPECT_EQ(commit_register_field(m, c.field, c.entry), c.stored) << c.field << " " << c.entry;
    EXPECT_EQ(c.byte ? int32_t{m.*(c.byte)} : int32_t{m.*(c.word)}, c.expected) << c.field << " " << c.entry;
    Machine untouched = filled();
    // Copies just the target cell into a second fresh machine; the two lists then match only if no
    // other cell changed. After 3f in qa, reg_a is 3Fh in both and the other cells must still be
    // as filled() left them.
    if (c.byte) untouched.*(c.byte) = m.*(c.byte);
    else untouched.*(c.word) = m.*(c.word);
    EXPECT_EQ(cells(untouched), cells(m)) << c.field << " " << c.entry;
  }
}

TEST(RegisterFieldWidth, ByClass) {
  EXPECT_EQ(register_field_width("qfs"), 1);
  EXPECT_EQ(register_field_width("qimode"), 1);
  EXPECT_EQ(register_field_width("qqa"), 2);
  EXPECT_EQ(register_field_width("qix"), 4);
  // A name outside the three classes gets width 0.
  EXPECT_EQ(register_field_width("qinst"), 0);
}

}  // namespace
}  // namespace corvanta
