/*
 * Moves tape contents between TAP files and the tape buffer. Loading reads the whole file, strips
 * the block lengths and changes the tape only once every length has proved consistent. Saving
 * writes the buffer as it stands and adds no lengths, so they must already be among its bytes.
 */
#include "tap_file.h"

#include <algorithm>
#include <string_view>

#include "foundation/input_file.h"
#include "foundation/output_file.h"

namespace corvanta {

TapLoad tap_blocks(const std::vector<uint8_t>& image) {
  TapLoad result;
  size_t at = 0;
  while (at < image.size()) {
    if (image.size() - at < 2) {
      result.error = "The TAP file ends inside a block length.";
      return result;
    }
    // The low byte comes first: 13h 00h announces 19 bytes. A length of zero is accepted and adds
    // nothing.
    const size_t length = image[at] | image[at + 1] << 8;
    at += 2;
    // On this failure the result still carries the blocks read before it, so callers must test ok
    // before using them.
    if (image.size() - at < length) {
      result.error = "The TAP file ends inside a block: " + std::to_string(length) + " bytes announced, " +
                     std::to_string(image.size() - at) + " follow.";
      return result;
    }
    result.blocks.insert(result.blocks.end(), image.begin() + at, image.begin() + at + length);
    at += length;
  }
  result.ok = true;
  return result;
}

TapLoad load_tap_file(const std::string& path, ZxTape& tape) {
  // Far more than the 256 full blocks of any real tape.
  constexpr size_t kTapFileLimit = size_t{16} << 20;
  const InputFile file = read_input_file(path, kTapFileLimit);
  if (file.fault == InputFileFault::unreadable) return {false, "Cannot open " + path + ".", {}};
  if (!file.ok()) return {false, file.message, {}};
  const std::vector<uint8_t> image(file.bytes.begin(), file.bytes.end());
  TapLoad result = tap_blocks(image);
  if (!result.ok) return result;
  tape.empty();
  tape.tape_buffer = result.blocks;
  // tape_end is the index of the last byte, not a count: 19 bytes give 18, and a tape without
  // bytes gives -1, which save_tap_file turns back into a length of 0.
  tape.tape_end = static_cast<int32_t>(result.blocks.size()) - 1;
  return result;
}

std::string oversized_block_message(const ZxTape& tape) {
  if (tape.oversized_block == 0) return {};
  return "The tape holds a block of " + std::to_string(tape.oversized_block) +
         " bytes; a TAP file block holds 65535 bytes at most, so the tape cannot be saved.";
}

std::string save_tap_file(const std::string& path, const ZxTape& tape) {
  // Refusing before the write leaves an existing file at the path untouched.
  if (std::string oversized = oversized_block_message(tape); !oversized.empty()) return oversized;
  const auto* bytes = reinterpret_cast<const char*>(tape.tape_buffer.data());
  const std::string_view content(bytes, static_cast<size_t>(std::max(tape.tape_end + 1, 0)));
  if (!write_file_atomically(path, content).empty()) return "Cannot write " + path + ".";
  return {};
}

}  // namespace corvanta
