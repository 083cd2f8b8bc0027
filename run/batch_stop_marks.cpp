/*
 * Merges two sets of stop addresses into one table for a batch; put_in keeps a pointer to editors,
 * so that vector must stay alive and unchanged until taken_out.
 */
#include "batch_stop_marks.h"

namespace corvanta {

const uint8_t* BatchStopMarks::put_in(const MachineCodeBreakpointList& machine_code,
                                      const std::vector<uint16_t>& editors) {
  // Without editor addresses the list's own table serves directly, with no copy.
  if (editors.empty()) return machine_code.empty() ? nullptr : machine_code.stop_marks().data();
  const std::array<uint8_t, 0x10000>* wanted = machine_code.empty() ? nullptr : &machine_code.stop_marks();
  const uint64_t version = wanted ? machine_code.marks_version() : 0;
  if (wanted != machine_code_marks_ || version != machine_code_version_) {
    if (wanted) marks_ = *wanted;
    else marks_.fill(0);
    machine_code_marks_ = wanted;
    machine_code_version_ = version;
  }
  for (const uint16_t address : editors) marks_[address] = 1;
  editors_ = &editors;
  return marks_.data();
}

void BatchStopMarks::taken_out() {
  if (!editors_) return;
  // An address in both sets keeps its machine-code mark.
  for (const uint16_t address : *editors_) marks_[address] = machine_code_marks_ ? (*machine_code_marks_)[address] : 0;
  editors_ = nullptr;
}

}  // namespace corvanta
