#include "log_file.h"

#include <fstream>

#include "file_extension.h"

namespace corvanta {

LogFileRead read_log_file(const std::filesystem::path& path, LogRowStore& store, bool coloured) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return LogFileRead::unreadable;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LogFileRead failure = LogFileRead::loaded;
    if (line.size() != static_cast<size_t>(log_row_length)) failure = LogFileRead::corrupted;
    else if (!store.append(line, coloured)) failure = LogFileRead::too_large;
    if (failure != LogFileRead::loaded) {
      store.clear();
      return failure;
    }
  }
  if (file.bad()) {
    store.clear();
    return LogFileRead::unreadable;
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
