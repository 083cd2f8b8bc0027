#include "breakpoints_listing.h"

#include <algorithm>

#include "assembler/listing_writer.h"
#include "disassembler/disassembly_listing.h"
#include "file_extension.h"
#include "foundation/number_texts.h"
#include "foundation/text_lines.h"

namespace corvanta {
namespace {

// The disassembler's address opens its line.
constexpr ListingColumn kDisassemblyAddress{0, kDisassemblyAddressDigits};

// A code line has a first opcode byte, two hex digits where the layout puts it.
bool first_byte_present(std::string_view line, size_t opcodes_start) {
  return parse_hex2(listing_column(line, {opcodes_start, 2})) >= 0;
}

}  // namespace

std::string listing_path_for(std::string_view program_file) {
  if (ends_in_extension(program_file, ".hex") || ends_in_extension(program_file, ".obj")) program_file.remove_suffix(4);
  return std::string(program_file) + ".lst";
}

std::string expand_tabs(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 16);
  for (const char c : line) {
    if (c == '\t') out.append(8 - out.size() % 8, ' ');
    else out += c;
  }
  return out;
}

void BreakpointsListing::load_listing_text(std::string_view text) {
  listing_lines.clear();
  for (TextLines lines(text); lines.next();) listing_lines.push_back(expand_tabs(lines.line()));
  const size_t count = listing_lines.size();
  line_address.assign(count, -1);
  line_has_code.assign(count, 0);
  line_breakpoint.assign(count, 0);
  std::fill(address_line.begin(), address_line.end(), 0);

  const bool disassembled = count >= 2 && is_disassembly_listing_head(listing_lines[0], listing_lines[1]);
  disassembled_layout = disassembled;
  const ListingColumn address_column = disassembled ? kDisassemblyAddress : kListingAddress;
  const size_t opcodes_start = disassembled ? kDisassemblyOpcodesStart : kListingOpcodes.start;
  for (size_t i = 0; i < count; ++i) {
    const std::string& line = listing_lines[i];
    const int32_t address = parse_hex4(listing_column(line, address_column));
    const bool code = first_byte_present(line, opcodes_start);
    line_address[i] = address;
    line_has_code[i] = code ? 1 : 0;
    if (address >= 0 && code) address_line[static_cast<size_t>(address)] = static_cast<int32_t>(i + 1);
  }
}

void BreakpointsListing::clear_marks() { std::fill(line_breakpoint.begin(), line_breakpoint.end(), 0); }

int32_t BreakpointsListing::validate(MachineCodeBreakpointList& list) {
  clear_marks();
  int32_t removed = 0;
  for (int32_t n = 1; n <= list.count(); ++n) {
    const int32_t line = line_of_address(list.entry(n));
    if (line >= 1) {
      line_breakpoint[static_cast<size_t>(line - 1)] = 1;
    } else {
      list.mark_removed(n);
      ++removed;
    }
  }
  return removed;
}

void BreakpointsListing::toggle(int32_t n, MachineCodeBreakpointList& list) {
  if (!clickable(n)) return;
  uint8_t& mark = line_breakpoint[static_cast<size_t>(n - 1)];
  if (mark == 0) {
    mark = 1;
    list.add_address(address_of(n));
  } else {
    mark = 0;
    list.remove_address(address_of(n));
  }
}

}  // namespace corvanta
