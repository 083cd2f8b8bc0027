// Bookkeeping around the generated code: the deferred variable comment lines, the warnings
// about unused items (which also decide whether such an item is compiled), the User Variables
// and Instructions Usage Statistics reports, and count_occurrences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compile_state.h"

namespace corvanta {

void reset_deferred_lines(CompileState& state);
void add_deferred_line(CompileState& state, const std::string& text);
void set_deferred_level(CompileState& state, int32_t level);

// Non-overlapping, case-sensitive occurrences; 0 for an empty pattern.
int32_t count_occurrences(std::string_view text, std::string_view pattern);

void reset_variable_table(CompileState& state);
// True when the item is to be compiled; the second run warns about unused items.
bool warn_unused_declaration(CompileState& state, int32_t index, int32_t line, int32_t further);
bool warn_unused_subroutine(CompileState& state, bool used, int32_t line);
bool warn_unused_procedure(CompileState& state, bool used, int32_t line);
bool warn_unused_function(CompileState& state, bool used, int32_t line);

void clear_declared_variables(CompileState& state);
void append_declared_variable(CompileState& state);
std::string user_variables_table(const CompileState& state);
// Counts the instruction patterns in the joined output text.
void count_instruction_usage(CompileState& state, std::string_view asm_text);
std::string instruction_usage_table(const CompileState& state);
std::string format_report_row(int32_t w1, int32_t w2, int32_t w3, int32_t w4, const std::string& t1,
                              const std::string& t2, const std::string& t3, const std::string& t4);

}  // namespace corvanta
