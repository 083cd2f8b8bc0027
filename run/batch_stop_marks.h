// The stop marks of the Ultimate rate's tracking batch: the Fast Debugger's breakpoints and the
// addresses of the editors' breakpoint lines in one table by address. The editors' addresses are
// written in for a batch and taken out after it, a write each; the Fast Debugger's table is
// copied in only when it has changed since the last batch that held both.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "machine_code_breakpoints.h"

namespace corvanta {

class BatchStopMarks {
 public:
  // The table for one batch, nullptr when neither holds an address; until taken_out().
  const uint8_t* put_in(const MachineCodeBreakpointList& machine_code, const std::vector<uint16_t>& editors);
  // Takes the editors' addresses out again.
  void taken_out();

 private:
  std::array<uint8_t, 0x10000> marks_{};
  // The Fast Debugger's table that marks_ holds apart from the editors' addresses, nullptr: none.
  const std::array<uint8_t, 0x10000>* machine_code_marks_ = nullptr;
  uint64_t machine_code_version_ = 0;
  const std::vector<uint16_t>* editors_ = nullptr;
};

}  // namespace corvanta
