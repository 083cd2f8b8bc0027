// The stop addresses of the BASIC Compiler window's breakpoints for the current run. It lives in
// the simulator's context: the window writes it whenever its breakpoints or the run change, and
// the step tests it after every instruction, also on the run's fast path at the Ultimate rate,
// so the test is one look-up in a table of all addresses.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

namespace corvanta {

class BasicBreakpointList {
 public:
  // In the window's order; an address may stand twice (two lines that stop at one statement).
  void assign(std::vector<int32_t> addresses);
  void clear() { assign({}); }
  bool empty() const { return bas_breakpoints_.empty(); }
  const std::vector<int32_t>& addresses() const { return bas_breakpoints_; }
  bool hit(uint16_t pc) const { return at_[pc]; }

 private:
  std::vector<int32_t> bas_breakpoints_;
  std::bitset<0x10000> at_;
};

}  // namespace corvanta
