#include "source_quote.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "quoted_lines.h"
#include "whole_characters.h"

namespace corvanta {

namespace {

// Characters at the end of a long message line that stay after the "...": the message's own
// words after a quoted piece of source ("' is not a valid Byte type constant.").
constexpr size_t kKeptLineEnd = 60;

// The bytes at the end of the text of a UTF-8 sequence they do not finish.
size_t unfinished_sequence(std::string_view text) {
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

std::string quote_line(std::string_view line) {
  const size_t characters = character_count(line);
  if (characters <= kQuotedLineLimit) return std::string(line);
  const size_t head_end = character_start(line, kQuotedLineLimit - kKeptLineEnd);
  const size_t tail_start = start_of_last_characters(line, kKeptLineEnd);
  return std::string(line.substr(0, head_end)) + "..." + std::string(line.substr(tail_start));
}

// Pieces of source are found through windows of this many bytes: every piece longer than
// kQuotedLineLimit covers at least one window of a source that starts at a multiple of it.
constexpr size_t kWindow = 64;
constexpr size_t kPlacesKept = 4;

// A message line this long has more than words and short quotes in it, whatever made it.
constexpr size_t kUnquotedLineLimit = 20 * kQuotedLineLimit;

constexpr uint64_t kHashFactor = 1099511628211ULL;

uint64_t window_hash(std::string_view window) {
  uint64_t hash = 0;
  for (char ch : window) hash = hash * kHashFactor + static_cast<unsigned char>(ch);
  return hash;
}

uint64_t power_of_window() {
  uint64_t power = 1;
  for (size_t i = 0; i < kWindow; ++i) power *= kHashFactor;
  return power;
}

// The windows of the sources that start at multiples of kWindow, by hash.
class SourceWindows {
 public:
  explicit SourceWindows(const std::vector<std::string_view>& sources) : sources_(sources) {
    for (size_t s = 0; s < sources.size(); ++s)
      for (size_t at = 0; sources[s].size() > kQuotedLineLimit && at + kWindow <= sources[s].size(); at += kWindow) {
        std::vector<std::pair<size_t, size_t>>& places = windows_[window_hash(sources[s].substr(at, kWindow))];
        if (places.size() < kPlacesKept) places.emplace_back(s, at);
      }
  }
  bool empty() const { return windows_.empty(); }

  // The longest piece of a source around the window at message[i], not reaching back before
  // `from`: its start and end in the message (end = start when there is none).
  std::pair<size_t, size_t> piece_at(std::string_view message, size_t i, size_t from, uint64_t hash) const {
    std::pair<size_t, size_t> best{i, i};
    const auto found = windows_.find(hash);
    if (found == windows_.end()) return best;
    for (const auto& [index, at] : found->second) {
      const std::string_view source = sources_[index];
      if (std::memcmp(message.data() + i, source.data() + at, kWindow) != 0) continue;
      size_t start = i, end = i + kWindow, source_end = at + kWindow;
      for (size_t s = at; start > from && s > 0 && message[start - 1] == source[s - 1]; --s) --start;
      for (; end < message.size() && source_end < source.size() && message[end] == source[source_end]; ++source_end)
        ++end;
      if (end - start > best.second - best.first) best = {start, end};
    }
    return best;
  }

 private:
  const std::vector<std::string_view>& sources_;
  // The first places of each window (source index, start): a line that repeats itself, all
  // blanks say, is then still searched in linear time.
  std::unordered_map<uint64_t, std::vector<std::pair<size_t, size_t>>> windows_;
};

}  // namespace

std::string quote_source_pieces(std::string_view message, const std::vector<std::string_view>& sources) {
  std::string quoted;
  const SourceWindows windows(sources);
  if (message.size() > kQuotedLineLimit && !windows.empty()) {
    static const uint64_t kPower = power_of_window();
    size_t copied = 0;  // the message up to here is in `quoted`
    size_t window_start = 0;
    uint64_t hash = 0;
    for (size_t i = 0; i < message.size(); ++i) {
      hash = hash * kHashFactor + static_cast<unsigned char>(message[i]);
      if (i + 1 - window_start > kWindow) hash -= static_cast<unsigned char>(message[window_start++]) * kPower;
      if (i + 1 - window_start < kWindow) continue;
      const auto [start, end] = windows.piece_at(message, window_start, copied, hash);
      if (character_count(message.substr(start, end - start)) <= kQuotedLineLimit) continue;
      quoted += message.substr(copied, start - copied);
      quoted += quote_source(message.substr(start, end - start));
      copied = window_start = end;
      i = end - 1;
      hash = 0;
    }
    quoted += message.substr(copied);
  } else {
    quoted = message;
  }
  // Should a piece of source reach a message in another form, its line is still bounded.
  std::string bounded;
  std::string_view rest = quoted;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    bounded += character_count(line) > kUnquotedLineLimit ? quote_line(line) : std::string(line);
    if (end == std::string_view::npos) break;
    bounded += '\n';
    rest.remove_prefix(end + 1);
  }
  return bounded;
}

std::string quote_source(std::string_view text) {
  if (character_count(text) <= kQuotedLineLimit) return std::string(text);
  return std::string(text.substr(0, character_start(text, kQuotedLineLimit))) + "...";
}

std::string quote_source_lines(std::string_view message) {
  QuotedLines quoted;
  quoted.append(message);
  return quoted.take();
}

void QuotedLines::append(std::string_view piece) {
  if (pending_cr_ && !piece.empty()) {
    pending_cr_ = false;
    if (piece.front() == '\n') {
      end_line("\r\n");
      piece.remove_prefix(1);
    } else {
      add_to_line("\r");
    }
  }
  while (!piece.empty()) {
    const size_t end = piece.find('\n');
    std::string_view line = piece.substr(0, end);
    const bool cr_at_end = line.ends_with('\r');
    if (cr_at_end) line.remove_suffix(1);
    add_to_line(line);
    if (end == std::string_view::npos) {
      pending_cr_ = cr_at_end;
      return;
    }
    end_line(cr_at_end ? "\r\n" : "\n");
    piece.remove_prefix(end + 1);
  }
}

std::string QuotedLines::take() {
  if (pending_cr_) {
    pending_cr_ = false;
    add_to_line("\r");
  }
  if (!head_.empty() || !open_.empty()) end_line("");
  return std::exchange(quoted_, {});
}

void QuotedLines::add_to_line(std::string_view bytes) {
  open_ += bytes;
  const std::string_view known = std::string_view(open_).substr(0, open_.size() - unfinished_sequence(open_));
  open_.erase(0, take_characters(known, false));
}

size_t QuotedLines::take_characters(std::string_view text, bool to_end) {
  // Characters of the line are numbered from 1; the head takes those up to the limit.
  const size_t head_room = characters_ < kQuotedLineLimit ? kQuotedLineLimit - characters_ : 0;
  size_t count = 0, head_end = 0, end = 0, tail_from = 0;
  const bool one_a_byte = std::ranges::none_of(text, [](char c) { return c == '\r' || (c & 0x80) != 0; });
  if (one_a_byte) {  // ASCII without CR LF, as nearly every line is
    count = end = to_end || text.empty() ? text.size() : text.size() - 1;
    head_end = std::min(head_room, count);
    tail_from = count >= kKeptLineEnd ? count - kKeptLineEnd : 0;
  } else {
    std::array<size_t, kKeptLineEnd + 1> recent_starts{};  // of the last characters met, round a ring
    CharacterStarts<char> walk(text);
    for (size_t at = 0; at < text.size(); at = walk.next()) {
      if (count == head_room) head_end = at;
      recent_starts[count++ % recent_starts.size()] = at;
    }
    end = text.size();
    if (!to_end && count > 0) end = recent_starts[--count % recent_starts.size()];
    if (count <= head_room) head_end = end;
    if (count >= kKeptLineEnd) tail_from = recent_starts[(count - kKeptLineEnd) % recent_starts.size()];
  }
  head_.append(text.substr(0, head_end));
  // The tail keeps the line's last kKeptLineEnd characters, and is cut back to them now and then.
  if (count >= kKeptLineEnd) {
    tail_.assign(text.substr(tail_from, end - tail_from));
  } else {
    tail_.append(text.substr(0, end));
    constexpr size_t kTailSlack = 1024;
    if (tail_.size() > kTailSlack) tail_.erase(0, start_of_last_characters(tail_, kKeptLineEnd));
  }
  characters_ += count;
  return end;
}

void QuotedLines::end_line(std::string_view line_break) {
  take_characters(open_, true);
  open_.clear();
  if (characters_ <= kQuotedLineLimit) {
    quoted_ += head_;
  } else {
    quoted_.append(head_, 0, character_start(head_, kQuotedLineLimit - kKeptLineEnd));
    quoted_ += "...";
    quoted_.append(tail_, start_of_last_characters(tail_, kKeptLineEnd));
  }
  quoted_ += line_break;
  head_.clear();
  tail_.clear();
  characters_ = 0;
}

}  // namespace corvanta
