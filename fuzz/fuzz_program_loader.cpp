// The program loader, the input as a program file: an object file placed at the load offset (from
// the first bytes) or, by the first byte, an Intel HEX file. A load places the file's bytes and
// sets the program's size; a refused one leaves memory and size as they were.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "fuzz_work_folder.h"
#include "mainwindow/program_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const uint8_t options = input.byte();
  const bool hex_file = options & 1;
  ProgramLoaderState state;
  state.obj_offset = static_cast<int32_t>(input.word()) - 0x100 * (options >> 1 & 1);
  state.program_size = 0x1234;
  const std::string_view bytes = input.rest();

  const std::string path = (fuzz_work_folder("program_loader") / (hex_file ? "prog.HEX" : "prog.obj")).string();
  if (!fuzz_write_file(path, bytes)) return 0;
  using Memory = std::array<uint8_t, address_space_size>;
  static const auto memory = std::make_unique<Memory>();
  static const auto before = std::make_unique<Memory>();
  static const auto hex = std::make_unique<IntelHexImage>();
  memory->fill(0xC9);
  *before = *memory;
  const ProgramLoad load = load_program_file(path, MemorySpan(*memory), state, *hex);
  fuzz_check(!load.message.empty());
  if (load.failure != LoadFailure::none) {
    fuzz_check(*memory == *before && state.program_size == 0x1234);
    return 0;
  }
  fuzz_check(state.program_size >= 1 && state.program_size <= address_space_size);
  // The cells from `first` to `end` are the file's, the others as they were.
  const int32_t first = hex_file ? 0 : state.obj_offset;
  const int32_t end = first + state.program_size;
  fuzz_check(end <= address_space_size);
  if (hex_file) fuzz_check(std::equal(memory->begin(), memory->begin() + end, hex->hex_image.begin()));
  else
    fuzz_check(state.program_size == static_cast<int32_t>(bytes.size()) &&
               fuzz_cells_hold(memory->data() + first, bytes));
  for (int32_t cell = 0; cell < address_space_size; ++cell)
    fuzz_check((cell >= first && cell < end) || (*memory)[cell] == 0xC9);
  return 0;
}
