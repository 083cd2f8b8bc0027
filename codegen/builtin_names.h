// The names of the built-in functions of expressions. They bind like prefix operators.
#pragma once

#include <string_view>

namespace corvanta {

// One of the built-in names (case-sensitive), a trailing "()" ignored.
bool is_builtin_name(std::string_view name);

}  // namespace corvanta
