// Pass 1 decodes the lines and numbers the labels through an address-indexed table; pass 2
// writes the text with each label on the line of its address, or as an .EQU when no listed
// instruction starts there.
#include "disassembly_listing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "disassembler.h"
#include "foundation/number_texts.h"
#include "listing_instruction.h"

namespace corvanta {
namespace {

constexpr int32_t address_count = 0x10000;
// With skipping on, the first ten zeros of a run are still listed; the eleventh opens the gap.
constexpr int32_t listed_zero_bytes = 10;
constexpr const char* eol = "\r\n";

constexpr char hex_digits[] = "0123456789ABCDEF";
// The head of a listing: a rule, then the title; a reader knows the listing by the two pieces.
constexpr std::string_view head_rule = "----------";
constexpr std::string_view title = "Z80 DISASSEMBLER LISTING";
constexpr std::string_view title_mark = " DISASSEMBLER";
// The head test looks for the mark in the second line, so a title without it would stop the
// program recognising its own listings; this breaks the build instead.
static_assert(title.find(title_mark) != std::string_view::npos);

void append_hex(std::string& out, int32_t value, size_t digits) {
  for (int shift = static_cast<int>(digits - 1) * 4; shift >= 0; shift -= 4) out += hex_digits[(value >> shift) & 0xF];
}

// The texts of all lines stand in one buffer, so that a line costs no allocation of its own.
struct ListedLine {
  int32_t address = 0;
  int32_t length = 0;
  bool after_gap = false;  // a skipped zero range lies before this line
  // An offset into the shared buffer rather than a pointer, because the buffer may move as it
  // grows.
  uint32_t text_at = 0;
  uint32_t text_length = 0;
};

// Serves one listing: lines, texts and labels pile up during pass 1 and are never cleared.
class ListingBuilder {
 public:
  ListingBuilder(std::span<const uint8_t> image, int32_t end, ListingLayout layout, const ListingOptions& options)
      : image_(image), end_(end), source_(layout == ListingLayout::source), skip_empty_(options.skip_empty != 0) {
    decoder_.unofficial_instructions = options.unofficial_instructions;
    decoder_.relative_branch_hex = options.relative_branch_hex;
    decoder_.disasm_listing_mode = 1;
  }

  // The body runs at least once, so an end at or before the start still yields one line. Line
  // addresses index the label table and must therefore lie in 0..FFFFh.
  void pass1(int32_t start, const ListingProgress& progress) {
    int32_t address = start;
    int32_t zero_run = 0;
    bool gap = false;
    lines_.reserve(static_cast<size_t>(std::max(end_ - start, 1)));
    texts_.reserve(static_cast<size_t>(std::max(end_ - start, 1)) * 10);
    do {
      // Only bytes where an instruction would start are tested; zeros inside an operand belong to
      // the decoded line and do not lengthen the run.
      const bool zero = skip_empty_ && byte_at(address) == 0;
      zero_run = zero ? zero_run + 1 : 0;
      if (zero_run > listed_zero_bytes) {
        gap = true;
        address += 1;
        // In a do-while loop this jumps to the end test, so a run of zeros reaching the end still
        // stops there.
        continue;
      }
      // The cut at the end applies only to a real range; the single line of an empty range keeps
      // its full length.
      ListedLine line = decode(address, start < end_);
      line.after_gap = gap;
      gap = false;
      address += line.length;
      lines_.push_back(line);
      if (progress) progress(static_cast<int32_t>(lines_.size()));
    } while (address < end_);
  }

  // Needs pass 1 complete, because a forward jump can give a label to a line that was decoded
  // before it.
  std::string write(int32_t start) const {
    std::string out;
    out.reserve(lines_.size() * 48 + labels_.size() * 48 + 512);
    write_header(out, source_);
    // Marks the labels whose address starts a listed line. A jump to 1001h, inside a three-byte
    // instruction at 1000h, stays unmarked and gets an .EQU in the source layout; the other layout
    // shows it only in the label table.
    std::vector<bool> placed(address_count, false);
    for (const ListedLine& line : lines_)
      if (label_number_[line.address] != 0) placed[line.address] = true;
    if (source_) {
      bool any_equ = false;
      for (int32_t a = 0; a < address_count; ++a) {
        if (label_number_[a] == 0 || placed[a]) continue;
        out += label_name(label_number_[a]) + ":  .EQU " + hex4_asm(a) + "H" + eol;
        any_equ = true;
      }
      if (any_equ) out += eol;
      if (start > 0) out += "        .ORG " + hex4_asm(start) + "H" + eol;
    }
    for (const ListedLine& line : lines_) {
      // The skipped zeros leave no text behind, so the assembler's address has to be set again
      // after them.
      if (source_ && line.after_gap) out += "        .ORG " + hex4_asm(line.address) + "H" + eol;
      if (!source_) append_address_and_bytes(out, line);
      append_label_field(out, label_number_[line.address]);
      out.append(texts_, line.text_at, line.text_length);
      out += eol;
    }
    if (!labels_.empty()) write_label_table(out, source_);
    return out;
  }

 private:
  // Reads 0 outside the image and above FFFFh, which lets the decoder always fetch four bytes.
  int32_t byte_at(int32_t address) const {
    return address >= 0 && address < static_cast<int32_t>(image_.size()) && address < address_count ? image_[address]
                                                                                                    : 0;
  }

  ListedLine decode(int32_t address, bool cut_at_end) {
    const std::array<int32_t, 4> b = {byte_at(address), byte_at(address + 1), byte_at(address + 2),
                                      byte_at(address + 3)};
    const std::string& text = decoder_.disasm_instruction(b[0], b[1], b[2], b[3]);
    ListedLine line{address, decoder_.disasm_length, false, static_cast<uint32_t>(texts_.size()), 0};
    // With the end at 8000h, a three-byte instruction at 7FFEh becomes two data bytes. This case
    // and the next come before the branch test, so a line written as data creates no label for its
    // target.
    if (cut_at_end && address + line.length > end_) {
      line.length = end_ - address;
      texts_ += data_bytes_text(b.data(), line.length, text);
    } else if (source_ && reassembles_differently(b)) {
      texts_ += data_bytes_text(b.data(), line.length, text);
    } else if (const BranchTarget target = branch_target(b, address, !source_); target.address >= 0) {
      texts_ += target.prefix;
      append_label_name(texts_, label_index(target.address));
    } else {
      texts_ += text;
    }
    line.text_length = static_cast<uint32_t>(texts_.size()) - line.text_at;
    return line;
  }

  // Numbers labels from 1 in the order they are first referred to, as 0 means none; later
  // references get the same number.
  int32_t label_index(int32_t address) {
    int32_t& number = label_number_[address];
    if (number == 0) {
      labels_.push_back(address);
      number = static_cast<int32_t>(labels_.size());
    }
    return number;
  }

  // "L" and the number in at least four digits.
  static void append_label_name(std::string& out, int32_t number) {
    out += 'L';
    if (number < 10000) {
      // For 42 the divisors give 0, 0, 4 and 2, hence L0042.
      for (int32_t divisor = 1000; divisor > 0; divisor /= 10) out += static_cast<char>('0' + number / divisor % 10);
    } else {
      out += std::to_string(number);
    }
  }
  static std::string label_name(int32_t number) {
    std::string name;
    append_label_name(name, number);
    return name;
  }

  // The label field: the name and a colon, or blanks; a name longer than the field keeps one blank.
  static void append_label_field(std::string& out, int32_t number) {
    if (number == 0) {
      out.append(kDisassemblyLabelWidth, ' ');
      return;
    }
    const size_t at = out.size();
    append_label_name(out, number);
    out += ':';
    const size_t used = out.size() - at;
    out.append(used < kDisassemblyLabelWidth ? kDisassemblyLabelWidth - used : 1, ' ');
  }

  // The address, the blanks up to the opcode field and the field itself.
  void append_address_and_bytes(std::string& out, const ListedLine& line) const {
    append_hex(out, line.address, kDisassemblyAddressDigits);
    out.append(kDisassemblyOpcodesStart - kDisassemblyAddressDigits, ' ');
    for (int32_t i = 0; i < line.length; ++i) {
      append_hex(out, byte_at(line.address + i), 2);
      out += ' ';
    }
    // Each byte took three characters. The subtraction is unsigned, so the field must be at least
    // 12 wide for a four-byte line.
    out.append(kDisassemblyOpcodesWidth - 3 * static_cast<size_t>(line.length), ' ');
  }

  static void write_header(std::string& out, bool source) {
    if (source) {
      const std::string rule = ";" + std::string(49, '-');
      out += rule + eol + ";" + std::string(title) + eol + ";Label  Instruction" + eol + rule + eol + eol;
    } else {
      const std::string rule(50, '-');
      out += rule + eol + std::string(title) + eol + "Addr   Opcodes     Label   Instruction" + eol + rule + eol + eol;
    }
  }

  // The two columns are independent: with L0001 at 2000h and L0002 at 1000h, the first row pairs
  // L0002 on the left with L0001 on the right. Both have the same height because an address has
  // only one label.
  void write_label_table(std::string& out, bool source) const {
    const std::string lead = source ? ";" : "";
    const std::string rule = lead + std::string(source ? 44 : 45, '-');
    out += eol + rule + eol + lead + "LIST OF LABELS" + eol + lead + "Sorted by address:      Sorted by name:" + eol +
           rule + eol + eol;
    std::vector<int32_t> by_address;
    by_address.reserve(labels_.size());
    for (int32_t a = 0; a < address_count; ++a)
      if (label_number_[a] != 0) by_address.push_back(a);
    for (size_t i = 0; i < labels_.size(); ++i) {
      const int32_t a = by_address[i];
      out += lead + label_name(label_number_[a]) + ":  " + hex4(static_cast<uint32_t>(a)) + std::string(12, ' ') +
             label_name(static_cast<int32_t>(i) + 1) + ":  " + hex4(static_cast<uint32_t>(labels_[i])) + eol;
    }
  }

  std::span<const uint8_t> image_;
  int32_t end_;
  bool source_;  // the layout the assembler reads back
  bool skip_empty_;
  Disassembler decoder_;
  std::vector<ListedLine> lines_;
  std::string texts_;
  // The inverse of the table below: label n stands at index n - 1 here, and its address holds n
  // there.
  std::vector<int32_t> labels_;                                                 // addresses by label number - 1
  std::vector<int32_t> label_number_ = std::vector<int32_t>(address_count, 0);  // 0 = no label
};

}  // namespace

bool is_disassembly_listing_head(std::string_view first_line, std::string_view second_line) {
  // Searches within the lines instead of comparing them whole, so the leading semicolons of the
  // source layout do not matter.
  return first_line.find(head_rule) != std::string_view::npos && second_line.find(title_mark) != std::string_view::npos;
}

std::string disassembly_listing(std::span<const uint8_t> image, int32_t end, int32_t start, ListingLayout layout,
                                const ListingOptions& options, const ListingProgress& progress) {
  ListingBuilder builder(image, end, layout, options);
  builder.pass1(start, progress);
  return builder.write(start);
}

}  // namespace corvanta
