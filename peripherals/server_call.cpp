/*
 * Small, socket-free text helpers for the calling side, which check what is sent and split up what
 * is received.
 */
#include "server_call.h"

#include <charconv>
#include <cmath>

namespace corvanta {

std::optional<double> call_timeout_seconds(std::string_view text) {
  double seconds = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  // The whole text must be the number, so "5s" fails; from_chars also accepts "inf" and "nan",
  // hence the finite test.
  if (error != std::errc() || stop != end || !std::isfinite(seconds) || seconds <= 0 ||
      seconds > longest_call_timeout_seconds)
    return std::nullopt;
  return seconds;
}

std::optional<std::string> call_request(const std::vector<std::string_view>& words) {
  std::string request;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) request += ' ';
    request += words[i];
  }
  if (request.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  return request;
}

bool is_request_line(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r");
  return first != std::string_view::npos && line[first] != '#';
}

bool is_error_answer(std::string_view answer) { return answer.starts_with("error"); }

// Skips the three characters of "ok "; a bare "ok" gives an empty result.
std::string_view answer_results(std::string_view answer) {
  return answer.size() > 3 ? answer.substr(3) : std::string_view();
}

// An answer too short to hold a reason is returned whole.
std::string_view error_reason(std::string_view answer) { return answer.size() > 6 ? answer.substr(6) : answer; }

std::optional<std::string> AnswerLines::next() {
  const size_t newline = buffer_.find('\n');
  if (newline == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, newline);
  // Keeps the remainder for later: "ok 1\nok" returns "ok 1" and leaves "ok" waiting for its
  // newline.
  buffer_.erase(0, newline + 1);
  return line;
}

}  // namespace corvanta
