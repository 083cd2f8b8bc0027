// The code shared by the If, While, For and CFor compilers: comparison chains and Bit
// conditions that jump to a label when false, and the loop variable of an init assignment.
#pragma once

#include <string>

#include "codegen/compile_context.h"
#include "codegen/typed_operations.h"

namespace corvanta {

// Comparisons joined by " && ", each "left op right" with blanks, after a debug comment line.
// Kind 1: every one jumps to false_label when it does not hold. Kind 2 (the negated Or chain):
// every one jumps to a new body label, placed after a jump to false_label, when it does not
// hold, that is as soon as one comparison of the written condition holds.
bool compile_comparisons(CompileContext& c, const std::string& condition, int32_t kind, const std::string& false_label);
// Any expression of Bit value (a number counts as True when not zero, with a warning); jumps to
// the label when it is not True.
bool compile_bit_condition(CompileContext& c, const std::string& condition, const std::string& label);
// The variable an init assignment sets ("" without an assignment operator), and the rest after
// the operator.
std::string assigned_variable(const std::string& init, std::string* value = nullptr);
// A numeric variable with a fixed address can count a loop.
bool is_loop_variable(CompileContext& c, const std::string& name);
// The text before and after the first occurrence of the separator in text + " ", both trimmed;
// false when the separator is absent.
bool split_at(const std::string& text, const std::string& separator, std::string& before, std::string& after);

}  // namespace corvanta
