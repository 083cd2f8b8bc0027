// One global table of labels and EQU names; names are unique without regard to letter case, that
// of accented and other letters beyond ASCII too (Lé and LÉ are one name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvanta {

constexpr int32_t kUndefinedValue = 0x7FFFFFFF;

struct AsmSymbol {
  std::string name;  // in the code page's capitals (code_page_capitals)
  int32_t line = 0;  // index of the defining line
  int32_t value = kUndefinedValue;
};

class AsmSymbolTable {
 public:
  void clear();
  // Index 1.. of the symbol named (any case, letters compared folded), or 0.
  int32_t find_label(std::string_view name) const;
  // Appends an undefined symbol; the name must not be in the table yet.
  int32_t add(std::string upper_name, int32_t line);
  AsmSymbol& operator[](int32_t index) { return symbols_[index - 1]; }
  const AsmSymbol& operator[](int32_t index) const { return symbols_[index - 1]; }
  int32_t count() const { return static_cast<int32_t>(symbols_.size()); }

 private:
  std::vector<AsmSymbol> symbols_;
  std::unordered_map<std::string, int32_t> index_;
};

}  // namespace corvanta
