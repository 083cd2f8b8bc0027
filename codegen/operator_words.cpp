#include "operator_words.h"

namespace corvanta {

bool is_assignment_op(std::string_view token) {
  return token == "=" || token == "+=" || token == "-=" || token == "*=" || token == "/=";
}

bool has_assignment_op(std::string_view text) {
  for (std::string_view op : {" = ", " += ", " -= ", " *= ", " /= "})
    if (text.find(op) != std::string_view::npos) return true;
  return text.find(' ') == std::string_view::npos &&
         (text.find("++") != std::string_view::npos || text.find("--") != std::string_view::npos);
}

}  // namespace corvanta
