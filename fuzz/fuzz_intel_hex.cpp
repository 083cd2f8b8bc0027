// The Intel HEX reader on the input as a file's text. What it reads must come back the same
// after a write-back: the image written as HEX records and read again.
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "mainwindow/memory_file_writer.h"
#include "programfiles/intel_hex_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  static IntelHexImage first, second;
  const IntelHexRead read = read_intel_hex_text(FuzzInput(data, size).rest(), first);
  fuzz_check((read.end == 0) == !read.message.empty());
  if (read.end == 0) return 0;
  fuzz_check(read.end >= 1 && read.end <= address_space_size);

  const int32_t top = memory_top(first.hex_image);
  if (top < 0) return 0;  // only zero bytes: the writer has nothing to write
  const IntelHexRead again = read_intel_hex_text(intel_hex_file_text(first.hex_image, top), second);
  fuzz_check(again.fault == IntelHexFault::none);
  fuzz_check(again.end == top + 1);
  fuzz_check(first.hex_image == second.hex_image);
  return 0;
}
