// The Interactive Assembler Editor's keypad: the typed value and how ACCEPT reads it (HEX, DEC
// or a row label), with the range of each numeric placeholder: "n" a byte, "nn" a word or a
// label, "d" an index displacement -128..127, "e" a relative jump operand -126..129 or a label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interactive_listing.h"

namespace corvanta {

enum class KeypadMode : int32_t { hex = 0, dec = 1, lab = 2 };

// Key indexes: 0-9 digits, 10-15 "A"-"F", then these.
enum KeypadKey : int32_t {
  key_minus = 16,
  key_label = 17,
  key_hex = 18,
  key_dec = 19,
  key_lab = 20,
  key_clear = 21,
  key_accept = 22,
};

struct OperandKeypad {
  std::string typed;  // as the window's arg3 label shows it
  KeypadMode keypad_mode = KeypadMode::hex;

  // Every key but ACCEPT; an index above 22 does nothing.
  void press(int32_t key);
};

struct AcceptedOperand {
  std::string target;  // the text to replace: the placeholder, or "+d" for a negative displacement
  std::string value;   // what goes into the instruction
};

// ACCEPT for placeholder: fills keypad.typed with leading zeros as the mode asks (also when the
// entry is then refused), marks a referred label used, and gives what replaces what; nothing
// when the entry is refused.
std::optional<AcceptedOperand> accept_operand(OperandKeypad& keypad, std::string_view placeholder,
                                              InteractiveListing& listing);

}  // namespace corvanta
