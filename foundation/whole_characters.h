// Characters as a reader counts them, in UTF-8 and UTF-16 text: a letter with its accents, an
// emoji with its skin tone or joined family, a flag, CR LF. Every column, tab stop, width and cut
// that speaks of characters counts these, never bytes, UTF-16 units or code points, so that a
// decomposed "é" or an emoji takes one column and is never cut in two.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace corvanta {

// The starts of a text's characters, one after another. Runs of ASCII, most of any source, are
// walked byte by byte; the rest goes by the Unicode rules of character boundaries.
template <typename Unit>
class CharacterStarts {
 public:
  explicit CharacterStarts(std::basic_string_view<Unit> text);
  ~CharacterStarts();
  CharacterStarts(const CharacterStarts&) = delete;
  CharacterStarts& operator=(const CharacterStarts&) = delete;

  // The start of the character after the one at `at` (at first 0), in code units; the text's
  // size after the last character.
  size_t next();

 private:
  size_t stretch_end(size_t from) const;

  std::basic_string_view<Unit> text_;
  size_t at_ = 0;
  size_t stretch_start_ = 0, stretch_end_ = 0;  // the run the boundary rules are walking
  struct Rules;
  std::unique_ptr<Rules> rules_;
};

template <typename Unit>
size_t character_count(std::basic_string_view<Unit> text);
// Where character n (counted from 0) starts; the text's size when it has no more.
template <typename Unit>
size_t character_start(std::basic_string_view<Unit> text, size_t n);
// Where the text's last n characters start; 0 when it has no more.
template <typename Unit>
size_t start_of_last_characters(std::basic_string_view<Unit> text, size_t n);
// Every TAB replaced by the blanks up to the next tab stop, stops every `stop` characters.
template <typename Unit>
std::basic_string<Unit> expand_tabs(std::basic_string_view<Unit> text, size_t stop = 8);

inline size_t character_count(std::string_view text) { return character_count<char>(text); }
inline size_t character_start(std::string_view text, size_t n) { return character_start<char>(text, n); }
inline size_t start_of_last_characters(std::string_view text, size_t n) {
  return start_of_last_characters<char>(text, n);
}
inline std::string expand_tabs(std::string_view text, size_t stop = 8) { return expand_tabs<char>(text, stop); }

}  // namespace corvanta
