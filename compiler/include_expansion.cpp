// First pass of a run: the files named by Include and IncludeASM lines of the main file are
// appended after it, each behind three banner lines, and every string literal of every line but
// inline assembly moves into the literal table, leaving a "#[n]" placeholder in the statement
// text; each of its characters must have a Windows-1252 byte.
#include "compile_passes.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/include_lists.h"
#include "compiler_core/inline_assembly_text.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/source_lines.h"
#include "foundation/included_files.h"
#include "foundation/text_lines.h"
#include "foundation/windows_1252_table.h"

namespace corvanta {

namespace {

const std::string kBanner = "'" + std::string(50, '=');

std::string lower_extension(const std::string& name) {
  return to_lower(name.size() >= 4 ? name.substr(name.size() - 4) : name);
}

// An included file: a name with a folder part ("/" or "\" both separate folders) is taken as
// written when absolute, every other name relative to the source folder.
std::filesystem::path include_path(const CompileContext& c, std::string name) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  const std::filesystem::path path(name);
  return path.is_absolute() ? path : c.last_path_2 / path;
}

// Every line of an included assembly file becomes an inline assembly line.
std::string as_inline_assembly(const std::string& content) {
  std::string text;
  for_each_text_line(content, [&text](std::string_view line, std::string_view end) {
    text += "ASM:";
    text += line;
    text += end;
  });
  return text;
}

// What the Include lines have taken so far, every copy of a file again: a file is read once per
// compile, but each Include of it adds its whole text to the source.
struct IncludedSoFar {
  size_t bytes = 0;
  size_t lines = 0;
};

bool include_files(CompileContext& c, std::string list, bool assembly, IncludedSoFar& taken) {
  for (const IncludeItem& item : include_items(std::move(list))) {
    if (item.name.empty()) return report_error(c, "Incorrect argument: '" + item.written + "'.");
    const std::string& name = item.name;
    if (lower_extension(name) != (assembly ? ".asm" : ".bas"))
      return report_error(
          c, assembly ? "Include file must have .ASM extension." : "Include file must have .BAS extension.");
    const IncludedFile& file = c.included_files.read(include_path(c, name));
    if (file.fault == InputFileFault::unreadable) return report_error(c, "Include file not found.");
    if (!file.ok()) return report_error(c, file.refusal);
    taken.bytes += file.text.size();
    taken.lines += file.lines;
    if (taken.bytes > included_text_limit) return report_error(c, included_text_refusal());
    if (taken.lines > included_line_limit) return report_error(c, included_lines_refusal());
    std::string text = kBanner + "\r\n'INCLUDED FROM FILE: " + file.path.string() + "\r\n" + kBanner + "\r\n";
    text += assembly ? as_inline_assembly(file.text) : file.text;
    c.include_paths.push_back(file.path.string());
    c.include_texts.push_back(std::move(text));
    c.include_line_ends.push_back(0);
  }
  return true;
}

// The special words stand for a literal only as whole words: "Crc" stays a name.
bool special_word_at(const std::string& line, size_t p, std::string_view word) {
  if (line.compare(p, word.size(), word) != 0) return false;
  const size_t after = p + word.size();
  return after >= line.size() || !is_name_character(line[after]);
}

bool extract_literals(CompileContext& c, std::string& line) {
  size_t quotes = 0;
  for (char ch : line) quotes += ch == '"';
  if (quotes % 2 != 0) return report_error(c, "Bad expression: Improper use of double quotes.");
  std::string result;
  bool in_string = false;
  const auto new_literal = [&](const std::string& text) {
    c.literal_texts.push_back(text);
    return literal_placeholder(static_cast<int32_t>(c.literal_texts.size()));
  };
  static constexpr std::pair<std::string_view, std::string_view> kSpecialWords[] = {
      {"Qt", "\""}, {"CrLf", "\r\n"}, {"Cr", "\r"}, {"Lf", "\n"}};
  for (size_t p = 0; p < line.size();) {
    const char prev = p == 0 ? ' ' : line[p - 1];
    if (!in_string && line.compare(p, 4, "\"\"\"\"") == 0) {
      result += new_literal("\"");
      p += 4;
      continue;
    }
    if (!in_string && prev == ' ') {
      bool matched = false;
      for (const auto& [word, value] : kSpecialWords) {
        if (!special_word_at(line, p, word)) continue;
        result += new_literal(std::string(value));
        p += word.size();
        matched = true;
        break;
      }
      if (matched) continue;
    }
    if (line[p] == '"') {
      if (!in_string) c.literal_texts.emplace_back();
      else result += literal_placeholder(static_cast<int32_t>(c.literal_texts.size()));
      in_string = !in_string;
    } else if (in_string) {
      c.literal_texts.back() += line[p];
    } else {
      result += line[p];
    }
    ++p;
  }
  line = std::move(result);
  return true;
}

// Every character of a literal must have the byte the program will hold for it.
bool check_literal_characters(CompileContext& c, size_t first_literal) {
  for (size_t n = first_literal; n < c.literal_texts.size(); ++n) {
    const std::string character = first_character_without_byte(c.literal_texts[n]);
    if (!character.empty())
      return report_error(c, "The character '" + character + "' has no byte in the Windows-1252 code page.");
  }
  return true;
}

// An inline assembly line keeps its strings as written: the assembler reads them from the
// .asm, whose text is UTF-8, and refuses a character without a byte itself.
bool take_out_literals(CompileContext& c, SourceLine& line) {
  if (is_inline_assembly_line(line.xlinija)) {
    const std::string fault = inline_assembly_fault_message(inline_assembly_statement(line.xlinijafull).fault);
    return fault.empty() || report_error(c, fault);
  }
  const size_t first_literal = c.literal_texts.size();
  return extract_literals(c, line.xlinija) && check_literal_characters(c, first_literal);
}

}  // namespace

bool expand_includes(CompileContext& c) {
  c.include_paths.clear();
  c.include_texts.clear();
  c.include_line_ends.assign(1, 0);
  const int32_t main_lines = c.source_line_count();
  IncludedSoFar taken;
  for (c.current_line = 1; c.current_line <= main_lines; ++c.current_line) {
    const std::string& text = c.line(c.current_line).xlinija;
    if (split_words(text).empty()) return report_error(c, "Line too long.");
    if (std::optional<std::string> list = include_list(text, "Include"))
      if (!include_files(c, std::move(*list), false, taken)) return false;
    if (std::optional<std::string> list = include_list(text, "IncludeASM"))
      if (!include_files(c, std::move(*list), true, taken)) return false;
  }
  c.include_line_ends[0] = c.source_line_count();
  for (int32_t i = 0; i < c.include_count(); ++i) {
    split_source_lines(c, c.include_texts[i]);
    c.include_line_ends[i + 1] = c.source_line_count();
  }
  for (c.current_line = 1; c.current_line <= c.source_line_count(); ++c.current_line)
    if (!take_out_literals(c, c.line(c.current_line))) return false;
  return true;
}

}  // namespace corvanta
