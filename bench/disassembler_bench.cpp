// The simulator disassembles the next instruction on every step at rates 1 to 5 and the log
// once per instruction, so one call must stay well under a microsecond. The listing of a whole
// 64K image, which the Fast Debugger makes when a program has no listing, must stay under 25 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "disassembler/disassembler.h"
#include "disassembler/disassembly_listing.h"
#include "disassembler/tests/listing_images.h"

namespace corvanta {
namespace {

// Every opcode of every group, with operands that exercise each kind of operand text.
std::vector<std::array<int32_t, 4>> every_group_opcode() {
  std::vector<std::array<int32_t, 4>> cases;
  for (int32_t op = 0; op < 256; ++op) {
    cases.push_back({op, 0x34, 0x12, 0x80});
    for (int32_t prefix : {0xCB, 0xED, 0xDD, 0xFD}) cases.push_back({prefix, op, 0x85, 0xC0});
    cases.push_back({0xDD, 0xCB, 0xFE, op});
    cases.push_back({0xFD, 0xCB, 0x05, op});
  }
  return cases;
}

void BM_DisassembleEveryOpcode(benchmark::State& state) {
  const auto cases = every_group_opcode();
  Disassembler d;
  d.unofficial_instructions = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    for (const auto& b : cases) benchmark::DoNotOptimize(d.disasm_instruction(b[0], b[1], b[2], b[3]));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cases.size()));
}
BENCHMARK(BM_DisassembleEveryOpcode)->Arg(0)->Arg(1);

std::vector<uint8_t> random_image() {
  std::mt19937 random(1);
  std::vector<uint8_t> image(0x10000);
  for (auto& byte : image) byte = static_cast<uint8_t>(random());
  return image;
}

void BM_Listing64K(benchmark::State& state) {
  const std::vector<uint8_t> image = state.range(0) == 0 ? random_image() : distinct_calls_image();
  for (auto _ : state) {
    benchmark::DoNotOptimize(disassembly_listing(image, 0x10000, 0, ListingLayout::listing, {.skip_empty = 0}));
  }
}
BENCHMARK(BM_Listing64K)->Arg(0)->Arg(1)->ArgNames({"calls"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanta
