/*
 * Maps the panel's field names to cells of the Machine and stores typed hex entries there. One
 * table drives both public functions: register_field_width() derives the digit count from the cell
 * kind, and commit_register_field() uses the same kind to choose the range and the target. An
 * entry is padded with zeros, parsed and range-checked before anything is written, so a rejected
 * one leaves the machine unchanged.
 */
#include "register_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/number_texts.h"
#include "foundation/plain_text.h"

namespace corvanta {
namespace {

enum class Cell { byte, word, flag, alt_flag, iff1, iff2, mode };

// `byte` and `word` point to members of Machine and are bound to an instance only on storing. A
// row sets just the one its kind needs; flags use `bit` instead, and the IFF and mode rows need
// none of them.
struct Field {
  std::string_view name;
  Cell cell;
  uint8_t Machine::*byte = nullptr;
  uint16_t Machine::*word = nullptr;
  uint8_t bit = 0;  // flag bit of F or F'
};

// The names must equal the object names of the panel's value labels, since the editor passes those
// in.
constexpr std::array<Field, 39> fields = {{
    {"qa", Cell::byte, &Machine::reg_a},
    {"qb", Cell::byte, &Machine::reg_b},
    {"qc", Cell::byte, &Machine::reg_c},
    {"qd", Cell::byte, &Machine::reg_d},
    {"qe", Cell::byte, &Machine::reg_e},
    {"qh", Cell::byte, &Machine::reg_h},
    {"ql", Cell::byte, &Machine::reg_l},
    {"qqa", Cell::byte, &Machine::reg_a_alt},
    {"qqb", Cell::byte, &Machine::reg_b_alt},
    {"qqc", Cell::byte, &Machine::reg_c_alt},
    {"qqd", Cell::byte, &Machine::reg_d_alt},
    {"qqe", Cell::byte, &Machine::reg_e_alt},
    {"qqh", Cell::byte, &Machine::reg_h_alt},
    {"qql", Cell::byte, &Machine::reg_l_alt},
    {"qi", Cell::byte, &Machine::reg_i},
    {"qr", Cell::byte, &Machine::reg_r},
    {"qfs", Cell::flag, nullptr, nullptr, flag_bit_s},
    {"qfz", Cell::flag, nullptr, nullptr, flag_bit_z},
    {"qfy", Cell::flag, nullptr, nullptr, flag_bit_y},
    {"qfh", Cell::flag, nullptr, nullptr, flag_bit_h},
    {"qfx", Cell::flag, nullptr, nullptr, flag_bit_x},
    {"qfp", Cell::flag, nullptr, nullptr, flag_bit_p},
    {"qfn", Cell::flag, nullptr, nullptr, flag_bit_n},
    {"qfc", Cell::flag, nullptr, nullptr, flag_bit_c},
    {"qqfs", Cell::alt_flag, nullptr, nullptr, flag_bit_s},
    {"qqfz", Cell::alt_flag, nullptr, nullptr, flag_bit_z},
    {"qqfy", Cell::alt_flag, nullptr, nullptr, flag_bit_y},
    {"qqfh", Cell::alt_flag, nullptr, nullptr, flag_bit_h},
    {"qqfx", Cell::alt_flag, nullptr, nullptr, flag_bit_x},
    {"qqfp", Cell::alt_flag, nullptr, nullptr, flag_bit_p},
    {"qqfn", Cell::alt_flag, nullptr, nullptr, flag_bit_n},
    {"qqfc", Cell::alt_flag, nullptr, nullptr, flag_bit_c},
    {"qiff1", Cell::iff1},
    {"qiff2", Cell::iff2},
    {"qimode", Cell::mode},
    {"qix", Cell::word, nullptr, &Machine::reg_ix},
    {"qiy", Cell::word, nullptr, &Machine::reg_iy},
    {"qsp", Cell::word, nullptr, &Machine::reg_sp},
    {"qpc", Cell::word, nullptr, &Machine::reg_pc},
}};

const Field* find_field(std::string_view name) {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

// The entry's last `digits` characters after zeros in front, upper-cased.
std::string padded(std::string_view entry, size_t digits) {
  // With two digits, "5" becomes "005" and then "05"; a longer "123" becomes "00123" and keeps
  // only "23". The zeros also make sure that there are enough characters to cut from.
  std::string text = std::string(digits, '0') + std::string(entry);
  text = text.substr(text.size() - digits);
  return to_upper(text);
}

// `bit` is a mask, not a position: clearing mask 40h turns 41h into 01h, and the other flags stay.
void set_bit(uint8_t& f, uint8_t bit, int32_t on) { f = static_cast<uint8_t>(on ? f | bit : f & ~bit); }

}  // namespace

int32_t register_field_width(std::string_view field) {
  const Field* f = find_field(field);
  // A width of 0 marks a name that can't be edited; the editor tests for it before opening.
  if (!f) return 0;
  return f->cell == Cell::byte ? 2 : f->cell == Cell::word ? 4 : 1;
}

bool commit_register_field(Machine& m, std::string_view field, std::string_view entry) {
  const Field* f = find_field(field);
  if (!f || entry.empty()) return false;
  if (f->cell == Cell::word) {
    const int32_t value = parse_hex4(padded(entry, 4));
    if (value < 0) return false;
    m.*(f->word) = static_cast<uint16_t>(value);
    return true;
  }
  const int32_t value = parse_hex2(padded(entry, 2));
  // Bytes go up to FFh, the mode to 2, flags and IFF1/IFF2 to 1: "2" is stored as a mode but
  // refused as a flag.
  if (value < 0 || value > (f->cell == Cell::byte ? 255 : f->cell == Cell::mode ? 2 : 1)) return false;
  switch (f->cell) {
    case Cell::byte: m.*(f->byte) = static_cast<uint8_t>(value); break;
    case Cell::flag: set_bit(m.reg_f, f->bit, value); break;
    case Cell::alt_flag: set_bit(m.reg_f_alt, f->bit, value); break;
    case Cell::iff1: m.iff1 = static_cast<uint8_t>(value); break;
    case Cell::iff2: m.iff2 = static_cast<uint8_t>(value); break;
    case Cell::mode: m.interrupt_mode = static_cast<uint8_t>(value); break;
    // Words have returned above; the case only completes the switch.
    case Cell::word: break;
  }
  return true;
}

}  // namespace corvanta
