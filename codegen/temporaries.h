// Temporaries: the named RAM variables that hold a statement's intermediate values. Static
// temporaries are declared once per run as global variables and reused by every later
// statement; dynamic ones (the Dynamic Temporary Variables Management option) are declared
// while a statement is compiled and given back when it ends. A type never borrows another
// type's temporary; a String temporary serves any request up to its length.
//
// Every routine (the main program, each Sub, Proc and Function, each library routine held as
// BASIC source) has temporaries of its own, as it has its own Dim variables: a statement holds
// values in its temporaries while it calls a Function, and the Function's statements must not
// compute in the same cells. Dynamic temporaries reuse only cells their own routine gave back.
#pragma once

#include <cstdint>
#include <map>
#include <set>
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
  std::string scope;           // the routine whose statements use it
};

// The String lengths one statement asked for, descending ("16,5,5,1"), and its routine.
struct StringTempRecord {
  std::string scope;
  std::string lengths;
};

struct TempTable {
  std::vector<TempEntry> entries;  // entry 0 is the result-as-temp slot
  int32_t temp_first = 1;
  // First run: per statement, the String lengths it asked for.
  std::vector<StringTempRecord> string_temp_records;
  // Dynamic temporaries: the cells (offsets) each routine's statements gave back, for its next
  // statements only.
  std::map<std::string, std::set<int32_t>> kept_cells;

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
// A temporary that is never the destination (the old value of a post-increment, which the
// assignment still reads after the destination has been written).
std::string get_temp_apart_from_destination(CompileContext& c, int32_t type);
// The start of an expression: no destination stands in for a temporary.
void clear_destination_slot(CompileContext& c);
// Use Result As Temp Var: while the destination's slot is free, a request for a temporary of
// its type gets the destination variable itself.
void offer_destination_as_temp(CompileContext& c, const std::string& name, int32_t type);
void lock_temp(CompileContext& c, const std::string& name);
void release_temp(CompileContext& c, const std::string& name);
// The end of a statement: every temporary is free again; dynamic ones are given back.
void release_temps(CompileContext& c);
// Second run with static temporaries: the fewest String temporaries that serve every
// statement the first run recorded, created shortest first.
void preallocate_string_temps(CompileContext& c);

}  // namespace corvanta
