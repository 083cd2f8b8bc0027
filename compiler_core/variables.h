// Declaring one variable, array or String with its own length: an entry of the variable
// table, a block of RAM and the address comment line of the listing.
#pragma once

#include <string>

#include "compile_state.h"

namespace corvanta {

// The item as written (name, name[len] or name(count)) and its type name. An empty scope
// means the current scope.
// The compiler's own variables (name_mode 1) may use the reserved temporary prefix.
bool declare_variable(CompileState& state, const std::string& item, const std::string& type_word,
                      const std::string& scope = "", int32_t name_mode = 0);
// Appends an entry; the first run gives it a use count of 0.
void add_variable_entry(CompileState& state, const VariableEntry& entry);
// The listing's form of an address: ix_base + offset as four hexadecimal digits.
std::string absolute_address_text(const CompileState& state, int64_t offset);

}  // namespace corvanta
