/*
 * Formats the collected errors as message text, with a heading chosen by the total number of
 * entries.
 */
#include "error_list.h"

#include "line_table.h"

namespace corvanta {

std::string assembler_error_list_text(const AsmErrorList& list) {
  constexpr size_t kShown = 10;
  std::string text = list.entries.size() <= kShown ? "Here is the list of assembler errors:\r\n"
                                                   : "Here is the list of the first 10 assembler errors:\r\n";
  size_t shown = 0;
  // One pass per kind puts size errors first and keeps assembly order within a kind; both passes
  // share the limit of 10.
  for (int32_t kind : {kSizeError, kLineError}) {
    for (const auto& entry : list.entries) {
      if (entry.kind != kind || shown == kShown) continue;
      if (!entry.file.empty()) text += "<" + entry.file + ">: ";
      text += entry.text + "\r\n";
      ++shown;
    }
  }
  return text;
}

}  // namespace corvanta
