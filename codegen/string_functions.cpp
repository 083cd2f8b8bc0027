/*
 * Compiles calls of the built-in string functions from two tables. One table gives a function's
 * code as a list of steps, which emit_steps walks in order; the other names functions served by an
 * appended library routine, which exchanges its input and result through a shared work block.
 * compile_string_call is the way in from an expression: it puts a first argument that is no String
 * variable into a temporary, picks the result variable and hands over to compile_string_function,
 * which checks the arguments and emits the code. Failure travels back as false, and from
 * compile_string_call as "".
 */
#include "string_functions.h"

#include <algorithm>
#include <initializer_list>

#include "compile_context.h"
#include "compiler_core/argument_checks.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/routine_group_flags.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "expression_trace.h"
#include "operand_access.h"
#include "string_emitters.h"
#include "temporaries.h"

namespace corvanta {

namespace {

// One step of a string function's code. The argument number counts from 0 in source order.
enum class Step {
  // The string steps take argument 0; the argument number of a step is read just for r0, r1, c and
  // a. Both steps with a limit write B, so the later one decides whose limit the next routine
  // sees.
  dest_hl,          // the destination's address into HL, its limit into B first
  dest_hl_bare,     // the destination's address into HL
  string_de,        // the string argument's address into DE
  string_de_limit,  // the same with its limit into B first
  string_hl_bare,   // the string argument's address into HL
  r0,               // the argument into REG_R0
  r1,               // the argument into REG_R1
  r0_space,         // a blank into REG_R0
  c,                // the argument into C
  a,                // the argument into A
  call,             // the routine call of the text
  result_c,         // the count or position in C into the result
  result_b,         // the byte in B into the result
};

// The defaults let a step without argument or routine be written as its name alone, such as
// {Step::dest_hl}.
struct StepLine {
  Step step;
  int32_t argument = 0;
  const char* text = "";
};

// Selects how check_arguments tests the result variable, and in compile_string_call whether a
// table function's temporary is a Byte or a String.
enum class ResultKind {
  number,  // an integer variable
  text,    // a String variable
};

struct StringFunction {
  std::string_view name;
  int32_t argument_count;
  ResultKind result;
  // An argument not listed here is checked as a String. The three lists refer to arrays created
  // with the table, so copying a row copies the references and not the elements.
  std::initializer_list<int32_t> integer_arguments;  // checked as integers or constants
  std::initializer_list<StepLine> steps;
  std::initializer_list<int32_t> parts;  // string-part flags
};

constexpr StepLine call(const char* routine) { return {Step::call, 0, routine}; }

// The order of steps is the order at run time. RightStr first loads the source with its limit and
// calls SG05, which leaves the length in C; then it stores the count in REG_R0 and loads the
// destination, whose limit replaces the one in B, and the source again for SG25. ReverseStr, the
// shifts and the rotations do not reload DE, so their routines start from where SG05 left it. The
// parts must also cover what the called routines need themselves: RightStr has two calls but three
// parts. Asc and Chr need just the group flag.
const StringFunction kFunctions[] = {
    {"Len", 1, ResultKind::number, {}, {{Step::string_de_limit}, call("SG05"), {Step::result_c}}, {0}},
    {"Asc", 1, ResultKind::number, {}, {{Step::string_hl_bare}, call("SG03"), {Step::result_b}}, {}},
    {"Chr", 1, ResultKind::text, {0}, {{Step::dest_hl_bare}, {Step::a, 0}, call("SG01")}, {}},
    {"FillStr", 2, ResultKind::text, {0, 1}, {{Step::r0, 0}, {Step::c, 1}, {Step::dest_hl}, call("SG70")}, {8}},
    {"InStr",
     2,
     ResultKind::number,
     {1},
     {{Step::r0, 1}, {Step::string_de_limit}, call("SG65"), {Step::result_c}},
     {9}},
    {"InStrRev",
     2,
     ResultKind::number,
     {1},
     {{Step::r0, 1}, {Step::string_de_limit}, call("SG60"), {Step::result_c}},
     {10, 0}},
    {"CountChr", 2, ResultKind::number, {1}, {{Step::r0, 1}, {Step::string_de}, call("SG75"), {Step::result_c}}, {11}},
    {"LeftStr", 2, ResultKind::text, {1}, {{Step::c, 1}, {Step::dest_hl}, {Step::string_de}, call("SG20")}, {2}},
    {"RightStr",
     2,
     ResultKind::text,
     {1},
     {{Step::string_de_limit}, call("SG05"), {Step::r0, 1}, {Step::dest_hl}, {Step::string_de}, call("SG25")},
     {0, 1, 3}},
    {"MidStr",
     3,
     ResultKind::text,
     {1, 2},
     {{Step::string_de_limit},
      call("SG05"),
      {Step::r0, 1},
      {Step::r1, 2},
      {Step::dest_hl},
      {Step::string_de},
      call("SG30")},
     {0, 2, 4}},
    {"LCase", 1, ResultKind::text, {}, {{Step::dest_hl}, {Step::string_de}, call("SG79")}, {13}},
    {"UCase", 1, ResultKind::text, {}, {{Step::dest_hl}, {Step::string_de}, call("SG81")}, {14}},
    {"ReverseStr",
     1,
     ResultKind::text,
     {},
     {{Step::string_de_limit}, call("SG05"), {Step::dest_hl}, call("SG83")},
     {15, 0}},
    {"LTrim",
     1,
     ResultKind::text,
     {},
     {{Step::r0_space}, {Step::dest_hl}, {Step::string_de}, call("SG35"), call("SG10")},
     {5, 1}},
    {"LTrimChr",
     2,
     ResultKind::text,
     {1},
     {{Step::r0, 1}, {Step::dest_hl}, {Step::string_de}, call("SG35"), call("SG10")},
     {5, 1}},
    {"RTrim",
     1,
     ResultKind::text,
     {},
     {{Step::r0_space}, {Step::string_de_limit}, call("SG40"), {Step::dest_hl}, {Step::string_de}, call("SG20")},
     {6, 0, 2}},
    {"RTrimChr",
     2,
     ResultKind::text,
     {1},
     {{Step::r0, 1}, {Step::string_de_limit}, call("SG40"), {Step::dest_hl}, {Step::string_de}, call("SG20")},
     {6, 0, 2}},
    {"ReplaceChr",
     3,
     ResultKind::text,
     {1, 2},
     {{Step::r0, 1}, {Step::r1, 2}, {Step::dest_hl}, {Step::string_de}, call("SG77")},
     {12}},
    {"LShiftStr",
     2,
     ResultKind::text,
     {1},
     {{Step::r0, 1}, {Step::string_de_limit}, call("SG05"), {Step::dest_hl}, call("SG86")},
     {17, 0, 16}},
    {"RShiftStr",
     2,
     ResultKind::text,
     {1},
     {{Step::r0, 1}, {Step::string_de_limit}, call("SG05"), {Step::dest_hl}, call("SG89")},
     {18, 0, 16}},
    {"LRotateStr",
     1,
     ResultKind::text,
     {},
     {{Step::string_de_limit}, call("SG05"), {Step::dest_hl}, call("SG92")},
     {19, 0, 16}},
    {"RRotateStr",
     1,
     ResultKind::text,
     {},
     {{Step::string_de_limit}, call("SG05"), {Step::dest_hl}, call("SG95")},
     {20, 0, 16}},
};

// The functions whose work is done by a library routine held as BASIC source: the routine,
// the characters its input string holds (0 for HexStr, whose input is a Word) and the type
// its result is taken as.
struct LibraryFunction {
  std::string_view name;
  AppendedRoutine routine;
  int32_t input_length;
  int32_t input_offset;  // of the input string in the work block
  int32_t result_type;
};

// The lengths fit the longest input: "FFFF" is 4, "65535" is 5 and "4294967295" is 10 characters.
// The result lies at the start of the work block and the input string behind it, at 2 after a Word
// and at 4 after a ULong or Single. For HexStr the roles are swapped: the Word at 0 is the input
// and the text at 2 the result, and its length and offset fields are not read.
const LibraryFunction kLibraryFunctions[] = {
    {"HexStr", str_hexstr, 0, 2, type_string},  {"DecFromHex", str_decfromhex, 4, 2, type_uinteger},
    {"StrValB", str_valw, 5, 2, type_uinteger}, {"StrValW", str_valw, 5, 2, type_uinteger},
    {"StrValL", str_vall, 10, 4, type_ulong},   {"StrValS", str_vals, 9, 4, type_single},
};

// Names must match exactly, including case. The pointer refers to a row of the static table and
// stays valid; nullptr means the name is not in this table.
const StringFunction* find_function(std::string_view name) {
  for (const StringFunction& f : kFunctions)
    if (f.name == name) return &f;
  return nullptr;
}

const LibraryFunction* find_library_function(std::string_view name) {
  for (const LibraryFunction& f : kLibraryFunctions)
    if (f.name == name) return &f;
  return nullptr;
}

// Unsigned types kept and Strings read as Strings, so that a String is no integer.
int32_t keep_unsigned_type(CompileContext& c, const std::string& name) { return lookup_variable(c, name, 1, 1); }

// Expects arguments that check_arguments has accepted. It stops at the first step that fails,
// leaving the instructions already emitted in the output but raising no flags.
bool emit_steps(CompileContext& c, const StringFunction& f, const std::string& result,
                const std::vector<std::string>& args) {
  const int32_t r0 = c.reg_r0_offset;
  for (const StepLine& s : f.steps) {
    bool ok = true;
    switch (s.step) {
      case Step::dest_hl: load_string_address(c, reg_hl, result, true); break;
      case Step::dest_hl_bare: load_string_address(c, reg_hl, result, false); break;
      case Step::string_de: load_string_address(c, reg_de, args[0], false); break;
      case Step::string_de_limit: load_string_address(c, reg_de, args[0], true); break;
      case Step::string_hl_bare: load_string_address(c, reg_hl, args[0], false); break;
      case Step::r0: ok = emit_copy_value(c, type_ushort, r0, describe_operand(c, args[s.argument])); break;
      // REG_R1 is the byte directly after REG_R0.
      case Step::r1: ok = emit_copy_value(c, type_ushort, r0 + 1, describe_operand(c, args[s.argument])); break;
      case Step::r0_space: ok = emit_copy_value(c, type_ushort, r0, describe_operand(c, "0x20")); break;
      case Step::c: ok = emit_load(c, type_ushort, reg_c, describe_operand(c, args[s.argument])); break;
      case Step::a: ok = emit_load(c, type_ushort, reg_a, describe_operand(c, args[s.argument])); break;
      case Step::call: c.out.emit_instruction(std::string("CALL ") + s.text); break;
      case Step::result_c:
      case Step::result_b: {
        const Operand r = describe_operand(c, result);
        // The routine's answer is a Byte in a register, while the result variable may be a wider
        // integer, so the store is given both types.
        emit_store(c, r.type, r.address, type_ushort, s.step == Step::result_c ? reg_c : reg_b);
        break;
      }
    }
    if (!ok) return false;
  }
  // The flags are what bring the called routines into the program; a CALL in the table whose part
  // is not listed could be left without its target.
  for (int32_t part : f.parts) c.string_part_flags[part] = 1;
  c.routine_used_flags[routine_group::string_routines] = true;
  return true;
}

// The check functions return true when they refuse, so each such answer becomes false here. The
// argument list must hold at least argument_count entries, which compile_string_function makes
// sure of.
bool check_arguments(CompileContext& c, const StringFunction& f, const std::string& result,
                     const std::vector<std::string>& args) {
  if (f.result == ResultKind::text) {
    if (check_string(c, variable_type(c, result, 1), result)) return false;
  } else if (check_integer(c, keep_unsigned_type(c, result), result)) {
    return false;
  }
  for (int32_t k = 0; k < f.argument_count; ++k) {
    // Arguments outside integer_arguments have to be String variables by now; compile_string_call
    // has already moved a literal or "#" value into a temporary.
    const bool integer =
        std::find(f.integer_arguments.begin(), f.integer_arguments.end(), k) != f.integer_arguments.end();
    if (integer) {
      if (check_integer_or_const(c, keep_unsigned_type(c, args[k]), args[k])) return false;
    } else if (check_string(c, variable_type(c, args[k], 1), args[k])) {
      return false;
    }
  }
  if (f.name == "Chr" && check_not_indexed(c, keep_unsigned_type(c, args[0]), args[0], c.lookup_address)) return false;
  return true;
}

// The offset counts from the start of the work block shared by the library functions.
std::string work_address(const CompileContext& c, int32_t offset) {
  return absolute_operand(c, c.append_work_offset + offset);
}

// Checks the result and the argument, requests the library routine, copies the input into the work
// block, calls the routine and fetches the result from the block. Nothing is requested or emitted
// until the checks have passed.
bool compile_library_function(CompileContext& c, const LibraryFunction& f, const std::string& result,
                              const std::string& argument) {
  const int32_t result_type = keep_unsigned_type(c, result);
  const std::string name(f.name);
  bool refused = false;
  switch (f.routine) {
    case str_hexstr: refused = check_string(c, variable_type(c, result, 1), result); break;
    case str_decfromhex: refused = check_integer(c, result_type, result); break;
    case str_valw:
      // StrValB and StrValW run the same routine and differ in the result variable they accept, so
      // the name has to decide here.
      refused = name == "StrValB" ? check_ushort(c, result_type, result) : check_uinteger(c, result_type, result);
      break;
    case str_vall: refused = check_ulong(c, result_type, result); break;
    case str_vals: refused = check_single(c, result_type, result); break;
  }
  if (refused) return false;
  if (f.routine == str_hexstr) {
    if (check_integer_or_const(c, keep_unsigned_type(c, argument), argument)) return false;
  } else if (check_string(c, variable_type(c, argument, 1), argument)) {
    return false;
  }
  // The comparison relies on the order of the AppendedRoutine values, in which the three
  // number-reading routines follow the two hexadecimal ones.
  if (f.routine >= str_valw && c.string_max_length < 10)
    return report_error(c, "STRING_MAX_LENGTH parameter should be at least 10 to use " + name + " function.");
  c.append_requests[f.routine] = true;
  c.routine_used_flags[routine_group::string_routines] = true;
  // Part 1 belongs to SG10, which both paths below call to move text into or out of the work
  // block.
  c.string_part_flags[1] = 1;
  // Until the library routine has been compiled its entry is known by its source label.
  const std::string& label = c.append_entry_labels[f.routine];
  const std::string entry = "CALL " + (label.empty() ? std::string(appended_entry_label_text(f.routine)) : label);
  if (f.routine == str_hexstr) {
    // The number goes to the start of the work block, and after the call the digits are copied
    // from offset 2 within the room of the result variable.
    if (!emit_copy_value(c, type_uinteger, c.append_work_offset, describe_operand(c, argument))) return false;
    c.out.emit_instruction(entry);
    load_string_address(c, reg_hl, result, true);
    c.out.emit_instruction("LD DE," + work_address(c, 2));
    c.out.emit_instruction("CALL SG10");
    return true;
  }
  // The limit is the room of the input field, not that of the argument, so a longer string is cut
  // instead of running past the field: StrValW takes the first 5 characters of "1234567".
  emit_string_limit(c, f.input_length);
  c.out.emit_instruction("LD HL," + work_address(c, f.input_offset));
  // A StrPtr argument stands for the string it points to.
  load_string_address(c, reg_de, argument, false);
  c.out.emit_instruction("CALL SG10");
  c.out.emit_instruction(entry);
  const Operand r = describe_operand(c, result);
  // The result is read from the start of the work block in the routine's own type and copied to
  // the variable in the variable's type.
  return emit_copy_value(c, r.type, r.address, Operand{"", f.result_type, c.append_work_offset});
}

}  // namespace

std::string_view appended_entry_label_text(AppendedRoutine routine) {
  // Indexed by the routine's value, so the texts must stay in the order of AppendedRoutine, and a
  // new routine needs its entry here.
  static constexpr std::string_view kEntryLabelTexts[] = {"str_hexstr_input", "str_decfromhex_input", "str_valw_input",
                                                          "str_vall_input", "str_vals_input"};
  return kEntryLabelTexts[routine];
}

bool is_string_function(std::string_view name) { return find_function(name) || find_library_function(name); }

// Gives 0 for a name in neither table, which no known function has as its count.
int32_t string_function_argument_count(std::string_view name) {
  if (const StringFunction* f = find_function(name)) return f->argument_count;
  return find_library_function(name) ? 1 : 0;
}

// A library function uses arguments[0] directly, so at least one argument must be passed. For the
// others, a wrong number of arguments gives false without a message of its own.
bool compile_string_function(CompileContext& c, const std::string& name, const std::string& result,
                             const std::vector<std::string>& arguments) {
  if (const LibraryFunction* f = find_library_function(name))
    return compile_library_function(c, *f, result, arguments[0]);
  const StringFunction* f = find_function(name);
  if (!f || static_cast<int32_t>(arguments.size()) != f->argument_count) return false;
  return check_arguments(c, *f, result, arguments) && emit_steps(c, *f, result, arguments);
}

// Returns the name of the variable that holds the result: the destination if it could be used,
// else a temporary the caller then has to release. The name must have passed is_string_function,
// since f is read without a test when no library function matches. The arguments are taken by
// value because the first may be replaced.
std::string compile_string_call(CompileContext& c, const std::string& name, std::vector<std::string> arguments,
                                const std::string& destination) {
  const StringFunction* f = find_function(name);
  const LibraryFunction* library = find_library_function(name);
  // Which arguments are strings: the first of every function but Chr, FillStr and HexStr.
  const bool string_first = name != "Chr" && name != "FillStr" && name != "HexStr";
  if (string_first && variable_type(c, arguments[0], 1) != type_string) {
    const std::string temp = get_temp(c, type_string, string_length_of(c, arguments[0]));
    if (temp.empty() || !assign_string(c, temp, arguments[0])) return "";
    add_trace_line(c, temp + " = " + arguments[0]);
    arguments[0] = temp;
  }
  int32_t result_type = type_string, length = 0;
  bool takes_destination = !destination.empty();
  if (library) {
    // The table gives StrValB the Word its routine returns, but the variable that receives it has
    // to be a Byte to pass the check.
    result_type = library->routine == str_hexstr ? type_string : name == "StrValB" ? type_ushort : library->result_type;
    length = 4;
  } else if (f->result == ResultKind::number) {
    // Counts and positions come back in the 8-bit registers B or C, so a Byte holds them.
    result_type = type_ushort;
  } else if (name == "Chr") {
    length = 1;
  } else if (name == "FillStr") {
    const std::string& count = arguments[1];
    // Just a plain decimal count is known while compiling: "25" reserves 25 characters, while a
    // variable's name, "0" or "0x10" falls back to STRING_MAX_LENGTH. Fewer than 6 digits also
    // keeps std::stoi within range.
    const bool digits = !count.empty() && count.find_first_not_of("0123456789") == std::string::npos && count[0] != '0';
    length = digits && count.size() < 6 ? std::stoi(count) : c.string_max_length;
  } else {
    // The function reads its first argument while it writes the result.
    takes_destination = takes_destination && destination != arguments[0];
    length = string_length_of(c, arguments[0]);
  }
  // The result's temporary is taken while those of the arguments are still held, so the two cannot
  // share storage while the function reads one and writes the other.
  const std::string result = takes_destination ? destination : get_temp(c, result_type, length);
  if (result.empty() || !compile_string_function(c, name, result, arguments)) return "";
  for (const std::string& argument : arguments) release_temp(c, argument);
  return result;
}

}  // namespace corvanta
