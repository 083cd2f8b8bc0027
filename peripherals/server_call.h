// The client side of the line protocol (server_protocol.h), as corvanta-call uses it: the wait it
// is given, the request its command line makes, which lines of its input it sends, the answer
// lines it cuts from what arrives, and what it prints of an answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// Far beyond any wait a user means, and still a whole number of milliseconds for poll.
inline constexpr double longest_call_timeout_seconds = 86400;

// The seconds of --timeout: a number above 0 (fractions allowed) up to a day; nothing otherwise.
std::optional<double> call_timeout_seconds(std::string_view text);

// The method and its numbers as one request line; nothing when a word holds a line break, which
// would slip in a second request.
std::optional<std::string> call_request(const std::vector<std::string_view>& words);

// Whether a line of the input is sent: blank lines and lines starting with "#" (after blanks)
// are not.
bool is_request_line(std::string_view line);

// Whether an answer line is an error answer.
bool is_error_answer(std::string_view answer);

// What one call prints of its answer: the results after "ok ", or the reason after "error ".
std::string_view answer_results(std::string_view answer);
std::string_view error_reason(std::string_view answer);

// The answer lines in what arrives from the server, whatever pieces it comes in.
class AnswerLines {
 public:
  void add(std::string_view received) { buffer_.append(received); }
  // The next whole line without its newline; nothing until one has arrived.
  std::optional<std::string> next();

 private:
  std::string buffer_;
};

}  // namespace corvanta
