#include "text_lines.h"

#include <algorithm>

namespace corvanta {

TextLines::TextLines(std::string_view text) : text_(text), next_cr_(text.find('\r')), next_lf_(text.find('\n')) {}

bool TextLines::next() {
  if (at_ >= text_.size()) return false;
  if (next_cr_ < at_) next_cr_ = text_.find('\r', at_);
  if (next_lf_ < at_) next_lf_ = text_.find('\n', at_);
  const size_t end = std::min(next_cr_, next_lf_);
  if (end == std::string_view::npos) {
    line_ = text_.substr(at_);
    end_ = {};
    at_ = text_.size();
    return true;
  }
  const size_t end_length = end == next_cr_ && next_lf_ == end + 1 ? 2 : 1;
  line_ = text_.substr(at_, end - at_);
  end_ = text_.substr(end, end_length);
  at_ = end + end_length;
  return true;
}

size_t count_text_lines(std::string_view text, size_t most) {
  size_t lines = 0;
  for (TextLines cut(text); lines <= most && cut.next();) ++lines;
  return lines;
}

bool ends_with_line_end(std::string_view text) { return !text.empty() && (text.back() == '\r' || text.back() == '\n'); }

}  // namespace corvanta
