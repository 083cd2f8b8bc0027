// What the user types for ports, bytes and addresses in the peripheral windows: a port or byte
// as one or two hex digits, comma-separated byte lists for the input queue, and a start
// address of four hex digits with an optional "h".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

// One or two hex digits ("a" is 0Ah); -1 for anything else, the empty text included.
int32_t hex_byte_entry(std::string_view text);
// An edit-box entry: empty is 00h, else as hex_byte_entry.
int32_t cell_entry(std::string_view text);

// Blanks removed, one comma at each end dropped, then every item a byte; nullopt when an item
// is empty or wrong, or nothing is left.
std::optional<std::string> hex_byte_list(std::string_view text);
// As hex_byte_list, each item allowed one trailing "h" (either case).
std::optional<std::string> suffixed_hex_byte_list(std::string_view text);
// As hex_byte_list, each item its leading decimal number (0 without one), rounded half to
// even, within 0..255.
std::optional<std::string> decimal_byte_list(std::string_view text);

// An address answer: empty (or only "h") is no answer, else up to four hex digits.
struct AddressEntry {
  bool answered = false;
  int32_t address = -1;  // -1: answered, but not an address
};
AddressEntry address_entry(std::string_view text);
// As address_entry with `digits` hex digits at most (2 for a port).
AddressEntry register_entry(std::string_view text, size_t digits);

}  // namespace corvanta
