// The single precision groups of the run-time library, each put together from the blocks of
// single_blocks.h under its own labels: the addition group with the blocks' labels, the
// subtraction and comparison groups with theirs mapped, the multiplication, division and the
// conversions with their normalize block's labels.
#include "runtime_single.h"

#include <initializer_list>

#include "single_blocks.h"

namespace corvanta {

namespace {

// Takes the map by value, so the caller's map stays unchanged.
SingleWordMap with_error_word(SingleWordMap words, int32_t ix_base) {
  words.emplace_back(kErrorWord, error_word_address(ix_base));
  return words;
}

// The keys are only views, so the text behind them must outlive the map; the string literals used
// here do.
SingleWordMap renamed(std::initializer_list<std::pair<std::string_view, std::string>> pairs) {
  return SingleWordMap(pairs);
}

// The addition, subtraction and comparison groups differ only in their labels and in the
// subtraction's sign flip; the comparison puts its equality entry between the blocks.
void emit_sum_group(AsmOutput& out, const SingleWordMap& labels, bool flip_sign, bool equality) {
  // The flip block has no return: it runs straight on into the entry block, so nothing may come
  // between the two. Flipping the second operand's sign turns the addition into a subtraction.
  if (flip_sign) emit_single_block(out, SingleBlock::sign_flip, labels);
  emit_single_block(out, SingleBlock::two_operand_entry, labels);
  emit_single_block(out, SingleBlock::align_and_add, labels);
  // The neighbouring blocks end in RET, so the equality code is reached only through its own
  // label, C201.
  if (equality) emit_single_block(out, SingleBlock::equality, labels);
  emit_single_block(out, SingleBlock::normalize, labels);
}

// Labels of the normalize block A203, A211, A212, A213, A214 under another group's names.
SingleWordMap normalize_labels(std::string_view entry, std::string_view loop, std::string_view round,
                               std::string_view zero, std::string_view no_carry) {
  // Each group that uses this block needs its own names, because the groups can stand together in
  // one program and a label may be defined only once.
  return renamed({{"A203", std::string(entry)},
                  {"A211", std::string(loop)},
                  {"A212", std::string(round)},
                  {"A213", std::string(zero)},
                  {"A214", std::string(no_carry)}});
}

}  // namespace

void emit_single_addition(AsmOutput& out) {
  out.emit_line("; Single Precision Addition Routine");
  // An empty name drops the label and keeps its instruction. ALIGN is wanted only by the math
  // functions' copy, which calls it F018.
  emit_sum_group(out, renamed({{"ALIGN", ""}}), false, false);
}

void emit_single_subtraction(AsmOutput& out) {
  out.emit_line("; Single Precision Subtraction Routine");
  // The group is entered at the sign flip, so S201 goes to NEGATE and the entry block's A201 loses
  // its label.
  const SingleWordMap labels = renamed({{"NEGATE", "S201"},
                                        {"A201", ""},
                                        {"ALIGN", ""},
                                        {"A202", "S202"},
                                        {"A203", "S203"},
                                        {"A204", "S204"},
                                        {"A205", "S205"},
                                        {"A206", "S206"},
                                        {"A207", "S207"},
                                        {"A208", "S208"},
                                        {"A209", "S209"},
                                        {"A210", "S210"},
                                        {"A211", "S211"},
                                        {"A212", "S212"},
                                        {"A213", "S213"},
                                        {"A214", "S214"}});
  emit_sum_group(out, labels, true, false);
}

void emit_single_comparison(AsmOutput& out) {
  out.emit_line("; Single Precision Comparison Routine");
  // The numbers jump from C211 to C214 because the equality block brings C212 and C213 itself.
  // C201 is its entry, which leaves C202 for the sign flip.
  const SingleWordMap labels = renamed({{"NEGATE", "C202"},
                                        {"A201", ""},
                                        {"ALIGN", ""},
                                        {"A202", "C203"},
                                        {"A203", "C204"},
                                        {"A204", "C205"},
                                        {"A205", "C206"},
                                        {"A206", "C207"},
                                        {"A207", "C208"},
                                        {"A208", "C209"},
                                        {"A209", "C210"},
                                        {"A210", "C211"},
                                        {"A211", "C214"},
                                        {"A212", "C215"},
                                        {"A213", "C216"},
                                        {"A214", "C217"}});
  emit_sum_group(out, labels, true, true);
}

void emit_single_multiplication(AsmOutput& out, int32_t ix_base) {
  out.emit_line("; Single Precision Multiplication Routine");
  emit_single_block(out, SingleBlock::multiplication, with_error_word({}, ix_base));
  // M204 has to be the entry name, since the multiplication block calls the normalize block under
  // it.
  emit_single_block(out, SingleBlock::normalize, normalize_labels("M204", "M210", "M211", "M212", "M213"));
}

void emit_single_division(AsmOutput& out, int32_t ix_base) {
  out.emit_line("; Single Precision Division Routine");
  emit_single_block(out, SingleBlock::division, with_error_word({}, ix_base));
  // D206 is the name the division block calls. A zero divisor skips that call.
  emit_single_block(out, SingleBlock::normalize, normalize_labels("D206", "D212", "D213", "D214", "D215"));
}

void emit_single_to_long(AsmOutput& out) {
  out.emit_line("; Single To Long Conversion Routine");
  // X001 calls X007 for negative values, and the negation block already has that label, so neither
  // block needs a map.
  emit_single_block(out, SingleBlock::single_to_long, {});
  emit_single_block(out, SingleBlock::long_negation, {});
}

void emit_long_to_single(AsmOutput& out) {
  out.emit_line("; Long To Single Conversion Routine");
  // This block is only an entry that jumps to X102 inside the next one, so the two must be emitted
  // together.
  emit_single_block(out, SingleBlock::ulong_to_single, {});
  emit_single_block(out, SingleBlock::long_to_single, {});
  emit_single_block(out, SingleBlock::normalize, normalize_labels("X104", "X105", "X106", "X107", "X108"));
  // X007 belongs to the Single to Long group. Here the negation becomes X103, the name the Long to
  // Single block calls, so both groups can be present.
  emit_single_block(out, SingleBlock::long_negation, renamed({{"X007", "X103"}}));
}

}  // namespace corvanta
