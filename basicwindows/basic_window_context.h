// What the BASIC Compiler window shares with the rest of the program beyond what every source
// editing window shares (asmwindows/editor_window_context.h; its assembler builds the compiled
// output): the one BASIC keyword table of the program (the compiler's and the editors'), the
// compiler's diagnostic switches, the link to the run and the hand-overs to other windows.
#pragma once

#include <QString>
#include <functional>

#include "asmwindows/editor_window_context.h"
#include "compiler_core/basic_keywords.h"
#include "compiler_core/compiler_host.h"

namespace corvanta {

class BasicRunLink;

struct BasicWindowContext : EditorWindowContext {
  using EditorWindowContext::EditorWindowContext;

  BasicKeywordTable basic_keywords;
  // 1 while the main window's start-up tick builds the keyword tables; the BASIC Compiler
  // window refuses to close meanwhile.
  int32_t keyword_load_busy = 0;
  // Set by the maker's panel for this run of the program.
  CompilerDiagnostics diagnostics;
  BasicRunLink* run = nullptr;
  // Shows a freshly compiled .asm file in the assembler window when that window shows it or
  // when select is true, unless the window holds unsaved edits. Unset without one.
  std::function<void(const QString& asm_path, bool select)> hand_over_compiled_asm;
  // "Open Assembler Editor": shows the assembler window, with asm_path as its file unless that
  // is "" or the window holds unsaved edits. Unset without one.
  std::function<void(const QString& asm_path)> open_assembler_editor;
  // A compile error in an included assembly file: the Quick Assembler Editor shows the file at
  // the line. Unset without one.
  std::function<void(const QString& path, int32_t line)> show_included_asm_error;
  // Shows a report of the last compile in the Viewer under its caption. Unset without one.
  std::function<void(const QString& caption, const QString& text)> show_report;
};

}  // namespace corvanta
