// The word list of a "Dim names As type" line, rebuilt so that the whole name list is word 2:
// the prescan, the declaration pass and the dispatcher all read Dim lines this way.
#pragma once

#include <string>
#include <vector>

#include "compiler_core/compile_state.h"

namespace corvanta {

enum class DimWords { not_dim, rebuilt, names_missing };

// When text is "Dim ... As <type>", words becomes "Dim", the name list, "As", the type.
DimWords rebuild_dim_words(const std::string& text, std::vector<std::string>& words);
// Items of a Dim name list, split at ", ".
std::vector<std::string> dim_items(const std::string& list);

}  // namespace corvanta
