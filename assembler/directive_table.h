// The directives, one row each: name, operand forms (their pattern keys), how the pattern
// builder reads the operands, the label rule, whether pass 2 evaluates the operands, and the
// words the editors colour and refuse as labels. Pass 1 sizes and pass 2 writes a directive's
// lines in a switch on its kind, which the build requires to be complete.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvanta {

// A new kind goes last; the count follows the last kind, and the rows follow the count.
enum class DirectiveKind : uint8_t { kOrg, kEqu, kDb, kDw, kDs, kEnd, kInclude };
inline constexpr size_t kDirectiveKindCount = static_cast<size_t>(DirectiveKind::kInclude) + 1;

// How the pattern builder reads a directive's operands.
enum class DirectiveOperands : uint8_t {
  kLikeInstruction,  // register names and conditions literally, every other operand as "*"
  kOneExpression,    // the first operand whole as one "*", whatever it looks like
  kDataList,         // DB and DW items, every string split into one item per character
};

// A word the editors colour as a directive and pass 1 refuses as a label, with its place in the
// editors' list of directive words (and so in the keyword log); its "." form counts as well.
struct EditorWord {
  std::string_view word;
  uint8_t place = 0;
};

struct DirectiveRow {
  DirectiveKind kind{};
  std::string_view name;
  // Its pattern keys, each the name and an operand form; unused places empty.
  std::array<std::string_view, 2> forms{};
  DirectiveOperands operands = DirectiveOperands::kLikeInstruction;
  // EQU: the line's label names the operand's value, not the location counter.
  bool label_names_value = false;
  // Pass 2 evaluates the operands as an instruction's first (an undefined one is an error of the
  // line) and hands their values to the directive; otherwise the directive reads its own.
  bool operand_values = false;
  // The name first, then the other assemblers' words for it; unused places empty.
  std::array<EditorWord, 3> editor_words{};
  // Further spellings read as the directive but neither coloured nor refused as labels.
  std::string_view other_spelling{};
};

std::span<const DirectiveRow> directive_rows();
// The row of a mnemonic (upper case) written as any of a directive's spellings: an editor word,
// its "." form or the other spelling; nullptr for any other word.
const DirectiveRow* directive_spelled(std::string_view upper_word);
// The rows' editor words in their places.
std::span<const std::string_view> directive_editor_words();

}  // namespace corvanta
