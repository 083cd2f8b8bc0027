// The statement compilers of the front end, one file per family: Dim and Const
// (declarations.cpp), Print (print_statement.cpp), the directives #sim, #simio and #define
// (directives.cpp), inline assembly (inline_assembly.cpp) and the dispatcher that picks among
// them (statement_dispatcher.cpp). Each returns false after reporting the first error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/compile_context.h"

namespace corvanta {

// Dispatches one prepared line, split into words (word 1 the first); text is the statement
// text up to and including its first "Then".
bool compile_statement(CompileContext& c, std::vector<std::string>& words, const std::string& text);
// The reduced set of statements a single-line If allows after Then and after Else.
bool compile_then_statement(CompileContext& c, std::vector<std::string>& words, const std::string& text);
// The procedure or function table holds the name (letter case significant).
bool is_routine_name(const CompileContext& c, const std::string& name);

// Declarations.
bool declare_const(CompileContext& c, const std::string& name, const std::string& value);
// Second run: the clearing code of one Dim item.
bool init_variable(CompileContext& c, const std::string& item, const std::string& type_word);
void zero_fill(CompileContext& c, int32_t offset, int32_t count, int32_t string_mode);
// A compiler system variable of `size` bytes below the IX base (name may be empty).
bool reserve_system_var(CompileContext& c, const std::string& name, int32_t size);
// Every VarAddr(name) of the text replaced by the variable's absolute address.
bool replace_varaddr(CompileContext& c, std::string& text);

// Print port, items.
bool compile_print_port(CompileContext& c, const std::string& port_word, std::string items);

// Directives.
bool sim_directive(CompileContext& c, const std::string& argument, const std::string& value, bool port);
bool define_directive(CompileContext& c, const std::string& name, const std::string& value);

// Inline assembly.
bool compile_asm_line(CompileContext& c, const std::string& line);
void assign_inline_labels(CompileContext& c);

}  // namespace corvanta
