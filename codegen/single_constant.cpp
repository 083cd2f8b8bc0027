/*
 * Checks and converts the same shortened copy of the text, so the digits belong to the value that
 * was checked: "1234567.8912" is taken as "1234567.89".
 */
#include "single_constant.h"

#include "compiler_core/constant_checks.h"
#include "foundation/number_texts.h"
#include "foundation/real_numbers.h"

namespace corvanta {

std::string single_constant_hex(CompileState& state, const std::string& text) {
  std::string checked = text.substr(0, 10);
  if (!check_single_value(state, checked)) return "";
  const double value = checked_const_value(checked);
  return hex2(pb_getbyte3(value)) + hex2(pb_getbyte2(value)) + hex2(pb_getbyte1(value)) + hex2(pb_getbyte0(value));
}

}  // namespace corvanta
