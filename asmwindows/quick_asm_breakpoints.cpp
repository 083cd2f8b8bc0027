#include "quick_asm_breakpoints.h"

#include <algorithm>

#include "foundation/file_helpers.h"

namespace corvanta {

int32_t include_index_of(const QString& path, const QStringList& include_files) {
  // The path as written first: a file included under two names through a link keeps the
  // index of the name its tab shows.
  for (qsizetype i = 1; i < include_files.size(); ++i) {
    if (include_files[i] == path) return static_cast<int32_t>(i);
  }
  for (qsizetype i = 1; i < include_files.size(); ++i) {
    if (same_file(include_files[i], path)) return static_cast<int32_t>(i);
  }
  return 0;
}

bool QuickAsmBreakpoints::toggle(const QString& path, int32_t line, int32_t file, const LineAddressLookup& address_of) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const QuickAsmBreakpoint& e) {
    return same_file(e.path, path) && e.line == line;
  });
  if (found != entries_.end()) {
    entries_.erase(found);
    return true;
  }
  const int32_t address = file > 0 ? address_of(file, line) : -1;
  if (address < 0) return false;
  entries_.push_back({path, line, file, address});
  return true;
}

void QuickAsmBreakpoints::remove_file(const QString& path) {
  std::erase_if(entries_, [&path](const QuickAsmBreakpoint& e) { return same_file(e.path, path); });
}

void QuickAsmBreakpoints::recompute(const QStringList& include_files, const LineAddressLookup& address_of) {
  for (QuickAsmBreakpoint& entry : entries_) {
    entry.file = include_index_of(entry.path, include_files);
    entry.address = entry.file > 0 ? address_of(entry.file, entry.line) : -1;
  }
}

void QuickAsmBreakpoints::take_from_marks(const std::vector<FileBreakpointLines>& files,
                                          const QStringList& include_files, const LineAddressLookup& address_of) {
  entries_.clear();
  for (const FileBreakpointLines& file : files) {
    const int32_t index = include_index_of(file.path, include_files);
    if (index == 0) continue;
    for (const int line : file.lines) {
      const int32_t address = address_of(index, line);
      if (address >= 0) entries_.push_back({file.path, line, index, address});
    }
  }
}

const QuickAsmBreakpoint* QuickAsmBreakpoints::at_address(int32_t pc) const {
  if (pc < 0) return nullptr;
  for (const QuickAsmBreakpoint& entry : entries_) {
    if (entry.address == pc) return &entry;
  }
  return nullptr;
}

}  // namespace corvanta
