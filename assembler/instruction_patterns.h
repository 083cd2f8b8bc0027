// The fixed table of instruction patterns: the directives' operand forms (from their rows) and
// every official and unofficial Z80 instruction form, each with its length, byte template and
// operand range checks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "directive_table.h"

namespace corvanta {

enum class OperandCheck : uint8_t { kNone, kByte, kWord, kDisplacement, kAddress, kRelative, kVector };

// Where a template byte comes from.
enum class TemplateByte : uint8_t {
  kFixed,       // the byte given
  kValue1Byte,  // n or d from expression 1
  kValue2Byte,  // n from expression 2 (LD (X*),*)
  kValue1Low,   // lo of a 16-bit expression 1
  kValue1High,  // hi of a 16-bit expression 1
  kRelative,    // e of JR and DJNZ
  kVectorPlus,  // the given byte plus the RST vector
};

struct PatternEntry {
  std::string key;
  const DirectiveRow* directive = nullptr;  // the directive of an operand form; null for an instruction
  bool unofficial = false;
  uint8_t length = 0;
  std::array<TemplateByte, 4> sources{};
  std::array<uint8_t, 4> bytes{};
  OperandCheck check1 = OperandCheck::kNone;
  OperandCheck check2 = OperandCheck::kNone;
};

const std::vector<PatternEntry>& instruction_pattern_table();
// The entry whose key equals pattern exactly (letter case counts), or nullptr.
const PatternEntry* find_pattern(std::string_view pattern);

}  // namespace corvanta
