// The Interactive Assembler Editor's operand keypad, the input as keys pressed: a byte under 23 is
// that key, ACCEPT (22) accepts for the placeholder the next byte chooses, and any other byte a
// row command of the listing; an accepted value starts the next operand afresh, as the window
// does. What is typed stays within six characters; an accepted value lies in its placeholder's
// range, or names a row's label, which is then marked used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codetools/interactive_listing.h"
#include "codetools/operand_keypad.h"
#include "fuzz_input.h"

namespace {

using namespace corvanta;

struct Range {
  int32_t low, high;
};

Range range_of(std::string_view placeholder) {
  if (placeholder == "n") return {0, 255};
  if (placeholder == "nn") return {0, 65535};
  if (placeholder == "d") return {-128, 127};
  return {-126, 129};
}

// An accepted number: decimal, or hexadecimal ending in "H", with an optional "-".
std::optional<int32_t> accepted_number(std::string value) {
  const bool hex = value.ends_with('H');
  if (hex) value.pop_back();
  const bool negative = value.starts_with('-');
  if (negative) value.erase(0, 1);
  if (value.empty() || value.size() > 6) return std::nullopt;
  int32_t number = 0;
  for (const char c : value) {
    const int32_t digit = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    number = number * (hex ? 16 : 10) + digit;
  }
  return negative ? -number : number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  OperandKeypad keypad;
  InteractiveListing listing;
  const char* const placeholders[] = {"n", "nn", "d", "e", "b"};
  while (!input.rest().empty()) {
    const uint8_t key = input.byte();
    const uint8_t chosen = input.byte();
    if (key < key_accept) {
      keypad.press(key);
    } else if (key == key_accept) {
      const std::string_view placeholder = placeholders[chosen % 5];
      const std::optional<AcceptedOperand> accepted = accept_operand(keypad, placeholder, listing);
      if (accepted) {
        fuzz_check(placeholder != "b");
        fuzz_check(accepted->target == placeholder || (placeholder == "d" && accepted->target == "+d"));
        if (const std::optional<int32_t> number = accepted_number(accepted->value)) {
          const Range range = range_of(placeholder);
          fuzz_check(*number >= range.low && *number <= range.high);
        } else {
          bool named = false;
          for (int32_t row = 1; row <= listing.row_count(); ++row)
            named = named || (listing.row(row).label == accepted->value && listing.row(row).label_used);
          fuzz_check(named && (placeholder == "nn" || placeholder == "e"));
        }
        // The window goes on to the next operand with a keypad of its own.
        keypad = OperandKeypad{};
      }
    } else {
      const int32_t row = 1 + chosen % listing.row_count();
      switch (key % 4) {
        case 0: listing.append("NOP"); break;
        case 1: listing.delete_row(row); break;
        case 2: listing.insert_row(row); break;
        default: listing.add_lines(); break;
      }
    }
    fuzz_check(keypad.typed.size() <= 6);
    fuzz_check(listing.row_count() >= 1);
  }
  return 0;
}
