// The files a BASIC program's Include lines name, each read once however often it is named: a
// program that includes one large file a hundred times read it a hundred times in each run of
// the compile and again for the Source Explorer. A name leads where the include lookups lead it
// (as written, else with the letter case of each part ignored, path_without_case.h); the file
// is read as a source, up to source_file_limit and source_line_limit, in UTF-8 as the editors
// decide. Names that lead to one file (through a link, "..", another letter case) share its one
// reading. Also the bounds on all the text one build includes, for the assembler as for the
// compiler.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "input_file.h"

namespace corvanta {

// The most text the includes of one build bring in, every copy of a file counted: a tree of
// small files that include each other ten times over would otherwise splice millions of lines.
// The lines are bounded as well as the bytes: a line costs a build far more than its text.
inline constexpr size_t included_text_limit = source_file_limit;
inline constexpr size_t included_line_limit = source_line_limit;

// "The included files come to more than 64 MB."
std::string included_text_refusal();
// "The included files come to more than 250,000 lines."
std::string included_lines_refusal();

struct IncludedFile {
  std::filesystem::path path;  // where the name led
  // Why the file was not read: two files match the name with letter case ignored, or the
  // reader's fault and message (input_file.h). Empty when it was read.
  std::string refusal;
  InputFileFault fault = InputFileFault::none;
  std::string text;  // in UTF-8, without the editors' marks line
  size_t lines = 0;  // of the text, as count_text_lines counts them

  bool ok() const { return refusal.empty(); }
};

class IncludedFiles {
 public:
  // The file `written` names: read at the first call that leads to it, the same entry after.
  const IncludedFile& read(const std::filesystem::path& written);
  // Forgets every reading, so that the next build reads the files as they are then.
  void clear();

 private:
  std::map<std::filesystem::path, const IncludedFile*> by_name_;
  std::map<std::filesystem::path, std::unique_ptr<IncludedFile>> by_file_;  // by the resolved path
};

}  // namespace corvanta
