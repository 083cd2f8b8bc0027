/*
 * Turns the 64-KB-style memory view into file contents, raw or Intel HEX, and settles the file
 * name and format. Both content functions take the top address that memory_top finds, and
 * save_memory_target decides the extension from the filter index.
 */
#include "memory_file_writer.h"

#include <algorithm>

#include "foundation/intel_hex_checksum.h"
#include "foundation/number_texts.h"
#include "program_loader.h"

namespace corvanta {

int32_t memory_top(MemoryView memory) {
  // The search runs backwards: with cell 5 the last non-zero one, rend - last is 6 and the result
  // 5. With no hit, last equals rend and the result is -1.
  const auto last = std::find_if(memory.rbegin(), memory.rend(), [](uint8_t c) { return c != 0; });
  return static_cast<int32_t>(memory.rend() - last) - 1;
}

std::string object_file_bytes(MemoryView memory, int32_t top) {
  // A top of -1 makes the range empty, so the file has no bytes.
  return std::string(memory.begin(), memory.begin() + top + 1);
}

std::string intel_hex_file_text(MemoryView memory, int32_t top) {
  std::string text;
  for (int32_t start = 0; start <= top; start += 16) {
    const int32_t count = std::min(16, top - start + 1);
    const auto block = memory.subspan(static_cast<size_t>(start), static_cast<size_t>(count));
    // The first test exempts the last block: for top 31 the block at 16 gives 16 + 16 = 32, which
    // is not <= 31.
    if (start + count <= top && std::ranges::all_of(block, [](uint8_t c) { return c == 0; })) continue;
    std::string record = hex2(count) + hex4(start) + "00";
    for (uint8_t byte : block) record += hex2(byte);
    text += ":" + record + intel_hex_checksum(record) + "\r\n";
  }
  return text + ":00000001FF\r\n";
}

int32_t filter_index_of_name(std::string_view name, int32_t dialog_index) {
  if (has_extension(name, ".obj")) return 1;
  if (has_extension(name, ".hex")) return 2;
  return dialog_index;
}

SaveTarget save_memory_target(std::string_view chosen_name, int32_t filter_index) {
  const bool hex = filter_index == 2;
  const std::string_view extension = hex ? ".hex" : ".obj";
  std::string_view base = chosen_name;
  if (has_extension(base, extension)) base.remove_suffix(extension.size());
  return SaveTarget{.name = std::string(base) + std::string(extension), .hex = hex};
}

}  // namespace corvanta
