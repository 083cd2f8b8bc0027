#include "symbol_table.h"

#include "line_text.h"

namespace corvanta {

void AsmSymbolTable::clear() {
  symbols_.clear();
  index_.clear();
}

int32_t AsmSymbolTable::find_label(std::string_view name) const {
  const auto found = index_.find(to_upper(name));
  return found == index_.end() ? 0 : found->second;
}

int32_t AsmSymbolTable::add(std::string upper_name, int32_t line) {
  symbols_.push_back(AsmSymbol{upper_name, line, kUndefinedValue});
  const auto index = static_cast<int32_t>(symbols_.size());
  index_.emplace(std::move(upper_name), index);
  return index;
}

}  // namespace corvanta
