// The register panel's in-place editor, the input's first line naming the field and the rest of
// the input the entry, no longer than the editor lets one be typed. An entry that is stored
// changes that field's cell alone, to the hexadecimal number typed; one that is not changes
// nothing.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine_state.h"
#include "fuzz_input.h"
#include "mainwindow/register_fields.h"

namespace {

using namespace corvanta;

// Every value the register panel shows, in one list.
std::vector<int32_t> register_cells(const Machine& m) {
  return {m.reg_a,     m.reg_f,     m.reg_b,     m.reg_c,         m.reg_d,     m.reg_e,     m.reg_h,
          m.reg_l,     m.reg_a_alt, m.reg_f_alt, m.reg_b_alt,     m.reg_c_alt, m.reg_d_alt, m.reg_e_alt,
          m.reg_h_alt, m.reg_l_alt, m.reg_i,     m.reg_r,         m.reg_ix,    m.reg_iy,    m.reg_sp,
          m.reg_pc,    m.iff1,      m.iff2,      m.interrupt_mode};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> lines = FuzzInput(data, size).texts('\n', 2);
  const std::string_view field = lines[0];
  const std::string_view entry = lines.size() > 1 ? lines[1] : std::string_view();
  const int32_t width = register_field_width(field);
  fuzz_check(width == 0 || width == 1 || width == 2 || width == 4);
  // The editor takes at most `width` characters.
  if (QString::fromUtf8(entry).size() > width) return 0;

  const auto machine = std::make_unique<Machine>();
  machine->reg_f = machine->reg_f_alt = 0x5A;
  const std::vector<int32_t> before = register_cells(*machine);
  const bool stored = commit_register_field(*machine, field, entry);
  const std::vector<int32_t> after = register_cells(*machine);
  size_t changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
  fuzz_check(changed <= 1);
  fuzz_check(stored || changed == 0);
  if (stored) {
    fuzz_check(width > 0 && !entry.empty());
    const int32_t value = static_cast<int32_t>(std::stoul(std::string(entry), nullptr, 16));
    fuzz_check(value < 1 << (4 * width));
    // A flag is a bit of F or F'; every other field is its cell.
    for (size_t i = 0; i < before.size(); ++i)
      fuzz_check(before[i] == after[i] || after[i] == value || i == 1 || i == 9);
  }
  return 0;
}
