// Fixed-width hexadecimal, decimal and binary texts, and the strict parsers of fixed-width
// digit strings. Every hexadecimal text uses upper-case digits. Plain C++: the engine, the
// assembler and the disassembler use these too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

// Entry i holds 2^i, for i = 0..30 (there is no entry for bit 31).
extern const std::array<int32_t, 31> bit_masks;

// Fixed-width texts; only the lowest digits of the value are shown.
std::string hex2(uint32_t value);    // "0A"
std::string hex2h(uint32_t value);   // "0AH"
std::string hex4(uint32_t value);    // "1234"
std::string hex0x4(uint32_t value);  // "0x1234"
std::string hex4h(uint32_t value);   // "1234H"
std::string hex8(double value);      // "FFFFFFFF" for 0..4294967295

// Fixed-width parsers: -1 unless the text is exactly that many hex digits (either case).
int32_t parse_hex2(std::string_view text);
int32_t parse_hex4(std::string_view text);
double parse_hex8(std::string_view text);

// Decimal without blanks or leading zeros: "0", "42", "-7".
std::string num_text(int32_t n);

// Assembler-valid digits: a "0" goes in front when the text would start with a letter.
std::string hex2_asm(int32_t v);      // 10 -> "0A", 171 -> "0AB"
std::string hex4_asm(int32_t v);      // 49152 -> "0C000"
std::string hex2_h_lower(int32_t v);  // 255 -> "0FFh"
std::string hex4_h_lower(int32_t v);  // 43981 -> "0ABCDh"
std::string hex_h_auto(int32_t v);    // two digits below 256, else four

// Bits 7..0 as "0"/"1".
std::string bin8(int32_t v);

// Exactly 16 (32) binary digits, first character the highest bit; -1 otherwise.
int32_t parse_bin16(std::string_view text);
double parse_bin32(std::string_view text);

}  // namespace corvanta
