// Temporaries: the named RAM variables that hold a statement's intermediate values. Static
// temporaries are declared once per run as global variables and reused by every later
// statement; dynamic ones (the Dynamic Temporary Variables Management option) are declared
// while a statement is compiled and given back when it ends. A type never borrows another
// type's temporary; a String temporary serves any request up to its length.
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
  int32_t variable_index = 0;  // 1-based entry of the variable table
  int32_t length = 0;          // String: the characters it is sized for
  int32_t state = 0;           // 0 free, 1 in use
};

struct TempTable {
  std::vector<TempEntry> entries;  // entry 0 is the result-as-temp slot
  int32_t temp_first = 1;
  // First run: per statement, the String lengths it asked for, descending ("16,5,5,1").
  std::vector<std::string> string_temp_records;

  void reset() {
    entries.assign(1, TempEntry{});
    temp_first = 1;
  }
  int32_t temp_count() const { return static_cast<int32_t>(entries.size()) - 1; }
};

// The start of a compile run: an empty table; the first run also starts the length records.
void reset_temps(CompileContext& c);
// The name of a free temporary of the type, now in use; a String one holds at least
// min(length, STRING_MAX_LENGTH) characters. "" when its variable could not be declared (the
// declaration has reported it).
std::string get_temp(CompileContext& c, int32_t type, int32_t length = 0);
void lock_temp(CompileContext& c, const std::string& name);
void release_temp(CompileContext& c, const std::string& name);
// The end of a statement: every temporary is free again; dynamic ones are given back.
void release_temps(CompileContext& c);
// Second run with static temporaries: the fewest String temporaries that serve every
// statement the first run recorded, created shortest first.
void preallocate_string_temps(CompileContext& c);

}  // namespace corvanta
