// The checksum field of an Intel HEX record, shared by every HEX writer and the HEX reader.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// text: the record's digit pairs without ":" and without the checksum. Two hex digits: the
// two's complement of the byte sum ("00" when the sum is a multiple of 256).
std::string intel_hex_checksum(std::string_view text);

}  // namespace corvanta
