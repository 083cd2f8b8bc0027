// The string functions of expressions: the emitters that call the string routines (Len,
// LeftStr, MidStr, ...) and those that call the library routines held as BASIC source (HexStr,
// DecFromHex, StrValB/W/L/S), and the walk's step that gives a call its arguments and result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

struct CompileContext;

// The library routines held as BASIC source, in the order they are appended.
enum AppendedRoutine : int32_t { str_hexstr, str_decfromhex, str_valw, str_vall, str_vals };
constexpr int32_t kAppendedRoutineCount = 5;
// The label of a routine's entry in its BASIC source ("str_hexstr_input").
std::string_view appended_entry_label_text(AppendedRoutine routine);

bool is_string_function(std::string_view name);
int32_t string_function_argument_count(std::string_view name);

// Emits one call: the result first, then the arguments in source order. False after the
// error box.
bool compile_string_function(CompileContext& c, const std::string& name, const std::string& result,
                             const std::vector<std::string>& arguments);

// The walk's step for a string function: arguments that must be strings are first copied into
// String temporaries, the result goes into `destination` when the caller offers it (the call
// is the last operation) and it may take it, otherwise into a temporary. The arguments are
// released afterwards. The result's name, "" after an error.
std::string compile_string_call(CompileContext& c, const std::string& name, std::vector<std::string> arguments,
                                const std::string& destination);

}  // namespace corvanta
