// Save Memory's files: the memory from address 0 up to its highest non-zero cell, as raw bytes
// (.obj) or as Intel HEX data records with the end record (.hex), and the name they are saved
// under.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "programfiles/intel_hex_reader.h"

namespace corvanta {

using MemoryView = std::span<const uint8_t, address_space_size>;

// The highest address whose cell is not 0; -1 when the whole memory is 0.
int32_t memory_top(MemoryView memory);

// Cells 0..top, one byte each.
std::string object_file_bytes(MemoryView memory, int32_t top);

// Records of 16 bytes at multiples of 16 up to top (the last one shorter), CR LF after each.
// A block of 16 zero bytes is left out; the last block is always written. Then ":00000001FF".
std::string intel_hex_file_text(MemoryView memory, int32_t top);

// The file name Save Memory writes for the name the user chose: HEX for filter index 2, else
// OBJ; the format's own extension, in any letter case, is replaced by the lower-case one, any
// other ending gets it appended. prog.bin -> prog.bin.obj, PROG.OBJ -> PROG.obj.
struct SaveTarget {
  std::string name;
  bool hex = false;
};
SaveTarget save_memory_target(std::string_view chosen_name, int32_t filter_index);

// The filter index a chosen name selects: 1 for ".obj", 2 for ".hex" (any case), else the
// index the dialog had.
int32_t filter_index_of_name(std::string_view name, int32_t dialog_index);

}  // namespace corvanta
