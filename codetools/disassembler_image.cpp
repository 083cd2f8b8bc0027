/*
 * Fills the 64K image from raw bytes or an Intel HEX file, and turns typed text into an address or
 * a listing's path. The loads check before they write, which is how a refusal leaves the cells
 * alone. Both binary loads share size_refusal, while the HEX load reads into a scratch image and
 * copies it over on success.
 */
#include "disassembler_image.h"

#include <algorithm>

#include "foundation/number_texts.h"
#include "foundation/plain_text.h"
#include "programfiles/intel_hex_reader.h"
#include "programfiles/size_notice.h"

namespace corvanta {
namespace {

constexpr int32_t image_size = 65536;

// An empty result means the size is acceptable: 65536 bytes pass, 65537 do not.
std::optional<DisassemblerLoad> size_refusal(size_t n) {
  if (n > image_size) return DisassemblerLoad{false, "The size of the selected file is greater than 64K."};
  if (n == 0) return DisassemblerLoad{false, "The size of the selected file is zero."};
  return std::nullopt;
}

}  // namespace

void DisassemblerImage::clear() {
  disasm_memory.fill(0);
  disasm_size = 0;
}

DisassemblerLoad load_binary_image(DisassemblerImage& image, std::string_view bytes) {
  if (auto refused = size_refusal(bytes.size())) return *refused;
  image.clear();
  std::copy(bytes.begin(), bytes.end(), image.disasm_memory.begin());
  image.disasm_size = static_cast<int32_t>(bytes.size());
  return {true, bytes_loaded_notice(image.disasm_size)};
}

DisassemblerLoad load_binary_at_offset(DisassemblerImage& image, std::string_view bytes, int32_t offset) {
  if (auto refused = size_refusal(bytes.size())) return *refused;
  // The size is at most 65536 here, so the cast is exact. The check below compares it with the
  // room left: at offset FFF0 that is 16 bytes, so 17 are refused.
  const auto n = static_cast<int32_t>(bytes.size());
  // The offset may come from the settings file: outside the image it must not reach memory.
  if (offset < 0 || n > image_size - offset) {
    return {false, "The selected file can not fit in 64K memory with the selected offset.", true};
  }
  std::copy(bytes.begin(), bytes.end(), image.disasm_memory.begin() + offset);
  // Data below the present end leaves the size alone: 256 bytes at 4096 end at 4352, so a size of
  // 8192 stays.
  image.disasm_size = std::max(image.disasm_size, offset + n);
  return {true, bytes_loaded_notice(n)};
}

DisassemblerLoad load_hex_image(DisassemblerImage& image, const std::filesystem::path& path) {
  IntelHexImage hex;
  const IntelHexRead read = load_intel_hex(path, hex);
  if (read.end == 0) return {false, read.message, true};
  image.disasm_memory = hex.hex_image;
  image.disasm_size = read.end;
  return {true, bytes_loaded_notice(read.end)};
}

std::optional<int32_t> entered_disassembler_address(std::string_view answer) {
  std::string text = to_upper(answer);
  // "1F" becomes "001F", which is 31. An empty answer would become "0000", so ask_address catches
  // it beforehand.
  if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
  const int32_t address = parse_hex4(text);
  if (address < 0) return std::nullopt;
  return address;
}

std::optional<std::filesystem::path> listing_save_path(const std::filesystem::path& chosen, bool source_layout) {
  std::string name = chosen.filename().string();
  if (name.empty() || name.front() == '.') return std::nullopt;
  const std::string extension = source_layout ? ".asm" : ".lst";
  // "game.LST" ends up as "game.lst", but "game.txt" as "game.txt.lst".
  if (name.size() >= extension.size() && to_upper(name.substr(name.size() - extension.size())) == to_upper(extension)) {
    name.resize(name.size() - extension.size());
  }
  return chosen.parent_path() / (name + extension);
}

}  // namespace corvanta
