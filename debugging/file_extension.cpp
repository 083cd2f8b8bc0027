/*
 * Compares and replaces file name endings, folding the case of the name alone.
 */
#include "file_extension.h"
#include "foundation/plain_text.h"

#include <algorithm>

namespace corvanta {

bool ends_in_extension(std::string_view name, std::string_view extension) {
  // Keeps the start iterator below from falling before the name's beginning.
  if (name.size() < extension.size()) return false;
  return std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                    [](char e, char n) { return e == ascii_lower(n); });
}

std::string with_extension(std::string_view name, std::string_view extension) {
  // With ".log", "RUN.LOG" becomes "RUN.log" and "a.txt" becomes "a.txt.log".
  if (ends_in_extension(name, extension)) name.remove_suffix(extension.size());
  return std::string(name) + std::string(extension);
}

}  // namespace corvanta
