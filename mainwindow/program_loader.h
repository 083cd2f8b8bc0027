// The memory side of loading programs: clearing the 64K memory, and loading an object file (raw
// bytes placed at the load offset) or an Intel HEX file (placed at its addresses). A load that
// fails leaves the memory and the program size as they were; the file is only ever read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "programfiles/intel_hex_reader.h"

namespace corvanta {

// Cells 0..FFFFh of the machine's memory; the mirror cells above are not the loader's.
using MemorySpan = std::span<uint8_t, address_space_size>;

struct ProgramLoaderState {
  int32_t program_size = 0;  // end address + 1 of the loaded program; 0 = no program
  int32_t obj_offset = 0;    // address of an object file's first byte
};

enum class LoadFailure { none, too_large, empty, does_not_fit, unreadable, hex_rejected };

struct ProgramLoad {
  LoadFailure failure = LoadFailure::none;
  std::string message;  // the completion notice after a load, else why nothing was loaded
};

// Whether the name ends in `extension` (given in lower case), in any letter case.
bool has_extension(std::string_view name, std::string_view extension);

// A name ending in ".hex" in any letter case is read as Intel HEX, any other as raw bytes.
inline bool is_intel_hex_name(std::string_view name) { return has_extension(name, ".hex"); }

// Empties the memory; no program is loaded afterwards.
void clear_memory(MemorySpan memory, ProgramLoaderState& state);

// Loads the file over the memory: an object file's bytes from `obj_offset` on, with
// `program_size` its length; a HEX file's image from 0 to its end (cells that no record wrote
// become 0), with `program_size` that end. `hex` receives the HEX file's image.
ProgramLoad load_program_file(const std::filesystem::path& path, MemorySpan memory, ProgramLoaderState& state,
                              IntelHexImage& hex);

}  // namespace corvanta
