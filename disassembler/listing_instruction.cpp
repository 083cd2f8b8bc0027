/*
 * Works on raw instruction bytes, apart from the disassembler's text. One function finds the
 * address a jump or call names, one tells which encodings share their text with another encoding,
 * and one writes bytes as data with the instruction kept as comment. They share no state and can
 * be called in any order.
 */
#include "listing_instruction.h"

#include <string_view>

#include "foundation/number_texts.h"

namespace corvanta {
namespace {

// In the order of the opcode's condition field; JR uses only the first four.
constexpr const char* condition_names[8] = {"NZ,", "Z,", "NC,", "C,", "PO,", "PE,", "P,", "M,"};

bool is_index_prefix(int32_t byte) { return byte == 0xDD || byte == 0xFD; }

}  // namespace

BranchTarget branch_target(const std::array<int32_t, 4>& bytes, int32_t address, bool wrap) {
  const int32_t op = bytes[0];
  const int32_t absolute = bytes[2] * 256 + bytes[1];
  // The distance counts from the byte after the two-byte jump: 18 FE at 0105h gives 0105h + 2 - 2
  // = 0105h.
  int32_t relative = address + 2 + (bytes[1] > 127 ? bytes[1] - 256 : bytes[1]);
  // A JR at FFF0h with distance 20h reaches 10012h, which becomes 0012h.
  if (wrap) relative &= 0xFFFF;
  auto relative_target = [&](std::string prefix) {
    if (relative < 0 || relative > 0xFFFF) return BranchTarget{};
    return BranchTarget{relative, std::move(prefix)};
  };
  if (op == 0x10) return relative_target("DJNZ ");
  if (op == 0x18) return relative_target("JR ");
  if (op == 0x20 || op == 0x28 || op == 0x30 || op == 0x38)
    return relative_target(std::string("JR ") + condition_names[(op - 0x20) / 8]);
  if (op == 0xC3) return {absolute, "JP "};
  if (op == 0xCD) return {absolute, "CALL "};
  // The mask drops the condition bits: DAh matches C2h, and its field 3 gives "JP C,".
  if ((op & 0xC7) == 0xC2) return {absolute, std::string("JP ") + condition_names[(op >> 3) & 7]};
  if ((op & 0xC7) == 0xC4) return {absolute, std::string("CALL ") + condition_names[(op >> 3) & 7]};
  return {};
}

bool reassembles_differently(const std::array<int32_t, 4>& bytes) {
  if (bytes[0] == 0xED) {
    switch (bytes[1]) {
      case 0x63:
      case 0x6B:  // LD (nn),HL / LD HL,(nn)
      case 0x4C:
      case 0x54:
      case 0x5C:
      case 0x64:
      case 0x6C:
      case 0x74:
      case 0x7C:  // NEG
      case 0x55:
      case 0x5D:
      case 0x65:
      case 0x6D:
      case 0x75:
      case 0x7D:  // RETN
      case 0x4E:
      case 0x66:
      case 0x6E:
      case 0x76:
      case 0x7E:  // IM
        return true;
      default: return false;
    }
  }
  // BIT writes no register, so DD CB 05 40 and DD CB 05 46 both read BIT 0,(IX+05H), and one text
  // cannot give back both encodings.
  return is_index_prefix(bytes[0]) && bytes[1] == 0xCB && (bytes[3] & 0xC0) == 0x40 && (bytes[3] & 7) != 6;
}

std::string data_bytes_text(const int32_t* bytes, int32_t count, const std::string& comment) {
  std::string text = ".DB ";
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += hex2_asm(bytes[i]) + "H";
  }
  text += " ;";
  // A comment such as ".DB 0FFH ;NEG" adds only "NEG", which keeps one data line from nesting in
  // another.
  const std::string_view c(comment);
  const size_t inner = c.find(" ;");
  if (c.starts_with(".DB ") && inner != std::string_view::npos) text += c.substr(inner + 2);
  else text += c;
  return text;
}

}  // namespace corvanta
