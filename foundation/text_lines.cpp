#include "text_lines.h"

#include <algorithm>
#include <cstring>

namespace corvanta {

size_t TextLines::find(Search& search, char c, size_t before) {
  if (search.found != std::string_view::npos && search.found >= at_)
    return search.found < before ? search.found : std::string_view::npos;
  const size_t from = std::max(at_, search.clear_to);
  if (from >= before) return std::string_view::npos;
  const void* hit = std::memchr(text_.data() + from, c, before - from);
  if (!hit) {
    search.clear_to = before;
    return std::string_view::npos;
  }
  search.found = static_cast<size_t>(static_cast<const char*>(hit) - text_.data());
  return search.found;
}

bool TextLines::next() {
  if (at_ >= text_.size()) return false;
  const size_t lf = find(lf_, '\n', text_.size());
  // A CR ends the line only before its LF: looked for there alone.
  const size_t cr = find(cr_, '\r', lf == std::string_view::npos ? text_.size() : lf);
  const size_t end = cr != std::string_view::npos ? cr : lf;
  if (end == std::string_view::npos) {
    line_ = text_.substr(at_);
    end_ = {};
    at_ = text_.size();
    return true;
  }
  const size_t end_length = end == cr && lf == end + 1 ? 2 : 1;
  line_ = text_.substr(at_, end - at_);
  end_ = text_.substr(end, end_length);
  at_ = end + end_length;
  return true;
}

size_t count_text_lines(std::string_view text, size_t most) {
  // The lines TextLines gives, counted by their ends without cutting them: the line feeds of a
  // chunk, then its CRs that no LF follows, two quick searches rather than one for each line,
  // a chunk at a time to stop soon after `most`. A bound refuses a file of empty lines at once.
  constexpr size_t kChunk = 64 * 1024;
  size_t lines = 0;
  for (size_t at = 0; at < text.size() && lines <= most; at += kChunk) {
    const std::string_view chunk = text.substr(at, kChunk);
    lines += static_cast<size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
    for (size_t cr = chunk.find('\r'); cr != std::string_view::npos; cr = chunk.find('\r', cr + 1)) {
      const size_t after = at + cr + 1;
      if (after == text.size() || text[after] != '\n') ++lines;
    }
  }
  if (lines <= most && !text.empty() && !ends_with_line_end(text)) ++lines;
  return std::min(lines, most + 1);
}

bool ends_with_line_end(std::string_view text) { return !text.empty() && (text.back() == '\r' || text.back() == '\n'); }

}  // namespace corvanta
