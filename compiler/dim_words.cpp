/*
 * Reads Dim lines so that a name list with blanks in it stays one word.
 */
#include "dim_words.h"

#include "compiler_core/name_rules.h"
#include "compiler_core/type_codes.h"

namespace corvanta {

DimWords rebuild_dim_words(const std::string& text, std::vector<std::string>& words) {
  if (!text.starts_with("Dim ") || !ends_with_as_type(text)) return DimWords::not_dim;
  const size_t as = text.rfind(" As");
  // For "Dim As Byte" the last " As" is at 3, so the length is 0 and the names count as missing.
  const std::string names = trim(std::string_view(text).substr(3, as - 3));
  if (names.empty()) return DimWords::names_missing;
  words.assign(kMaxWords + 1, std::string());
  words[1] = "Dim";
  words[2] = names;
  words[3] = "As";
  words[4] = text.substr(text.rfind(' ') + 1);
  return DimWords::rebuilt;
}

std::vector<std::string> dim_items(const std::string& list) { return split_text(list, ", "); }

}  // namespace corvanta
