#include "quick_asm_breakpoints.h"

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
