#include "log_file.h"

#include <string_view>

#include "file_extension.h"
#include "foundation/input_file.h"
#include "foundation/text_lines.h"

namespace corvanta {

LogFileRead read_log_file(const std::filesystem::path& path, LogRowStore& store, bool coloured, std::string* refusal) {
  // Every row with its CR LF: a longer file holds too many rows or is damaged.
  constexpr size_t kMostBytes = static_cast<size_t>(log_row_limit) * (log_row_length + 2);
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
