#include "preprocessor.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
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
    measuring_.insert(file_paths_.front());  // an INCLUDE of the main file is refused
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

  // Where an INCLUDE argument leads from the folder of the file that holds it.
  struct Destination {
    IncludeTarget target;
    std::filesystem::path key;  // comparable(target.path), when the argument is good
  };
  // Looked up once per assembly, however many INCLUDE lines name it and whether a measure or a
  // splice asks: one file included ten thousand times is looked for on disk once.
  const Destination& destination(const std::string& argument, const std::filesystem::path& including_folder) {
    const auto [found, added] = destinations_.try_emplace({argument, including_folder});
    Destination& destination = found->second;
    if (added) {
      destination.target = check_include_argument(argument, file_folders_.front(), including_folder);
      if (destination.target.error.empty()) destination.key = comparable(destination.target.path);
    }
    return destination;
  }

  void expand_include(const std::string& argument, int32_t index, int32_t depth) {
    AsmLine& line = table_[index];
    const Destination& destination = this->destination(argument, file_folders_[line.file]);
    const IncludeTarget& target = destination.target;
    if (!target.error.empty()) return;  // pass 1 reports it
    if (depth > limit_) {
      line.include_error = "INCLUDE nesting level limit (" + std::to_string(limit_) + ") exceeded.";
      return;
    }
    const std::filesystem::path& path = destination.key;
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
    // An INCLUDE of the main file takes its tree's text down to the nesting limit, measured before
    // anything of it is spliced; every file spliced is counted too, for a tree whose measure a cut
    // loop shortened.
    const SplicedText reserved = line.file == 0 ? add_up_to_bound(reserved_, tree_size(destination, depth)) : reserved_;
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
    // Where its INCLUDE lines lead, those that name a file that is there, in order: found once,
    // when a measure first goes below the file.
    std::optional<std::vector<const Destination*>> includes;
  };
  ReadFile& file_lines(const std::filesystem::path& key, const std::filesystem::path& path) {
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

  const std::vector<const Destination*>& includes_of(ReadFile& file, const Destination& where) {
    if (!file.includes) {
      file.includes.emplace();
      const std::filesystem::path folder = where.target.path.parent_path();
      for (const std::string& text : *file.lines) {
        const std::optional<std::string> argument = include_argument_of(clean_assembler_line(text));
        if (!argument) continue;
        const Destination& included = destination(*argument, folder);
        if (included.target.error.empty()) file.includes->push_back(&included);
      }
    }
    return *file.includes;
  }

  // The text an INCLUDE of the file would splice at the given level: the file, and its nested
  // INCLUDEs' files down to the nesting limit, counted as often as they are named. A file that
  // would include itself counts nothing there (that INCLUDE is refused), nor does one that cannot
  // be found or read, nor one below the limit, which is never spliced: a chain of thousands of
  // files is measured to the limit's depth only, and the refusal at the limit comes at once. The
  // files under measure are a stack of their own rather than the program's, however deep the
  // limit lets a chain go; each file's measure at each level is taken once.
  SplicedText tree_size(const Destination& included, int32_t level) {
    struct Measure {
      const Destination* file;
      ReadFile* read;
      int32_t level;
      size_t next_include = 0;
      SplicedText size;
    };
    std::vector<Measure> under_way;
    // Starts the measure of a file, or gives what is known of it at once.
    const auto enter = [&](const Destination& file, int32_t file_level) -> std::optional<SplicedText> {
      if (const auto known = tree_sizes_.find({file.key, file_level}); known != tree_sizes_.end()) return known->second;
      if (measuring_.contains(file.key)) return SplicedText{};
      ReadFile& read = file_lines(file.key, file.target.path);
      if (!read.lines) return SplicedText{};
      measuring_.insert(file.key);
      under_way.push_back({&file, &read, file_level, 0, read.size});
      return std::nullopt;
    };
    if (const std::optional<SplicedText> known = enter(included, level)) return *known;
    while (true) {
      Measure& top = under_way.back();
      if (top.level < limit_ && top.size.refusal().empty()) {
        const std::vector<const Destination*>& names = includes_of(*top.read, *top.file);
        if (top.next_include < names.size()) {
          const Destination& name = *names[top.next_include++];
          const int32_t below = top.level + 1;  // top may move once a measure is pushed
          if (const std::optional<SplicedText> known = enter(name, below))
            under_way.back().size = add_up_to_bound(under_way.back().size, *known);
          continue;
        }
      }
      const Measure done = top;
      under_way.pop_back();
      measuring_.erase(done.file->key);
      tree_sizes_.emplace(std::make_pair(done.file->key, done.level), done.size);
      if (under_way.empty()) return done.size;
      under_way.back().size = add_up_to_bound(under_way.back().size, done.size);
    }
  }

  AsmLineTable& table_;
  int32_t limit_;
  std::map<std::pair<std::string, std::filesystem::path>, Destination> destinations_;  // by argument and folder
  std::map<std::filesystem::path, ReadFile> read_files_;
  std::map<std::pair<std::filesystem::path, int32_t>, SplicedText> tree_sizes_;  // by file and level
  std::set<std::filesystem::path> measuring_;  // the files whose measure is under way, and the main file
  SplicedText reserved_;                       // the measured trees of the main file's INCLUDEs
  SplicedText spliced_;                        // the text of every file spliced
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
