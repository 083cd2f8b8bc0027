/*
 * Turns HEX text into bytes of the caller's image. The text is cut into line views, each line is
 * checked and handed on by record type, and data bytes land at a base address that earlier records
 * set. ReadState carries that base, the reach so far and the end flag from line to line, so lines
 * must be taken in file order. Faults travel up as enum values and become a message only in
 * read_intel_hex_text.
 */
#include "intel_hex_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "file_bytes.h"
#include "foundation/intel_hex_checksum.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"

namespace corvanta {
namespace {

constexpr size_t shortest_record = 11;  // ":" count(2) address(4) type(2) checksum(2)

// CR LF, a lone CR and a lone LF each end a line, so files from every system read alike.
std::vector<std::string_view> split_lines(std::string_view text) {
  // Empty lines are kept, because a line's index gives the number shown to the user: "A\r\n\r\nB"
  // yields "A", "" and "B". The views point into the text, which must outlive them.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, stop - start));
    start = stop + 1;
    if (text[stop] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

// Where the records place their data, and how far they reached.
struct ReadState {
  IntelHexImage& image;
  int64_t upper = 0;    // from type 04
  int64_t segment = 0;  // from type 02
  // One past the highest address written; still 0 after the last line means that no byte was
  // stored.
  int32_t end = 0;
  bool end_record_seen = false;
};

IntelHexFault read_data(int32_t count, int32_t address, std::string_view data, ReadState& state) {
  if (data.empty()) return IntelHexFault::none;
  if (count < 0) return IntelHexFault::bad_byte_count;
  if (address < 0) return IntelHexFault::bad_address;
  if (data.size() != 2 * static_cast<size_t>(count)) return IntelHexFault::byte_count_mismatch;
  // With segment 0F00h and address 0100h the first byte goes to F100h. The sum is 64-bit because
  // an upper half of FFFFh alone gives 4294901760.
  int64_t a = state.upper * 65536 + state.segment * 16 + address;
  for (int32_t k = 0; k < count; ++k, ++a) {
    // Tested for each byte before it is stored, which keeps the index inside the image. Two bytes
    // at FFFFh store the first and fail on the second.
    if (a >= address_space_size) return IntelHexFault::address_out_of_range;
    const int32_t value = parse_hex2(data.substr(2 * k, 2));
    if (value < 0) return IntelHexFault::bad_data_byte;
    state.image.hex_image[a] = static_cast<uint8_t>(value);
    state.image.hex_low_address = std::min(state.image.hex_low_address, static_cast<int32_t>(a));
    state.end = std::max(state.end, static_cast<int32_t>(a + 1));
  }
  return IntelHexFault::none;
}

IntelHexFault read_line(std::string_view line, ReadState& state) {
  // For a line of spaces find_last_not_of gives npos, and adding 1 wraps to 0, so the line becomes
  // empty and is skipped.
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  if (line.empty() || line.front() == ';') return IntelHexFault::none;
  if (line.front() != ':') return IntelHexFault::missing_colon;
  // Eleven characters leave a body of at least eight, which the fixed field positions below rely
  // on.
  if (line.size() < shortest_record) return IntelHexFault::record_too_short;

  const std::string_view record = line.substr(1);
  const std::string_view body = record.substr(0, record.size() - 2);
  // The checksum covers the digits between the colon and the last two: in ":0100000055AA" the
  // bytes 01, 00, 00, 00 and 55 add up to 56h, and AAh brings that to 100h. It comes before the
  // field checks, so a line with several faults reports this one.
  if (!equal_ignoring_case(record.substr(record.size() - 2), intel_hex_checksum(body))) {
    return IntelHexFault::bad_checksum;
  }
  const int32_t count = parse_hex2(body.substr(0, 2));
  const int32_t address = parse_hex4(body.substr(2, 4));
  const int32_t type = parse_hex2(body.substr(6, 2));
  const std::string_view data = body.substr(8);

  switch (type) {
    case 0x00: return read_data(count, address, data, state);
    case 0x01: state.end_record_seen = true; return IntelHexFault::none;
    case 0x02: {
      const int32_t segment = parse_hex4(data);
      // The last digit must be 0, so the base is a multiple of 256: 0F00h gives F000h, while 0F01h
      // is refused.
      if (segment < 0 || data.back() != '0' || address != 0) {
        return IntelHexFault::bad_segment_address_record;
      }
      state.segment = segment;
      return IntelHexFault::none;
    }
    case 0x03:
    case 0x05: return IntelHexFault::none;
    case 0x04: {
      const int32_t upper = parse_hex4(data);
      // A nonzero upper half is accepted here; the fault is reported at the first data byte placed
      // beyond the image.
      if (upper < 0 || address != 0) return IntelHexFault::bad_linear_address_record;
      state.upper = upper;
      return IntelHexFault::none;
    }
    default: return IntelHexFault::bad_record_type;
  }
}

// What the message says after "Line number n", indexed by the number of a line fault.
constexpr std::array<std::string_view, 12> line_fault_texts = {
    "",
    ": The record does not begin with ':' simbol.",
    ": The record is too short.",
    ": Invalid 'checksum' field in the record.",
    ": Invalid 'record type' field in the record.",
    ": Invalid '04 type' record.",
    ": Invalid 'number of bytes' field in the record.",
    ": Invalid 'address' field in the record.",
    ": The record does not contain the specified number of bytes.",
    ": Invalid data byte in the record.",
    ": Address out of range.",
    ": Invalid '02 type' record.",
};

IntelHexRead failed(IntelHexFault fault, int32_t line, std::string message) {
  return IntelHexRead{.end = 0, .fault = fault, .line = line, .message = std::move(message)};
}

}  // namespace

IntelHexRead load_intel_hex(const std::filesystem::path& path, IntelHexImage& image) {
  const InputFile text = read_input_file(path, hex_file_limit);
  if (!text.ok()) {
    // read_intel_hex_text is not reached on this path, so the image is cleared here too and keeps
    // no bytes of an earlier file.
    image.hex_image.fill(0);
    image.hex_low_address = 65535;
    return failed(IntelHexFault::unreadable, 0, program_file_failure(text));
  }
  return read_intel_hex_text(text.bytes, image);
}

IntelHexRead read_intel_hex_text(std::string_view text, IntelHexImage& image) {
  image.hex_image.fill(0);
  image.hex_low_address = 65535;

  ReadState state{.image = image};
  const std::vector<std::string_view> lines = split_lines(text);
  // Nothing after an end record is examined, not even a faulty line. A file without one is read to
  // its last line.
  for (size_t i = 0; i < lines.size() && !state.end_record_seen; ++i) {
    const IntelHexFault fault = read_line(lines[i], state);
    if (fault != IntelHexFault::none) {
      const auto line = static_cast<int32_t>(i + 1);
      // The fault's number indexes line_fault_texts, so the enum and the table must keep the same
      // order. read_line never returns no_data or unreadable, which have no entry there.
      return failed(fault, line,
                    "Input program file in Intel Hex Format contains errors.\r\nLine number " + num_text(line) +
                        std::string(line_fault_texts[static_cast<size_t>(fault)]));
    }
  }
  if (state.end == 0) {
    return failed(IntelHexFault::no_data, 0, "Input program file in Intel Hex Format contains no data.");
  }
  return IntelHexRead{.end = state.end, .fault = IntelHexFault::none, .line = 0, .message = ""};
}

}  // namespace corvanta
