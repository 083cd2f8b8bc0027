#include "included_files.h"

#include <system_error>

#include "path_without_case.h"
#include "source_file_text.h"
#include "text_lines.h"

namespace corvanta {

std::string included_text_refusal() {
  return "The included files come to more than " + size_limit_text(included_text_limit) + ".";
}

std::string included_lines_refusal() {
  return "The included files come to more than " + line_limit_text(included_line_limit) + ".";
}

const IncludedFile& IncludedFiles::read(const std::filesystem::path& written) {
  if (const auto named = by_name_.find(written); named != by_name_.end()) return *named->second;
  PathWithoutCase found = find_file_without_case(written);
  // What is no regular file is read for the reader's reason, in any letter case as in the exact.
  if (found.path.empty() && found.rivals.empty()) found = find_file_without_case(written, LastPart::anything);
  const std::filesystem::path path = found.path.empty() ? written : found.path;
  std::error_code error;
  std::filesystem::path identity = std::filesystem::weakly_canonical(path, error);
  if (error || !found.rivals.empty()) identity = path;
  std::unique_ptr<IncludedFile>& file = by_file_[identity];
  if (!file) {
    file = std::make_unique<IncludedFile>();
    file->path = path;
    if (!found.rivals.empty()) {
      file->refusal = rivals_message(written, found);
    } else {
      InputFile input = read_source_file(path);
      file->fault = input.fault;
      if (input.ok()) {
        file->text = text_file_as_utf8(std::move(input.bytes));
        // The editors' marks line is theirs, not the program's: left out, as the assembler leaves
        // it out of an INCLUDE, it neither counts nor is compiled.
        file->text.resize(find_marks_line(std::string_view(file->text)).source_end);
        file->lines = count_text_lines(file->text);
      } else {
        file->refusal = std::move(input.message);
      }
    }
  }
  by_name_.emplace(written, file.get());
  return *file;
}

void IncludedFiles::clear() {
  by_name_.clear();
  by_file_.clear();
}

}  // namespace corvanta
