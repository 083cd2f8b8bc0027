/*
 * Turns signed operand bytes into texts with an explicit sign, formatting the magnitude
 * separately.
 */
#include "operand_texts.h"

#include "foundation/number_texts.h"

namespace corvanta {
namespace {

int32_t signed_byte(int32_t byte) {
  const int32_t low = byte & 0xFF;
  return low > 127 ? low - 256 : low;
}

}  // namespace

std::string displacement_text(int32_t byte) {
  const int32_t d = signed_byte(byte);
  return d >= 0 ? "+" + hex2_asm(d) : "-" + hex2_asm(-d);
}

std::string relative_jump_text(int32_t byte, int32_t relative_branch_hex) {
  // The added 2 is the jump's own length, so FEh gives 0 and the range is -126 to 129.
  const int32_t distance = signed_byte(byte) + 2;
  const int32_t magnitude = distance < 0 ? -distance : distance;
  std::string text(1, distance < 0 ? '-' : '+');
  text += relative_branch_hex != 0 ? hex2h(static_cast<uint32_t>(magnitude)) : num_text(magnitude);
  return text;
}

}  // namespace corvanta
