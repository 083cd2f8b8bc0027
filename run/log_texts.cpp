/*
 * Lays out a machine's registers and a run's totals as text. log_row reads the machine as it
 * stands at the call and places its values under log_column_header, so a change to the order or
 * widths of one needs the same change in the other. stop_summary is assembled from elapsed_text
 * and duration_line, so its wording follows theirs.
 */
#include "log_texts.h"

#include <algorithm>
#include <cmath>

#include "engine/z80_step.h"
#include "foundation/about_texts.h"
#include "foundation/cycle_time_text.h"
#include "foundation/number_texts.h"

namespace corvanta {

const char* const log_column_header =
    "No.    PC    Instruction     A  SZYHXPNC  B  C  D  E  H  L  IX   IY   SP   A' SZYHXPNC' "
    "B' C' D' E' H' L'";

namespace {

// Bit 7 comes first, matching SZYHXPNC in the header: 0x41 gives 01000001, Z and C set.
std::string flag_digits(uint8_t f) {
  std::string digits(8, '0');
  for (int bit = 0; bit < 8; ++bit)
    if (f & (0x80 >> bit)) digits[bit] = '1';
  return digits;
}

}  // namespace

std::string log_row(const Machine& m, uint16_t pc_column, const std::string& instruction) {
  std::string row = counter_text(m.instruction_count) + hex4(pc_column) + "  " + instruction;
  // The test keeps the unsigned subtraction from wrapping round to a huge count when the text is
  // longer than 16.
  if (instruction.size() < 16) row.append(16 - instruction.size(), ' ');
  row += hex2(m.reg_a) + " " + flag_digits(m.reg_f) + "  ";
  for (uint8_t r : {m.reg_b, m.reg_c, m.reg_d, m.reg_e, m.reg_h, m.reg_l}) row += hex2(r) + " ";
  for (uint16_t r : {m.reg_ix, m.reg_iy, m.reg_sp}) row += hex4(r) + " ";
  row += hex2(m.reg_a_alt) + " " + flag_digits(m.reg_f_alt) + "  ";
  // From here the space goes before each value, so the row ends without a trailing blank.
  row += hex2(m.reg_b_alt);
  for (uint8_t r : {m.reg_c_alt, m.reg_d_alt, m.reg_e_alt, m.reg_h_alt, m.reg_l_alt}) row += " " + hex2(r);
  return row;
}

std::string elapsed_text(double seconds) {
  // Rounding comes before the split so that a carry reaches the seconds: 1.999 becomes 200
  // hundredths, shown as 2.00. Negative times count as zero.
  const int64_t hundredths = std::llround(std::max(seconds, 0.0) * 100.0);
  const int64_t part = hundredths % 100;
  return std::to_string(hundredths / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

QString duration_line(int64_t clock_cycles, float clock_mhz) {
  return QStringLiteral("Real-time duration of the simulation is ") + QString::number(clock_cycles) +
         QStringLiteral(" clock cycles or ") + QString::fromStdString(cycles_to_us_text(clock_cycles, clock_mhz)) +
         QStringLiteral(" at ") + clock_mhz_text(clock_mhz) + QStringLiteral(".");
}

QString stop_summary(int64_t instruction_count, double elapsed_seconds, int64_t clock_cycles, float clock_mhz) {
  return QStringLiteral("Total number of executed instructions is ") + QString::number(instruction_count) +
         QStringLiteral(".\r\n") + QString::fromStdString(elapsed_text(elapsed_seconds)) +
         QStringLiteral(" seconds elapsed.\r\n") + duration_line(clock_cycles, clock_mhz);
}

}  // namespace corvanta
