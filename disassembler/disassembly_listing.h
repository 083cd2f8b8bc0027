// A disassembly listing of a 64K memory image, from a start address to the end of the data, in
// one of two layouts: the listing layout (address, opcode bytes, label, instruction), which the
// Fast Debugger reads and which shows every instruction's own text, and the source layout (label
// and instruction), which the assembler reads back to the same bytes at the same addresses. Every
// jump and call target gets a label "L" + four digits in order of discovery (L10000 on past
// L9999); a table of the labels by address and by name closes the text. Lines end in CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace corvanta {

enum class ListingLayout { listing, source };

// A code line of the listing layout reads "0105   18 FE       L0002:  JR L0002": the address in
// four hex digits from the line's start, three blanks, the opcode bytes ("XX " each, room for
// four), the label field (the name and a colon, or blanks) and the instruction. Readers of the
// listing take the columns from here.
inline constexpr size_t kDisassemblyAddressDigits = 4;
inline constexpr size_t kDisassemblyOpcodesStart = kDisassemblyAddressDigits + 3;
inline constexpr size_t kDisassemblyOpcodesWidth = 3 * 4;
inline constexpr size_t kDisassemblyLabelWidth = 8;

// Whether the first two lines are the head of a disassembly listing in either layout: a rule,
// then the line naming the disassembler.
bool is_disassembly_listing_head(std::string_view first_line, std::string_view second_line);

struct ListingOptions {
  int32_t skip_empty = 1;               // "Disassembler Skip Empty Ranges"
  int32_t unofficial_instructions = 0;  // the disassembler's setting of the same name
  int32_t relative_branch_hex = 0;
};

// Called once per listed line with the line's number, for progress texts.
using ListingProgress = std::function<void(int32_t line)>;

// image holds the bytes from address 0 (cells it does not reach read as 0); end is the highest
// address of the data + 1. A start at or beyond end gives exactly one line.
std::string disassembly_listing(std::span<const uint8_t> image, int32_t end, int32_t start, ListingLayout layout,
                                const ListingOptions& options, const ListingProgress& progress = {});

}  // namespace corvanta
