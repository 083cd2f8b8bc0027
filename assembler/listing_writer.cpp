#include "listing_writer.h"

#include <initializer_list>
#include <string_view>

#include "assembler.h"
#include "foundation/number_texts.h"
#include "foundation/source_quote.h"

namespace corvanta {
namespace {

// hex4 writes the address column, include_level_marker the marker column.
static_assert(kListingAddress.width == 4 && kListingLevelMarker.width == 3);

std::string line_number_text(int32_t line_no) {
  constexpr size_t width = kListingLineNumber.width;
  std::string digits = std::to_string(line_no);
  if (digits.size() > width) return digits.substr(digits.size() - width);
  return std::string(width - digits.size(), '0') + digits;
}

// Appended piece by piece: a source line may be megabytes long, and a joined copy would double it.
void print(Assembler& a, std::string& out, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) out += piece;
  out += "\r\n";
  ++a.asm_listing_line;
}

// Room for the whole listing, so that it is not moved while a long line is added: each line's text
// and error, and a bounded head for each row of the line.
size_t listing_size_bound(const AsmLineTable& table) {
  size_t size = 256;
  for (int32_t index = table.first(); index != AsmLineTable::end_marker(); index = table[index].next) {
    const AsmLine& line = table[index];
    size += line.text.size() + line.error.size() + 2 * kListingRowHead +
            (line.opcodes.size() / kListingOpcodes.width + 1) * kListingRowHead;
  }
  return size;
}

}  // namespace

std::string include_level_marker(int32_t level) {
  if (level < 0) return {};
  if (level == 0) return "   ";
  if (level == 1) return "+  ";
  if (level == 2) return "++ ";
  return "+++";
}

std::string build_listing(Assembler& a, bool track) {
  std::string out;
  out.reserve(listing_size_bound(a.asm_line_table));
  const std::string rule(45, '-');
  out += rule + "\r\n" + std::string(kListingTitle) + "\r\nLine   Addr Opcode      Label   Instruction\r\n" + rule +
         "\r\n";
  a.asm_listing_line = 5;
  AsmLineTable& table = a.asm_line_table;
  for (int32_t index = table.first(); index != AsmLineTable::end_marker(); index = table[index].next) {
    AsmLine& line = table[index];
    // Only lines with code are tracked, so a breakpoint on a label or comment line finds
    // the next line that has code.
    if (track && !line.opcodes.empty()) {
      a.code_tracking_map.set_code_tracking(line.address, line.file, line.line_no, a.asm_listing_line);
    }
    const std::string number = line_number_text(line.line_no);
    const std::string head = number + include_level_marker(line.level);
    // The opcode bytes in rows of the column's width; rows after the first carry no source text.
    constexpr size_t width = kListingOpcodes.width;
    std::string padded = line.opcodes;
    padded.append(width - padded.size() % width, ' ');
    const std::string_view columns = padded;
    print(a, out, {head, hex4(line.address), " ", columns.substr(0, width), line.text});
    for (size_t row = 1; row * width < padded.size(); ++row) {
      print(a, out,
            {head, hex4(line.address + kListingBytesPerRow * static_cast<int32_t>(row)), " ",
             columns.substr(row * width, width)});
    }
    if (line.error_kind != kNoError) {
      AsmErrorEntry entry;
      if (line.file > 0) {
        entry.file = table.asm_include_files[line.file].string();
        a.asm_error_list.asm_error_in_include = 1;
      }
      entry.line = line.line_no;
      entry.listing_line = a.asm_listing_line;
      entry.text =
          "Line " + number + ":     " + quote_source(line.clean_text) + "          Error: " + quote_source(line.error);
      entry.kind = line.error_kind;
      a.asm_error_list.entries.push_back(std::move(entry));
      print(a, out, {"Line ", number, ": Error: ", line.error});
    }
  }
  return out;
}

std::string listing_last_line(int32_t error_count) {
  return "Number of errors = " + std::to_string(error_count) + "\r\n";
}

}  // namespace corvanta
