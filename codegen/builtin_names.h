// The names an expression may call: the built-in functions with their argument counts, user
// Functions, arrays, and the tests the expression compiler applies to a token with them. A
// user Function's bare name is its result variable; with "()" appended it is a call.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// One of the 52 built-in names, or a user Function outside its own body; a trailing "()" is
// ignored. Case-sensitive.
bool is_builtin_function(const CompileContext& c, const std::string& name);
// An entry of the Function table of exactly this name.
bool is_function_name(const CompileContext& c, const std::string& name);
// A token that calls a user Function: its name with "()" appended.
bool is_function_call(const CompileContext& c, const std::string& token);
// A variable of this name (one trailing "()" ignored) with a size of 1 or more: an array or a
// String.
bool is_array_name(const CompileContext& c, const std::string& name);
// A variable of exactly this name in any scope.
bool is_variable_name(const CompileContext& c, const std::string& name);
// The arguments a built-in or a called user Function ("name()") takes; -1 for anything else.
int32_t builtin_argument_count(const CompileContext& c, const std::string& name);
// The operator precedence of a token where built-in names bind as prefix operators (60).
int32_t expression_precedence(const CompileContext& c, const std::string& token);
bool is_expression_operator(const CompileContext& c, const std::string& token);
// The name without one trailing "()": a user Function's name from the token of its call.
std::string without_call_mark(const std::string& name);
// Poke, Put, SetBit, ResetBit, InvertBit and MakeBit, which stand alone as statements.
bool is_statement_builtin(const std::string& name);
// "Poke a, b" becomes "Poke(a, b)"; other texts stay as they are.
void wrap_statement_arguments(std::string& text);

}  // namespace corvanta
