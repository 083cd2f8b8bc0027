/*
 * Scans a line once from left to right, and each branch consumes a whole comment, string or word
 * before the next is tried, so quote and comment signs inside a consumed piece are not seen again.
 * Runs are collected through add_run and cover the line's bytes in order without gaps. The inline
 * assembly path takes its boundaries from a separate reader instead and falls back to the plain
 * scan when there is none.
 */
#include "source_tokens.h"

#include <algorithm>
#include <array>

#include "foundation/inline_assembly_reading.h"
#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// A table: the test is made for every byte of a line each time the line is coloured or cased.
constexpr std::array<bool, 256> kWordBytes = [] {
  std::array<bool, 256> bytes{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    // Bytes from 0x80 up are the parts of non-ASCII UTF-8 characters; counting them as word bytes
    // keeps a name such as "café" in one piece.
    bytes[static_cast<size_t>(c)] =
        is_ascii_letter(ch) || is_ascii_digit(ch) || ch == '_' || ch == '.' || ch == '$' || c >= 0x80;
  }
  return bytes;
}();

bool word_byte(char ch) { return kWordBytes[static_cast<unsigned char>(ch)]; }

int style_of_class(int keyword_class) {
  switch (keyword_class) {
    case -1: return kStyleDefault;
    case 0: return kStyleKeyword;
    case 3: return kStyleKeyword3;
    default: return kStyleKeyword2;
  }
}

bool after_af(std::string_view line, size_t at) {
  return at >= 2 && ascii_lower(line[at - 2]) == 'a' && ascii_lower(line[at - 1]) == 'f';
}

// Only the first argument is folded, so the second must already be in lower case.
bool same_letters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (ascii_lower(text[i]) != lower[i]) return false;
  return true;
}

std::string_view after_blanks(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

bool is_rem(std::string_view word) { return same_letters(word, "rem"); }

// Dropping empty runs lets callers pass gaps of length 0 without checking.
void add_run(std::vector<StyleRun>& runs, size_t length, int style) {
  if (length == 0) return;
  if (!runs.empty() && runs.back().style == style) {
    runs.back().length += static_cast<int>(length);
  } else {
    runs.push_back({static_cast<int>(length), style});
  }
}

}  // namespace

std::vector<StyleRun> style_source_line(std::string_view line, EditorLanguage language,
                                        const KeywordClassOf& keyword_class) {
  const bool assembler = language == EditorLanguage::kAssembler;
  std::vector<StyleRun> runs;
  size_t at = 0;
  while (at < line.size()) {
    const char ch = line[at];
    const bool comment = assembler ? ch == ';' : ch == '\'';
    if (comment) {
      add_run(runs, line.size() - at, kStyleComment);
      break;
    }
    // In "ex af,af'" the apostrophe follows "af", so it opens no string and becomes a default run
    // of one byte further down.
    const bool quote = ch == '"' || (assembler && ch == '\'' && !after_af(line, at));
    if (quote) {
      const size_t close = line.find(ch, at + 1);
      // A string left open runs to the end of the line.
      const size_t end = close == std::string_view::npos ? line.size() : close + 1;
      add_run(runs, end - at, kStyleString);
      at = end;
      continue;
    }
    // A keyword may begin with "#" ("#define"): then it is one word, not "#" before "define".
    if (ch == '#' && (at == 0 || !word_byte(line[at - 1]))) {
      size_t end = at + 1;
      while (end < line.size() && word_byte(line[end])) ++end;
      // A lone "#" is not looked up. When the lookup gives -1, as for "#defines" with only
      // "#define" known, control falls through: "#" gets the default style and "defines" is looked
      // up alone.
      const int hash_class = end > at + 1 ? keyword_class(line.substr(at, end - at)) : -1;
      if (hash_class >= 0) {
        add_run(runs, end - at, style_of_class(hash_class));
        at = end;
        continue;
      }
    }
    if (word_byte(ch)) {
      size_t end = at;
      while (end < line.size() && word_byte(line[end])) ++end;
      const std::string_view word = line.substr(at, end - at);
      // Tested on the whole word and before the keyword lookup, so "remark" starts no comment and
      // a keyword entry for REM cannot change its colour.
      if (!assembler && is_rem(word)) {
        add_run(runs, line.size() - at, kStyleComment);
        break;
      }
      add_run(runs, end - at, style_of_class(keyword_class(word)));
      at = end;
      continue;
    }
    add_run(runs, 1, kStyleDefault);
    ++at;
  }
  return runs;
}

std::vector<StyleRun> shown_source_line(std::string_view line, EditorLanguage language,
                                        const KeywordClassOf& keyword_class) {
  // On a blank line the search gives npos; the minimum turns it into the line's length, which
  // substr accepts.
  const size_t first_word = std::min(line.find_first_not_of(" \t"), line.size());
  const size_t start = inline_assembly_start(line.substr(first_word), MarkCase::ignored);
  if (language == EditorLanguage::kAssembler || start == std::string_view::npos)
    return style_source_line(line, language, keyword_class);
  // Read as the compiler reads it, so what the line shows is what gets built.
  const InlineAssemblyReading reading = read_inline_assembly(line, first_word + start);
  std::vector<StyleRun> runs;
  size_t at = 0;
  // The subtractions are unsigned, so the quoted parts must come in ascending order, not overlap,
  // and end no later than the comment begins.
  for (const QuotedPart& part : reading.quoted) {
    add_run(runs, part.begin - at, kStyleAsmLine);
    add_run(runs, part.end - part.begin, kStyleString);
    at = part.end;
  }
  // Whichever comment begins first wins. With none before the line's end this is the line's
  // length, and the comment run is empty and dropped.
  const size_t comment = std::min({reading.assembler_comment, reading.basic_comment, line.size()});
  add_run(runs, comment - at, kStyleAsmLine);
  add_run(runs, line.size() - comment, kStyleComment);
  return runs;
}

bool ends_basic_block(std::string_view line) {
  std::string_view text = after_blanks(line);
  // The length test comes first because text[3] is read; a bare "End" is a statement of its own
  // and fails here.
  if (text.size() < 4 || !same_letters(text.substr(0, 3), "end") || (text[3] != ' ' && text[3] != '\t')) return false;
  text = after_blanks(text.substr(3));
  // Cutting out the whole word makes "End Sub ' done" match while "End Subs" does not.
  size_t end = 0;
  while (end < text.size() && word_byte(text[end])) ++end;
  const std::string_view word = text.substr(0, end);
  return same_letters(word, "sub") || same_letters(word, "proc") || same_letters(word, "function");
}

}  // namespace corvanta
