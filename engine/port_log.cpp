#include "port_log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/date_time_text.h"
#include "foundation/number_texts.h"
#include "foundation/write_target.h"

namespace corvanta {

namespace {

std::string failure(const std::string& path, const std::string& reason) {
  return "The port log file " + path + " can not be written (" + reason +
         "). The simulation goes on without logging IN and OUT instructions.";
}

}  // namespace

std::string append_port_log(const std::string& folder, const std::string& line) {
  const std::string path = folder + "io.txt";
  const WriteTarget target = open_write_target(path, WriteOpening::append);
  if (target.fd < 0) return failure(path, target.reason);
  FILE* file = ::fdopen(target.fd, "ab");
  if (!file) {
    const int error = errno;
    ::close(target.fd);
    return failure(path, std::strerror(error));
  }
  const std::string text = line + "\r\n";
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int write_error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) return failure(path, std::strerror(written ? errno : write_error));
  return {};
}

void log_port_line(PeripheralState& s, const std::string& line) {
  if (s.io_log_failed) return;
  s.io_log_error = append_port_log(s.last_path, line);
  s.io_log_failed = !s.io_log_error.empty();
}

std::string port_log_line(int step_start_pc, const std::string& instruction, int value, int port, bool input) {
  return date_time_text_now() + "\t" + hex4(static_cast<uint32_t>(step_start_pc)) + "H: " + instruction + "\tData " +
         hex2(static_cast<uint32_t>(value)) + (input ? "H received on port " : "H sent to port ") +
         hex2(static_cast<uint32_t>(port)) + "H";
}

}  // namespace corvanta
