// The checksum field of an Intel HEX record, shared by the HEX reader and every HEX writer
// (the assembler's output and Save Memory), so records the system writes always read back.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// `text` is a record without its ":" and without its checksum: count, address, type and data
// as hexadecimal digit pairs. Returns two upper-case digits: the two's complement of the low
// byte of the sum of the pairs ("00" when the sum is a multiple of 256). An odd last digit is
// ignored; a pair that is not two hex digits counts as -1, so such a record can still be
// checked but never matches a sum of its real bytes.
std::string intel_hex_checksum(std::string_view text);

}  // namespace corvanta
