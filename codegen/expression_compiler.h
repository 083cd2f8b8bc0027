// compile_expression: one BASIC expression or assignment into Z80 code. The text is
// tokenised and converted to postfix order by operator precedence (expression_postfix.h), then
// walked once with a stack of operand names; every operator emits its code into the
// destination or a temporary.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// mode 1: an assignment statement; 0: a condition or other value. result receives the name
// holding the value (a released temporary, to be used before new temporaries are taken).
// show_errors 0 fails silently.
bool compile_expression(CompileContext& c, const std::string& text, std::string& result, const std::string& left_scope,
                        int32_t mode, int32_t show_errors);

}  // namespace corvanta
