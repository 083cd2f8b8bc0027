// Subroutines, procedures and functions: their headers and ends, Exit Sub, Exit, ReturnValue,
// and the calls of procedures and functions. Routines have no stack frames: every argument is a
// variable of the routine's own scope with a fixed address, so a call copies the argument
// values in, calls the entry label and copies the ByRef and ByRefOut arguments back out.
#pragma once

#include <string>

#include "codegen/compile_context.h"

namespace corvanta {

// Sub name ... Exit Sub ... End Sub (or Return), entered with Gosub.
bool compile_sub(CompileContext& c, const std::string& name);
bool compile_exit_sub(CompileContext& c);
bool compile_end_sub(CompileContext& c);
bool compile_return(CompileContext& c);

// Proc name(arguments) and Function name(arguments) As type; word is the header's second word.
bool compile_proc(CompileContext& c, const std::string& word);
bool compile_function(CompileContext& c, const std::string& word);
bool compile_exit(CompileContext& c);
bool compile_end_proc(CompileContext& c);
bool compile_end_function(CompileContext& c);
// Assigns the function's result variable; the function returns at Exit or End Function.
bool compile_return_value(CompileContext& c, const std::string& expression);

// text is name(arguments): the Call statement, a procedure named as a statement and a user
// Function called in an expression.
bool compile_routine_call(CompileContext& c, const std::string& text);

}  // namespace corvanta
