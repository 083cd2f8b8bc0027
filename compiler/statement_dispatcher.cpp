// The statement dispatcher: decides by a line's first words which statement it is and hands it
// to that statement's compiler. Every form of the dialect is recognised here. The temporaries
// of a statement are free again after it.
#include "codegen/expression_compiler.h"
#include "codegen/operator_words.h"
#include "codegen/string_emitters.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "control_flow.h"
#include "dim_words.h"
#include "routine_statements.h"
#include "statements.h"

namespace corvanta {

namespace {

// The statement forms a line can take. classify picks one from the words and the text, dispatch
// maps it to a statement compiler, and allowed_after_then decides whether it goes straight to
// dispatch in a single-line If. A new form needs a test in classify at the right place in the
// order and a case in dispatch, or it ends as a syntax error.
enum class Form {
  dim,
  include,
  include_asm,
  const_line,
  set_str_ptr,
  sim,
  simio,
  define,
  inline_asm,
  assignment,
  while_loop,
  wend,
  if_line,
  else_line,
  endif,
  select_case,
  case_else,
  case_line,
  end_select,
  for_loop,
  next,
  exit_for,
  cfor,
  // "CFor (" with a blank before the parenthesis; dispatch joins the two parts again, so
  // compile_cfor sees one spelling.
  cfor_split,
  cnext,
  exit_cfor,
  goto_line,
  gosub,
  sub,
  exit_sub,
  end_sub,
  return_line,
  end_main,
  proc,
  function,
  exit_routine,
  end_proc,
  end_function,
  return_value,
  call,
  print_port,
  routine_call,
  assignment_by_operator,
  empty,
  expression,
  // Has no case in dispatch, so its default branch reports the syntax error.
  misformed,
};

// The first test that matches wins, so the order of the lines is part of the grammar. Words count
// from 1 and a word that is not there is an empty string; w must reach index 5, as the indexing is
// unchecked. A keyword line with the wrong number of words is not refused here: "Wend x" passes
// its own test by and goes on to the routine, assignment and expression tests.
Form classify(const CompileContext& c, const std::vector<std::string>& w, const std::string& text) {
  const auto present = [&](int i) { return !w[i].empty(); };
  // Relies on rebuild_dim_words having run: the names must stand together in the second word for
  // "As" to be the third.
  if (w[1] == "Dim" && w[3] == "As" && is_type_name(w[4]) && !present(5)) return Form::dim;
  if (w[1] == "Include" && present(2)) return Form::include;
  if (w[1] == "IncludeASM" && present(2)) return Form::include_asm;
  if (w[1] == "Const" && w[3] == "=" && present(4) && !present(5)) return Form::const_line;
  if (w[1] == "SetStrPtr" && w[3] == "=" && present(4)) return Form::set_str_ptr;
  if (w[1] == "#sim") return Form::sim;
  if (w[1] == "#simio") return Form::simio;
  if ((w[1] == "#define" || w[1] == "Define") && w[3] == "=" && present(4) && !present(5)) return Form::define;
  if (w[1].starts_with("ASM:")) return Form::inline_asm;
  // Before the assignment form, which "CFor(i = 0; ..." would match with "=" as its second word.
  if (w[1].starts_with("CFor(")) return Form::cfor;
  // Before the assignment form too: "Case = 2" is the Case item "= 2". Case is a reserved word, so
  // a line it begins is never an assignment: "Case  = 2", with two blanks, is no statement.
  if (w[1] == "Case" && w[2] == "Else" && !present(3)) return Form::case_else;
  if (w[1] == "Case" && present(2)) return Form::case_line;
  if (w[1] == "Case") return Form::misformed;
  // Stands before the control keywords and the routine names, so a line with an assignment
  // operator as its second word is an assignment even when its first word names a Function.
  if (present(3) && is_assignment_op(w[2])) return Form::assignment;
  if (w[1] == "While") return Form::while_loop;
  if (w[1] == "Wend" && !present(2)) return Form::wend;
  if (w[1] == "If") return Form::if_line;
  if (w[1] == "Else" && !present(2)) return Form::else_line;
  if (w[1] == "Endif" && !present(2)) return Form::endif;
  // The selector must be a single word, since compile_select_case is given only words[3].
  if (w[1] == "Select" && w[2] == "Case" && present(3) && !present(4)) return Form::select_case;
  if (w[1] == "EndSelect" && !present(2)) return Form::end_select;
  if (w[1] == "For") return Form::for_loop;
  if (w[1] == "Next" && present(2) && !present(3)) return Form::next;
  if (w[1] == "Exit" && w[2] == "For" && !present(3)) return Form::exit_for;
  if (w[1] == "CFor" && w[2].starts_with("(")) return Form::cfor_split;
  if (w[1] == "CNext" && !present(2)) return Form::cnext;
  if (w[1] == "Exit" && w[2] == "CFor" && !present(3)) return Form::exit_cfor;
  if (w[1] == "Goto" && present(2) && !present(3)) return Form::goto_line;
  if (w[1] == "Gosub" && present(2) && !present(3)) return Form::gosub;
  if (w[1] == "Sub" && present(2) && !present(3)) return Form::sub;
  if (w[1] == "Exit" && w[2] == "Sub" && !present(3)) return Form::exit_sub;
  if (w[1] == "End" && w[2] == "Sub" && !present(3)) return Form::end_sub;
  if (w[1] == "Return" && !present(2)) return Form::return_line;
  if (w[1] == "End" && !present(2)) return Form::end_main;
  if (w[1] == "Proc" && present(2)) return Form::proc;
  if (w[1] == "Function" && present(2)) return Form::function;
  if (w[1] == "Exit" && !present(2)) return Form::exit_routine;
  if (w[1] == "End" && w[2] == "Proc" && !present(3)) return Form::end_proc;
  if (w[1] == "End" && w[2] == "Function" && !present(3)) return Form::end_function;
  if (w[1] == "ReturnValue" && present(2)) return Form::return_value;
  if (w[1] == "Call" && present(2)) return Form::call;
  if (w[1] == "Print" && w[2].ends_with(",") && present(3)) return Form::print_port;
  // Only a bare name matches here. With the parenthesis attached, as in "name(3)", the first word
  // is no routine name and the line falls to the tests below.
  if (is_routine_name(c, w[1])) return Form::routine_call;
  // Catches the assignments whose operator is not a word of its own in second place. It has to
  // follow the keyword tests, because it looks at the whole text and could claim their lines.
  if (has_assignment_op(text)) return Form::assignment_by_operator;
  if (!present(1)) return Form::empty;
  return Form::expression;
}

// A line that is no statement compiles as an expression that leaves "True" (a statement
// built-in such as Poke) or a variable. An error that an emitter has shown already is not
// followed by a second message.
bool compile_standalone_expression(CompileContext& c, const std::string& text,
                                   const std::string& refusal = "Syntax error.") {
  // Compared with the count after a failure: unchanged means that nothing has been shown yet and
  // the refusal is still due.
  const int32_t shown = c.errors_shown;
  std::string result;
  if (!compile_expression(c, text, result, "", 0, 0)) return c.errors_shown == shown ? report_error(c, refusal) : false;
  if (result == "True") return true;
  // A result that is neither "True" nor a known variable is refused; a known variable only earns
  // the warning below, and the line still counts as compiled.
  if (lookup_variable(c, result, 0, 0) == 0) return report_error(c, refusal);
  add_warning(c, warning_prefix(c) + "Standalone expression without an assignment operator.\r\n");
  return true;
}

// Returns false when the statement was refused. The words are not const because a Dim line is
// regrouped in place before it is classified.
bool dispatch(CompileContext& c, std::vector<std::string>& words, const std::string& text) {
  std::string result;
  // Must come before classify. "Dim a, b As Byte" has "b" as its third word when split at blanks,
  // and would miss the Dim form until its names are gathered in words[2].
  if (rebuild_dim_words(text, words) == DimWords::names_missing)
    return report_error(c, "Variable name(s) missing in Dim statement.");
  switch (classify(c, words, text)) {
    case Form::dim:
      // Only the second run initialises the variables; in the first run a Dim line succeeds
      // without doing anything here.
      if (c.second_run)
        for (const std::string& item : dim_items(words[2]))
          if (!init_variable(c, item, words[4])) return false;
      return true;
    case Form::include:
    case Form::include_asm:
    case Form::const_line:
    case Form::empty: return true;
    case Form::sim:
    case Form::simio: return sim_directive(c, words[2], words[4], words[1] == "#simio");
    case Form::define: return define_directive(c, words[2], words[4]);
    // Taken from the first word, as "ASM:" may have text attached to it.
    case Form::inline_asm: return compile_asm_line(c, rest_of_line(words, 1));
    case Form::sub: return compile_sub(c, words[2]);
    case Form::exit_sub: return compile_exit_sub(c);
    case Form::end_sub: return compile_end_sub(c);
    case Form::return_line: return compile_return(c);
    case Form::proc: return compile_proc(c, words[2]);
    case Form::function: return compile_function(c, words[2]);
    case Form::exit_routine: return compile_exit(c);
    case Form::end_proc: return compile_end_proc(c);
    case Form::end_function: return compile_end_function(c);
    case Form::return_value: return compile_return_value(c, rest_of_line(words, 2));
    // The text goes on as written, so a Call without parentheses is refused by
    // compile_routine_call.
    case Form::call: return compile_routine_call(c, rest_of_line(words, 2));
    // Puts the statement into the name(arguments) shape compile_routine_call expects: "Beep 3, 4"
    // becomes "Beep(3, 4)". A bare "Beep" becomes "Beep()", whose empty list copies nothing in and
    // leaves the argument variables as they are.
    case Form::routine_call: return compile_routine_call(c, words[1] + "(" + rest_of_line(words, 2) + ")");
    case Form::assignment:
    case Form::assignment_by_operator: return compile_expression(c, text, result, "", 1, 1);
    case Form::print_port: return compile_print_port(c, words[2], rest_of_line(words, 3));
    case Form::set_str_ptr: return compile_setstrptr(c, words[2], rest_of_line(words, 4), "");
    case Form::expression: return compile_standalone_expression(c, text);
    case Form::while_loop:
    case Form::if_line: {
      // While and If share the split of their conditions: a kind below 1 goes to the bit or
      // expression compiler, and any other kind is passed on to the comparison compiler.
      std::string condition = rest_of_line(words, 2);
      const int32_t kind = classify_condition(c, condition);
      if (words[1] == "While") return kind < 1 ? compile_while_bit(c, condition) : compile_while(c, condition, kind);
      return kind < 1 ? compile_if_expression(c, condition) : compile_if_comparisons(c, condition, kind);
    }
    case Form::wend: return compile_wend(c);
    case Form::else_line: return compile_else(c);
    case Form::endif: return compile_endif(c);
    case Form::select_case: return compile_select_case(c, words[3]);
    case Form::case_else: return compile_case_else(c);
    // The whole list goes over as one text. With selector x, "Case 1, 5 To 9" hands on "1, 5 To
    // 9", which compile_case turns into "x == 1 || (x >= 5 && x <= 9) Then".
    case Form::case_line: return compile_case(c, rest_of_line(words, 2));
    case Form::end_select: return compile_end_select(c);
    case Form::for_loop: return compile_for(c, rest_of_line(words, 2));
    case Form::next: return compile_next(c, words[2]);
    case Form::exit_for: return compile_exit_for(c);
    case Form::cfor: return compile_cfor(c, rest_of_line(words, 1));
    case Form::cfor_split: return compile_cfor(c, "CFor" + rest_of_line(words, 2));
    case Form::cnext: return compile_cnext(c);
    case Form::exit_cfor: return compile_exit_cfor(c);
    case Form::goto_line: return compile_goto(c, words[2]);
    case Form::gosub: return compile_gosub(c, words[2]);
    case Form::end_main: return compile_end(c);
    default: return report_error(c, "Syntax error.");
  }
}

// The statements a single-line If allows after Then and after Else.
bool allowed_after_then(Form form) {
  // A form not listed, such as one that opens or closes a block, is not dispatched;
  // compile_then_statement puts the line through its remaining tests instead.
  switch (form) {
    case Form::set_str_ptr:
    case Form::assignment:
    case Form::exit_for:
    case Form::exit_cfor:
    case Form::goto_line:
    case Form::gosub:
    case Form::exit_sub:
    case Form::exit_routine:
    case Form::return_value:
    case Form::call:
    case Form::print_port:
    case Form::routine_call:
    case Form::assignment_by_operator: return true;
    default: return false;
  }
}

}  // namespace

// The lookups give an index, so 0 is a hit and a negative value a miss. Subs are not looked up:
// they are entered with Gosub, and naming one does not call it.
bool is_routine_name(const CompileContext& c, const std::string& name) {
  return last_procedure(c, name) >= 0 || last_function(c, name) >= 0;
}

bool compile_statement(CompileContext& c, std::vector<std::string>& words, const std::string& text) {
  // The temporaries are released only after the whole statement, because a routine call holds
  // argument values in them until they are copied in. This happens after a failed statement too.
  const bool compiled = dispatch(c, words, text);
  release_temps(c);
  return compiled;
}

bool compile_then_statement(CompileContext& c, std::vector<std::string>& words, const std::string& text) {
  std::string result;
  bool compiled = false;
  // dispatch classifies the line again and reaches the same form. The branches below see only
  // forms that are not allowed, and their order matters: the assignment test would otherwise take
  // a Case line such as "Case = 2".
  if (allowed_after_then(classify(c, words, text))) compiled = dispatch(c, words, text);
  // A Case line is no statement after Then, and no assignment: Case is a reserved word.
  else if (words[1] == "Case") return report_error(c, "Invalid statement in If-Then line.");
  else if (has_assignment_op(text)) compiled = compile_expression(c, text, result, "", 1, 1);
  else if (words[1].empty()) return report_error(c, "Syntax error.");
  else compiled = compile_standalone_expression(c, text, "Invalid statement in If-Then line.");
  // The branches that return early with an error do not reach this release.
  if (compiled) release_temps(c);
  return compiled;
}

}  // namespace corvanta
