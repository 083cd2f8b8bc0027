// The Fuse emulator's per-instruction core tests: readers for `tests.in` (start state, memory,
// T-state budget) and `tests.expected` (bus events, end state, changed memory). The format is
// described in the README beside the files.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace corvanta::testing {

// AF BC DE HL AF' BC' DE' HL' IX IY SP PC MEMPTR, in the files' order.
enum FuseWord { af, bc, de, hl, af_alt, bc_alt, de_alt, hl_alt, ix, iy, sp, pc, memptr, fuse_word_count };

struct FuseState {
  std::array<uint16_t, fuse_word_count> words{};
  uint8_t i = 0, r = 0, iff1 = 0, iff2 = 0, im = 0;
  bool halted = false;
  int64_t tstates = 0;  // the budget in `tests.in`, the final time in `tests.expected`
};

struct FuseMemoryBlock {
  uint16_t address = 0;
  std::vector<uint8_t> bytes;
};

// One bus event: type is MR, MW, MC, PR, PW or PC; data is -1 for the contentions.
struct FuseEvent {
  int64_t time = 0;
  std::string type;
  uint16_t address = 0;
  int data = -1;
};

struct FuseCase {
  std::string name;
  FuseState state;
  std::vector<FuseMemoryBlock> memory;  // initial memory, or the changed memory when expected
  std::vector<FuseEvent> events;        // expected only
};

// Both return an empty list and set `error` (naming the test) when the text does not parse.
std::vector<FuseCase> read_fuse_inputs(std::istream& in, std::string& error);
std::vector<FuseCase> read_fuse_expectations(std::istream& in, std::string& error);

}  // namespace corvanta::testing
