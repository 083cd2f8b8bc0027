#include "port_log.h"

#include <fstream>

#include "foundation/date_time_text.h"
#include "foundation/number_texts.h"

namespace corvanta {

bool append_port_log(const std::string& folder, const std::string& line) {
  std::ofstream out(folder + "io.txt", std::ios::app | std::ios::binary);
  out << line << "\r\n";
  return static_cast<bool>(out);
}

std::string port_log_line(int step_start_pc, const std::string& instruction, int value, int port, bool input) {
  return date_time_text_now() + "\t" + hex4(static_cast<uint32_t>(step_start_pc)) + "H: " + instruction + "\tData " +
         hex2(static_cast<uint32_t>(value)) + (input ? "H received on port " : "H sent to port ") +
         hex2(static_cast<uint32_t>(port)) + "H";
}

}  // namespace corvanta
