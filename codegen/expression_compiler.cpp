/*
 * Turns the text of one expression into code by rewriting it as a postfix token list and walking
 * that list with a stack of operand names. The stack holds names and constants rather than values:
 * an operator takes its operands off, emits code, and pushes the name of whatever holds the
 * result, a temporary or the assignment's destination. The operation just before a final "=" may
 * write straight into the destination, after which the assignment finds source and destination
 * equal and emits nothing. Increments after use and write-backs of selector copies wait in a list
 * until the walk has its result. A failing step fills the failure record and returns false up to
 * compile_expression, which restores the trace and reports the message.
 */
#include "expression_compiler.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "array_values.h"
#include "builtin_calls.h"
#include "builtin_names.h"
#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "expression_postfix.h"
#include "expression_trace.h"
#include "operand_access.h"
#include "operator_words.h"
#include "string_emitters.h"
#include "string_functions.h"
#include "temporaries.h"
#include "typed_operations.h"

namespace corvanta {

namespace {

// Holds the state of one expression and is meant for a single run(): the stack, the post
// operations and the recorded texts are not reset between runs. Temporaries, the trace and the
// texts quoted in messages live in the shared context, so nested walks see them too.
class ExpressionWalk {
 public:
  ExpressionWalk(CompileContext& c, const std::string& text, const std::string& left_scope, int32_t mode)
      : c_(c), text_(text), left_scope_(left_scope), mode_(mode) {}
  // A copy would hold the same call results, and the first of the two to be destroyed would remove
  // the context's texts while the other still needed them.
  ExpressionWalk(const ExpressionWalk&) = delete;
  ExpressionWalk& operator=(const ExpressionWalk&) = delete;
  // The failure is reported before the walk ends; after that its calls are no longer held.
  ~ExpressionWalk() {
    for (const std::string& name : held_call_results_) c_.call_result_texts.erase(name);
  }

  // The order matters: the destination is looked up before it is tested as a temporary, and that
  // test reads the postfix tokens. The offer to the temporaries has to be made before the walk
  // asks for its first one. A failure of the conversion is already in the failure record, as the
  // record is passed to it.
  bool run(std::string& result) {
    PostfixExpression postfix;
    if (!expression_to_postfix(c_, text_, left_scope_, mode_, postfix, failure)) return false;
    postfix_ = std::move(postfix.tokens);
    lhs_last_ = postfix.lhs_last;
    clear_destination_slot(c_);
    if (!find_destination()) return false;
    destination_as_temp_ = destination_serves_as_temp();
    if (destination_as_temp_) offer_destination_as_temp(c_, destination_, destination_type_);
    return walk(result);
  }

  ExpressionFailure failure;

 private:
  // Returns false so that a handler can fail in one return statement. With with_text set,
  // compile_expression puts the whole expression on a line below the message.
  bool fail(const std::string& message, bool with_text = true) {
    failure = {message, with_text, ""};
    return false;
  }
  // The empty message keeps compile_expression from reporting anything, even when it was asked to
  // show errors; the false result still reaches the caller.
  bool fail_quietly() { return fail("", false); }
  // The detail takes the place of the whole expression below the message, so that a long
  // expression is narrowed to the operation at fault.
  bool fail_with_detail(const std::string& message, const std::string& detail) {
    failure = {message, true, detail};
    return false;
  }

  // Recognises a destination when the assignment operator follows the first blank directly. The
  // operator's position counts from 1 and is 0 when there is none, the blank's counts from 0: in
  // "x = 1" they are 3 and 1, and 3 is 1 + 2. In "a(i + 1) = 2" they are 10 and 3, so no
  // destination is noted and the walk goes on without one. That is no failure; the final "=" still
  // assigns through the stack.
  bool find_destination() {
    const size_t a = assignment_op_position(text_);
    const size_t b = text_.find(' ');
    if (a == 0 || b == std::string::npos || a != b + 2) return true;
    const std::string name = text_.substr(0, b);
    const std::string scope = c_.current_scope;
    // The destination's name belongs to the left scope when one is given, so the lookup runs
    // there. The scope is put back before the function returns, also for an undeclared name, since
    // the right side is compiled in the current one.
    if (!left_scope_.empty()) c_.current_scope = left_scope_;
    bool declared = true;
    if (find_variable(c_, name) != 0) {
      destination_ = name;
      destination_type_ = variable_type(c_, name, 1);
    } else {
      const std::string bare = without_call_mark(name);
      // Only a bare name is refused as undeclared at this point. A name with a dot or an index
      // passes even when the lookup does not find it, and no destination is noted for it.
      if (bare.find_first_of(".(") == std::string::npos)
        declared = !check_variable(c_, lookup_variable(c_, bare, 0, 0), bare);
    }
    c_.current_scope = scope;
    return declared || fail_quietly();
  }

  // Use Result As Temp Var: intermediate results may be computed in a numeric destination of a
  // plain assignment that nothing in the expression reads. A Function called in it might read
  // or change the destination, and an element read by a variable index might be it, so those
  // keep their temporaries.
  bool destination_serves_as_temp() {
    if (c_.options.opt_result_as_temp != 1 || destination_.empty() || !left_scope_.empty()) return false;
    // The two characters at the operator must be "= ". A compound operator such as "+=" reads the
    // destination as well as writing it, so an intermediate result there would destroy the value
    // still needed.
    if (!is_numeric_type(destination_type_) || text_.compare(assignment_op_position(text_) - 1, 2, "= ") != 0)
      return false;
    if (destination_.find('.') != std::string::npos ||
        is_indexed_element(destination_type_, variable_address(c_, destination_)))
      return false;
    const std::string array = destination_.substr(0, destination_.find('(')) + "()";
    // Index 0 is skipped because a simple destination's own token stands there. For "x = x + 1"
    // the list is x, x, 1, +, =, and the second x at index 1 rules the destination out. The name
    // with "()" catches an element of the same array read through an index.
    for (size_t k = 1; k < postfix_.size(); ++k)
      if (postfix_[k] == destination_ || postfix_[k] == array || is_function_call(c_, postfix_[k])) return false;
    return true;
  }

  // Must not be called on an empty stack. The walk checks for one or two operands before it calls
  // operate, so the operator handlers pop without a test of their own.
  std::string pop() {
    std::string top = stack_.back();
    stack_.pop_back();
    return top;
  }

  // The destination receives the result of the operation just before a final "=".
  bool is_last(size_t i) const {
    // Valid only after the operands have been taken off the stack. For "x = a + b" the list x, a,
    // b, +, = has 5 tokens, "+" stands at 3, and 3 + 2 is 5; with a and b popped the stack holds x
    // alone, and its front is the destination. With a left scope the destination lies elsewhere,
    // so the result goes through a temporary and assign stores it with that scope.
    return left_scope_.empty() && i + 2 == postfix_.size() && postfix_.back() == "=" && stack_.size() == 1;
  }
  // An empty name means that no temporary could be had; callers test for it before they emit code.
  // The type applies to the temporary alone, as the destination keeps its declared type, and for
  // that reason logic and complement check the result's type afterwards.
  std::string result_for(size_t i, int32_t type) {
    if (is_last(i)) return stack_.front();
    return get_temp(c_, type);
  }

  int32_t lookup_type(const std::string& name) { return lookup_variable(c_, name, 0, 0); }
  // The type a shift or a sign change reads its operand in: unsigned types stay unsigned, as
  // the arithmetic reads them, so a Byte of 200 is not taken for -56.
  int32_t operand_type(const std::string& name) { return lookup_variable(c_, name, 1, 0); }

  // Tokens are tested in a fixed order, string functions first and plain operands last, and the
  // first match decides. A handler that succeeds leaves one entry in place of what it took, so a
  // well-formed expression ends with one entry on the stack.
  bool walk(std::string& result) {
    for (size_t i = 0; i < postfix_.size(); ++i) {
      const std::string& t = postfix_[i];
      if (is_string_function(t)) {
        if (!string_call(i, t)) return false;
      } else if (is_builtin_function(c_, t)) {
        if (!call(i, t)) return false;
      } else if (t == "array_definition" || (is_array_name(c_, t) && t.ends_with("()"))) {
        if (!array_operand(t)) return false;
      } else if (is_basic_operator(t)) {
        // Precedence 60 marks the operators with one operand. The others need two, and a missing
        // one is refused here, before a handler pops from a stack that is too short.
        const bool unary = basic_operator_precedence(t) == 60;
        if (stack_.size() < (unary ? 1u : 2u)) return fail("Bad expression: Argument(s) missing somewhere...");
        // The operands are copied because operate removes them, while the text for messages can be
        // stored only once the result's name is on top of the stack.
        const std::vector<std::string> operands(stack_.end() - (unary ? 1 : 2), stack_.end());
        if (!operate(i, t)) return false;
        remember_text(operation_text(t, operands));
      } else {
        stack_.push_back(t);
        // A plain operand takes nothing off the stack, so no call result can have been used up and
        // there is no new step to trace.
        continue;
      }
      forget_taken_call_results();
      add_trace_stack(c_, stack_);
    }
    // One entry must remain. Two or more mean that values were written with no operator joining
    // them; none means there was nothing to evaluate.
    if (stack_.size() > 1) return fail("Bad expression: Too many arguments somewhere...");
    if (stack_.empty()) return fail("Bad expression: Argument(s) missing somewhere...");
    result = stack_.back();
    // The caller receives the name of a temporary that is already released. It has to use the
    // value before further temporaries are requested, or lock it again as as_bit does.
    release_temp(c_, result);
    add_trace_line(c_, "Output: " + result);
    // Runs after the code that uses the values, so y = x++ with x at 5 stores 5 in y and then
    // makes x 6. A failure here still fails the expression although the result has been set.
    for (auto it = post_operations_.rbegin(); it != post_operations_.rend(); ++it) {
      if (!it->write_back) {
        add_trace_line(c_, it->variable + " = " + it->variable + " " + it->value + " 1");
        if (!emit_arith_op(c_, it->variable, it->variable, it->value, "1")) return fail_quietly();
        continue;
      }
      add_trace_line(c_, it->variable + " = " + it->value);
      if (!assign_variable(c_, it->variable, it->value)) return fail_quietly();
      release_temp(c_, it->value);
    }
    return true;
  }

  // A built-in or user Function call; a Function's bare name is its result variable.
  bool call(size_t i, const std::string& name) {
    // Without "()" the name of a user Function is its result variable, so it is pushed as an
    // ordinary operand and no call is made.
    if (!name.ends_with("()") && is_function_name(c_, name)) {
      add_trace_line(c_, "function as variable: " + name);
      stack_.push_back(name);
      return true;
    }
    // An argument count of -1, which stands for a name that takes none of this, would turn into a
    // huge number in the cast and be refused by the next test.
    const auto count = static_cast<size_t>(builtin_argument_count(c_, name));
    if (stack_.size() < count) return fail("Bad expression: Argument(s) missing somewhere...");
    // The call gets its arguments in written order, since the last one is on top of the stack, and
    // a view of the tokens still to come. The view points into postfix_, which must therefore stay
    // unchanged during the walk.
    BuiltinCall call{name,
                     {stack_.end() - static_cast<ptrdiff_t>(count), stack_.end()},
                     "",
                     std::span<const std::string>(postfix_).subspan(i + 1),
                     ""};
    call.text = call_text(without_call_mark(name), call.arguments);
    stack_.resize(stack_.size() - count);
    // The test works only after the arguments have left the stack, when the destination is the one
    // entry remaining.
    if (is_last(i)) call.destination = stack_.front();
    std::string result, message;
    const std::string arguments = join_tokens(call.arguments, ", ");
    if (name.ends_with("()")) add_trace_line(c_, "Call " + name.substr(0, name.size() - 2) + "(" + arguments + ")");
    if (!compile_builtin_call(c_, call, result, message)) return message.empty() ? fail_quietly() : fail(message);
    if (!name.ends_with("()")) {
      add_trace_line(c_, result == "True" ? name + " " + arguments : result + " = " + name + "(" + arguments + ")");
    } else if (result != name.substr(0, name.size() - 2)) {
      add_trace_line(c_, result + " = " + name.substr(0, name.size() - 2));
    }
    // The arguments are released after the call's code is complete, so that temporaries requested
    // while compiling it do not overwrite them.
    for (const std::string& argument : call.arguments) release_temp(c_, argument);
    stack_.push_back(result);
    // A Function whose value stays in its own result variable leaves its bare name on the stack.
    // Recording the call's text lets a message show f(2) instead of f. The entry in the context is
    // shared, so it is also listed as held, to be removed once the stack no longer contains the
    // name.
    if (name.ends_with("()") && result == without_call_mark(name)) {
      call_and_element_texts_[result] = call.text;
      c_.call_result_texts[result] = call.text;
      held_call_results_.push_back(result);
    }
    remember_text(call.text);
    return true;
  }

  // A Function's result variable stands for its call only while the stack holds it; a
  // message about the name once it has been taken is about the variable again.
  void forget_taken_call_results() {
    // The test removes the context's text as it drops a name from the list, which keeps the two in
    // step. Names are compared whole, so a result that has become part of an element's name counts
    // as taken.
    std::erase_if(held_call_results_, [this](const std::string& name) {
      if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) return false;
      c_.call_result_texts.erase(name);
      return true;
    });
  }

  // The user's text of an operand: a temporary's (or the destination's standing in for one),
  // in parentheses when it is an operation that a call's own do not enclose; the call a
  // Function's result variable holds the result of; an element with the user's text of its index.
  std::string written(const std::string& operand, bool bare = false) const {
    // Recorded calls and elements come first and are returned without added parentheses. After
    // them come the texts of temporaries, then that of the destination while it holds an
    // intermediate result; an operand with no text is shown under its own name.
    if (const auto found = call_and_element_texts_.find(operand); found != call_and_element_texts_.end())
      return found->second;
    std::string text;
    if (const auto found = c_.temporary_texts.find(operand); found != c_.temporary_texts.end()) text = found->second;
    else if (operand == destination_ && destination_as_temp_) text = destination_text_;
    if (text.empty()) return operand;
    return bare ? text : as_part_of_text(text);
  }
  std::string call_text(const std::string& name, const std::vector<std::string>& arguments) const {
    std::string text = name + "(";
    for (size_t k = 0; k < arguments.size(); ++k) text += (k == 0 ? "" : ", ") + written(arguments[k], true);
    return text + ")";
  }
  // Builds the text from the texts of the operands, so it grows along with the evaluation: a
  // temporary that holds a + b, multiplied by c, is shown as (a + b) * c.
  std::string operation_text(const std::string& op, const std::vector<std::string>& operands) const {
    // Maps the internal tokens to the words of the language; a token not listed is shown as it is.
    // "Not " carries its own blank because a prefix is joined directly to its operand.
    static const std::unordered_map<std::string, std::string> kWords = {
        {"==", "="},     {"!=", "<>"},    {"&&", "And"},    {"&", "And"},    {"||", "Or"}, {"|", "Or"},
        {"^", "Xor"},    {"%", "Mod"},    {"~", "Not "},    {"!", "Not "},   {"u-", "-"},  {"u+", "+"},
        {"pre++", "++"}, {"pre--", "--"}, {"post++", "++"}, {"post--", "--"}};
    const auto word = kWords.find(op);
    const std::string shown = word == kWords.end() ? op : word->second;
    if (operands.size() == 2) return written(operands[0]) + " " + shown + " " + written(operands[1]);
    return op.starts_with("post") ? written(operands[0]) + shown : shown + written(operands[0]);
  }
  // The result on top of the stack, when it is a temporary, holds the value of that text.
  void remember_text(const std::string& text) {
    // A name with a dot is one part of a temporary, and storing a text for it would describe the
    // part as if it were the whole. For the destination the stack must hold at least two entries:
    // the lower one is the target of the assignment, the upper one the intermediate value.
    if (!stack_.empty() && stack_.back().starts_with(kTemporaryPrefix) && stack_.back().find('.') == std::string::npos)
      c_.temporary_texts[stack_.back()] = text;
    else if (destination_as_temp_ && stack_.size() >= 2 && stack_.back() == destination_) destination_text_ = text;
  }

  // An element name(index), an array as the target of a list, or the list itself.
  bool array_operand(const std::string& t) {
    if (t == "array_definition") {
      if (stack_.empty()) return fail("Bad expression: Argument(s) missing somewhere...");
      // Takes everything above the bottom entry, which is the array to be filled. A stack of a(),
      // 1, 2, 3 gives the elements 3, 2, 1 and is cut back to a(); the marker pushed next tells
      // assign to take its values from elements_.
      elements_.assign(stack_.rbegin(), stack_.rend() - 1);
      add_trace_line(c_, "array definition: " + std::to_string(elements_.size()) + " elements");
      stack_.resize(1);
      stack_.push_back("array_elements_list");
    } else if (!stack_.empty()) {
      // With something on the stack the top entry is the index. An array token met on an empty
      // stack is the whole array, the target of a list.
      const std::string array = t.substr(0, t.size() - 2);
      const std::string index = pop();
      const std::string index_text = written(index, true);
      const std::string element_text = array + "(" + index_text + ")";
      // An element's address is found from a number or from an integer variable holding the
      // index; another element has no address to find it from.
      if (index.find('(') != std::string::npos)
        return fail("An array element can not be an array index without an expression: '" + element_text +
                        "'. Write the index as an expression, as in " + array + "(" + index_text + " + 0).",
                    false);
      // An index without a declared type passes as a number. For a Single the message also shows
      // how to convert it, quoting the index as the user wrote it.
      if (const int32_t type = declared_type(c_, index); type != type_none && !is_integer_index_type(type)) {
        const std::string conversion =
            type == type_single ? " Convert it first, as in " + array + "(CInteger(" + index_text + "))." : "";
        return fail("An array index is a number or an integer data type variable: '" + element_text + "'." + conversion,
                    false);
      }
      // No code is emitted yet: the element is pushed as a name such as a(i), and its address is
      // worked out by whatever reads or writes it. The user's text is kept only when it differs,
      // as when the index i + 1 has become a temporary.
      stack_.push_back(array + "(" + index + ")");
      if (index_text != index) call_and_element_texts_[stack_.back()] = element_text;
      add_trace_line(c_, "array: " + stack_.back());
    } else {
      add_trace_line(c_, "array definition: " + t);
      stack_.push_back(t);
    }
    return true;
  }

  // Each handler takes its operands off the stack and, on success, pushes one result. The position
  // i goes to those that may write into the destination or need to know where in the list they
  // stand.
  bool operate(size_t i, const std::string& t) {
    if (is_assignment_op(t)) return assign(t);
    if (t == "+" || t == "-" || t == "*" || t == "/" || t == "%") return arithmetic(i, t);
    if (is_comparison_operator(t)) return compare(i, t);
    if (t == "&" || t == "|" || t == "^" || t == "&&" || t == "||") return logic(i, t);
    if (t == "~" || t == "!") return complement(i, t);
    if (t == "<<" || t == ">>") return shift(i, t);
    if (t == "u-" || t == "u+") return negate(i, t);
    if (t == "pre++" || t == "pre--" || t == "post++" || t == "post--") return increment(t);
    if (t == "#") return decimal_text(i);
    if (t == ".") return selector(i);
    return fail("Bad expression: Incorrect argument(s) in the expression.");
  }

  // The source is on top, the destination below it. The destination is pushed back as the value of
  // the assignment, which leaves the walk with its single final entry.
  bool assign(const std::string& op) {
    const std::string source = pop();
    const std::string destination = pop();
    const std::string in_scope = left_scope_.empty() ? "" : "     xscopeleft = " + left_scope_;
    if (op != "=")
      add_trace_line(c_, "assignment operator: " + destination + " = " + destination + " " + op.substr(0, 1) + " " +
                             source + in_scope);
    else if (source == destination && left_scope_.empty())
      add_trace_line(c_, "assignment operator (no code): " + destination + " = " + source);
    else add_trace_line(c_, "assignment operator: " + destination + " = " + source + in_scope);
    if (source == "array_elements_list") {
      if (!assign_array_values(c_, destination, elements_)) return fail_quietly();
    } else if (op != "=") {
      // The first character of the operator names the operation: "x += 3" is emitted as x = x + 3.
      if (!emit_arith_op(c_, destination, destination, op.substr(0, 1), source)) return fail_quietly();
    } else if (source != destination || !left_scope_.empty()) {
      // Equal names mean that the last operation already wrote into the destination, so there is
      // nothing to move. With a left scope the same name can stand for two variables, and the
      // assignment is emitted regardless.
      if (!(destination_is_string(destination) ? assign_string(c_, destination, source, left_scope_, "")
                                               : assign_variable(c_, destination, source, left_scope_, "")))
        return fail_quietly();
    }
    release_temp(c_, source);
    stack_.push_back(destination);
    return true;
  }

  // The type has to be read in the left scope, where the destination lives; the current scope is
  // restored before returning.
  bool destination_is_string(const std::string& destination) {
    const std::string scope = c_.current_scope;
    if (!left_scope_.empty()) c_.current_scope = left_scope_;
    const bool text = variable_type(c_, destination, 1) == type_string;
    c_.current_scope = scope;
    return text;
  }

  bool string_call(size_t i, const std::string& name) {
    const size_t count = string_function_argument_count(name);
    if (stack_.size() < count) return fail("Bad expression: Argument(s) missing somewhere...");
    std::vector<std::string> arguments(stack_.end() - static_cast<std::ptrdiff_t>(count), stack_.end());
    stack_.resize(stack_.size() - count);
    // The destination is passed when this call is the last operation, otherwise an empty name. An
    // empty result means failure.
    const std::string result = compile_string_call(c_, name, arguments, is_last(i) ? stack_.front() : "");
    if (result.empty()) return fail_quietly();
    add_trace_line(c_, result + " = " + name + "(" + join_tokens(arguments, ", ") + ")");
    stack_.push_back(result);
    remember_text(call_text(name, arguments));
    return true;
  }

  bool is_string_side(const std::string& operand) {
    return variable_type(c_, operand, 1) == type_string || is_string_operand(c_, operand, 0) == 1;
  }

  // "+" of strings: a concatenation; operands that are no String variables are copied into
  // String temporaries first.
  bool concatenation(size_t i, const std::string& op, std::string left, std::string right) {
    // A numeric variable on either side is refused instead of being converted, and the message
    // quotes just this operation.
    for (const std::string* side : {&left, &right})
      if (is_numeric_type(variable_type(c_, *side, 1)))
        return fail_with_detail("Bad expression: Incorrect argument types in the expression.",
                                written(left) + " " + op + " " + written(right));
    if (op != "+") return fail("Bad expression: Illegal string operation.\r\nOperator: " + op, false);
    for (std::string* side : {&left, &right}) {
      if (variable_type(c_, *side, 1) == type_string) continue;
      const std::string temp = get_temp(c_, type_string, string_length_of(c_, *side));
      if (temp.empty() || !assign_string(c_, temp, *side)) return fail_quietly();
      add_trace_line(c_, temp + " = " + *side);
      *side = temp;
    }
    // The destination must not be one of the operands, since writing the first part would
    // overwrite text still to be read: s = a + s goes through a temporary. Its length is the sum
    // of both sides, so 3 and 5 characters ask for 8.
    const bool into_destination = is_last(i) && stack_.front() != left && stack_.front() != right;
    const std::string result =
        into_destination ? stack_.front()
                         : get_temp(c_, type_string, string_length_of(c_, left) + string_length_of(c_, right));
    if (result.empty() || !concat_strings(c_, result, left, right)) return fail_quietly();
    add_trace_line(c_, result + " = " + left + " + " + right);
    release_temp(c_, left);
    release_temp(c_, right);
    stack_.push_back(result);
    return true;
  }

  bool arithmetic(size_t i, const std::string& op) {
    const std::string right = pop();
    const std::string left = pop();
    // The operation is one of strings when either side is a String, when both sides pass the
    // second operand test, or when it is the last one before a String destination is assigned.
    // Operators other than "+" come this way as well and are refused in concatenation.
    if (is_string_side(left) || is_string_side(right) ||
        (is_string_operand(c_, left, 1) == 1 && is_string_operand(c_, right, 1) == 1) ||
        (destination_type_ == type_string && i + 2 == postfix_.size()))
      return concatenation(i, op, left, right);
    int32_t type = math_temp_type(c_, operands_result_type(c_, right + " " + left));
    // The destination's type takes part only when nothing but plain arithmetic and assignments
    // follows. A comparison, a shift or a call further on would mean that this result does not
    // reach the destination as a number of its own.
    if (is_numeric_type(destination_type_) && plain_arithmetic_after(i))
      type = combined_result_type(type, destination_type_);
    if (type == type_none) return fail("Bad expression: Incorrect argument(s) in the expression.");
    // Released before the result is requested, so the result may take over an operand's temporary.
    // The emitter is therefore called with a result that can equal an operand, as it also is for
    // increments; logic, complement, shift and negate release theirs after emitting.
    release_temp(c_, left);
    release_temp(c_, right);
    const std::string result = result_for(i, type);
    if (result.empty() || !emit_arith_op(c_, result, left, op, right)) return fail_quietly();
    add_trace_line(c_, result + " = " + left + " " + op + " " + right);
    stack_.push_back(result);
    return true;
  }

  // The rest of the postfix list holds only plain arithmetic and assignments.
  bool plain_arithmetic_after(size_t i) const {
    // Looks at the tokens after i; an empty remainder counts as plain. Ordinary operands pass,
    // while a built-in name or an array ends the search.
    for (size_t k = i + 1; k < postfix_.size(); ++k) {
      const std::string& t = postfix_[k];
      if (is_builtin_function(c_, t) || is_array_name(c_, t)) return false;
      if (is_basic_operator(t) &&
          !(t == "+" || t == "-" || t == "*" || t == "/" || t == "%" || t == "u+" || t == "u-" || is_assignment_op(t)))
        return false;
    }
    return true;
  }

  bool compare(size_t i, const std::string& op) {
    const std::string right = pop();
    const std::string left = pop();
    // The result is cleared before the comparison: when the destination is one of the operands
    // the comparison would read the cleared value, so it goes through a temporary of the
    // destination's type then (a Bit for a Bit destination).
    const bool reads_destination = is_last(i) && (stack_.front() == left || stack_.front() == right);
    const std::string result =
        reads_destination ? get_temp(c_, variable_type(c_, stack_.front(), 1)) : result_for(i, type_bit);
    if (result.empty()) return fail_quietly();
    emit_debug_comment(c_, result + " = 0");
    // The result starts at 0, and the assignment of 1 stands between the comparison and the label,
    // so a comparison that does not hold jumps over it. Moving the label or either assignment
    // would break the result.
    if (!assign_variable(c_, result, "0")) return fail_quietly();
    const std::string label = new_label_name(c_);
    if (!emit_binary_op(c_, left, op, right, label)) return fail_quietly();
    emit_debug_comment(c_, result + " = 1");
    if (!assign_variable(c_, result, "1")) return fail_quietly();
    c_.out.emit_label_line(label, "");
    add_trace_line(c_, result + " = " + left + " " + op + " " + right);
    stack_.push_back(result);
    return true;
  }

  // A numeric operand of a Bit operation becomes the Bit of operand != 0.
  bool as_bit(std::string& operand, const std::string& shown) {
    // An operand that is not numeric, a Bit for instance, is left as it is and counts as success.
    const int32_t type = variable_type(c_, operand, 1);
    if (!is_numeric_type(type)) return true;
    add_warning(c_, warning_prefix(c_) + numeric_type_name(type) + " data type variable '" + operand +
                        "' involved in Bit type logical operation: " + shown +
                        ". Any non-zero value will be interpreted as True...\r\n");
    std::string bit;
    // Compiled by a nested walk with its own stack and trace. It reports its own errors, so a
    // failure here stays quiet.
    if (!compile_expression(c_, operand + " != 0", bit, "", 0, 1)) return fail_quietly();
    // The nested walk has already released its result. Without the lock, converting the other
    // operand or requesting the result could hand out the same temporary and overwrite this Bit.
    lock_temp(c_, bit);
    add_trace_line(c_, bit + " = " + operand + " != 0");
    operand = bit;
    return true;
  }

  bool logic(size_t i, std::string op) {
    std::string right = pop();
    std::string left = pop();
    const bool bit = lookup_type(left) == type_bit || lookup_type(right) == type_bit;
    int32_t type = type_bit;
    if (bit) {
      // The text is made before as_bit replaces the operands, so a warning about either side
      // quotes the operation as it was written.
      const std::string shown = operation_text(op, {left, right});
      if (!as_bit(left, shown) || !as_bit(right, shown)) return false;
    } else {
      type = operands_result_type(c_, right + " " + left);
      if (type == type_none) return fail("Bad expression: Incorrect argument(s) in the expression.");
      // Without a Bit operand the logical forms become the bitwise ones, and the result is a
      // number: 2 And 1 gives 0, although both are non-zero.
      if (op == "||") op = "|";
      if (op == "&&") op = "&";
    }
    const std::string result = result_for(i, type);
    if (result.empty()) return fail_quietly();
    // A temporary has the matching type by construction, so this concerns the destination: a Bit
    // can not receive the logic of two numbers, nor a number that of two Bits.
    if ((lookup_type(result) == type_bit) != bit)
      return fail("Bad expression: Incorrect result variable type in the expression.");
    if (!emit_logic_op(c_, result, left, op, right)) return fail_quietly();
    add_trace_line(c_, result + " = " + left + " " + op + " " + right);
    release_temp(c_, left);
    release_temp(c_, right);
    stack_.push_back(result);
    return true;
  }

  bool complement(size_t i, const std::string& op) {
    const std::string operand = pop();
    const bool bit = lookup_type(operand) == type_bit;
    // One Bit operand keeps the operation in Bits; otherwise the type comes from the operand. The
    // emitter is not told which of the two operators was written, so "~" and "!" give the same
    // code for the same operand.
    const int32_t type = bit ? type_bit : operands_result_type(c_, operand);
    if (type == type_none) return fail("Bad expression: Incorrect argument in the expression.");
    const std::string result = result_for(i, type);
    if (result.empty()) return fail_quietly();
    if ((lookup_type(result) == type_bit) != bit)
      return fail("Bad expression: Incorrect result variable type in the expression.");
    if (!emit_not(c_, result, operand)) return fail_quietly();
    add_trace_line(c_, result + " = " + (bit ? op : "~") + " " + operand);
    release_temp(c_, operand);
    stack_.push_back(result);
    return true;
  }

  bool shift(size_t i, const std::string& op) {
    const std::string count = pop();
    const std::string value = pop();
    // The result takes the type of the shifted value, and the type of the count plays no part. A
    // constant has no declared type, so its type is derived from the number instead.
    int32_t type = operand_type(value);
    if (type == type_none) type = operands_result_type(c_, value);
    if (type == type_none) return fail("Bad expression: Incorrect first argument in the expression.");
    const std::string result = result_for(i, type);
    if (result.empty() || !emit_shift(c_, result, value, op, count)) return fail_quietly();
    add_trace_line(c_, result + " = " + value + " " + op + " " + count);
    release_temp(c_, value);
    release_temp(c_, count);
    stack_.push_back(result);
    return true;
  }

  bool negate(size_t i, const std::string& op) {
    const std::string operand = pop();
    const int32_t type = operand_type(operand);
    if (type == type_none) {
      // An operand without a type is taken as a constant, and the sign goes into its text: 5
      // becomes -5 and no code is emitted.
      stack_.push_back(op == "u-" ? "-" + operand : operand);
      add_trace_line(c_, (op == "u-" ? "unary minus: constant = " : "unary plus: constant = ") + stack_.back());
      return true;
    }
    if (!is_numeric_type(type)) return fail("Bad expression: Incorrect argument in the expression.");
    if (op == "u+") {
      add_trace_line(c_, operand + " = u+ " + operand);
      stack_.push_back(operand);
      return true;
    }
    // The result type is chosen anew because the sign changes the range: a Byte of 200 becomes
    // -200, which a Byte can not hold. The value is computed as 0 - operand.
    const std::string result = result_for(i, negated_type(type));
    if (result.empty() || !emit_arith_op(c_, result, "0", "-", operand)) return fail_quietly();
    add_trace_line(c_, "unary minus: " + result + " = 0 - " + operand);
    release_temp(c_, operand);
    stack_.push_back(result);
    return true;
  }

  bool increment(const std::string& op) {
    const std::string operand = pop();
    const int32_t type = lookup_type(operand);
    if (!is_numeric_type(type)) return fail("Bad expression: Incorrect argument in the expression.");
    const std::string sign = op.ends_with("++") ? "+" : "-";
    if (op.starts_with("pre")) {
      // The change is emitted at once, so code emitted later in the expression reads the new
      // value.
      add_trace_line(c_, operand + " = " + operand + " " + sign + " 1");
      if (!emit_arith_op(c_, operand, operand, sign, "1")) return fail_quietly();
      stack_.push_back(operand);
      return true;
    }
    // Only registered here; the walk emits the change once the rest of the expression is done.
    post_operations_.push_back({operand, sign, false});
    add_trace_line(c_, (sign == "+" ? "post-increment save: " : "post-decrement save: ") + operand);
    // The option decides what the expression reads. With x at 5, x++ added to ++x gives 5 + 6 = 11
    // from a saved copy, but 6 + 6 = 12 when the variable itself is pushed, since ++x changes it
    // before the sum is made.
    if (c_.options.opt_postinc_temp == 1) {
      const std::string temp = get_temp_apart_from_destination(c_, variable_type(c_, operand, 1));
      if (temp.empty() || !assign_variable(c_, temp, operand)) return fail_quietly();
      stack_.push_back(temp);
    } else {
      stack_.push_back(operand);
    }
    return true;
  }

  // "#x" stays a value marked for decimal conversion, for Print; a String result of it needs
  // the string assignment.
  bool decimal_text(size_t i) {
    const std::string operand = pop();
    // The value stays unconverted when "#x" is the whole expression, or when it is the last step
    // and the option for a String temporary is off. In the first case the operand is a plain
    // token, so there is no temporary to release.
    if ((i == 1 && postfix_.size() == 2) || (i + 1 == postfix_.size() && c_.options.opt_ascii_print_temp == 0)) {
      if (i != 1 || postfix_.size() != 2) release_temp(c_, operand);
      stack_.push_back("#" + operand);
      add_trace_line(c_, "no evaluation: #" + operand);
      return true;
    }
    // With the option off a conversion inside a larger expression is refused: in "s = #x" the "#"
    // stands at 2 in a list of 4 and is not the last token.
    if (c_.options.opt_ascii_print_temp == 0) return fail("Bad expression: Improper use of # operator.");
    const std::string result =
        is_last(i) ? stack_.front() : get_temp(c_, type_string, string_length_of(c_, "#" + operand));
    if (result.empty() || !assign_string(c_, result, "#" + operand)) return fail_quietly();
    add_trace_line(c_, result + " = #" + operand);
    release_temp(c_, operand);
    stack_.push_back(result);
    return true;
  }

  // A selector the lookup cannot resolve (on an element with a variable index, say) reads a
  // copy of the value in a temporary; on the left side the copy is written back afterwards.
  bool selector(size_t i) {
    const std::string part = pop();
    const std::string base = pop();
    const std::string name = base + "." + part;
    // A name the lookup resolves needs no code; it is pushed whole, and later steps read or write
    // that part directly.
    if (lookup_type(name) > 0) {
      add_trace_line(c_, "dot operator (no evaluation): " + name);
      stack_.push_back(name);
      return true;
    }
    const int32_t type = lookup_type(base);
    const bool wide = type == type_long || type == type_single;
    // The parts allowed depend on the type: LB for Short, Integer, Long and Single, HB for these
    // without Short, and the remaining four for Long and Single.
    const bool suits = (part == "LB" && (type == type_short || type == type_integer || wide)) ||
                       (part == "HB" && (type == type_integer || wide)) ||
                       ((part == "3B" || part == "4B" || part == "LW" || part == "HW") && wide);
    if (!suits) return fail_with_detail("Bad expression: Incorrect argument in the expression.", name);
    const std::string temp = get_temp(c_, type);
    if (temp.empty() || !assign_variable(c_, temp, base)) return fail_quietly();
    // On the left side the whole value is copied first, the part is changed in the copy, and the
    // copy is stored back. For the HB of an element a(i), this keeps the element's other bytes as
    // they were. On the right side the copy is just read.
    if (static_cast<int32_t>(i) <= lhs_last_) {
      post_operations_.push_back({base, temp, true});
      add_trace_line(c_, "post-operation save: " + base + " = " + temp);
    }
    stack_.push_back(temp + "." + part);
    add_trace_line(c_, "dot operator: " + stack_.back());
    return true;
  }

  CompileContext& c_;
  const std::string text_;
  const std::string left_scope_;
  const int32_t mode_;
  // Filled once by run() and unchanged afterwards; the walk holds references and views into it.
  std::vector<std::string> postfix_;
  // Names and constants, the latest on top. In an assignment the bottom entry is the destination.
  std::vector<std::string> stack_;
  // Run after the result is known, the last registered first: an increment (value "+" or "-")
  // or the write-back of a byte selector's temporary (value the temporary).
  struct PostOperation {
    std::string variable;
    std::string value;
    bool write_back = false;
  };
  std::vector<PostOperation> post_operations_;
  std::vector<std::string> elements_;  // of an array list, the last first
  // The user's text of a Function's result variable (the call) and of an element whose index
  // the user wrote otherwise than the operand on the stack.
  std::unordered_map<std::string, std::string> call_and_element_texts_;
  // The result variables on the stack that stand for their calls in messages.
  std::vector<std::string> held_call_results_;
  // The position in postfix_ up to which tokens belong to the left side of the assignment;
  // selector uses it to decide on a write-back.
  int32_t lhs_last_ = 0;
  // Empty unless the text begins with a variable that the lookup finds, followed by an assignment
  // operator; destination_type_ stays 0 in that case.
  std::string destination_;
  int32_t destination_type_ = 0;
  bool destination_as_temp_ = false;  // Use Result As Temp Var: the destination holds intermediate results
  std::string destination_text_;      // the user's text of the value it holds meanwhile
};

}  // namespace

// Returns true with result naming what holds the value. After a failure result must not be used:
// it may be untouched, or already set when a post operation failed. With show_errors other than 1
// the failure shows only in the return value.
bool compile_expression(CompileContext& c, const std::string& text, std::string& result, const std::string& left_scope,
                        int32_t mode, int32_t show_errors) {
  // A nested expression (a Bit made of a number) keeps its own trace.
  std::string outer_trace = std::exchange(c.expression_trace, std::string());
  // The walk lives until the function returns, so the texts it holds in the context are still
  // there when the error is reported.
  ExpressionWalk walk(c, text, left_scope, mode);
  const bool compiled = walk.run(result);
  if (c.print_debug_comments == 1) {
    if (compiled) emit_trace_comments(c);
    else show_trace_message(c, c.expression_trace);
  }
  // Put back on success and on failure alike, and only after the inner trace has been written out,
  // so the outer expression continues its own.
  c.expression_trace = std::move(outer_trace);
  if (compiled) return true;
  if (show_errors == 1 && !walk.failure.message.empty())
    report_error(c, walk.failure.message + (!walk.failure.with_text       ? ""
                                            : walk.failure.detail.empty() ? "\r\n" + text
                                                                          : "\r\n" + walk.failure.detail));
  return false;
}

}  // namespace corvanta
