// The typed operations the expression compiler emits for its operators: arithmetic (+ - * / %),
// comparisons that jump to a label when false, logic, complement and shifts, with the rules
// that give an intermediate result its type.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

int32_t math_temp_type(const CompileContext& c, int32_t type);
int32_t combined_result_type(int32_t x, int32_t y);
// The type a negated value of the type is held in: an unsigned type's negation needs the
// signed type one size up (Byte and Word values to Integer and Long; a ULong's to Long).
int32_t negated_type(int32_t type);
// The common numeric type of blank-separated operands; 0 when none is numeric.
int32_t operands_result_type(CompileContext& c, const std::string& text);
std::string numeric_type_name(int32_t type);
// The work type's name in the comparison debug comment: "(integer)", "(ushort)" ...
std::string type_cast_text(int32_t type);
// A comment line ";       " + text when debug comment lines are on.
void emit_debug_comment(CompileContext& c, const std::string& text);

// r = a op b, worked out in the common type of the operands (or in work_type when given).
bool emit_arith_op(CompileContext& c, const std::string& r, const std::string& a, const std::string& op,
                   const std::string& b, int32_t work_type = 0);
// A jump to the label when a op b does not hold. Its messages quote the comparison the user
// wrote, with written_op when the code tests the opposite of the user's operator (a condition
// joined by Or), else with op.
bool emit_binary_op(CompileContext& c, const std::string& a, const std::string& op, const std::string& b,
                    const std::string& label, const std::string& written_op = "");
bool emit_logic_op(CompileContext& c, const std::string& r, const std::string& a, const std::string& op,
                   const std::string& b);
bool emit_not(CompileContext& c, const std::string& r, const std::string& x);
bool emit_shift(CompileContext& c, const std::string& r, const std::string& x, const std::string& op,
                const std::string& n);

}  // namespace corvanta
