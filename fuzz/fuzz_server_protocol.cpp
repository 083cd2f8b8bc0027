// The line protocol of `server` for outside programs: every line of the input is a request to
// a bare machine. Whatever it holds, the answer is one line of printable ASCII that fits the
// line limit and starts with "ok" or "error"; a number the protocol takes reads back the same.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "peripherals/server_protocol.h"
#include "peripherals/tests/bare_server_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  static BareServerHost host;
  FuzzInput input(data, size);
  for (std::string_view request : input.texts('\n', 64)) {
    const std::string answer = answer_request(host.api, request);
    fuzz_check(answer.size() < server_line_limit);
    fuzz_check(answer == "ok" || answer.starts_with("ok ") || answer.starts_with("error "));
    for (char c : answer) fuzz_check(c >= ' ' && c <= '~');
    if (const std::optional<int32_t> number = whole_32bit_number(request))
      fuzz_check(whole_32bit_number(std::to_string(*number)) == number);
  }
  return 0;
}
