/*
 * Turns a program listing into tables that lead from line number to address and back, and keeps
 * the breakpoint marks of its lines. Both loaders drop the old listing, send each line through
 * add_line to analyse, and end in finish_lines, which sizes the marks. A row's text is fetched
 * later by its recorded offsets, from the kept text or from the open file. validate and toggle
 * keep the marks in step with the breakpoint list; against an empty listing, validate marks every
 * entry removed.
 */
#include "breakpoints_listing.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "assembler/listing_writer.h"
#include "disassembler/disassembly_listing.h"
#include "file_extension.h"
#include "foundation/content_hash.h"
#include "foundation/number_texts.h"
#include "foundation/text_lines.h"
#include "foundation/whole_characters.h"

namespace corvanta {
namespace {

// The disassembler's address opens its line.
constexpr ListingColumn kDisassemblyAddress{0, kDisassemblyAddressDigits};

// A code line has a first opcode byte, two hex digits where the layout puts it.
bool first_byte_present(std::string_view line, size_t opcodes_start) {
  return parse_hex2(listing_column(line, {opcodes_start, 2})) >= 0;
}

uint32_t line_hash(std::string_view line) { return static_cast<uint32_t>(content_hash_of(line)); }

}  // namespace

std::string listing_path_for(std::string_view program_file) {
  // Both extensions are four characters long with their dot, so one cut serves either: "DEMO.HEX"
  // gives "DEMO.lst".
  if (ends_in_extension(program_file, ".hex") || ends_in_extension(program_file, ".obj")) program_file.remove_suffix(4);
  return std::string(program_file) + ".lst";
}

void BreakpointsListing::clear() {
  text_.clear();
  file_ = FileDescriptor();
  from_file_ = false;
  line_start_.clear();
  line_end_.clear();
  line_hash_.clear();
  stamp_ = FileStamp{};
  line_address.clear();
  line_has_code.clear();
  line_breakpoint.clear();
  // Refilled rather than emptied: the table is indexed by address and must keep its 0x10000
  // places, where 0 means that no line shows the address.
  std::fill(address_line.begin(), address_line.end(), 0);
  disassembled_layout = false;
}

void BreakpointsListing::load_listing_text(std::string text) {
  clear();
  // The text is put in place before it is split, because the offsets below are measured from
  // text_.data().
  text_ = std::move(text);
  for (TextLines lines(text_); lines.next();)
    add_line(lines.line(), static_cast<size_t>(lines.line().data() - text_.data()));
  finish_lines();
}

InputFile BreakpointsListing::load_listing_file(const std::filesystem::path& path) {
  clear();
  SourceBlocks blocks(path);
  size_t block_start = 0;
  for (std::string block; blocks.next(block); block_start += block.size()) {
    for (TextLines lines(block); lines.next();) {
      // The place in the block plus the block's start is the place in the file, as pread needs it
      // later: byte 10 of a block that starts at 4096 is 4106.
      add_line(lines.line(), block_start + static_cast<size_t>(lines.line().data() - block.data()));
      line_hash_.push_back(line_hash(lines.line()));
    }
  }
  // A read that fails part way has already filled some of the tables, so they are emptied again
  // before the reason is returned.
  if (!blocks.result().ok()) {
    clear();
    return blocks.result();
  }
  // Held open, so that the lines shown are this file's however it is replaced meanwhile.
  stamp_ = blocks.stamp();
  file_ = blocks.take_file();
  from_file_ = true;
  finish_lines();
  return blocks.result();
}

void BreakpointsListing::add_line(std::string_view line, size_t start) {
  const size_t index = line_address.size();
  line_start_.push_back(static_cast<uint32_t>(start));
  line_end_.push_back(static_cast<uint32_t>(start + line.size()));
  line_address.push_back(-1);
  line_has_code.push_back(0);
  // The disassembler's layout is known by the first two lines, and the first is read after them.
  if (index == 0) {
    // Kept as a copy, since the view points into a block that may be replaced before the second
    // line arrives.
    first_line_ = line;
    return;
  }
  if (index == 1) {
    disassembled_layout = is_disassembly_listing_head(first_line_, line);
    analyse(first_line_, 0);
  }
  analyse(line, index);
}

void BreakpointsListing::finish_lines() {
  // A listing of one line never reaches the test on the second, so its line is analysed here, in
  // the assembler's columns.
  if (line_address.size() == 1) analyse(first_line_, 0);
  first_line_.clear();
  line_breakpoint.assign(line_address.size(), 0);
}

void BreakpointsListing::analyse(std::string_view line, size_t index) {
  const std::string expanded = line.find('\t') == std::string_view::npos ? std::string() : expand_tabs(line);
  if (!expanded.empty()) line = expanded;
  const ListingColumn address_column = disassembled_layout ? kDisassemblyAddress : kListingAddress;
  const size_t opcodes_start = disassembled_layout ? kDisassemblyOpcodesStart : kListingOpcodes.start;
  const int32_t address = parse_hex4(listing_column(line, address_column));
  const bool code = first_byte_present(line, opcodes_start);
  line_address[index] = address;
  line_has_code[index] = code ? 1 : 0;
  if (address >= 0 && code) address_line[static_cast<size_t>(address)] = static_cast<int32_t>(index + 1);
}

std::optional<std::string> BreakpointsListing::line(int32_t n) const {
  const auto i = static_cast<size_t>(n - 1);
  const size_t start = line_start_[i];
  const size_t length = line_end_[i] - start;
  if (!from_file_) return expand_tabs(std::string_view(text_).substr(start, length));
  std::string bytes(length, '\0');
  size_t got = 0;
  // pread may deliver less than was asked, so the pieces are gathered until the line is whole; a
  // result of 0 means that the file now ends before the line does.
  while (got < length) {
    const ssize_t piece = ::pread(file_.get(), bytes.data() + got, length - got, static_cast<off_t>(start + got));
    if (piece < 0 && errno == EINTR) continue;
    if (piece <= 0) return std::nullopt;
    got += static_cast<size_t>(piece);
  }
  if (line_hash(bytes) != line_hash_[i]) return std::nullopt;
  return expand_tabs(bytes);
}

bool BreakpointsListing::file_unchanged() const {
  if (!from_file_) return true;
  const std::optional<FileStamp> now = stamp_of_open_file(file_.get());
  return now && now->same_writes(stamp_);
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
      // The entry is marked and not taken out, so the numbers of the entries after it stay valid
      // for this loop.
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
