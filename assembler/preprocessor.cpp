#include "preprocessor.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "directive_table.h"
#include "foundation/included_files.h"
#include "foundation/line_cleaning.h"
#include "foundation/plain_text.h"
#include "include_argument.h"
#include "line_text.h"
#include "source_reader.h"

namespace corvanta {
namespace {

std::string with_comment(const std::string& text, const std::string& correction, const std::string& old) {
  return text + " ;Line modified by ASM preprocessor (" + correction + "): " + old;
}

std::filesystem::path comparable(const std::filesystem::path& path) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path : canonical;
}

// The line's words as the directive checks read them: runs of blanks as one, lower case.
std::string lowered_words(std::string_view cleaned) { return to_lower(collapse_blanks(cleaned)); }

bool is_include_word(const std::string& word) {
  const DirectiveRow* directive = directive_spelled(to_upper(word));
  return directive && directive->kind == DirectiveKind::kInclude;
}

// The argument of the line's INCLUDE directive (cleaned is the line without its comment), or
// nothing when the line is no INCLUDE.
std::optional<std::string> include_argument_of(const std::string& cleaned) {
  {
    // A quick look first, one copy of the words at a time: a line may be megabytes long.
    std::string words = lowered_words(cleaned);
    mask_quoted_in_place(words);
    if (words.find("include") == std::string::npos) return std::nullopt;
  }
  const std::string t = trim(cleaned);
  const size_t blank = t.find(' ');
  if (blank == std::string::npos || !is_include_word(t.substr(0, blank))) return std::nullopt;
  return trim(t.substr(blank));
}

// What INCLUDEs splice: the bytes of the text (a line end counted for each line) and its lines.
struct SplicedText {
  size_t bytes = 0;
  size_t lines = 0;

  // Empty when within both bounds of the included text.
  std::string refusal() const {
    if (bytes > included_text_limit) return included_text_refusal();
    if (lines > included_line_limit) return included_lines_refusal();
    return {};
  }
};

// a + b, stopping just over the bounds so that no tree's measure overflows.
SplicedText add_up_to_bound(SplicedText a, SplicedText b) {
  return {std::min(a.bytes + b.bytes, included_text_limit + 1), std::min(a.lines + b.lines, included_line_limit + 1)};
}

class Preprocessor {
 public:
  Preprocessor(AsmLineTable& table, const std::filesystem::path& main_file, int32_t limit)
      : table_(table), limit_(limit) {
    file_paths_.push_back(comparable(main_file));
    file_folders_.push_back(main_file.parent_path());
    measuring_.push_back(file_paths_.front());  // an INCLUDE of the main file is refused
  }

  void run() {
    int32_t level_end = table_.count();
    int32_t depth = 1;
    for (int32_t index = 1; index <= table_.count(); ++index) {
      const std::string cleaned = clean_assembler_line(table_[index].text);
      if (std::string corrected = correct_directive_forms(table_[index].text, cleaned);
          corrected != table_[index].text) {
        table_[index].text = std::move(corrected);
      }
      if (const std::optional<std::string> argument = include_argument_of(cleaned)) {
        expand_include(*argument, index, depth);
      }
      if (index == level_end) {
        ++depth;
        level_end = table_.count();
      }
    }
  }

 private:
  bool includes_itself(int32_t including_file, const std::filesystem::path& path) const {
    for (int32_t file = including_file; file >= 0; file = table_.include_parent[file]) {
      if (file_paths_[file] == path) return true;
    }
    return false;
  }

  void expand_include(const std::string& argument, int32_t index, int32_t depth) {
    AsmLine& line = table_[index];
    const IncludeTarget target = check_include_argument(argument, file_folders_.front(), file_folders_[line.file]);
    if (!target.error.empty()) return;  // pass 1 reports it
    if (depth > limit_) {
      line.include_error = "INCLUDE nesting level limit (" + std::to_string(limit_) + ") exceeded.";
      return;
    }
    const std::filesystem::path path = comparable(target.path);
    if (includes_itself(line.file, path)) {
      line.include_error = "File \"" + target.path.string() + "\" includes itself.";
      return;
    }
    const ReadFile& included = file_lines(path, target.path);
    if (!included.lines) {
      // A file that is there but was refused (too large, not a regular file) says why.
      line.include_error =
          included.refusal.empty() ? "File \"" + target.path.string() + "\" cannot be read." : included.refusal;
      return;
    }
    // An INCLUDE of the main file takes its whole tree's text, measured before anything of it is
    // spliced; every file spliced is counted too, for a tree whose measure a cut loop shortened.
    const SplicedText reserved = line.file == 0 ? add_up_to_bound(reserved_, tree_size(path, target.path)) : reserved_;
    const SplicedText spliced = add_up_to_bound(spliced_, included.size);
    std::string refusal = reserved.refusal();
    if (refusal.empty()) refusal = spliced.refusal();
    if (!refusal.empty()) {
      line.include_error = std::move(refusal);
      return;
    }
    reserved_ = reserved;
    spliced_ = spliced;
    const std::vector<std::string>& lines = *included.lines;
    // The listing shows which file a name written in another letter case stood for.
    if (target.case_differs) line.text += " ;Included with letter case ignored: " + target.path.filename().string();
    const auto file = static_cast<int32_t>(table_.asm_include_files.size());
    table_.asm_include_files.push_back(target.path);
    table_.include_parent.push_back(line.file);
    file_paths_.push_back(path);
    file_folders_.push_back(target.path.parent_path());

    const int32_t first = table_.count() + 1;
    if (append_file_lines(table_, lines, depth, file) == 0) return;
    table_[table_.count()].next = table_[index].next;
    table_[index].next = first;
  }

  // A file included many times (a macro file, a table) is read from disk once per assembly;
  // every INCLUDE of it splices the same lines.
  struct ReadFile {
    std::optional<std::vector<std::string>> lines;
    SplicedText size;
    std::string refusal;
  };
  const ReadFile& file_lines(const std::filesystem::path& key, const std::filesystem::path& path) {
    auto found = read_files_.find(key);
    if (found == read_files_.end()) {
      ReadFile file;
      file.lines = read_source_lines(path, &file.refusal);
      if (file.lines) {
        for (const std::string& text : *file.lines) file.size.bytes += text.size() + 1;
        file.size.lines = file.lines->size();
      }
      found = read_files_.emplace(key, std::move(file)).first;
    }
    return found->second;
  }

  // The text an INCLUDE of the file would splice, its nested INCLUDEs' files counted as often as
  // they are named, each file measured once. A file that would include itself counts nothing
  // there (that INCLUDE is refused), nor does one that cannot be found or read.
  SplicedText tree_size(const std::filesystem::path& key, const std::filesystem::path& path) {
    if (const auto known = tree_sizes_.find(key); known != tree_sizes_.end()) return known->second;
    if (std::find(measuring_.begin(), measuring_.end(), key) != measuring_.end()) return {};
    const ReadFile& file = file_lines(key, path);
    if (!file.lines) return {};
    measuring_.push_back(key);
    SplicedText size = file.size;
    for (const std::string& text : *file.lines) {
      const std::optional<std::string> argument = include_argument_of(clean_assembler_line(text));
      if (!argument) continue;
      const IncludeTarget target = check_include_argument(*argument, file_folders_.front(), path.parent_path());
      if (target.error.empty()) size = add_up_to_bound(size, tree_size(comparable(target.path), target.path));
      if (!size.refusal().empty()) break;
    }
    measuring_.pop_back();
    tree_sizes_.emplace(key, size);
    return size;
  }

  AsmLineTable& table_;
  int32_t limit_;
  std::map<std::filesystem::path, ReadFile> read_files_;
  std::map<std::filesystem::path, SplicedText> tree_sizes_;
  std::vector<std::filesystem::path> measuring_;  // the files whose measure is under way, outermost first
  SplicedText reserved_;                          // the measured trees of the main file's INCLUDEs
  SplicedText spliced_;                           // the text of every file spliced
  std::vector<std::filesystem::path> file_paths_;
  std::vector<std::filesystem::path> file_folders_;
};

}  // namespace

int32_t append_file_lines(AsmLineTable& table, std::vector<std::string> lines, int32_t level, int32_t file) {
  int32_t line_no = 0;
  for (std::string& text : lines) {
    AsmLine line;
    line.text = std::move(text);
    line.line_no = ++line_no;
    line.level = level;
    line.file = file;
    line.next = table.count() + 2;
    table.lines.push_back(std::move(line));
  }
  if (line_no > 0) table[table.count()].next = table.end_marker();
  return line_no;
}

std::string correct_directive_forms(const std::string& old, const std::string& cleaned) {
  std::string low = lowered_words(cleaned);
  if (low.starts_with(" output ")) return ";Line removed by ASM preprocessor: " + old;
  if (low.starts_with(".org ")) return with_comment(" " + cleaned, ".ORG correction", old);
  if (low.starts_with("org ")) return with_comment(" " + cleaned, "ORG correction", old);
  if (low.ends_with(" .org") || low.ends_with(" org")) {
    // The ORG word ends the line, so its missing argument goes after the line's last word.
    return with_comment(cleaned + " 0", "ORG correction", old);
  }
  if (low.starts_with(" *=")) {
    const size_t at = cleaned.find("*=");
    return with_comment(cleaned.substr(0, at) + ".ORG " + trim_left(cleaned.substr(at + 2)), "*= correction", old);
  }
  // The lower-case words are masked in place from here on.
  std::string& masked = low;
  mask_quoted_in_place(masked);
  if (masked.find(":=") != std::string::npos) {
    const size_t at = mask_quoted(cleaned).find(":=");
    std::string before = cleaned.substr(0, at);
    before.erase(before.find_last_not_of(' ') + 1);
    return with_comment(before + " = " + trim_left(cleaned.substr(at + 2)), ":= correction", old);
  }
  if (masked.find('=') != std::string::npos) {
    std::string text = old;
    const size_t at = mask_quoted(old).find('=');
    if (at == std::string::npos) return old;
    if (at + 1 >= text.size() || text[at + 1] != ' ') text.insert(at + 1, " ");
    if (at == 0 || text[at - 1] != ' ') text.insert(at, " ");
    return text;
  }
  return old;
}

void run_asm_preprocessor(AsmLineTable& table, const std::filesystem::path& main_file, int32_t include_limit) {
  Preprocessor(table, main_file, include_limit).run();
}

}  // namespace corvanta
