// The Disassembler window's own 64K image and its load rules: a binary file from address 0 over
// an emptied image, a binary file at an offset over what is there, or an Intel HEX file read by
// the program loader's reader. Every refused load leaves the image as it was.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

struct DisassemblerImage {
  std::array<uint8_t, 65536> disasm_memory{};
  int32_t disasm_size = 0;  // highest address of the data + 1; 0 when empty

  // Cells and size back to an empty buffer (zeros), as opening the window and Clear Memory do.
  void clear();
};

// The outcome of a load: a message for the user, and whether it is the loaded notice.
struct DisassemblerLoad {
  bool loaded = false;
  std::string message;    // the loaded notice, or why nothing was loaded
  bool critical = false;  // shown with the critical-error icon
};

// Loads bytes over an emptied image from address 0.
DisassemblerLoad load_binary_image(DisassemblerImage& image, std::string_view bytes);
// Stores bytes at offset, keeping every other cell; the size grows to cover them.
DisassemblerLoad load_binary_at_offset(DisassemblerImage& image, std::string_view bytes, int32_t offset);
// Reads an Intel HEX file; its reader's message when it fails.
DisassemblerLoad load_hex_image(DisassemblerImage& image, const std::filesystem::path& path);

// An answer to an address question: padded with "0" on the left to four characters, upper
// case, four hex digits; nothing when it is no address.
std::optional<int32_t> entered_disassembler_address(std::string_view answer);

// The file a listing is saved as: the chosen name with the layout's extension (".lst" or ".asm")
// replacing one of any case it ends in, else appended. Nothing for a name starting with ".".
std::optional<std::filesystem::path> listing_save_path(const std::filesystem::path& chosen, bool source_layout);

}  // namespace corvanta
