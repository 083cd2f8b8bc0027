// TAP files on any bytes: an image is refused with a message or read as blocks that add up to
// it less two length bytes each. The bytes saved from a tape the ROM filled are written out
// whole and read back as the same blocks, and a refused file leaves the tape as it was. The
// loaded tape then feeds a fast load that stays inside the tape and the memory.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "fuzz_input.h"
#include "fuzz_work_folder.h"
#include "peripherals/tap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const uint16_t fast_load_length = input.word();
  const std::string_view rest = input.rest();
  const std::vector<uint8_t> image(rest.begin(), rest.end());

  const TapLoad read = tap_blocks(image);
  fuzz_check(read.ok == read.error.empty());
  if (read.ok) fuzz_check(read.blocks.size() <= image.size() && (image.size() - read.blocks.size()) % 2 == 0);

  ZxTape saved;
  for (uint8_t byte : image) saved.append(byte);
  const std::string path = (fuzz_work_folder("tap") / "tape.tap").string();
  fuzz_check(save_tap_file(path, saved).empty());
  std::ifstream file(path, std::ios::binary);
  fuzz_check(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}) == image);

  ZxTape tape;
  tape.append(0x55);
  const TapLoad loaded = load_tap_file(path, tape);
  fuzz_check(loaded.ok == read.ok && loaded.blocks == read.blocks);
  if (!loaded.ok) {
    fuzz_check(tape.tape_end == 0 && tape.tape_buffer[0] == 0x55);
    return 0;
  }
  fuzz_check(tape.tape_end + 1 == static_cast<int32_t>(read.blocks.size()));

  auto machine = std::make_unique<Machine>();
  machine->set_de(fast_load_length);
  machine->reg_ix = 0xFFF0;
  zx_fast_load(*machine, tape);
  fuzz_check(tape.tape_position <= tape.tape_end && tape.bytes_left() >= 0);
  fuzz_check(machine->reg_pc == 0x05E0);
  return 0;
}
