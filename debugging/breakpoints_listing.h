// The Breakpoints Manager's listing: the assembler's listing of the loaded program, or a
// disassembly of the memory in the listing layout, read into line tables with each line's
// address, whether it carries code and a breakpoint, and the last code line of every address.
// The text of a listing read from its file stays in the file, held open, and a line is read
// from there when it is shown: a listing of 420 MB is not held beside the assembler window's. A
// file written to in its place since (not one put in its place, which leaves the one held open as
// it was) would show pieces of its new text in the rows of the old: each line read again is known
// by the hash of its bytes, and the file by its stamp, so that the window reads the listing anew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_descriptor.h"
#include "foundation/input_file.h"
#include "run/machine_code_breakpoints.h"

namespace corvanta {

inline constexpr const char* assembler_listing_header = "Line   Addr Opcode      Label   Instruction";
inline constexpr const char* disassembler_listing_header = "Addr   Opcode      Label   Instruction";

// The listing beside the program file: a final ".hex" or ".obj" (any letter case) becomes
// ".lst"; any other name gets ".lst" appended (demo.bin -> demo.bin.lst).
std::string listing_path_for(std::string_view program_file);

// Line places in a listing file are 32-bit.
static_assert(listing_file_limit + marks_line_room < (size_t{1} << 32));

class BreakpointsListing {
 public:
  // Reads the lines (CR LF or LF ends) and analyses them; the breakpoint marks are cleared.
  void load_listing_text(std::string text);
  // The same from a listing file, read as every reader reads it (input_file.h); the result says
  // why a file that is there was not read, the listing then empty.
  InputFile load_listing_file(const std::filesystem::path& path);

  int32_t listing_line_count() const { return static_cast<int32_t>(line_address.size()); }
  // Line numbers count from 1, as the window's scroll bar does; TABs expanded to stops every 8
  // characters. Nothing when the file no longer holds the line's bytes where it did.
  std::optional<std::string> line(int32_t n) const;
  // False once the listing's file was written to since it was read: its size or the time of its
  // last write is no longer what it was (input_file.h). A listing given as a text never changes.
  bool file_unchanged() const;
  int32_t address_of(int32_t n) const { return line_address[static_cast<size_t>(n - 1)]; }
  bool has_code(int32_t n) const { return line_has_code[static_cast<size_t>(n - 1)] != 0; }
  bool has_breakpoint(int32_t n) const { return line_breakpoint[static_cast<size_t>(n - 1)] != 0; }
  // A code line with an address: the only lines a click sets a breakpoint on.
  bool clickable(int32_t n) const { return n >= 1 && n <= listing_line_count() && has_code(n) && address_of(n) >= 0; }
  // The last code line that shows the address; 0 when none does.
  int32_t line_of_address(int32_t address) const {
    return address >= 0 && address < 0x10000 ? address_line[static_cast<size_t>(address)] : 0;
  }
  bool disassembler_layout() const { return disassembled_layout; }
  const char* header() const { return disassembler_layout() ? disassembler_listing_header : assembler_listing_header; }

  // Clears every line mark, marks the line of each entry that has one and marks every other
  // entry removed; returns how many entries are marked removed (not yet sorted away).
  int32_t validate(MachineCodeBreakpointList& list);
  // A click on line n: sets or clears its mark and adds or removes its address.
  void toggle(int32_t n, MachineCodeBreakpointList& list);
  void clear_marks();

  std::vector<int32_t> line_address;
  std::vector<uint8_t> line_has_code;
  std::vector<uint8_t> line_breakpoint;
  std::vector<int32_t> address_line = std::vector<int32_t>(0x10000, 0);
  bool disassembled_layout = false;  // the disassembler's columns rather than the assembler's

 private:
  void clear();
  // One more line, its bytes at `start` in the text or the file; the first two decide the layout.
  void add_line(std::string_view line, size_t start);
  void finish_lines();
  // The line's address and whether it carries code, read from its columns once its TABs are expanded.
  void analyse(std::string_view line, size_t index);

  std::string text_;     // a listing given as a text
  FileDescriptor file_;  // a listing read from its file
  bool from_file_ = false;
  std::vector<uint32_t> line_start_, line_end_;
  // A listing read from its file: each line's bytes, hashed; half the hash is enough beside the
  // file's stamp, and a listing's 2.6 million lines take 10 MB so.
  std::vector<uint32_t> line_hash_;
  FileStamp stamp_;
  std::string first_line_;  // kept until the second line tells the layout
};

}  // namespace corvanta
