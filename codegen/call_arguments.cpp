// The argument counts of the calls and elements of an expression, checked on its infix tokens.
#include "call_arguments.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "builtin_names.h"
#include "compile_context.h"
#include "compiler_core/name_rules.h"

namespace corvanta {

namespace {

// A "(" not yet closed: the name it calls or indexes (empty for a grouping), which call of
// that name it is, and what has been written inside so far.
struct OpenParenthesis {
  std::string name;
  int32_t occurrence = 0;
  int32_t commas = 0;
  bool empty = true;
};

std::string argument_words(int32_t count) {
  if (count == 0) return "no arguments";
  return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

bool refuse(ExpressionFailure& failure, const std::string& message, bool with_text) {
  failure = {message, with_text, ""};
  return false;
}

// The part of a token the token pass keeps as an operand: prefix operators and selector dots
// split off as that pass splits them; empty when a number's dot keeps the token whole. That pass
// (PostfixConversion::prepare) emits each mark as a token and keeps a few forms whole; only the
// name matters here.
std::string_view operand_part(std::string_view chunk) {
  while (!chunk.empty() && std::string_view("#~!+-").find(chunk.front()) != std::string_view::npos)
    chunk.remove_prefix(1);
  for (size_t dot = chunk.find('.'); dot != std::string_view::npos; dot = chunk.find('.')) {
    if (dot > 0 && chunk.substr(0, dot).find_first_not_of("0123456789") == std::string_view::npos) return {};
    chunk.remove_prefix(dot + 1);
  }
  return chunk;
}

// The occurrence-th (from 0) call of name in text, from the name to its matching ")": the
// name counts where it stands as a token of its own (after blanks, parentheses, commas,
// prefix operators or a selector's dot) with "(" after it. Empty when there is none.
std::string written_call(const std::string& text, const std::string& name, int32_t occurrence) {
  constexpr std::string_view kSeparators = " (),";
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string::npos;) {
    const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    const size_t open = text.find_first_not_of(' ', end);
    if (operand_part(std::string_view(text).substr(start, end - start)) == name && open != std::string::npos &&
        text[open] == '(' && occurrence-- == 0) {
      // An unclosed call runs to the end of the text.
      const size_t close = std::min(closing_parenthesis(text, open), text.size());
      const size_t name_start = end - name.size();
      return text.substr(name_start, close + 1 - name_start);
    }
    start = text.find_first_not_of(kSeparators, end);
  }
  return "";
}

}  // namespace

bool check_argument_counts(const CompileContext& c, const std::string& text, const std::vector<std::string>& tokens,
                           ExpressionFailure& failure) {
  std::vector<OpenParenthesis> open;
  std::map<std::string, int32_t> calls_seen;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const std::string& t = tokens[k];
    if (t == ")") {
      if (open.empty()) continue;  // the postfix conversion refuses the parentheses
      const OpenParenthesis closed = open.back();
      open.pop_back();
      if (closed.name.empty()) continue;
      const int32_t written = closed.empty ? 0 : closed.commas + 1;
      const bool element = !is_builtin_function(c, closed.name);
      const int32_t takes =
          element ? 1 : builtin_argument_count(c, is_function_name(c, closed.name) ? closed.name + "()" : closed.name);
      // An element without an index names the whole array; a call without its arguments
      // misses them all.
      if (written == takes || (written == 0 && element)) continue;
      if (written == 0) return refuse(failure, "Bad expression: Argument(s) missing somewhere...", true);
      // A statement built-in written without parentheses (Poke a, b, c) is the whole text.
      const std::string call = written_call(text, closed.name, closed.occurrence);
      const std::string quoted = call.empty() ? text : call;
      return refuse(
          failure,
          "'" + closed.name + "' takes " + (element ? "one index" : argument_words(takes)) + ": '" + quoted + "'.",
          false);
    }
    if (!open.empty()) {
      open.back().empty = false;
      if (t == ",") ++open.back().commas;
    }
    if (t != "(") continue;
    const std::string& before = k > 0 ? tokens[k - 1] : t;
    if (before != "(" && (is_builtin_function(c, before) || is_array_name(c, before)))
      open.push_back({before, calls_seen[before]++});
    else open.push_back({});
  }
  return true;
}

}  // namespace corvanta
