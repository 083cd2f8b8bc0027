/*
 * Turns a line table into AsmOutput calls, line by line and in table order; a line with an opening
 * bracket but no closing one counts as an instruction.
 */
#include "runtime_listing.h"

#include <string>

namespace corvanta {

void emit_listing(AsmOutput& out, RoutineLines lines) {
  for (std::string_view line : lines) {
    const size_t close = line.starts_with("[") ? line.find(']') : std::string_view::npos;
    if (close != std::string_view::npos)
      out.emit_label_line(std::string(line.substr(1, close - 1)), std::string(line.substr(close + 1)));
    else if (line.starts_with(";")) out.emit_line(std::string(line));
    else out.emit_instruction(std::string(line));
  }
}

}  // namespace corvanta
