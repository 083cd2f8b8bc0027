// The Source Explorer's commands: the definition searches, Insert Keyword's name and what the
// help panel offers after Dim and Call.
#include <gtest/gtest.h>

#include "basicwindows/explorer_navigation.h"
#include "basicwindows/help_autocomplete.h"
#include "basicwindows/source_index.h"

namespace corvanta {
namespace {

// Steps written as text: "1" first line, "<" line back, anything else a search.
std::vector<std::string> steps_of(const QString& entry, int32_t category) {
  // A step of a kind other than these three would add nothing, so the list would come out shorter
  // than expected instead of the step being named.
  std::vector<std::string> texts;
  for (const DefinitionStep& step : definition_search(entry, category)) {
    if (step.kind == DefinitionStep::kFirstLine) texts.push_back("1");
    if (step.kind == DefinitionStep::kLineBack) texts.push_back("<");
    if (step.kind == DefinitionStep::kFind) texts.push_back(step.text.toStdString());
  }
  return texts;
}

using Texts = std::vector<std::string>;

// A global entry takes one search from the first line. A scoped one first passes "End", then looks
// for its scope as a label, Sub, Proc and Function, goes a line back and only then searches for
// the name. For "n   (uinteger) (setled)" that last text is "n As ", without Dim, which also
// matches a parameter in a header such as "Proc setled(n As Byte)". The scope "interrupt" adds one
// more search, for "Interrupt".
TEST(ExplorerDefinition, SearchesFollowTheEntrysCategoryAndScope) {
  const struct {
    const char* entry;
    ExplorerCategory category;
    Texts steps;
  } cases[] = {
      {"a   (ushort) (global)", kExplorerVariables, {"1", "Dim a As "}},
      {"buf(32)   (ushort) (global)", kExplorerVariables, {"1", "Dim buf(32)"}},
      {"n   (uinteger) (setled)",
       kExplorerVariables,
       {"1", "End", "setled:", "Sub setled", "Proc setled(", "Function setled(", "<", "n As "}},
      {"i   (ushort) (interrupt)",
       kExplorerVariables,
       {"1", "End", "interrupt:", "Sub interrupt", "Proc interrupt(", "Function interrupt(", "Interrupt", "<",
        "i As "}},
      {"MAX   (const 100) (global)", kExplorerSymbols, {"1", "Const MAX ="}},
      {"LED   (tick)",
       kExplorerSymbols,
       {"1", "End", "tick:", "Sub tick", "Proc tick(", "Function tick(", "<", "Symbol LED ="}},
      {"first", kExplorerSubroutines, {"1", "End", "first:", "Sub first"}},
      {"interrupt", kExplorerSubroutines, {"1", "End", "interrupt:", "Sub interrupt", "On Interrupt"}},
      {"setled   (n ushort)", kExplorerProcedures, {"1", "End", "Proc setled("}},
      {"add   (a ushort) uinteger ", kExplorerFunctions, {"1", "End", "Function add("}},
      // included entries, empty rows and unknown categories lead nowhere
      {"k   (long) (global) (included)", kExplorerVariables, {}},
      {"helper (included)", kExplorerSubroutines, {}},
      {"", kExplorerVariables, {}},
      {" x", kExplorerVariables, {}},
      {"a (global)", ExplorerCategory(6), {}},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed entry tells which row it
  // was.
  for (const auto& c : cases) EXPECT_EQ(steps_of(c.entry, c.category), c.steps) << c.entry;
}

// The bare name within what a definition search selected, as a whole word.
TEST(NameInMatch, FindsTheBareNameAsAWord) {
  // Positions count from 0: "Dim " takes 0 to 3, so the name starts at 4.
  EXPECT_EQ(name_in_match("Dim count As ", "count   (ushort) (global)"), 4);
  EXPECT_EQ(name_in_match("Dim buf(32)", "buf(32)   (ushort) (global)"), 4);
  EXPECT_EQ(name_in_match("Dim i As ", "i   (byte) (main)"), 4);  // not the i of "Dim"
  // Letter case is ignored here: "total" is found as "Total", after the five characters of "Proc
  // ".
  EXPECT_EQ(name_in_match("Proc Total(", "total   (n ushort)"), 5);
  // LIMIT is followed by an S, so it is only part of a longer word, and -1 stands for no match.
  EXPECT_EQ(name_in_match("Const LIMITS =", "LIMIT   (const 10) (global)"), -1);
  EXPECT_EQ(name_in_match("anything", ""), -1);
}

// The array's size goes but its opening bracket stays, so "buf(32)" gives "buf("; other entries
// end before their first blank.
TEST(ExplorerKeyword, IsTheNameWithAnArrayCutAfterItsBracket) {
  EXPECT_EQ(explorer_keyword("buf(32)   (ushort) (global)"), "buf(");
  EXPECT_EQ(explorer_keyword("count   (ushort) (global)"), "count");
  EXPECT_EQ(explorer_keyword("helper (included)"), "helper");
  EXPECT_EQ(explorer_keyword("first"), "first");
  EXPECT_EQ(explorer_keyword(""), "");
}

// The offer must hold a value, since it is dereferenced unchecked; callers assert that first.
std::vector<std::string> lines_of(const std::optional<HelpPanelOffer>& offer) {
  std::vector<std::string> lines;
  for (const QString& line : offer->lines) lines.push_back(line.toStdString());
  return lines;
}

TEST(HelpAutocomplete, OffersTypesSettingsAndTheIndexsRoutines) {
  // The loader answers any Include with the same text, which brings in the procedure show and the
  // label second. The Proc open line has no closing bracket, yet Call must still offer "open(".
  const SourceExplorerIndex index = build_source_explorer(
      "Include \"lib.bas\"\nProc setled(n As Byte)\nEnd Proc\nProc open(a As Byte\nEnd Proc\nFunction add(a As Byte) "
      "As Word\n"
      "End Function\nEnd\nfirst:\nReturn",
      [](const QString&) { return std::optional<QString>("Proc show(c As Byte)\nEnd Proc\nsecond:"); });
  const AutocompleteOptions all;

  const std::optional<HelpPanelOffer> dim = autocomplete_offer("Dim", index, all);
  // ASSERT stops the test here, because the lines below dereference the offer.
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->lines.size(), 11);
  EXPECT_EQ(dim->lines.first(), "As Boolean");
  // The rows are not the number of lines: 11 lines go with 6 rows here, and the 5 lines of #define
  // with 10.
  EXPECT_EQ(dim->rows, 6);
  EXPECT_EQ(dim->kind, kHelpInsert);

  const std::optional<HelpPanelOffer> define = autocomplete_offer("#define", index, all);
  ASSERT_TRUE(define);
  EXPECT_EQ(define->lines.size(), 5);
  EXPECT_EQ(define->rows, 10);
  EXPECT_TRUE(autocomplete_offer("Define", index, all));

  const std::optional<HelpPanelOffer> call = autocomplete_offer("Call", index, all);
  ASSERT_TRUE(call);
  // procedures, then functions; the entry without a blank is all name
  EXPECT_EQ(lines_of(call), (Texts{"setled(", "open(", "show(", "add("}));
  // One row more than the four names.
  EXPECT_EQ(call->rows, 5);
  EXPECT_EQ(call->kind, kHelpInsert);

  const std::optional<HelpPanelOffer> gosub = autocomplete_offer("Gosub", index, all);
  ASSERT_TRUE(gosub);
  EXPECT_EQ(lines_of(gosub), (Texts{"first", "second"}));  // names that compile, included ones too

  // Words are matched exactly: another letter case or a trailing bracket gives no offer.
  for (const char* word : {"dim", "Print", "@", "Call("}) EXPECT_FALSE(autocomplete_offer(word, index, all)) << word;
  // The four switches stand in the order Dim, #define, Gosub, Call; each check turns off its own
  // word's switch and leaves the other three on.
  EXPECT_FALSE(autocomplete_offer("Dim", index, {false, true, true, true}));
  EXPECT_FALSE(autocomplete_offer("#define", index, {true, false, true, true}));
  EXPECT_FALSE(autocomplete_offer("Gosub", index, {true, true, false, true}));
  EXPECT_FALSE(autocomplete_offer("Call", index, {true, true, true, false}));
}

// The window reads the panel's settings only after the words this names: every word with an
// offer is among them, and the words without one are not.
TEST(HelpAutocomplete, TheWordsWithAnOfferAreKnownBeforeTheSettingsAreRead) {
  // autocomplete_word is given no index, so the two can agree only if having an offer does not
  // depend on the program's routines. Call and Gosub keep to this by offering a note when there
  // are none.
  const SourceExplorerIndex index;
  for (const char* word : {"Dim", "#define", "Define", "Gosub", "Call", "dim", "Print", "@", "Call(", "x1", ""}) {
    EXPECT_EQ(autocomplete_word(word).has_value(), autocomplete_offer(word, index, {}).has_value()) << word;
  }
}

TEST(HelpAutocomplete, ManyRoutinesFillTenRowsAndNoneGiveANote) {
  QString program = "End\n";
  // Eleven procedures, p0 to p10, are one more than the ten rows expected below.
  for (int i = 0; i < 11; ++i) program += QString("Proc p%1()\n").arg(i);
  const SourceExplorerIndex many = build_source_explorer(program, {});
  EXPECT_EQ(autocomplete_offer("Call", many, {})->rows, 10);

  // A variable alone: the index has neither a procedure or function for Call nor a label for
  // Gosub.
  const SourceExplorerIndex none = build_source_explorer("Dim a As Byte", {});
  for (const char* word : {"Call", "Gosub"}) {
    const std::optional<HelpPanelOffer> note = autocomplete_offer(word, none, {});
    ASSERT_TRUE(note) << word;
    // The kind sets the note apart from the names offered with kHelpInsert.
    EXPECT_EQ(note->kind, kHelpNote);
    EXPECT_EQ(note->rows, 3);
    EXPECT_EQ(note->lines.size(), 2);
    EXPECT_EQ(note->lines.last(), "Note: Maybe you should save your basic program first.");
  }
}

}  // namespace
}  // namespace corvanta
