// The built-ins that reach memory, ports and single bits, and the Single math functions.
// Arguments are operand texts (variables, temporaries or constants); each emitter returns
// false after reporting what it refused.
#pragma once

#include <string>

namespace corvanta {

struct CompileContext;

bool compile_peek(CompileContext& c, const std::string& result, const std::string& address);
bool compile_poke(CompileContext& c, const std::string& address, const std::string& value);
bool compile_get(CompileContext& c, const std::string& result, const std::string& port);
bool compile_put(CompileContext& c, const std::string& port, const std::string& value);
bool compile_setbit(CompileContext& c, const std::string& bit, const std::string& variable);
bool compile_resetbit(CompileContext& c, const std::string& bit, const std::string& variable);
bool compile_invertbit(CompileContext& c, const std::string& bit, const std::string& variable);
bool compile_testbit(CompileContext& c, const std::string& result, const std::string& bit, const std::string& variable);
bool compile_makebit(CompileContext& c, const std::string& bit, const std::string& variable, const std::string& value);
// Sqr, Sin, Cos, Tan, Exp, Ln or Log of the operand, through the math routines.
bool compile_math_function(CompileContext& c, const std::string& result, const std::string& name,
                           const std::string& operand);
// Pointer is refused as a value and as a target.
bool compile_pointer(CompileContext& c);

}  // namespace corvanta
