// Reads an Intel HEX file into a 64K image: data records at their addresses, extended segment
// (02) and extended linear (04) addresses applied, start records (03, 05) skipped, reading ended
// by the end record (01). Strict and line-oriented: the first faulty line ends the read with a
// message that names it by number. The file is only read, never changed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvanta {

inline constexpr int32_t address_space_size = 65536;

// Why a read gave no image. The line faults keep the numbers users know from the messages.
enum class IntelHexFault {
  none = 0,
  missing_colon = 1,
  record_too_short = 2,
  bad_checksum = 3,
  bad_record_type = 4,
  bad_linear_address_record = 5,
  bad_byte_count = 6,
  bad_address = 7,
  byte_count_mismatch = 8,
  bad_data_byte = 9,
  address_out_of_range = 10,
  bad_segment_address_record = 11,
  no_data,
  unreadable,
};

// The image of the last read. Kept between reads so that commands can copy parts of it.
struct IntelHexImage {
  std::array<uint8_t, address_space_size> hex_image{};  // 0 where no record wrote
  int32_t hex_low_address = 65535;                      // lowest address written; 65535 if none
};

struct IntelHexRead {
  int32_t end = 0;  // highest address written + 1 (1..65536); 0 when nothing may be used
  IntelHexFault fault = IntelHexFault::none;
  int32_t line = 0;     // 1-based line of a line fault, counting every line of the file
  std::string message;  // for the user (a critical message) whenever `end` is 0
};

// Clears `image`, then fills it from the file. After a failed read the image holds what the
// records before the faulty line wrote; the result's `end` of 0 says not to use it.
IntelHexRead load_intel_hex(const std::filesystem::path& path, IntelHexImage& image);

// The same for the text of a file already read.
IntelHexRead read_intel_hex_text(std::string_view text, IntelHexImage& image);

}  // namespace corvanta
