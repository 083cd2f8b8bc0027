// corvanta-call: calls the automation class `server` of the running Corvanta from the command
// line. With a method and its numbers it makes that one call and prints the results; without
// them it sends each line of its standard input and prints each answer as it comes. An answer
// that does not come in time (--timeout) ends it.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "peripherals/server_call.h"
#include "peripherals/server_protocol.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int exit_error_answer = 1;
constexpr int exit_no_server = 2;
constexpr int exit_no_answer = 3;
constexpr double default_timeout_seconds = 10;

const char* const usage =
    "Usage: corvanta-call [--timeout SECONDS] METHOD [NUMBER...]\n"
    "       corvanta-call [--timeout SECONDS] < REQUESTS\n"
    "Calls the automation class server of the running Corvanta through its socket\n"
    "(%s).\n"
    "With a method, prints its results (nothing for a method without one) and ends with 0,\n"
    "or prints the reason of an error answer and ends with 1. Without one, sends every line\n"
    "of the standard input but blank lines and lines starting with #, prints every answer\n"
    "line as it comes, and ends with 1 when any answer was an error.\n"
    "Ends with 2 when Corvanta cannot be reached, and with 3 when an answer does not come\n"
    "within the timeout (%g seconds unless --timeout says otherwise).\n"
    "Example: corvanta-call getmem_arr 16384 16\n"
    "Methods, with the numbers each takes:\n";

void print_usage(const std::string& path) {
  std::printf(usage, path.c_str(), default_timeout_seconds);
  for (const corvanta::ServerMethodForm& method : corvanta::server_method_forms()) {
    const std::string name(method.name), arguments(method.arguments);
    std::printf("  %s%s%s\n", name.c_str(), arguments.empty() ? "" : " ", arguments.c_str());
  }
}

class Connection {
 public:
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Connects to the server at `path` and checks that it runs as this user; false with the
  // reason in `error`.
  bool open(const std::string& path, std::string& error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
      error = "the socket path is too long: " + path;
      return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      error = "Corvanta is not running, or does not serve " + path + " (" + std::strerror(errno) + ")";
      return false;
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
      error = "the program serving " + path + " runs as another user";
      return false;
    }
    return true;
  }

  // Sends the line unless the deadline passes first: false then. A connection that ended is
  // left for the read to tell.
  bool send_line(const std::string& line, Clock::time_point deadline) {
    const std::string data = line + '\n';
    for (size_t sent = 0; sent < data.size();) {
      if (!wait_for(POLLOUT, deadline)) return false;
      const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return true;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  // The next answer line without its newline; nothing when the connection ended first or the
  // deadline passed (then `late` is set).
  std::optional<std::string> read_line(Clock::time_point deadline, bool& late) {
    for (;;) {
      if (std::optional<std::string> line = answers_.next()) return line;
      if (!wait_for(POLLIN, deadline)) {
        late = true;
        return std::nullopt;
      }
      char chunk[16384];
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return std::nullopt;
      answers_.add(std::string_view(chunk, static_cast<size_t>(n)));
    }
  }

 private:
  // Whether the socket became ready for `events` (or failed, which the next call tells)
  // before the deadline.
  bool wait_for(short events, Clock::time_point deadline) const {
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd ready{fd_, events, 0};
      const int n = ::poll(&ready, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
      if (n > 0 || (n < 0 && errno != EINTR)) return true;
      if (n == 0 && left <= 0) return false;
    }
  }

  int fd_ = -1;
  corvanta::AnswerLines answers_;
};

enum class Reply { answer, closed, late };

struct Answer {
  Reply reply;
  std::string line;
};

// One line that goes out and the answer that comes back within the timeout. A server that
// refuses a line too long answers before it hangs up, so the answer is read even when the
// line could not be sent whole.
Answer call(Connection& connection, const std::string& request, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  if (!connection.send_line(request, deadline)) return {Reply::late, {}};
  bool late = false;
  std::optional<std::string> line = connection.read_line(deadline, late);
  if (!line) return {late ? Reply::late : Reply::closed, {}};
  return {Reply::answer, std::move(*line)};
}

// The exit code of a call that got no answer, after saying why.
int no_answer(Reply reply, std::chrono::milliseconds timeout) {
  if (reply == Reply::closed) {
    std::fprintf(stderr, "corvanta-call: Corvanta closed the connection\n");
    return exit_no_server;
  }
  std::fprintf(stderr, "corvanta-call: Corvanta did not answer within %g seconds\n",
               static_cast<double>(timeout.count()) / 1000);
  return exit_no_answer;
}

int one_call(Connection& connection, int argc, char** argv, std::chrono::milliseconds timeout) {
  const std::optional<std::string> request = corvanta::call_request(std::vector<std::string_view>(argv, argv + argc));
  if (!request) {
    std::fprintf(stderr, "corvanta-call: the method and its numbers must not hold a line break\n");
    return exit_error_answer;
  }
  const Answer answer = call(connection, *request, timeout);
  if (answer.reply != Reply::answer) return no_answer(answer.reply, timeout);
  if (corvanta::is_error_answer(answer.line)) {
    const std::string reason(corvanta::error_reason(answer.line));
    std::fprintf(stderr, "corvanta-call: %s\n", reason.c_str());
    return exit_error_answer;
  }
  const std::string results(corvanta::answer_results(answer.line));
  if (!results.empty()) std::printf("%s\n", results.c_str());
  return 0;
}

int calls_from_input(Connection& connection, std::chrono::milliseconds timeout) {
  int result = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!corvanta::is_request_line(line)) continue;
    const Answer answer = call(connection, line, timeout);
    if (answer.reply != Reply::answer) return no_answer(answer.reply, timeout);
    std::printf("%s\n", answer.line.c_str());
    std::fflush(stdout);
    if (corvanta::is_error_answer(answer.line)) result = exit_error_answer;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = corvanta::server_socket_path();
  int first = 1;  // the first word of the call
  if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    print_usage(path);
    return 0;
  }
  double seconds = default_timeout_seconds;
  if (argc > 1 && std::strcmp(argv[1], "--timeout") == 0) {
    const std::optional<double> given = argc > 2 ? corvanta::call_timeout_seconds(argv[2]) : std::nullopt;
    if (!given) {
      std::fprintf(stderr, "corvanta-call: --timeout takes a number of seconds above 0, up to %g\n",
                   corvanta::longest_call_timeout_seconds);
      return exit_error_answer;
    }
    seconds = *given;
    first = 3;
  }
  const auto timeout = std::chrono::milliseconds(std::llround(std::ceil(seconds * 1000)));
  Connection connection;
  std::string error;
  if (!connection.open(path, error)) {
    std::fprintf(stderr, "corvanta-call: %s\n", error.c_str());
    return exit_no_server;
  }
  return argc > first ? one_call(connection, argc - first, argv + first, timeout)
                      : calls_from_input(connection, timeout);
}
