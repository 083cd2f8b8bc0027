// The character boundaries of a text: ASCII pairs at once, every other run by ICU's grapheme
// rules. Two ASCII characters always have a boundary between them (but CR LF), so a run that
// holds anything else is handed to the rules from the last such boundary before it to the first
// after it, and the rules see all the context they need.
#include "whole_characters.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace corvanta {

namespace {

template <typename Unit>
bool is_ascii(Unit unit) {
  return static_cast<std::make_unsigned_t<Unit>>(unit) < 0x80;
}

// Opening the rules reads ICU's data; every walker on the thread clones this one.
class PrototypeRules {
 public:
  PrototypeRules() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    if (U_FAILURE(status)) iterator_ = nullptr;
  }
  ~PrototypeRules() {
    if (iterator_) ubrk_close(iterator_);
  }
  PrototypeRules(const PrototypeRules&) = delete;
  PrototypeRules& operator=(const PrototypeRules&) = delete;

  UBreakIterator* clone() const {
    if (!iterator_) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* copy = ubrk_clone(iterator_, &status);
    return U_SUCCESS(status) ? copy : nullptr;
  }

 private:
  UBreakIterator* iterator_ = nullptr;
};

UBreakIterator* new_rules() {
  thread_local const PrototypeRules prototype;
  return prototype.clone();
}

// Without the rules (ICU's data missing): whole code points at least.
size_t after_code_point(std::string_view text, size_t at) {
  for (++at; at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;) ++at;
  return at;
}

size_t after_code_point(std::u16string_view text, size_t at) {
  const bool pair = at + 1 < text.size() && (text[at] & 0xFC00) == 0xD800 && (text[at + 1] & 0xFC00) == 0xDC00;
  return at + (pair ? 2 : 1);
}

}  // namespace

template <typename Unit>
struct CharacterStarts<Unit>::Rules {
  UBreakIterator* iterator = new_rules();
  UText text = UTEXT_INITIALIZER;

  Rules() = default;
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;
  ~Rules() {
    utext_close(&text);
    if (iterator) ubrk_close(iterator);
  }

  // The rules walk the run from its start; false when they cannot.
  bool walk(std::basic_string_view<Unit> run) {
    if (!iterator) return false;
    UErrorCode status = U_ZERO_ERROR;
    if constexpr (std::is_same_v<Unit, char>) {
      utext_openUTF8(&text, run.data(), static_cast<int64_t>(run.size()), &status);
      if (U_SUCCESS(status)) ubrk_setUText(iterator, &text, &status);
    } else {
      ubrk_setText(iterator, run.data(), static_cast<int32_t>(run.size()), &status);
    }
    return U_SUCCESS(status);
  }
};

template <typename Unit>
CharacterStarts<Unit>::CharacterStarts(std::basic_string_view<Unit> text) : text_(text) {}

template <typename Unit>
CharacterStarts<Unit>::~CharacterStarts() = default;

template <typename Unit>
size_t CharacterStarts<Unit>::stretch_end(size_t from) const {
  for (size_t q = from + 1; q < text_.size(); ++q) {
    if (is_ascii(text_[q - 1]) && is_ascii(text_[q]) && !(text_[q - 1] == Unit('\r') && text_[q] == Unit('\n')))
      return q;
  }
  return text_.size();
}

template <typename Unit>
size_t CharacterStarts<Unit>::next() {
  const size_t size = text_.size();
  if (at_ >= size) return at_ = size;
  if (at_ >= stretch_end_) {
    if (is_ascii(text_[at_]) && (at_ + 1 == size || is_ascii(text_[at_ + 1]))) {
      const bool cr_lf = text_[at_] == Unit('\r') && at_ + 1 < size && text_[at_ + 1] == Unit('\n');
      return at_ += cr_lf ? 2 : 1;
    }
    stretch_start_ = at_;
    stretch_end_ = stretch_end(at_);
    // A run of more than 2^31 units is left to the code points: ICU counts in 32 bits.
    if (stretch_end_ - stretch_start_ < (size_t{1} << 31)) {
      if (!rules_) rules_ = std::make_unique<Rules>();
      if (!rules_->walk(text_.substr(stretch_start_, stretch_end_ - stretch_start_))) rules_.reset();
    } else {
      rules_.reset();
    }
  }
  if (!rules_) return at_ = std::min(after_code_point(text_, at_), stretch_end_);
  const int32_t boundary = ubrk_next(rules_->iterator);
  at_ = boundary == UBRK_DONE ? stretch_end_ : std::min(stretch_start_ + static_cast<size_t>(boundary), stretch_end_);
  return at_;
}

template <typename Unit>
size_t character_count(std::basic_string_view<Unit> text) {
  // All ASCII, as most lines are: one character a unit, but CR LF.
  if (std::all_of(text.begin(), text.end(), is_ascii<Unit>)) {
    size_t pairs = 0;
    for (size_t i = 1; i < text.size(); ++i) pairs += text[i - 1] == Unit('\r') && text[i] == Unit('\n');
    return text.size() - pairs;
  }
  size_t count = 0;
  CharacterStarts<Unit> starts(text);
  for (size_t at = 0; at < text.size(); at = starts.next()) ++count;
  return count;
}

template <typename Unit>
size_t character_start(std::basic_string_view<Unit> text, size_t n) {
  CharacterStarts<Unit> starts(text);
  size_t at = 0;
  for (; n > 0 && at < text.size(); --n) at = starts.next();
  return at;
}

template <typename Unit>
size_t start_of_last_characters(std::basic_string_view<Unit> text, size_t n) {
  if (n == 0) return text.size();
  // The starts of the last n characters met, round a ring.
  std::vector<size_t> ring(std::min(n, text.size() + 1));
  size_t count = 0;
  CharacterStarts<Unit> starts(text);
  for (size_t at = 0; at < text.size(); at = starts.next()) ring[count++ % ring.size()] = at;
  return count <= n ? 0 : ring[(count - n) % ring.size()];
}

template <typename Unit>
std::basic_string<Unit> expand_tabs(std::basic_string_view<Unit> text, size_t stop) {
  stop = std::max<size_t>(stop, 1);
  std::basic_string<Unit> out;
  out.reserve(text.size() + 16);
  size_t column = 0;
  CharacterStarts<Unit> starts(text);
  for (size_t at = 0, end = 0; at < text.size(); at = end, ++column) {
    end = starts.next();
    if (text[at] == Unit('\t')) {
      const size_t blanks = stop - column % stop;
      out.append(blanks, Unit(' '));
      column += blanks - 1;
    } else {
      out.append(text.substr(at, end - at));
    }
  }
  return out;
}

template class CharacterStarts<char>;
template class CharacterStarts<char16_t>;
template size_t character_count<char>(std::string_view);
template size_t character_count<char16_t>(std::u16string_view);
template size_t character_start<char>(std::string_view, size_t);
template size_t character_start<char16_t>(std::u16string_view, size_t);
template size_t start_of_last_characters<char>(std::string_view, size_t);
template size_t start_of_last_characters<char16_t>(std::u16string_view, size_t);
template std::string expand_tabs<char>(std::string_view, size_t);
template std::u16string expand_tabs<char16_t>(std::u16string_view, size_t);

}  // namespace corvanta
