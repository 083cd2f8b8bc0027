/*
 * Appends port-log lines to io.txt, opening and closing the file for each one. log_port_line hands
 * its line to append_port_log and turns a returned reason into the failure flag and both messages
 * in PeripheralState, and that flag makes later calls return before they touch the disk.
 */
#include "port_log.h"

#include "foundation/date_time_text.h"
#include "foundation/line_writer.h"
#include "foundation/number_texts.h"
#include "foundation/write_target.h"

namespace corvanta {

std::string append_port_log(const std::string& folder, const std::string& line) {
  const WriteTarget target = open_write_target(folder + "io.txt", WriteOpening::append);
  if (target.fd < 0) return target.reason;
  LineWriter file(target.fd, 0);
  // A failed add skips close, and a failure of either one falls through to the writer's reason.
  if (file.add(line + "\r\n") && file.close()) return {};
  return file.reason();
}

void log_port_line(PeripheralState& s, const std::string& line) {
  if (s.io_log_failed) return;
  const std::string reason = append_port_log(s.last_path, line);
  if (reason.empty()) return;
  s.io_log_failed = true;
  s.io_log_failure = "The port log file " + s.last_path + "io.txt can not be written (" + reason + ").";
  s.io_log_error = s.io_log_failure + " The simulation goes on without logging IN and OUT instructions.";
}

std::string port_log_line(int step_start_pc, const std::string& instruction, int value, int port, bool input) {
  return date_time_text_now() + "\t" + hex4(static_cast<uint32_t>(step_start_pc)) + "H: " + instruction + "\tData " +
         hex2(static_cast<uint32_t>(value)) + (input ? "H received on port " : "H sent to port ") +
         hex2(static_cast<uint32_t>(port)) + "H";
}

}  // namespace corvanta
