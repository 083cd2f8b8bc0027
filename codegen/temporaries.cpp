#include "temporaries.h"

#include "compile_context.h"
#include "type_codes.h"
#include "variables.h"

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

TempEntry* find_temp(CompileContext& c, const std::string& name) {
  TempTable& t = c.temps;
  for (size_t i = t.temp_first; i < t.entries.size(); ++i)
    if (t.entries[i].name == name) return &t.entries[i];
  return nullptr;
}

}  // namespace

std::string get_temp(CompileContext& c, int32_t type) {
  TempTable& t = c.temps;
  if (t.entries.empty()) t.reset();
  for (size_t i = t.temp_first; i < t.entries.size(); ++i)
    if (t.entries[i].type == type && t.entries[i].state == 0 && !t.entries[i].name.empty()) {
      t.entries[i].state = 1;
      return t.entries[i].name;
    }
  const std::string name = "quillmoor_temp_" + type_word(type) + "_" + std::to_string(t.entries.size());
  if (!declare_variable(c, name, type_name(type), "global", 1)) return "";
  t.entries.push_back({name, c.variables.back().var_offsets, type, 1});
  return name;
}

void lock_temp(CompileContext& c, const std::string& name) {
  if (TempEntry* entry = find_temp(c, name)) entry->state = 1;
}

void release_temp(CompileContext& c, const std::string& name) {
  if (TempEntry* entry = find_temp(c, name); entry && entry->state == 1) entry->state = 0;
}

void release_temps(CompileContext& c) {
  TempTable& t = c.temps;
  if (t.entries.empty()) t.reset();
  for (size_t i = t.temp_first; i < t.entries.size(); ++i) t.entries[i].state = 0;
  t.temp_first = 1;
  t.entries[0] = TempEntry{};
}

}  // namespace corvanta
