/*
 * Edits the typed text key by key and, on ACCEPT, checks it against a placeholder and gives the
 * text for the instruction. The mode that press leaves behind selects the reading: hex pads and
 * formats the digits, decimal takes the text as it stands, and a label must name a row of the
 * listing. A refusal at any of these steps comes back as an empty optional.
 */
#include "operand_keypad.h"

#include <charconv>

#include "foundation/number_texts.h"

namespace corvanta {
namespace {

constexpr size_t max_digits = 5;

struct Range {
  int32_t low;
  int32_t high;
};

std::optional<Range> decimal_range(std::string_view placeholder) {
  if (placeholder == "n") return Range{0, 255};
  if (placeholder == "nn") return Range{0, 65535};
  if (placeholder == "d") return Range{-128, 127};
  if (placeholder == "e") return Range{-126, 129};
  return std::nullopt;
}

// The value only when the text is its own shortest decimal form.
std::optional<int32_t> exact_decimal(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The comparison refuses what from_chars would still read, such as "007" or "-0"; the end check
  // refuses "1A", where reading stops after the 1.
  if (error != std::errc{} || end != text.data() + text.size() || std::to_string(value) != text) return std::nullopt;
  return value;
}

void fill(std::string& digits, size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
}

std::optional<std::string> accept_hex(OperandKeypad& keypad, std::string_view placeholder) {
  if (placeholder == "nn") {
    fill(keypad.typed, 4);
    const int32_t value = parse_hex4(keypad.typed);
    if (value < 0) return std::nullopt;
    return keypad.typed = hex4_asm(value) + "H";
  }
  // For "n" a minus is not split off but stays among the digits, as a byte has no sign here.
  const bool negative = keypad.typed.starts_with('-') && placeholder != "n";
  std::string digits = negative ? keypad.typed.substr(1) : keypad.typed;
  // The sign is set aside first so that "-5" becomes "-05" and not "0-5".
  fill(digits, 2);
  keypad.typed = (negative ? "-" : "") + digits;
  const int32_t value = parse_hex2(digits);
  // The most each sign allows: "d" -80H..7FH, "e" -7EH..81H.
  const int32_t most = placeholder == "n" ? 255 : placeholder == "d" ? (negative ? 128 : 127) : (negative ? 126 : 129);
  // The limit applies to the size without its sign: for "d", "-80" gives 128 and passes, while
  // "80" gives 128 against 127 and is refused.
  if (value < 0 || value > most) return std::nullopt;
  return keypad.typed = (negative ? "-" : "") + hex2_asm(value) + "H";
}

}  // namespace

void OperandKeypad::press(int32_t key) {
  const bool signed_value = typed.starts_with('-');
  const bool label_value = typed.starts_with('L');
  if (key >= 0 && key <= 15) {
    if (key >= 10) {
      // A letter cannot belong to a row label, so "L01" followed by "A" becomes "01A" in hex mode.
      // Dropping the "L" before the length check also frees a place in a full entry.
      if (label_value) typed.erase(0, 1);
      keypad_mode = KeypadMode::hex;
    }
    // The limit counts the whole value: a sign or "L" put in front later may make it six long.
    if (typed.size() < max_digits) typed += "0123456789ABCDEF"[key];
    return;
  }
  switch (key) {
    case key_minus:
      // Minus toggles the sign and does nothing on a label; the "L" key likewise does nothing on a
      // negative value, so the two prefixes never stand together.
      if (signed_value) {
        typed.erase(0, 1);
      } else if (!label_value) {
        typed.insert(0, 1, '-');
      }
      break;
    case key_label:
      if (label_value) {
        typed.erase(0, 1);
        keypad_mode = KeypadMode::hex;
      } else if (!signed_value) {
        typed.insert(0, 1, 'L');
        keypad_mode = KeypadMode::lab;
      }
      break;
    case key_hex: keypad_mode = KeypadMode::hex; break;
    case key_dec: keypad_mode = KeypadMode::dec; break;
    case key_lab: keypad_mode = KeypadMode::lab; break;
    // Clearing leaves the mode as it was.
    case key_clear: typed.clear(); break;
    default: break;
  }
}

std::optional<AcceptedOperand> accept_operand(OperandKeypad& keypad, std::string_view placeholder,
                                              InteractiveListing& listing) {
  // This must come before the hex branch, whose padding would turn an empty entry into a zero.
  if (keypad.typed.empty()) return std::nullopt;
  const auto range = decimal_range(placeholder);
  if (!range) return std::nullopt;
  std::optional<std::string> value;
  switch (keypad.keypad_mode) {
    case KeypadMode::hex: value = accept_hex(keypad, placeholder); break;
    case KeypadMode::dec: {
      const auto number = exact_decimal(keypad.typed);
      if (number && *number >= range->low && *number <= range->high) value = keypad.typed;
      break;
    }
    case KeypadMode::lab:
      // The placeholder is tested first because use_label marks the row as it finds it; a label
      // refused for "n" or "d" must leave no mark.
      if ((placeholder == "nn" || placeholder == "e") && listing.use_label(keypad.typed)) value = keypad.typed;
      break;
  }
  if (!value) return std::nullopt;
  // A negative displacement takes the plus sign of "(IX+d)" with it.
  const bool minus_displacement = placeholder == "d" && value->starts_with('-');
  // With target "+d" and value "-05H", "(IX+d)" becomes "(IX-05H)"; with "d" alone it would read
  // "(IX+-05H)".
  return AcceptedOperand{minus_displacement ? "+d" : std::string(placeholder), *value};
}

}  // namespace corvanta
