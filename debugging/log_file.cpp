#include "log_file.h"

#include <algorithm>
#include <string_view>

#include "file_extension.h"
#include "foundation/input_file.h"
#include "foundation/text_lines.h"
#include "run/simulation_log_start.h"

namespace corvanta {

namespace {

// log.txt opens with the line that says when its run started, where a log file's first line is
// a row. Known from its head: a run may make log.txt a gigabyte.
bool is_simulation_log(const std::filesystem::path& path) {
  const InputFile head = read_input_file_head(path, static_cast<size_t>(log_row_length) + 1);
  if (!head.ok() || !std::string_view(head.bytes).starts_with(log_started_text)) return false;
  const size_t first_line = std::min(head.bytes.find_first_of("\r\n"), head.bytes.size());
  return first_line != static_cast<size_t>(log_row_length);
}

}  // namespace

LogFileRead read_log_file(const std::filesystem::path& path, LogRowStore& store, bool coloured, std::string* refusal) {
  // Every row with its CR LF: a longer file holds too many rows or is damaged.
  constexpr size_t kMostBytes = static_cast<size_t>(log_row_limit) * (log_row_length + 2);
  if (is_simulation_log(path)) {
    store.clear();
    return LogFileRead::simulation_log;
  }
  const InputFile file = read_input_file(path, kMostBytes);
  if (!file.ok()) {
    store.clear();
    if (file.fault == InputFileFault::too_large) return LogFileRead::too_large;
    if (refusal && file.fault == InputFileFault::not_regular) *refusal = file.message;
    return LogFileRead::unreadable;
  }
  size_t line_number = 0;
  for (TextLines lines(file.bytes); lines.next();) {
    const std::string_view line = lines.line();
    ++line_number;
    LogFileRead failure = LogFileRead::loaded;
    if (line.size() != static_cast<size_t>(log_row_length)) failure = LogFileRead::corrupted;
    else if (!store.append(line, coloured)) failure = LogFileRead::too_large;
    if (failure != LogFileRead::loaded) {
      store.clear();
      if (refusal && failure == LogFileRead::corrupted)
        *refusal = "line " + std::to_string(line_number) + " holds " + std::to_string(line.size()) +
                   " characters, where every row of a log holds " + std::to_string(log_row_length) + ".";
      return failure;
    }
  }
  return LogFileRead::loaded;
}

std::string log_file_text(const LogRowStore& store) {
  std::string text;
  text.reserve(static_cast<size_t>(store.log_row_count()) * (log_row_length + 2));
  for (int32_t n = 1; n <= store.log_row_count(); ++n) {
    text += store.row(n);
    text += "\r\n";
  }
  return text;
}

std::string log_file_name(const std::string& chosen) { return with_extension(chosen, ".log"); }

}  // namespace corvanta
