// The entry of the BASIC compiler: two runs over the same text, then <name>.asm in the source
// folder. The first run learns names, sizes and uses and places nothing; the second places the
// variables, may leave unused items out and writes the file. The first error ends the compile.
#pragma once

#include <filesystem>
#include <string>

#include "codegen/compile_context.h"

namespace corvanta {

// What a compile tells its caller. A failure need not name a line: when <name>.asm cannot be
// written, error_line stays 0 and the earlier file of that name is still there.
struct CompileResult {
  bool succeeded = false;
  std::string report;  // the success text; empty after a failure
};

// file_name as the window caption shows it (".bas" in any case is dropped); source is the
// editor's text as bytes. After a failure context.error_line tells the line, when there is one.
CompileResult compile_basic(CompileContext& context, const std::filesystem::path& source_folder,
                            const std::string& file_name, const std::string& source);
// compile_basic for the windows: an exception that leaves the compile (a fault of the compiler,
// never of the program being compiled) ends it as a failure with the message "Internal error
// while compiling line N: ..." instead of ending the whole program with unsaved work.
CompileResult compile_basic_guarded(CompileContext& context, const std::filesystem::path& source_folder,
                                    const std::string& file_name, const std::string& source);
// One run; "" after a failure or after a first run.
std::string compile_run(CompileContext& context, const std::string& name, const std::string& source);
// Enables the warnings box when there are warnings to show.
void update_warnings_button(CompileContext& context);

}  // namespace corvanta
