/*
 * Turns library routines, kept here as BASIC source lines, into assembler code at the request of
 * the compiled program. For each requested routine a first pass cleans the lines, places the
 * variables and numbers the labels, and a second pass emits jumps and labels itself and hands
 * other statements to the statement compilers. The routines share one work block, each laying out
 * its variables from the same offset, so the block needs the size of the largest one and not the
 * sum. The requests must be set before that size is asked for or the code is appended. After each
 * routine its names leave the tables again, while the temporaries it made stay as global
 * variables.
 */
#include "appended_routines.h"

#include <algorithm>
#include <array>
#include <string>

#include "codegen/compile_context.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/source_lines.h"
#include "compiler_core/type_codes.h"
#include "compiler_core/variables.h"
#include "foundation/line_cleaning.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// Four digits are made from the highest down. The first call enters at get_char with arg at 4096;
// the others enter at get_char2, which divides arg by 16 and runs on into get_char. For 6703 the
// first digit is 6703 / 4096 = 1; then 6703 / 256 = 26, Mod 16 = 10, plus 7 and 48 gives 65, the
// letter A. The whole result is 1A2F, and small values keep their leading zeros.
const std::vector<std::string_view> kHexStr = {
    "Dim in_w As Word",
    "Dim out_str[4] As String",
    "Dim arg As Word",
    "Dim dig As Word",
    "",
    "str_hexstr_input:",
    "out_str = Chr(0)",
    "arg = 4096",
    "Gosub get_char",
    "Gosub get_char2",
    "Gosub get_char2",
    "Gosub get_char2",
    "Return",
    "",
    "get_char2:",
    "arg = arg / 16",
    "get_char:",
    "dig = in_w / arg",
    "dig = dig Mod 16",
    "If dig > 9 Then dig = dig + 7",
    "dig = dig + 48",
    "out_str = out_str + Chr(dig)",
    "Return",
};

// Works from the last character to the first. The first call enters at get_num2 so that arg is
// still 1; each get_num multiplies it by 16 before running on into get_num2. "1F" is padded to
// "001F": F is 70 - 48 = 22, less 7 = 15, then 1 * 16 is added, giving 31. UCase has to come
// first, because the step of 7 fits capital letters only. The position starts at 5, since it is
// lowered before each read.
const std::vector<std::string_view> kDecFromHex = {
    "Dim out_w As Word",
    "Dim in_str[4] As String",
    "Dim pos As Byte",
    "Dim num As Byte",
    "Dim arg As Word",
    "",
    "str_decfromhex_input:",
    "out_w = 0",
    "",
    "",
    "",
    "in_str = RightStr(`0000` + in_str, 4)",
    "in_str = UCase(in_str)",
    "pos = 5",
    "arg = 1",
    "Gosub get_num2",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Return",
    "",
    "get_num:",
    "arg = arg * 16",
    "get_num2:",
    "pos = pos - 1",
    "num = Asc(MidStr(in_str, pos, 1))",
    "num = num - 48",
    "If num > 9 Then num = num - 7",
    "out_w = out_w + num * arg",
    "Return",
};

// The same walk from the right with steps of 10 over five places, so arg ends at 10000. "513"
// becomes "00513" and adds up as 3 + 10 + 500. The characters are taken as digits without a test,
// so the input must hold digits alone.
const std::vector<std::string_view> kValW = {
    "Dim out_w As Word",
    "Dim in_str[5] As String",
    "Dim pos As Byte",
    "Dim num As Byte",
    "Dim arg As Word",
    "",
    "str_valw_input:",
    "out_w = 0",
    "",
    "",
    "",
    "in_str = RightStr(`00000` + in_str, 5)",
    "pos = 6",
    "arg = 1",
    "Gosub get_num2",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Return",
    "",
    "get_num:",
    "arg = arg * 10",
    "get_num2:",
    "pos = pos - 1",
    "num = Asc(MidStr(in_str, pos, 1))",
    "num = num - 48",
    "out_w = out_w + num * arg",
    "Return",
};

// Ten places cover the largest ULong, 4294967295, and arg ends at 1000000000, which still fits.
// The padding is made to measure, with 48 as the code of "0": a text of three characters gets
// seven zeros in front, and one of ten gets none. As in kValW, the input must hold digits alone.
const std::vector<std::string_view> kValL = {
    "Dim out_l As ULong",
    "Dim in_str[10] As String",
    "Dim pos As Byte",
    "Dim num As Byte",
    "Dim arg As ULong",
    "",
    "str_vall_input:",
    "out_l = 0",
    "",
    "",
    "",
    "in_str = FillStr(48, 10 - Len(in_str)) + in_str",
    "pos = 11",
    "arg = 1",
    "Gosub get_num2",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Gosub get_num",
    "Return",
    "",
    "get_num:",
    "arg = arg * 10",
    "get_num2:",
    "pos = pos - 1",
    "num = Asc(MidStr(in_str, pos, 1))",
    "num = num - 48",
    "out_l = out_l + num * arg",
    "Return",
};

// The digits are read as one integer n with d = 10^(fraction digits); n / d is then divided out
// bit by bit in integers and rounded once, to the nearest Single (ties to even), so that every
// text a Single holds exactly gives exactly that Single.
const std::vector<std::string_view> kValS = {
    "Dim out_s As Single",
    "Dim in_str[9] As String",
    "Dim num As ULong",
    "Dim den As ULong",
    "Dim rest As ULong",
    "Dim expo As ULong",
    "Dim pos As Byte",
    "Dim ch As Byte",
    "Dim minus As Byte",
    "Dim point As Byte",
    "",
    "str_vals_input:",
    "out_s = 0",
    "num = 0",
    "den = 1",
    "expo = 151",
    "pos = 0",
    "minus = 0",
    "point = 0",
    "ch = in_str(0)",
    "If ch = 45 Then",
    "      minus = 1",
    "      pos = 1",
    "Endif",
    "",
    "next_char:",
    "ch = in_str(pos)",
    "pos = pos + 1",
    "If ch = 46 Then",
    "      point = 1",
    "      Goto next_char",
    "Endif",
    "If ch < 48 Then",
    "      Goto convert",
    "Endif",
    "If ch > 57 Then",
    "      Goto convert",
    "Endif",
    "num = num * 10",
    "ch = ch - 48",
    "num = num + ch",
    "If point = 1 Then den = den * 10",
    "Goto next_char",
    "",
    "convert:",
    "If num = 0 Then",
    "      Return",
    "Endif",
    "rest = num Mod den",
    "num = num / den",
    "",
    "shift_down:",
    "If num >= 33554432 Then",
    "      ch = num Mod 2",
    "      rest = rest + ch",
    "      num = num / 2",
    "      expo = expo + 1",
    "      Goto shift_down",
    "Endif",
    "",
    "shift_up:",
    "If num < 16777216 Then",
    "      num = num + num",
    "      rest = rest + rest",
    "      If rest >= den Then",
    "            num = num + 1",
    "            rest = rest - den",
    "      Endif",
    "      expo = expo - 1",
    "      Goto shift_up",
    "Endif",
    "",
    "ch = num Mod 2",
    "num = num / 2",
    "If ch = 1 Then",
    "      If rest = 0 Then",
    "            ch = num Mod 2",
    "      Endif",
    "      num = num + ch",
    "Endif",
    "If num = 16777216 Then",
    "      num = 8388608",
    "      expo = expo + 1",
    "Endif",
    "num = num - 8388608",
    "expo = expo * 8388608",
    "num = num + expo",
    "If minus = 1 Then num = num + 2147483648",
    "out_s.LW = num.LW",
    "out_s.HW = num.HW",
    "Return",
};

// Indexed by AppendedRoutine, so the order must match both the enum and kSources. A scope of its
// own lets every routine use names such as arg or pos without meeting those of the user's program.
constexpr std::array<std::string_view, kAppendedRoutineCount> kScopeNames = {
    "_routine_str_hexstr_", "_routine_str_decfromhex_", "_routine_str_valw_", "_routine_str_vall_",
    "_routine_str_vals_"};

// A Dim line of a library routine: exactly "Dim name As type", the name possibly with [n].
struct LibraryDim {
  std::string name;
  int32_t type = 0;
  int32_t length = -1;  // the [n] of a String, -1 without
};

// Returns false for any other line and then leaves dim untouched, so callers can try it on every
// line. For "out_str[4]" the bracket is at 7 and the size is 10, so the length is read from 10 - 7
// - 2 = 1 character, giving 4, and the name is cut to out_str. The text between the brackets must
// be a number, or std::stoi throws.
bool parse_dim(const std::vector<std::string>& words, LibraryDim& dim) {
  if (words.size() != 4 || words[0] != "Dim" || words[2] != "As" || !is_type_name(words[3])) return false;
  dim.name = words[1];
  dim.type = type_code(words[3]);
  const size_t open = dim.name.find('[');
  if (open != std::string::npos && dim.name.back() == ']') {
    dim.length = std::stoi(dim.name.substr(open + 1, dim.name.size() - open - 2));
    dim.name.erase(open);
  }
  return true;
}

// A String declared with [4] takes 5 bytes, one more than its characters. Both the size of the
// work block and the offsets in it come from here, so the two agree.
int32_t dim_bytes(const LibraryDim& dim, int32_t string_max_length) {
  return dim.length >= 0 ? dim.length + 1 : type_size(dim.type, string_max_length);
}

// Looks at the first word alone. A lone colon is no label, and "ASM:" is left out because it would
// otherwise pass for one.
bool is_label_line(const std::vector<std::string>& words) {
  return !words.empty() && words[0].size() > 1 && words[0].back() == ':' && !words[0].starts_with("ASM:");
}

// One run of the appender: the label numbering runs on from routine to routine.
class Appender {
 public:
  explicit Appender(CompileContext& c) : c_(c) {}

  // Two full loops are needed because a Gosub may come before its label: kHexStr calls get_char2
  // ahead of its definition, so all labels must be numbered before code is emitted. A false result
  // returns without end(), leaving scope and tables as they are, so the run has to be given up.
  bool compile_routine(AppendedRoutine routine) {
    begin(routine);
    for (std::string& line : lines_)
      if (!declare_line(line)) return false;
    const std::string entry_line = std::string(appended_entry_label_text(routine)) + ":";
    for (const std::string& line : lines_) {
      // Stores the internal name of the entry point, such as _append_lab_0001, under the routine's
      // number. The source label itself is known to this run only while the routine is being
      // compiled.
      if (line == entry_line) c_.append_entry_labels[routine] = label_name(entry_line.substr(0, entry_line.size() - 1));
      // The failure flag is tested first, since label_name on the line before reports an unknown
      // label through it and not through its result.
      if (failed_ || !compile_line(line)) return false;
    }
    end();
    return true;
  }

 private:
  // Notes the table sizes that end() cuts back to, so it must run before anything is declared.
  // Every routine starts at the same work offset and overwrites the variables of the others; none
  // of them may count on values left there. The labels are cleared because names such as get_num
  // occur in several routines.
  void begin(AppendedRoutine routine) {
    c_.current_scope = std::string(kScopeNames[routine]);
    saved_variables_ = c_.var_count();
    saved_constants_ = c_.constants.size();
    saved_temps_ = c_.temps.temp_count();
    next_offset_ = c_.append_work_offset;
    lines_.assign(appended_routine_source(routine).begin(), appended_routine_source(routine).end());
    labels_.clear();
    c_.out.emit_line("; APPEND CODE BEGIN: " + c_.current_scope);
  }

  // Pass 1: the line is cleaned in place, its variable placed in the work block or its label
  // numbered.
  bool declare_line(std::string& line) {
    // The sources write text constants between backticks, which saves escaping quotes in C++
    // strings; the statement compilers get ordinary quotes.
    std::replace(line.begin(), line.end(), '`', '"');
    // The indent has to go before the line is split at blanks, or an indented "Goto next_char"
    // would not be seen as two words.
    line = trim(trim_left_blanks(clean_line(line)));
    if (line.empty()) return true;
    const std::vector<std::string> words = split_text(line, " ");
    LibraryDim dim;
    if (parse_dim(words, dim)) {
      declare_variable(dim);
    } else if (is_label_line(words)) {
      labels_.emplace_back(words[0].substr(0, words[0].size() - 1), "_append_lab_" + four_digits(counter_++));
    }
    return true;
  }

  void declare_variable(const LibraryDim& dim) {
    const int32_t bytes = dim_bytes(dim, c_.string_max_length);
    const bool text = dim.type == type_string;
    // The array size is given for Strings alone and is 0 for other types. The offset is relative
    // to the work area; the debug line below adds ix_base to show the address.
    add_variable_entry(c_, {dim.name, next_offset_, text ? bytes : 0, dim.type, c_.current_scope});
    if (c_.print_debug_comments == 1)
      c_.out.emit_line(
          ";       system append declaration: " + dim.name +
          (text ? "; array: " + std::to_string(bytes) : std::string()) + "; type: " + std::to_string(dim.type) +
          "; address: " + hex0x4(static_cast<uint32_t>(c_.ix_base + next_offset_)) + "; scope: " + c_.current_scope);
    // Moves past this variable for the next one: out_str[4] pushes the offset on by 5.
    next_offset_ += bytes;
  }

  // Pass 2: jumps and labels directly, everything else through the statement compilers.
  bool compile_line(const std::string& line) {
    if (line.empty()) return true;
    if (c_.diagnostics.print_append == 1) c_.out.emit_line("; append code: " + line);
    const std::vector<std::string> words = split_text(line, " ");
    LibraryDim dim;
    // Declarations were dealt with in the first pass and make no code.
    if (parse_dim(words, dim)) return true;
    if (is_label_line(words)) {
      const std::string name = label_name(words[0].substr(0, words[0].size() - 1));
      c_.out.emit_label_line(name, "");
      return !failed_;
    }
    // Takes a jump that fills the whole line. One that follows a condition on the same line has
    // more words and goes to the statement compiler, which does not know the labels kept here.
    if (words.size() == 2 && (words[0] == "Goto" || words[0] == "Gosub")) {
      const std::string name = label_name(words[1]);
      c_.out.emit_instruction((words[0] == "Goto" ? "JP " : "CALL ") + name);
      return !failed_;
    }
    // Matches the CALL made for a Gosub, and also ends the routine for whoever called its entry
    // label.
    if (words.size() == 1 && words[0] == "Return") {
      c_.out.emit_instruction("RET");
      return true;
    }
    // Must be set before the call, so that the statement compilers find the text of the current
    // line in the context.
    c_.appended_line_text = line;
    return c_.statements->compile_line(line);
  }

  // An unknown label gives an empty name and sets failed_, which stays set for the rest of the
  // run. Callers must look at the flag before going on, as the empty text alone stops nothing.
  std::string label_name(const std::string& label) {
    for (const auto& [name, internal] : labels_)
      if (name == label) return internal;
    failed_ = true;
    report_plain_error(c_, "Internal compiler error!\r\nAppend code '" + label +
                               "' problem.\r\nPlease send the basic program you tried to compile to Quillmoor.\r\n"
                               "Please use Help\\Bug Report Interface menu command for that purpose... ");
    return "";
  }

  // The routine's own variables and constants leave the tables; the temporaries it made stay,
  // entered again as global variables.
  void end() {
    c_.current_scope = "global";
    // Comes before the temporaries are entered again; cutting the table afterwards would remove
    // them too.
    c_.variables.resize(saved_variables_);
    if (!c_.second_run) c_.xpromused.resize(saved_variables_);
    c_.constants.resize(saved_constants_);
    // Temporaries are counted from 1, so the first one made by this routine is at saved_temps_ + 1
    // and the last at temp_count() itself.
    for (int32_t i = saved_temps_ + 1; i <= c_.temps.temp_count(); ++i) {
      TempEntry& temp = c_.temps.entries[i];
      // A String temporary with length 4 gets 5 bytes; one without a length gets the maximum plus
      // one. Other types carry 0, as in declare_variable.
      const int32_t size = temp.type != type_string ? 0 : (temp.length > 0 ? temp.length : c_.string_max_length) + 1;
      add_variable_entry(c_, {temp.name, temp.offset, size, temp.type, "global"});
      // Read after the entry was added, so the count is the number of the new last entry. The
      // index held before belonged to the table as it was before the cut.
      temp.variable_index = c_.var_count();
    }
    // The tables shrank and grew again in the middle: their name indexes start afresh.
    c_.variable_index.clear();
    c_.const_index.clear();
    c_.variable_positions.clear();
    c_.sized_positions.clear();
    lines_.clear();
    c_.out.emit_line("; APPEND CODE END.");
  }

  // Turns 7 into "0007" and 12 into "0012". From 10000 on the leading digit would be lost and
  // names would repeat, but the five routines hold 17 labels in all.
  static std::string four_digits(int32_t n) {
    const std::string text = "000" + std::to_string(n);
    return text.substr(text.size() - 4);
  }

  CompileContext& c_;
  // Not reset between routines, unlike labels_, so that the internal names stay distinct in the
  // one output.
  int32_t counter_ = 1;
  bool failed_ = false;
  int32_t saved_variables_ = 0;
  size_t saved_constants_ = 0;
  int32_t saved_temps_ = 0;
  // Where the next variable goes in the work block.
  int32_t next_offset_ = 0;
  std::vector<std::string> lines_;
  std::vector<std::pair<std::string, std::string>> labels_;  // label, internal name
};

}  // namespace

// Hands out a reference to static data, valid for the whole run. The order of the table must
// follow the enum, and the routine must be below kAppendedRoutineCount, as the index is not
// checked.
const std::vector<std::string_view>& appended_routine_source(AppendedRoutine routine) {
  static const std::array<const std::vector<std::string_view>*, kAppendedRoutineCount> kSources = {
      &kHexStr, &kDecFromHex, &kValW, &kValL, &kValS};
  return *kSources[routine];
}

// Takes the largest requested routine because they all use the same bytes in turn; without
// requests the result is 0. The lines are read uncleaned, which works as long as the Dim lines in
// the sources have no indent or spare blanks.
int32_t appended_work_bytes(const CompileContext& c) {
  int32_t largest = 0;
  for (int32_t r = 0; r < kAppendedRoutineCount; ++r) {
    if (!c.append_requests[r]) continue;
    int32_t bytes = 0;
    for (const std::string_view line : appended_routine_source(static_cast<AppendedRoutine>(r))) {
      LibraryDim dim;
      if (parse_dim(split_text(std::string(line), " "), dim)) bytes += dim_bytes(dim, c.string_max_length);
    }
    largest = std::max(largest, bytes);
  }
  return largest;
}

// One Appender serves all the routines, which keeps the label numbers running on. The first
// failure ends the run before the closing lines are written.
bool append_requested_routines(CompileContext& c) {
  Appender appender(c);
  for (int32_t r = 0; r < kAppendedRoutineCount; ++r)
    if (c.append_requests[r] && !appender.compile_routine(static_cast<AppendedRoutine>(r))) return false;
  // Both marker lines are written even if no routine was requested.
  c.out.emit_line(";crypt_start");
  c.out.emit_line(";crypt_stop");
  return true;
}

}  // namespace corvanta
