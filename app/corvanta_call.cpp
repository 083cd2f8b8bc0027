// corvanta-call: calls the automation class `server` of the running Corvanta from the command
// line. With a method and its numbers it makes that one call and prints the results; without
// them it sends each line of its standard input and prints each answer as it comes.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "peripherals/server_protocol.h"

namespace {

constexpr int exit_error_answer = 1;
constexpr int exit_no_server = 2;

const char* const usage =
    "Usage: corvanta-call METHOD [NUMBER...]\n"
    "       corvanta-call < REQUESTS\n"
    "Calls the automation class server of the running Corvanta through its socket\n"
    "(%s).\n"
    "With a method, prints its results (nothing for a method without one) and ends with 0,\n"
    "or prints the reason of an error answer and ends with 1. Without one, sends every line\n"
    "of the standard input but blank lines and lines starting with #, prints every answer\n"
    "line as it comes, and ends with 1 when any answer was an error.\n"
    "Ends with 2 when Corvanta cannot be reached.\n"
    "Example: corvanta-call getmem_arr 16384 16\n";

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

  void send_line(const std::string& line) {
    std::string data = line + '\n';
    for (size_t sent = 0; sent < data.size();) {
      const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  // The next answer line without its newline; nothing when the connection ended first.
  std::optional<std::string> read_line() {
    for (;;) {
      const size_t newline = buffer_.find('\n');
      if (newline != std::string::npos) {
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
      }
      char chunk[16384];
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int fd_ = -1;
  std::string buffer_;
};

// One line that goes out and the answer that comes back; nothing when the server went away.
// A server that refuses a line too long answers before it hangs up, so the answer is read
// even when the line could not be sent whole.
std::optional<std::string> call(Connection& connection, const std::string& request) {
  connection.send_line(request);
  return connection.read_line();
}

bool is_error(const std::string& answer) { return answer.rfind("error", 0) == 0; }

int one_call(Connection& connection, int argc, char** argv) {
  std::string request = argv[1];
  for (int i = 2; i < argc; ++i) request += std::string(" ") + argv[i];
  // One call is one line: a line break would slip in a second request.
  if (request.find_first_of("\r\n") != std::string::npos) {
    std::fprintf(stderr, "corvanta-call: the method and its numbers must not hold a line break\n");
    return exit_error_answer;
  }
  const std::optional<std::string> answer = call(connection, request);
  if (!answer) {
    std::fprintf(stderr, "corvanta-call: Corvanta closed the connection\n");
    return exit_no_server;
  }
  if (is_error(*answer)) {
    std::fprintf(stderr, "corvanta-call: %s\n", answer->size() > 6 ? answer->c_str() + 6 : answer->c_str());
    return exit_error_answer;
  }
  if (answer->size() > 3) std::printf("%s\n", answer->c_str() + 3);  // after "ok "
  return 0;
}

int calls_from_input(Connection& connection) {
  int result = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::optional<std::string> answer = call(connection, line);
    if (!answer) {
      std::fprintf(stderr, "corvanta-call: Corvanta closed the connection\n");
      return exit_no_server;
    }
    std::printf("%s\n", answer->c_str());
    std::fflush(stdout);
    if (is_error(*answer)) result = exit_error_answer;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = corvanta::server_socket_path();
  if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    std::printf(usage, path.c_str());
    return 0;
  }
  Connection connection;
  std::string error;
  if (!connection.open(path, error)) {
    std::fprintf(stderr, "corvanta-call: %s\n", error.c_str());
    return exit_no_server;
  }
  return argc > 1 ? one_call(connection, argc, argv) : calls_from_input(connection);
}
