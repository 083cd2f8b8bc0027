// corvanta-call's side of the line protocol against a bare machine: the input cut at NUL bytes
// into its command-line words (--timeout's number first) and, after the last, its standard input.
// A request holds no line break; every answer comes back whole from the pieces it arrives in,
// what is printed of it is one line, and every input line that is sent gets its answer.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "peripherals/server_call.h"
#include "peripherals/server_protocol.h"
#include "peripherals/tests/bare_server_host.h"

namespace {

using namespace corvanta;

// The answer to the request, received in pieces of the given sizes as the client reads it.
std::string call(BareServerHost& host, const std::string& request, FuzzInput& input) {
  const std::string sent = answer_request(host.api, request) + "\n";
  AnswerLines lines;
  std::optional<std::string> line;
  for (size_t at = 0; !line;) {
    fuzz_check(at < sent.size());
    const size_t piece = 1 + input.byte() * 64u;
    lines.add(std::string_view(sent).substr(at, piece));
    at += piece;
    line = lines.next();
  }
  fuzz_check(*line + "\n" == sent && !lines.next());
  const std::string_view printed = is_error_answer(*line) ? error_reason(*line) : answer_results(*line);
  fuzz_check(printed.find('\n') == std::string_view::npos);
  return *line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static BareServerHost host;
  FuzzInput input(data, size);
  std::vector<std::string_view> words = input.texts('\0', 8);
  const std::string_view standard_input = words.back();
  words.pop_back();
  if (words.empty()) return 0;

  if (const std::optional<double> seconds = call_timeout_seconds(words.front())) {
    fuzz_check(std::isfinite(*seconds) && *seconds > 0 && *seconds <= longest_call_timeout_seconds);
    fuzz_check(std::llround(std::ceil(*seconds * 1000)) <= 86'400'000);
  }
  const std::vector<std::string_view> method(words.begin() + 1, words.end());
  if (const std::optional<std::string> request = call_request(method)) {
    fuzz_check(request->find_first_of("\r\n") == std::string::npos);
    if (!method.empty()) call(host, *request, input);
  } else {
    bool line_break = false;
    for (const std::string_view word : method) line_break = line_break || word.find_first_of("\r\n") != word.npos;
    fuzz_check(line_break);
  }
  for (size_t start = 0; start < standard_input.size();) {
    const size_t end = std::min(standard_input.find('\n', start), standard_input.size());
    const std::string line(standard_input.substr(start, end - start));
    if (is_request_line(line)) call(host, line, input);
    start = end + 1;
  }
  return 0;
}
