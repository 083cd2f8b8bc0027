// The built-in functions and user Function calls of an expression: the walk over the postfix
// list pops a call's arguments and hands them here; the call's code is emitted and the name
// of its result comes back for the walk to push.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvanta {

struct CompileContext;

struct BuiltinCall {
  std::string name;                    // as in the postfix list: "f()" calls the user Function f
  std::vector<std::string> arguments;  // left first
  std::string destination;             // takes the result when the call is the last operation, else ""
  std::span<const std::string> rest;   // the postfix tokens after the call (the walk's own list)
  std::string text;                    // the call as the user wrote it, for messages
};

// result: the name to push ("True" after a statement built-in). On false, failure holds the
// message to show with the expression's text; it is empty when an emitter has reported.
bool compile_builtin_call(CompileContext& c, const BuiltinCall& call, std::string& result, std::string& failure);

}  // namespace corvanta
