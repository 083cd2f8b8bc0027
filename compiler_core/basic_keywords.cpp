/*
 * Holds the BASIC keywords in parallel vectors, one entry per word at the same position in each:
 * spelling, class, reserved flag and lower-case form. Building empties them and then adds the
 * built-in list through add_basic_keyword, which turns away a word already present in any letter
 * case. A checkpoint then records the count and settles the logs, and the words are handed to an
 * editor if the host has one. Lookups return positions counted from 1, so that 0 can mean not
 * found. rebuild_basic_keywords runs these steps in an order that depends on basic_keyword_state.
 */
#include "basic_keywords.h"

#include <algorithm>
#include <array>

#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// The order fixes each word's position in a freshly built table: Dim is 1, As is 2, True is 25.
// The size has to follow the list when a word is added or removed: too small a number does not
// compile, while too large a one leaves empty entries at the end, the first of which would be
// added as an empty keyword.
constexpr std::array<std::string_view, 131> kBuiltInKeywords{"Dim",
                                                             "As",
                                                             "Boolean",
                                                             "Bit",
                                                             "Short",
                                                             "Integer",
                                                             "Long",
                                                             "Single",
                                                             "Byte",
                                                             "Word",
                                                             "UShort",
                                                             "UInteger",
                                                             "ULong",
                                                             "String",
                                                             "StrPtr",
                                                             "SetStrPtr",
                                                             "CShort",
                                                             "CInteger",
                                                             "CLong",
                                                             "CSingle",
                                                             "CUShort",
                                                             "CUInteger",
                                                             "CULong",
                                                             "VarAddr",
                                                             "True",
                                                             "False",
                                                             "LB",
                                                             "HB",
                                                             "3B",
                                                             "4B",
                                                             "LW",
                                                             "HW",
                                                             "Mod",
                                                             "Include",
                                                             "IncludeASM",
                                                             "Const",
                                                             "Define",
                                                             "#define",
                                                             "#sim",
                                                             "#simio",
                                                             "ASM",
                                                             "ShiftLeft",
                                                             "ShiftRight",
                                                             "Pointer",
                                                             "Not",
                                                             "Or",
                                                             "And",
                                                             "Xor",
                                                             "While",
                                                             "Wend",
                                                             "If",
                                                             "Then",
                                                             "Else",
                                                             "Endif",
                                                             "Select",
                                                             "Case",
                                                             "EndSelect",
                                                             "For",
                                                             "To",
                                                             "Step",
                                                             "Next",
                                                             "CFor",
                                                             "CNext",
                                                             "Goto",
                                                             "Sub",
                                                             "Gosub",
                                                             "Return",
                                                             "End",
                                                             "Proc",
                                                             "Function",
                                                             "ReturnValue",
                                                             "Exit",
                                                             "Call",
                                                             "ByVal",
                                                             "ByRef",
                                                             "ByRefOut",
                                                             "Print",
                                                             "CrLf",
                                                             "Cr",
                                                             "Lf",
                                                             "Qt",
                                                             "STRING_MAX_LENGTH",
                                                             "SINGLE_DECIMAL_PLACES",
                                                             "PRINT_SINGLE_DIGITS",
                                                             "Asc",
                                                             "Chr",
                                                             "Len",
                                                             "FillStr",
                                                             "InStr",
                                                             "LeftStr",
                                                             "RightStr",
                                                             "MidStr",
                                                             "LTrim",
                                                             "RTrim",
                                                             "StrValB",
                                                             "StrValW",
                                                             "StrValL",
                                                             "StrValS",
                                                             "InStrRev",
                                                             "LTrimChr",
                                                             "RTrimChr",
                                                             "CountChr",
                                                             "ReplaceChr",
                                                             "LCase",
                                                             "UCase",
                                                             "HexStr",
                                                             "DecFromHex",
                                                             "ReverseStr",
                                                             "LShiftStr",
                                                             "RShiftStr",
                                                             "LRotateStr",
                                                             "RRotateStr",
                                                             "Peek",
                                                             "Poke",
                                                             "Get",
                                                             "Put",
                                                             "SetBit",
                                                             "ResetBit",
                                                             "InvertBit",
                                                             "TestBit",
                                                             "MakeBit",
                                                             "Sqr",
                                                             "Ln",
                                                             "Log",
                                                             "Exp",
                                                             "Sin",
                                                             "Cos",
                                                             "Tan",
                                                             "ROMEND",
                                                             "RAMSTART",
                                                             "RAMEND"};

// The words the editors colour as constants; every other word is class 1.
bool is_value_word(std::string_view word) {
  // The comparison is case-sensitive, unlike the table's lookup. It works because the words tested
  // come straight from the list above; "true" would not match here.
  return word == "True" || word == "False" || word == "CrLf" || word == "Cr" || word == "Lf" || word == "Qt";
}

}  // namespace

// Clears all four vectors together, since a position is only meaningful while they have equal
// lengths. Setting the mark back to 0 makes add_basic_keyword log accepted words again.
// basic_keyword_state is left alone; rebuild_basic_keywords sets it once the new table stands.
void BasicKeywordTable::reset_basic_keywords() {
  basic_keyword_words.clear();
  basic_keyword_classes.clear();
  basic_keyword_reserved.clear();
  lower_words_.clear();
  basic_keyword_mark = 0;
  keyword_accepted_log.clear();
  keyword_blocked_log.clear();
}

// Searches the lower-case forms from the front, so letter case does not matter: "dim", "DIM" and
// "Dim" all give 1. The result is one more than the vector index, and callers must subtract 1
// before indexing.
int32_t BasicKeywordTable::find_basic_keyword(std::string_view word) const {
  const auto it = std::find(lower_words_.begin(), lower_words_.end(), to_lower(word));
  return it == lower_words_.end() ? 0 : static_cast<int32_t>(it - lower_words_.begin()) + 1;
}

void BasicKeywordTable::add_basic_keyword(const std::string& word, bool reserved, int32_t keyword_class) {
  // The first spelling wins. Adding "PRINT" after "Print" changes neither the stored word nor its
  // class or reserved flag, and leaves only a line in the blocked log.
  if (find_basic_keyword(word) != 0) {
    keyword_blocked_log += "keyword blocked (main): " + word + "\r\n";
    return;
  }
  // The four appends belong together. If one were skipped, the positions found in lower_words_
  // would point at another word's spelling, class or flag.
  basic_keyword_words.push_back(word);
  basic_keyword_classes.push_back(keyword_class);
  basic_keyword_reserved.push_back(reserved);
  lower_words_.push_back(to_lower(word));
  // The mark is 0 from a reset until the checkpoint, so only words accepted in that span are
  // logged. Blocked words are logged at any time.
  if (basic_keyword_mark == 0) keyword_accepted_log += "keyword (main): " + word + "\r\n";
}

void BasicKeywordTable::add_basic_keyword_list() {
  // Every built-in word is reserved. The words is_value_word picks get class 0, the others class
  // 1: True is 0, Dim is 1.
  for (std::string_view word : kBuiltInKeywords)
    add_basic_keyword(std::string(word), true, is_value_word(word) ? 0 : 1);
}

void BasicKeywordTable::build_basic_keyword_table() {
  // Emptying first is essential: on a filled table each built-in word would be found already
  // present and end up in the blocked log.
  reset_basic_keywords();
  add_basic_keyword_list();
}

// Ends the logged phase of a build. The recorded count becomes the mark, and once it is above 0,
// words added later no longer enter the accepted log.
void BasicKeywordTable::keyword_log_checkpoint(bool log_mode) {
  basic_keyword_mark = basic_keyword_count();
  if (log_mode) {
    // This blank line separates the two parts, so it is added only when there are blocked words to
    // follow.
    if (!keyword_blocked_log.empty()) keyword_accepted_log += "\r\n";
    // The joined report ends up in keyword_blocked_log, accepted words first. With Dim accepted
    // and a second "dim" blocked, it reads: the line for Dim, an empty line, the line for the
    // blocked dim. The accepted log is emptied afterwards, so its text exists only once.
    keyword_blocked_log = keyword_accepted_log + keyword_blocked_log;
    keyword_accepted_log.clear();
  } else {
    // Without log mode, both logs are dropped, including the lines about blocked words.
    keyword_accepted_log.clear();
    keyword_blocked_log.clear();
  }
}

// Sends the words in table order with their original spelling and class; the reserved flag is not
// passed on. keywords_done comes after the last word, and is called even if the table is empty.
void BasicKeywordTable::load_keywords(KeywordSink& editor) const {
  for (size_t i = 0; i < basic_keyword_words.size(); ++i)
    editor.add_keyword(basic_keyword_words[i], basic_keyword_classes[i]);
  editor.keywords_done();
}

// Brings the table and the editor up to date according to basic_keyword_state. Not built: build
// the table and then call the host's rebuild_asm_keywords. Already built: leave the table as it is
// and only load the editor again. Any other state: a full rebuild, with the host's call coming
// first. The two building branches end in the built state, so a further call with that state
// unchanged just reloads the editor.
void BasicKeywordTable::rebuild_basic_keywords(KeywordRebuildHost& host) {
  switch (basic_keyword_state) {
    case kBasicKeywordsNotBuilt:
      build_basic_keyword_table();
      // The checkpoint has to follow the build, because the reset inside the build would set the
      // mark back to 0 and empty the logs.
      keyword_log_checkpoint(host.log_mode() == 1);
      // The editor may be absent, as the null test shows; the table is then built all the same,
      // and a later call in the built state can fill an editor.
      if (KeywordSink* editor = host.basic_window_editor()) load_keywords(*editor);
      // Set before the host is called, so that a call back into this method from there would find
      // the table built and not build it again.
      basic_keyword_state = kBasicKeywordsBuilt;
      host.rebuild_asm_keywords(0);
      break;
    case kBasicKeywordsBuilt:
      if (KeywordSink* editor = host.basic_window_editor()) load_keywords(*editor);
      break;
    default:
      // Here the host's call comes before the BASIC table is emptied and refilled, the reverse of
      // the first branch, and with a different argument.
      host.rebuild_asm_keywords(2);
      build_basic_keyword_table();
      // The host handles its events while the mark is still 0, so a word accepted during this call
      // would still be logged and be counted by the checkpoint below.
      host.process_events();
      keyword_log_checkpoint(host.log_mode() == 1);
      basic_keyword_state = kBasicKeywordsBuilt;
      // The menus and the automatic start depend on an editor being there. Without one, this
      // branch still leaves a complete table and the built state.
      if (KeywordSink* editor = host.basic_window_editor()) {
        load_keywords(*editor);
        host.enable_compiler_menus();
        // Comes last, when the editor has its keywords and the menus are enabled.
        if (host.auto_start_bas()) host.autostartload();
      }
      break;
  }
}

// Gives the table's own spelling for a reserved word, so "print" yields "Print", and null for a
// word that is unknown or not reserved. The pointer refers to an element of basic_keyword_words:
// adding a keyword can move the elements and a reset destroys them, so it must not be kept across
// either.
const std::string* BasicKeywordTable::reserved_keyword(std::string_view word) const {
  const int32_t index = find_basic_keyword(word);
  // The test for 0 has to come first; index - 1 would otherwise fall outside the vector.
  if (index == 0 || !basic_keyword_reserved[index - 1]) return nullptr;
  return &basic_keyword_words[index - 1];
}

}  // namespace corvanta
