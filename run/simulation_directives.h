// Directives of compiled BASIC programs: set a memory byte or a port, or one bit of it, each
// time execution arrives at a code address. The loader fills the table from the listing; the
// step applies every directive of the address it arrives at, through the bus.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/machine_state.h"

namespace corvanta {

struct SimDirective {
  int32_t code_address = 0;
  int32_t kind = 1;    // 1 memory ("#sim"), 2 port ("#simio")
  int32_t target = 0;  // memory address or port number
  int32_t bit = -1;    // -1 = the whole byte, else the bit position
  int32_t value = 0;   // the byte, or 0 (clear) / 1 (set) for one bit
  bool operator==(const SimDirective&) const = default;
};

class SimDirectives {
 public:
  void simdir_clear() { entries_.clear(); }
  // Text "(target)=value" or "(target.bit)=value" in decimal; a malformed text, or one naming a
  // target, bit or byte the machine does not have, adds nothing.
  void simdir_add(std::string_view text, int32_t code_address, int32_t port_flag);
  // Applies every directive of the address, in table order.
  void apply_at(Machine& m, uint16_t pc) const;
  int32_t simdir_count() const { return static_cast<int32_t>(entries_.size()); }
  const std::vector<SimDirective>& entries() const { return entries_; }

 private:
  std::vector<SimDirective> entries_;
};

}  // namespace corvanta
