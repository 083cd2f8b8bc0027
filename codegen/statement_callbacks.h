// The two calls code generation makes back into the statement compilers of compiler/: a user
// Function called in an expression goes through the routine-call compiler, and the lines of
// the appended library go through the statement dispatcher. The code generation pass sets the
// context's pointer while it runs.
#pragma once

#include <string>

namespace corvanta {

class StatementCallbacks {
 public:
  virtual ~StatementCallbacks() = default;
  // text is name(arguments), as after Call; false after the routine compiler's report.
  virtual bool compile_routine_call(const std::string& text) = 0;
  // One statement line, as the code generation pass hands its own lines to the dispatcher.
  virtual bool compile_line(const std::string& line) = 0;
};

}  // namespace corvanta
