/*
 * Turns directive texts into table entries and carries them out when execution reaches their
 * address. All checking happens once, when a text is added, so that applying an entry can narrow
 * its numbers and shift by its bit without testing them again. An entry that reached the table by
 * another way would need the same check first.
 */
#include "simulation_directives.h"

#include <QString>

#include "engine/bus.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

namespace {

int32_t number_at_start(std::string_view text) {
  return round_half_even(leading_number(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

// Needs a bit from 0 to 7. With x = 0x05, setting bit 1 uses the mask 0x02 and gives 0x07;
// clearing bit 0 gives 0x04.
uint8_t with_bit(uint8_t x, int32_t bit, int32_t value) {
  const uint8_t mask = static_cast<uint8_t>(1u << bit);
  if (value == 0) return static_cast<uint8_t>(x & ~mask);
  if (value == 1) return static_cast<uint8_t>(x | mask);
  return x;
}

// A target, bit or byte the machine does not have: the line is left out, not taken as another
// address. A bit's value other than 0 and 1 leaves the bit as it is.
bool within_machine(const SimDirective& d) {
  const int32_t top = d.kind == 1 ? 0xFFFF : 0xFF;
  // A bit of -1 means the whole byte, and only then must the value fit in 0 to 255.
  return d.target >= 0 && d.target <= top && d.bit <= 7 && (d.bit >= 0 || (d.value >= 0 && d.value <= 0xFF));
}

void simdir_apply(Machine& m, const SimDirective& d) {
  // Used for whole bytes only. A bit gets the unnarrowed d.value, since 256 narrowed to 0 would
  // clear the bit instead of leaving it alone.
  const uint8_t value = static_cast<uint8_t>(d.value);
  if (d.kind == 1) {
    const uint16_t address = static_cast<uint16_t>(d.target);
    // Changing one bit reads the byte first to keep the other seven; a whole byte is written
    // without a read.
    writemem(m, address, d.bit < 0 ? value : with_bit(readmem(m, address), d.bit, d.value));
  } else {
    const uint8_t port = static_cast<uint8_t>(d.target);
    writeio(m, port, d.bit < 0 ? value : with_bit(readio(m, port), d.bit, d.value));
  }
}

}  // namespace

void SimDirectives::simdir_add(std::string_view text, int32_t code_address, int32_t port_flag) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return;
  std::string_view left = text.substr(0, equals);
  // The size test comes first because front() and back() need a character and the size - 2 below
  // must not wrap. A space before or after the parentheses refuses the text.
  if (left.size() < 2 || left.front() != '(' || left.back() != ')') return;
  std::string_view inner = left.substr(1, left.size() - 2);
  SimDirective d;
  d.code_address = code_address;
  d.kind = port_flag == 1 ? 2 : 1;
  if (size_t dot = inner.find('.'); dot != std::string_view::npos) {
    d.bit = number_at_start(inner.substr(dot + 1));
    // Must be refused here: "(100.-1)=5" would otherwise pass as the whole-byte form and write 5
    // to address 100.
    if (d.bit < 0) return;
    inner = inner.substr(0, dot);
  }
  d.target = number_at_start(inner);
  d.value = number_at_start(text.substr(equals + 1));
  if (within_machine(d)) entries_.push_back(d);
}

void SimDirectives::apply_at(Machine& m, uint16_t pc) const {
  // Where several entries of one address write the same target, the last one added wins.
  for (const SimDirective& d : entries_)
    if (d.code_address == pc) simdir_apply(m, d);
}

}  // namespace corvanta
