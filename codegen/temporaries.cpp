/*
 * Hands out named temporaries while statements are compiled and takes them back when a statement
 * ends. Entry 0 of the table can hold the statement's destination, and temp_first decides whether
 * searches start there or at entry 1, where the declared temporaries begin. With static
 * temporaries the first run records the String lengths each statement asks for, and the second run
 * creates its String temporaries from those records beforehand. With dynamic ones, release_temps
 * removes the variables and keeps their cells per routine, where declare_temp looks first.
 */
#include "temporaries.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "compile_context.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/type_codes.h"
#include "foundation/plain_text.h"
#include "system_variables.h"

namespace corvanta {

namespace {

std::string type_word(int32_t type) {
  switch (type) {
    case type_bit: return "boolean";
    case type_short: return "short";
    case type_integer: return "integer";
    case type_long: return "long";
    case type_single: return "single";
    case type_string: return "string";
    case type_ushort: return "ushort";
    case type_uinteger: return "uinteger";
    case type_ulong: return "ulong";
    default: return "";
  }
}

// The search starts at temp_first, so the destination is found only while it is on offer. The
// pointer goes into the entries vector and must not be kept across a call that adds a temporary.
TempEntry* find_temp(CompileContext& c, const std::string& name) {
  TempTable& t = c.temps;
  for (size_t i = t.temp_first; i < t.entries.size(); ++i)
    if (t.entries[i].name == name) return &t.entries[i];
  return nullptr;
}

// A String temporary reads as `length` characters to the string routines of this statement.
void size_string_temp(CompileContext& c, const TempEntry& entry, int32_t length) {
  // The destination's slot has variable_index 0, so the size of the user's own variable is left
  // alone. The table counts one more than the characters: length 5 is stored as 6.
  if (entry.type == type_string && entry.variable_index > 0 && entry.variable_index <= c.var_count())
    c.variables[entry.variable_index - 1].var_sizes = length + 1;
}

// Lengths matter only to preallocate_string_temps, which reads them in the second run, so they are
// gathered in the first.
bool recording_lengths(const CompileContext& c) {
  return c.options.opt_optimize_string_temps == 1 && c.options.dynamic_temp_vars != 1 && !c.second_run;
}

void record_string_temp_length(CompileContext& c, int32_t n) {
  if (!recording_lengths(c)) return;
  TempTable& t = c.temps;
  if (t.string_temp_records.empty()) t.string_temp_records.emplace_back();
  StringTempRecord& entry = t.string_temp_records.back();
  std::string& record = entry.lengths;
  if (record.empty()) {
    entry.scope = c.current_scope;
    record = std::to_string(n);
    return;
  }
  std::vector<std::string> lengths = split_text(record, ",");
  // Inserting before the first smaller length keeps the list descending and keeps duplicates: 8
  // added to "16,5" gives "16,8,5", and another 5 then gives "16,8,5,5".
  const auto at = std::find_if(lengths.begin(), lengths.end(), [n](const std::string& x) { return std::stoi(x) < n; });
  lengths.insert(at, std::to_string(n));
  record.clear();
  for (const std::string& x : lengths) record += (record.empty() ? "" : ",") + x;
}

void close_string_temp_record(CompileContext& c) {
  if (!recording_lengths(c)) return;
  TempTable& t = c.temps;
  // The last record stays open for the next statement, so a statement that asked for no String
  // adds no further record.
  if (t.string_temp_records.empty() || t.string_temp_records.back().lengths.empty()) return;
  t.string_temp_records.emplace_back();
}

// The highest run of `size` cells of the set, taken out of it; 0 when there is none. Like the
// RAM map, a block is taken from the top of its run.
int32_t take_kept_cells(std::set<int32_t>& cells, int32_t size) {
  // The set is walked from its highest cell down, and a gap starts a new run. With cells 10, 11,
  // 12 and 20 and a size of 2, cell 20 stands alone, then 12 and 11 make the run: both are erased
  // and 11 is returned.
  int32_t run = 0, run_top = 0, previous = 0;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    run = run > 0 && *it == previous - 1 ? run + 1 : 1;
    if (run == 1) run_top = *it;
    previous = *it;
    if (run == size) {
      const int32_t low = *it;
      cells.erase(cells.find(low), std::next(cells.find(run_top)));
      return low;
    }
  }
  return 0;
}

// A dynamic temporary takes cells its routine gave back before new ones.
bool declare_temp(CompileContext& c, const std::string& name, int32_t type, int32_t length, const std::string& scope) {
  if (c.options.dynamic_temp_vars == 1 && c.second_run) {
    if (const int32_t offset = take_kept_cells(c.temps.kept_cells[scope], system_var_size(c, type, length));
        offset != 0)
      return declare_system_var_at(c, name, type, length, offset);
  }
  return declare_system_var(c, name, type, length);
}

// The number in the name counts temporaries of whatever type, so an integer after two strings ends
// in "_3". The offset and the 1-based index are read from the end of the variable table, so
// nothing may be added between the declaration and the new entry. The entry starts out free, and a
// failed declaration adds none.
std::string new_temp(CompileContext& c, int32_t type, int32_t length, const std::string& scope) {
  TempTable& t = c.temps;
  const std::string name = "quillmoor_temp_" + type_word(type) + "_" + std::to_string(t.temp_count() + 1);
  const int32_t own_length = type == type_string ? length : 0;
  if (!declare_temp(c, name, type, own_length, scope)) return "";
  t.entries.push_back({name, c.variables.back().var_offsets, type, c.var_count(), own_length, 0, scope});
  if (type == type_string) c.routine_used_flags[routine_group::string_routines] = true;
  return name;
}

// Gives the statement's temporaries back: variable-table entries and names, last first; their
// cells stay with the routine for its next statements (the first run places nothing).
void release_dynamic_temps(CompileContext& c) {
  TempTable& t = c.temps;
  // Going backwards makes each temporary the last one in both tables when its turn comes, provided
  // nothing else was declared after it; otherwise the mismatch is reported.
  for (int32_t i = t.temp_count(); i >= 1; --i) {
    const TempEntry& entry = t.entries[i];
    if (c.second_run)
      for (int32_t k = 0; k < system_var_size(c, entry.type, entry.length); ++k)
        t.kept_cells[entry.scope].insert(entry.offset + k);
    if (entry.variable_index == c.var_count()) c.variables.pop_back();
    else c.host.show_error_message("Unexpected situation.");
    if (!c.elements.empty() && c.elements.back().first == entry.name) {
      // The key is built from the last element, so it has to be erased before that element is
      // popped.
      c.element_keys.erase(c.elements.back().second + "\n" + entry.name);
      c.elements.pop_back();
    } else {
      c.host.show_error_message("Unexpected situation.");
    }
  }
  // Numbering starts again at 1, so the next statement can use the same names; that is why they
  // were taken out of the name tables above.
  t.reset();
}

}  // namespace

void reset_temps(CompileContext& c) {
  c.temps.reset();
  c.temps.kept_cells.clear();
  // The second run leaves the records in place, since preallocate_string_temps still has to read
  // them.
  if (!c.second_run) c.temps.string_temp_records.assign(1, {});
}

std::string get_temp(CompileContext& c, int32_t type, int32_t length) {
  TempTable& t = c.temps;
  if (t.entries.empty()) t.reset();
  const bool text = type == type_string;
  const int32_t n = std::min(length, c.string_max_length);
  if (text) record_string_temp_length(c, n);
  for (size_t i = t.temp_first; i < t.entries.size(); ++i) {
    TempEntry& entry = t.entries[i];
    // Slot 0 is exempt from the length and scope tests: the destination is accepted whatever its
    // size. Other entries are taken first fit, so with free lengths 5 and 16 a request for 8 gets
    // the 16.
    if (entry.type != type || entry.state != 0 || entry.name.empty() || (text && i > 0 && entry.length < n)) continue;
    if (i > 0 && entry.scope != c.current_scope) continue;
    entry.state = 1;
    // A 16-character temporary lent for 8 reads as 8 until its release restores the 16.
    if (text) size_string_temp(c, entry, n);
    return entry.name;
  }
  const std::string name = new_temp(c, type, text ? n : 0, c.current_scope);
  if (!name.empty()) t.entries.back().state = 1;
  return name;
}

std::string get_temp_apart_from_destination(CompileContext& c, int32_t type) {
  // Starting at entry 1 hides an offered destination for this one request; the old start is
  // restored so that later requests can still get it.
  const int32_t first = std::exchange(c.temps.temp_first, 1);
  std::string name = get_temp(c, type);
  c.temps.temp_first = first;
  return name;
}

void clear_destination_slot(CompileContext& c) {
  TempTable& t = c.temps;
  if (t.entries.empty()) t.reset();
  t.entries[0] = TempEntry{};
  t.temp_first = 1;
}

void offer_destination_as_temp(CompileContext& c, const std::string& name, int32_t type) {
  // Clearing first leaves the slot free and without a variable index. It also sets temp_first to
  // 1, so the 0 that opens the slot has to come last.
  clear_destination_slot(c);
  c.temps.entries[0].name = name;
  c.temps.entries[0].type = type;
  c.temps.temp_first = 0;
}

void lock_temp(CompileContext& c, const std::string& name) {
  // A name that is not a temporary, such as a user variable, is ignored, here and in release_temp.
  if (TempEntry* entry = find_temp(c, name)) entry->state = 1;
}

void release_temp(CompileContext& c, const std::string& name) {
  TempEntry* entry = find_temp(c, name);
  if (!entry) return;
  if (entry->state == 1) entry->state = 0;
  size_string_temp(c, *entry, entry->length);
}

void release_temps(CompileContext& c) {
  TempTable& t = c.temps;
  if (t.entries.empty()) t.reset();
  // The record is closed first so that the next statement's lengths start a new one. Dynamic
  // temporaries go last, because that step empties the table the loop walks.
  close_string_temp_record(c);
  for (size_t i = t.temp_first; i < t.entries.size(); ++i) {
    t.entries[i].state = 0;
    size_string_temp(c, t.entries[i], t.entries[i].length);
  }
  t.temp_first = 1;
  t.entries[0] = TempEntry{};
  if (c.options.dynamic_temp_vars == 1) release_dynamic_temps(c);
}

// Must run after reset_temps, which would drop the entries made here, and before statements ask
// for temporaries.
void preallocate_string_temps(CompileContext& c) {
  if (c.options.opt_optimize_string_temps != 1 || c.options.dynamic_temp_vars == 1 || !c.second_run) return;
  // Each routine's statements, in the order the routines first asked.
  std::vector<std::pair<std::string, std::vector<std::vector<int32_t>>>> routines;
  for (const StringTempRecord& record : c.temps.string_temp_records) {
    if (record.lengths.empty()) continue;
    auto routine =
        std::find_if(routines.begin(), routines.end(), [&](const auto& r) { return r.first == record.scope; });
    if (routine == routines.end()) routine = routines.insert(routines.end(), {record.scope, {}});
    std::vector<int32_t> lengths;
    for (const std::string& x : split_text(record.lengths, ","))
      if (!x.empty()) lengths.push_back(std::stoi(x));
    routine->second.push_back(std::move(lengths));
  }
  for (const auto& [scope, records] : routines) {
    // The i-th longest request of any statement, for every i that some statement reaches.
    std::vector<int32_t> longest;
    // Records "16,5" and "20,3,3" of one routine give 20, 5 and 3: three temporaries that serve
    // either statement.
    for (size_t i = 0;; ++i) {
      int32_t m = 0;
      for (const auto& lengths : records)
        if (i < lengths.size()) m = std::max(m, lengths[i]);
      if (m < 1) break;
      longest.push_back(m);
    }
    // Shortest first suits the first-fit search in get_temp: a small request meets the small
    // temporaries before it can take a long one that a later request needs.
    for (auto it = longest.rbegin(); it != longest.rend(); ++it)
      if (new_temp(c, type_string, *it, scope).empty()) return;
  }
}

}  // namespace corvanta
