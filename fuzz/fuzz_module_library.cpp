// The module library check on the input as a file's bytes: it reads only within the file, and
// whatever it accepts stays accepted with more bytes after it (nothing it checked moved).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "peripherals/shared_library_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  const std::string_view image = FuzzInput(data, size).rest();
  if (!shared_library_fault(image).empty()) return 0;
  fuzz_check(shared_library_fault(std::string(image) + std::string(4096, '\0')).empty());
  return 0;
}
