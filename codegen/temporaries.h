// Temporaries: the named RAM variables that hold a statement's intermediate values. Static
// temporaries are declared once per run as global variables and reused by every later
// statement; a type never borrows another type's temporary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct CompileContext;

struct TempEntry {
  std::string name;
  int32_t offset = 0;
  int32_t type = 0;
  int32_t state = 0;  // 0 free, 1 in use, 2 held
};

struct TempTable {
  std::vector<TempEntry> entries;  // entry 0 is the result-as-temp slot
  int32_t temp_first = 1;

  void reset() {
    entries.assign(1, TempEntry{});
    temp_first = 1;
  }
};

// The name of a free temporary of the type, now in use; "" when its variable could not be
// declared (the declaration has reported it).
std::string get_temp(CompileContext& c, int32_t type);
void lock_temp(CompileContext& c, const std::string& name);
void release_temp(CompileContext& c, const std::string& name);
// The end of a statement: every temporary is free again.
void release_temps(CompileContext& c);

}  // namespace corvanta
