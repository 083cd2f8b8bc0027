// The line protocol through which outside programs call the automation class `server`: where
// its socket is, and one request a line ("setmem 16384 201") answered by one line ("ok" and
// the results, or "error" and the reason). Plain C++, shared by the program and its client.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server_api.h"

namespace corvanta {

// The longest line either way, its newline included.
inline constexpr size_t server_line_limit = 65536;
// The most cells one getmem_arr answers: "ok" and 16,383 times " 255" still fit in a line.
inline constexpr int32_t getmem_arr_limit = 16383;

// A method as a request names it, and the numbers that follow its name ("ADDRESS COUNT"; ""
// for none; a last word ending in "..." for any number of them).
struct ServerMethodForm {
  std::string_view name;
  std::string_view arguments;
};
// Every method, in the order of the class's dispatch identifiers.
std::vector<ServerMethodForm> server_method_forms();

// The socket: "server" in the user's own runtime folder (foundation/runtime_folder.h):
// "corvanta" in $XDG_RUNTIME_DIR, else "corvanta-<uid>" in the temporary folder ($TMPDIR, else
// /tmp) unless something other than a folder of this user is there already, and then
// "corvanta" in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache). Only the user may
// enter it.
std::string server_socket_path();

// A decimal number with an optional sign that is whole and fits 32 bits signed; nothing
// for anything else ("1.5", "0x10", "2147483648", "").
std::optional<int32_t> whole_32bit_number(std::string_view text);

// Runs one request (its newline and a CR before it already cut off) and gives the answer
// line without its newline. Method names match regardless of letter case.
std::string answer_request(ServerApi& api, std::string_view request);

}  // namespace corvanta
