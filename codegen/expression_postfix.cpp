/*
 * Turns the text of one expression into a postfix token list in two passes over plain strings. The
 * first rewrites the text until blanks separate its tokens, and gives unary marks spellings of
 * their own, such as u- and post++, to keep them apart from binary operators. The second splits
 * that text again, checks names and argument counts, and reorders the tokens with an operator
 * stack. The first error fills the failure record and ends the conversion.
 */
#include "expression_postfix.h"

#include <algorithm>

#include "builtin_names.h"
#include "call_arguments.h"
#include "compile_context.h"
#include "compiler_core/compile_errors.h"
#include "expression_trace.h"
#include "foundation/plain_text.h"
#include "operator_words.h"

namespace corvanta {

namespace {

// Built front to back into a new text: replacing in place would move the rest of the text at
// every match, quadratic on a line of thousands of parentheses.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  // The search resumes behind the match in the source text, so a replacement that contains the
  // pattern, such as "(" by " ( ", isn't matched again. from must not be empty: start would then
  // never advance and the loop would not end.
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  return out.append(text.substr(start));
}

// Every run of blanks as one blank.
std::string single_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

// Serves one conversion: it holds references to the caller's strings and results, so it must not
// outlive the call. to_postfix appends to out_.tokens without clearing it, so the list has to come
// in empty.
class PostfixConversion {
 public:
  PostfixConversion(CompileContext& c, const std::string& text, const std::string& left_scope, int32_t mode,
                    PostfixExpression& out, ExpressionFailure& failure)
      : c_(c), text_(text), left_scope_(left_scope), mode_(mode), out_(out), failure_(failure) {}

  bool run() {
    std::string working;
    return prepare(working) && to_postfix(working);
  }

 private:
  bool fail(const std::string& message, bool with_text = true) {
    failure_ = {message, with_text, ""};
    return false;
  }

  // The assignment operator checked, blanks and parentheses evened out, operator words in their
  // internal forms, prefix and postfix marks split off the operands: the infix token text.
  bool prepare(std::string& working) {
    add_trace_line(c_, "Original: " + text_ + (left_scope_.empty() ? "" : "     xscopeleft = " + left_scope_));
    working = text_;
    // With this option on, this step rewrites no " = " in either mode; it only refuses an
    // assignment statement that has no operator.
    if (c_.options.opt_multiple_assignment == 1) {
      if (mode_ == 1 && assignment_op_position(text_) == 0 && !is_incdec_only(text_))
        return fail("Bad expression: Assignment operator missing (=, +=, -=, *=, /=).");
    } else if (mode_ == 1) {
      const size_t p = assignment_op_position(text_);
      if (p > 0) {
        // The text up to the first operator is kept and a later " = " becomes a comparison: a = b
        // = c is read as a = b == c, with a warning because the text changed.
        working = text_.substr(0, p + 1) + replace_all(text_.substr(p + 1), " = ", " == ");
        if (working != text_)
          add_warning(c_, warning_prefix(c_) +
                              "Only one assignment operator recognized. The expression will be evaluated as: " +
                              working + "\r\n");
      } else if (!is_incdec_only(text_)) {
        return fail("Bad expression: Assignment operator missing (=, +=, -=, *=, /=).");
      }
    } else {
      working = replace_all(working, " = ", " == ");
    }
    wrap_statement_arguments(working);
    // The added blanks make brackets and commas tokens of their own at the split below: f(a,b)
    // becomes f ( a , b ).
    working = replace_all(replace_all(replace_all(working, "(", " ( "), ")", " ) "), ",", " , ");
    working = trim(single_blanks(working));
    // Only the counts are compared. A ")" ahead of its "(" passes here and is refused in
    // to_postfix, when the stack runs empty.
    if (std::count(working.begin(), working.end(), '(') != std::count(working.begin(), working.end(), ')'))
      return fail(
          "Bad expression: Improper use of parentheses.\r\n"
          "Numbers of occurrences for '(' and ')' symbols must be equal.");
    std::string infix;
    const auto emit = [&infix](const std::string& token) { infix += token + " "; };
    const std::vector<std::string> tokens = split_text(working, " ");
    for (size_t k = 0; k < tokens.size(); ++k) {
      std::string token = tokens[k];
      map_basic_operator(token, mode_);
      if (token.starts_with("#") && !token.ends_with("]") && token.size() > 1) {
        emit("#");
        token = token.substr(1);
      }
      // Looks at the untouched token list, not at the copy being cut. After ")" a bare "++"
      // belongs to the bracket, so t(1)++ gives t ( 1 ) post++; elsewhere a two-character "++" is
      // left for the prefix test.
      const bool after_bracket = k > 0 && tokens[k - 1] == ")";
      std::string suffix;
      if (token.size() > 2 || after_bracket) {
        if (token.ends_with("++")) suffix = "post++";
        if (token.ends_with("--")) suffix = "post--";
        if (!suffix.empty()) token.resize(token.size() - 2);
      }
      if (!(token.size() < 3 && after_bracket)) {
        if (token.starts_with("++")) emit("pre++"), token = token.substr(2);
        else if (token.starts_with("--")) emit("pre--"), token = token.substr(2);
      }
      // operand_part (call_arguments.cpp) strips the same marks to find a call's name alone; here
      // each becomes a token, so a lone operator, an "x=" form and a literal's "#[n]" stay whole.
      while (token.size() >= 2 && !token.ends_with("=") && std::string("~!-+").find(token[0]) != std::string::npos) {
        emit(token[0] == '+' ? "u+" : token[0] == '-' ? "u-" : std::string(1, token[0]));
        token = token.substr(1);
      }
      while (token.find('.') != std::string::npos) {
        const size_t dot = token.find('.');
        if (dot == 0) {
          emit(".");
          token = token.substr(1);
          continue;
        }
        const std::string before = token.substr(0, dot);
        // Digits alone before the dot mean a number such as 3.14, which stays whole. The sign has
        // been split off above, so -3.14 gets here as 3.14; a.b.c comes out as a . b . c.
        if (before.find_first_not_of("0123456789") == std::string::npos) break;
        emit(before);
        emit(".");
        token = token.substr(dot + 1);
      }
      if (!token.empty()) emit(token);
      if (!suffix.empty()) emit(suffix);
    }
    working = trim(infix);
    add_trace_line(c_, "Infix: " + working);
    return true;
  }

  // A name followed by "(" must be something that can be called or indexed.
  bool check_tokens(const std::vector<std::string>& tokens) {
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
      const std::string& t = tokens[k];
      if (tokens[k + 1] != "(") continue;
      if (c_.options.opt_arbitrary_function_name != 1 && t == c_.current_scope && is_function_name(c_, t))
        return fail(
            "Bad expression: Improper function call.\r\nFunction name can be used as a variable only in its own "
            "scope.\r\nFunction: " +
                t,
            false);
      if (is_variable_name(c_, t) && !is_builtin_function(c_, t) && !is_array_name(c_, t))
        return fail("Bad expression: Improper variable use.\r\nVariable '" + t + "' not declared as array.", false);
    }
    return true;
  }

  // table = (1, 2, 3) reads as table ( ) = array_definition ( 1 , 2 , 3 ).
  void mark_array_definition(std::vector<std::string>& tokens) const {
    const auto is_list_after = [&](size_t open) {
      return tokens.size() > open + 1 && is_array_name(c_, tokens[0]) && tokens[open] == "(" && tokens.back() == ")";
    };
    // The first step supplies the empty brackets, which moves the list to index 4, where the
    // second step looks; both spellings end up alike.
    if (tokens.size() >= 4 && tokens[1] == "=" && is_list_after(2)) tokens.insert(tokens.begin() + 1, {"(", ")"});
    if (tokens.size() >= 6 && tokens[1] == "(" && tokens[2] == ")" && tokens[3] == "=" && is_list_after(4))
      tokens.insert(tokens.begin() + 4, "array_definition");
  }

  // Shunting-yard conversion; in the trace the marker "#LHS#" ends the left side.
  bool to_postfix(const std::string& infix) {
    std::vector<std::string> tokens = split_text(infix, " ");
    if (!check_tokens(tokens) || !check_argument_counts(c_, text_, tokens, failure_)) return false;
    mark_array_definition(tokens);
    std::vector<std::string> stack;
    bool marked = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
      const std::string& t = tokens[k];
      const std::string next = k + 1 < tokens.size() ? tokens[k + 1] : "";
      const int32_t p = expression_precedence(c_, t);
      if (t == "(" || (t == "array_definition" && next == "(")) {
        stack.push_back(t);
      } else if (next == "(" && is_builtin_function(c_, t)) {
        stack.push_back(is_function_name(c_, t) ? t + "()" : t);
      } else if (next == "(" && is_array_name(c_, t)) {
        stack.push_back(t + "()");
      } else if (p == 60) {
        // Nothing is popped for precedence 60, so of two such operators in a row the later one is
        // output first.
        stack.push_back(t);
      } else if (p > 0) {
        // Operators that bind tighter go out first. On a tie a left-associative operator lets the
        // earlier one out, so a - b - c gives a b - c -, while a right-associative one is stacked
        // on top of it.
        while (!stack.empty() && is_expression_operator(c_, stack.back())) {
          const int32_t top = expression_precedence(c_, stack.back());
          if (!(is_right_associative(t) ? top > p : top >= p)) break;
          out_.tokens.push_back(stack.back());
          stack.pop_back();
        }
        stack.push_back(t);
      } else if (t == ",") {
        // Finishes one argument but leaves the "(" for the next. Neither commas nor brackets reach
        // the output: for a function f, f(a, b * 2) gives a b 2 * f().
        while (!stack.empty() && stack.back() != "(") {
          out_.tokens.push_back(stack.back());
          stack.pop_back();
        }
        if (stack.empty()) return fail("Bad expression: Improper use of parentheses or commas.");
      } else if (t == ")") {
        for (;;) {
          if (stack.empty()) return fail("Bad expression: Improper use of parentheses.");
          const std::string top = stack.back();
          stack.pop_back();
          if (top == "(") break;
          out_.tokens.push_back(top);
        }
        // The name under the bracket takes the arguments just output. It may carry the "()" added
        // above, so both lookups are asked with that form.
        if (!stack.empty() && (is_builtin_function(c_, stack.back()) || is_array_name(c_, stack.back()))) {
          out_.tokens.push_back(stack.back());
          stack.pop_back();
        }
      } else {
        out_.tokens.push_back(t);
      }
      if (is_assignment_op(t) && !marked) {
        marked = true;
        // The assignment operator itself is still on the stack, so the output so far is the left
        // side: for an array t, t(2) = 5 has 2 t() there and lhs_last is 1.
        out_.lhs_last = static_cast<int32_t>(out_.tokens.size()) - 1;
      }
    }
    while (!stack.empty()) {
      if (stack.back() == "(") return fail("Bad expression: Improper use of parentheses.");
      out_.tokens.push_back(stack.back());
      stack.pop_back();
    }
    if (!marked) out_.lhs_last = static_cast<int32_t>(out_.tokens.size()) - 1;
    std::vector<std::string> shown = out_.tokens;
    if (marked) shown.insert(shown.begin() + out_.lhs_last + 1, "#LHS#");
    add_trace_line(c_, "Postfix: " + join_tokens(shown, " "));
    add_trace_line(c_, "Postfix: " + join_tokens(out_.tokens, " "));
    add_trace_line(c_, "Execution:");
    return true;
  }

  CompileContext& c_;
  const std::string& text_;
  const std::string& left_scope_;
  const int32_t mode_;
  PostfixExpression& out_;
  ExpressionFailure& failure_;
};

}  // namespace

bool expression_to_postfix(CompileContext& c, const std::string& text, const std::string& left_scope, int32_t mode,
                           PostfixExpression& postfix, ExpressionFailure& failure) {
  return PostfixConversion(c, text, left_scope, mode, postfix, failure).run();
}

}  // namespace corvanta
