// The assembly source a compile run produces, one line per call: whole lines, label lines and
// instruction lines (a TAB in front). With the TASM compatible listing on, low/high operand
// forms become plain values or & and >> expressions. Also the fixed-width cells of the
// compiler's debug logs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

// A line longer than the editors open of a compiled program (compiled_line_limit) keeps as much
// of its comment as they open: the compiler copies source lines into comments, and a line typed
// into the window or read from an included file may be longer than a source's lines are. Code
// goes out whole; the statement that wrote a longer one refuses it (inline assembly).
struct AsmOutput {
  std::vector<std::string> asm_lines;
  std::string asm_text;  // the joined text, built at the end of the code generation pass
  bool tasm_compatible_listing = false;

  int32_t asm_line_count() const { return static_cast<int32_t>(asm_lines.size()); }
  void reset();
  void emit_line(const std::string& text);
  // label + ":" + TAB + text; for an ".EQU" text label + TAB + text.
  void emit_label_line(const std::string& label, const std::string& text);
  void emit_instruction(const std::string& text);
  // Whether the last line is longer than the editors open.
  bool last_line_too_long() const;

 private:
  void add_line(std::string line);
};

std::string convert_low_high(const std::string& text);
std::string pad_cell(const std::string& text, int32_t width);
std::string pad_wide_cell(const std::string& text);
std::string pad_number_cell(int32_t number, int32_t width);

}  // namespace corvanta
