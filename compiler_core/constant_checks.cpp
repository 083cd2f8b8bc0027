/*
 * Turns the text of a constant into the form the emitters need, or reports why it does not fit.
 * The public checks all end in check_integer_kind or check_single_kind, which replace a named
 * constant by its value, parse it, test it and write the result back into the caller's text. A
 * parser signals text that is no number by a value too large for the kinds that use it, so the
 * range test also catches bad syntax. The text may already hold the constant's value when a check
 * fails, so callers should use it only after true.
 */
#include "constant_checks.h"

#include "compile_errors.h"
#include "foundation/decimal_text.h"
#include "foundation/number_literals.h"
#include "foundation/real_numbers.h"
#include "name_rules.h"
#include "symbol_lookup.h"

namespace corvanta {

namespace {

// A new kind needs a case in kind_name and in both switches of check_integer_kind, the one that
// picks the parser and the one that sets the limits.
enum class IntegerKind { bit, short_type, integer, long_type, ushort, uinteger, ulong };

const char* kind_name(IntegerKind kind) {
  switch (kind) {
    case IntegerKind::bit: return "Bit";
    case IntegerKind::short_type: return "Short";
    case IntegerKind::integer: return "Integer";
    case IntegerKind::long_type: return "Long";
    case IntegerKind::ushort: return "UShort";
    case IntegerKind::uinteger: return "UInteger";
    case IntegerKind::ulong: return "ULong";
  }
  return "";
}

bool refuse(CompileState& state, const std::string& text, const char* type) {
  return report_error(state, "Argument '" + text + "' is not a valid " + type + " type constant.");
}

bool check_integer_kind(CompileState& state, std::string& text, IntegerKind kind) {
  // A one-character string (literal, placeholder or string constant) gives its character code.
  std::string parsed = text;
  // The call works on the copy, so a string argument stays in text as written for the error
  // message. The quotes are put back so that the number parser sees a quoted character; other text
  // goes through the constant lookup instead.
  if (string_argument_as_written(state, parsed) > 0) {
    parsed = "\"" + parsed + "\"";
  } else {
    text = resolve_const_text(state, text);
    parsed = text;
  }
  double value = 0;
  switch (kind) {
    case IntegerKind::bit:
    case IntegerKind::ushort:
    case IntegerKind::uinteger: value = parse_number(parsed); break;
    case IntegerKind::short_type:
    case IntegerKind::integer: value = parse_signed_long(parsed); break;
    case IntegerKind::long_type: value = parse_signed_real(parsed); break;
    case IntegerKind::ulong: value = parse_number_padded(parsed); break;
  }
  // Taken before text is rewritten, but after the lookup: an error about a named constant shows
  // its value, not its name.
  const std::string shown = trim(text);
  double low = 0, high = 0, wrap = 0;
  switch (kind) {
    case IntegerKind::bit: {
      // The words are tested after parsing because they replace whatever the parser made of them,
      // and before the range tests, which would refuse them.
      const std::string lower = to_lower(text);
      if (lower == "true") value = 1;
      if (lower == "false") value = 0;
      // The upper limit leaves out 100000, the parser's mark for no number. So 7 gives the warning
      // and counts as True, while unreadable text goes on to the refusal below.
      if (value >= 2 && value <= 65535) {
        add_warning(state, warning_prefix(state) +
                               "Constant out of standard Bit data type range (0-1). Any non-zero "
                               "value will be interpreted as True...\r\n");
        value = 1;
      }
      if (value != 0 && value != 1) return refuse(state, shown, kind_name(kind));
      // True is stored with all eight bits set.
      text = value == 1 ? "255" : "0";
      return true;
    }
    // Here wrap is 2 to the power of the type's width, used below to turn a negative value into
    // its two's complement. The unsigned kinds keep low and wrap at 0.
    case IntegerKind::short_type: low = -128, high = 127, wrap = 256; break;
    case IntegerKind::integer: low = -32768, high = 32767, wrap = 65536; break;
    case IntegerKind::long_type: low = -2147483648.0, high = 2147483647.0, wrap = 4294967296.0; break;
    case IntegerKind::ushort: high = 255; break;
    case IntegerKind::uinteger: high = 65535; break;
    case IntegerKind::ulong: high = 4294967295.0; break;
  }
  if (value < low || value > high) return refuse(state, shown, kind_name(kind));
  // A Short of -5 becomes 251 and an Integer of -1 becomes 65535; values from 0 up stay as they
  // are.
  text = whole_number_text(value < 0 ? value + wrap : value);
  return true;
}

bool check_single_kind(CompileState& state, std::string& text, bool as_pattern) {
  text = resolve_const_text(state, text);
  const std::string shown = trim(text);
  // The limit applies to the resolved, untrimmed text: 3.14159265 has 10 characters and passes,
  // 3.141592653 has 11 and is refused.
  if (text.size() > 10)
    return report_error(state,
                        "Argument '" + shown + "' is not a valid Single type constant (it is longer than 10 chars).");
  const double value = as_pattern ? real_text_to_ieee754(text) : parse_real_value(text);
  if (value >= invalid_real) return refuse(state, shown, "Single");
  if (as_pattern) {
    text = whole_number_text(value);
  } else {
    text = fixed_decimal(value, 10);
  }
  // Changes only the plain value form; a pattern has no decimal point, so tidy_real_text returns
  // at once.
  tidy_real_text(text);
  return true;
}

}  // namespace

std::string whole_number_text(double value) { return fixed_decimal(value, 0); }

double checked_const_value(const std::string& text) { return decimal_real(text).value_or(0.0); }

// Takes off one "+" and then one "-" before the lookup. Text that names no constant comes back
// unchanged, sign included, so literals pass through.
std::string resolve_const_text(const CompileState& state, const std::string& text) {
  std::string name = text;
  if (name.starts_with("+")) name.erase(0, 1);
  bool negated = false;
  if (name.starts_with("-")) {
    name.erase(0, 1);
    negated = true;
  }
  const int32_t c = find_const(state, name);
  // find_const counts from 1, with 0 for not found, hence the index c - 1 below.
  if (c == 0) return text;
  std::string value = state.constants[c - 1].const_values;
  // Negating a negative value drops its sign: with X holding -5, "-X" gives "5" and not "--5".
  if (negated) value = value.starts_with("-") ? value.substr(1) : "-" + value;
  return value;
}

int32_t parse_signed_long(const std::string& text) {
  const bool negative = text.starts_with("-");
  const int32_t value = parse_number(negative ? std::string_view(text).substr(1) : text);
  // The mark for no number is never negated, so callers have a single value to test for with or
  // without a sign.
  return negative && value < invalid_literal_16 ? -value : value;
}

double parse_signed_real(const std::string& text) {
  const bool negative = text.starts_with("-");
  const double value = parse_number_padded(negative ? std::string_view(text).substr(1) : text);
  return negative && value < invalid_literal_32 ? -value : value;
}

void tidy_real_text(std::string& text) {
  // Without a point the zeros at the end belong to the number: 100 must not shrink to 1.
  if (text.find('.') == std::string::npos) return;
  text = fixed_decimal(decimal_real(text).value_or(0.0), 10);
  while (text.ends_with("0")) text.pop_back();
  // The zero removal stops at the point, so 2.000 arrives here as "2." and leaves as "2".
  if (text.ends_with(".")) text.pop_back();
  if (text == "-0") text = "0";
  if (text.starts_with(".")) text = "0" + text;
  if (text.starts_with("-.")) text = "-0" + text.substr(1);
  // Cuts without rounding: -0.123456789 becomes -0.1234567.
  if (text.size() > 10) text.resize(10);
}

bool check_bit_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::bit); }
bool check_short_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::short_type); }
bool check_integer_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::integer); }
bool check_long_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::long_type); }
bool check_ushort_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::ushort); }
bool check_uinteger_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::uinteger); }
bool check_ulong_const(CompileState& s, std::string& t) { return check_integer_kind(s, t, IntegerKind::ulong); }
// For 2.5 this check writes the pattern 1075838976, while check_single_value writes 2.5.
bool check_single_const(CompileState& s, std::string& t) { return check_single_kind(s, t, true); }
bool check_single_value(CompileState& s, std::string& t) { return check_single_kind(s, t, false); }

}  // namespace corvanta
