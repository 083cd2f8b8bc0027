// A list assignment that fills an array with constants: table = (1, 2, 3).
#pragma once

#include <string>
#include <vector>

namespace corvanta {

struct CompileContext;

// name() = (values): values holds the list last-first, as the expression compiler hands it over.
bool assign_array_values(CompileContext& c, const std::string& name, const std::vector<std::string>& values);

}  // namespace corvanta
