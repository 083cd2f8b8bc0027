/*
 * Loads a program file into the machine's memory and records its size in the shared state.
 * load_program_file() picks the raw or the HEX path by the file's name; both read and check first
 * and copy into memory only near the end, so a refusal has nothing to undo. refused() and loaded()
 * build the results, and of the two only loaded() touches the program size.
 */
#include "program_loader.h"

#include <algorithm>

#include "foundation/plain_text.h"
#include "programfiles/file_bytes.h"
#include "programfiles/size_notice.h"

namespace corvanta {
namespace {

ProgramLoad refused(LoadFailure failure, std::string message) {
  return ProgramLoad{.failure = failure, .message = std::move(message)};
}

ProgramLoad loaded(ProgramLoaderState& state, int32_t program_size) {
  state.program_size = program_size;
  return ProgramLoad{.failure = LoadFailure::none, .message = bytes_loaded_notice(program_size)};
}

ProgramLoad load_object_file(const std::filesystem::path& path, MemorySpan memory, ProgramLoaderState& state) {
  // One byte past the limit is enough to tell a file that is too large.
  const InputFile file = read_input_file_head(path, program_file_head_limit);
  if (!file.ok()) return refused(LoadFailure::unreadable, program_file_failure(file));
  const auto size = static_cast<int64_t>(file.bytes.size());
  if (size > address_space_size) {
    return refused(LoadFailure::too_large, "The size of the selected file is greater than 64K.");
  }
  if (size == 0) return refused(LoadFailure::empty, "The size of the selected file is zero.");
  // The file must end at or below the top of memory: with an offset of FF00h, 256 bytes just fit
  // (65280 + 256 = 65536) and 257 are refused. The 64-bit size keeps the sum from overflowing.
  if (state.obj_offset < 0 || state.obj_offset + size > address_space_size) {
    return refused(LoadFailure::does_not_fit,
                   "The selected file can not fit in 64K memory with the current offset for "
                   "OBJ files loading.");
  }
  std::ranges::copy(file.bytes, memory.begin() + state.obj_offset);
  return loaded(state, static_cast<int32_t>(size));
}

ProgramLoad load_hex_file(const std::filesystem::path& path, MemorySpan memory, ProgramLoaderState& state,
                          IntelHexImage& hex) {
  const IntelHexRead read = load_intel_hex(path, hex);
  // An end of 0 means there is no image to copy; the fault only decides which failure is reported.
  if (read.end == 0) {
    return refused(read.fault == IntelHexFault::unreadable ? LoadFailure::unreadable : LoadFailure::hex_rejected,
                   read.message);
  }
  std::copy_n(hex.hex_image.begin(), read.end, memory.begin());
  return loaded(state, read.end);
}

}  // namespace

bool has_extension(std::string_view name, std::string_view extension) {
  // The length check has to come first, since the unsigned subtraction would wrap for a name
  // shorter than the extension.
  return name.size() >= extension.size() && std::ranges::equal(name.substr(name.size() - extension.size()), extension,
                                                               [](char c, char e) { return ascii_lower(c) == e; });
}

void clear_memory(MemorySpan memory, ProgramLoaderState& state) {
  state.program_size = 0;
  std::ranges::fill(memory, 0);
}

ProgramLoad load_program_file(const std::filesystem::path& path, MemorySpan memory, ProgramLoaderState& state,
                              IntelHexImage& hex) {
  if (is_intel_hex_name(path.filename().string())) return load_hex_file(path, memory, state, hex);
  return load_object_file(path, memory, state);
}

}  // namespace corvanta
