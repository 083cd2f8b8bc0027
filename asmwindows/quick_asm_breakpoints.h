// The breakpoints set in a quick editor on lines of included files. The entries are made from
// the breakpoint marks of the editor's open files, against the included files and maps of the
// last build, whenever those marks change and at every run: each mark, one a file brought with it
// or one an edit moved, has its entry, and a new build never leaves an entry pointing at old code.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvanta {

struct QuickAsmBreakpoint {
  QString path;
  int32_t line = 0;
  int32_t file = 0;      // index among the included files; 0 when no longer included
  int32_t address = -1;  // -1 when no code is at or after the line
};

// The address of the code of a line (or the nearest later line with code) of the included
// file of that index in the last build's map; -1 when none.
using LineAddressLookup = std::function<int32_t(int32_t file, int32_t line)>;

// The breakpoint lines of one file open in a tab.
struct FileBreakpointLines {
  QString path;
  std::vector<int> lines;
};

class QuickAsmBreakpoints {
 public:
  const std::vector<QuickAsmBreakpoint>& entries() const { return entries_; }
  void clear() { entries_.clear(); }
  // Made again from the breakpoint marks of the open files: only files among the included ones
  // (index 1 up) and lines with code at or after them count.
  void take_from_marks(const std::vector<FileBreakpointLines>& files, const QStringList& include_files,
                       const LineAddressLookup& address_of);
  // The entry whose address is pc; nullptr when none.
  const QuickAsmBreakpoint* at_address(int32_t pc) const;

 private:
  std::vector<QuickAsmBreakpoint> entries_;
};

// The index of the file at path among the included files (1 up, same_file), 0 when none.
int32_t include_index_of(const QString& path, const QStringList& include_files);

}  // namespace corvanta
