// The Interactive Assembler Editor's logic: the template catalogue walked placeholder by
// placeholder with scripted choices and keypad entries into a listing whose saved source our
// assembler takes without errors; the ACCEPT rules; the keypad keys; the row commands and the
// saved text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "assembler/assembler.h"
#include "codetools/instruction_templates.h"
#include "codetools/interactive_listing.h"
#include "codetools/operand_keypad.h"

namespace corvanta {
namespace {

// Moving a template from one group to another leaves both totals alone; adding or dropping one
// needs the second total changed here.
TEST(InstructionTemplates, CatalogueHolds145TemplatesIn12Groups) {
  size_t count = 0;
  for (const TemplateGroup& group : template_groups()) count += group.templates.size();
  EXPECT_EQ(template_groups().size(), 12u);
  EXPECT_EQ(count, 145u);
}

// Each pair gives an instruction and the placeholder to be filled next, with "" when nothing is
// open. A filled operand is passed over: "LD (nn), dd" asks for nn, and once that has become 1234H
// the same line asks for dd. Register and condition names in capitals, such as the C of "JR C, e",
// do not count as placeholders.
TEST(InstructionTemplates, PlaceholderWalkOrder) {
  const std::pair<const char*, const char*> walks[] = {
      {"LD r, (IX+d)", "r"}, {"LD A, (nn)", "nn"}, {"LD B, (HL)", ""},     {"LD (nn), dd", "nn"},
      {"LD dd, (nn)", "dd"}, {"NOP", ""},          {"EX AF, AF'", ""},     {"LD (1234H), dd", "dd"},
      {"JR C, e", "e"},      {"IN r, (C)", "r"},   {"ADD A, (IY+d)", "d"}, {"LD B, (IX+d)", "d"},
  };
  for (const auto& [instruction, placeholder] : walks)
    EXPECT_EQ(next_placeholder(instruction), placeholder) << instruction;
  EXPECT_EQ(placeholder_choices("s")[3], "(IX+d)");
  // An empty entry ends the usable choices: the list for r has one at index 7, and
  // TemplateWalk::build stops counting at the first it meets.
  EXPECT_EQ(placeholder_choices("r")[7], "");
  EXPECT_EQ(placeholder_family("e"), PlaceholderFamily::numeric);
  EXPECT_EQ(placeholder_family("x"), PlaceholderFamily::none);
}

struct AcceptCase {
  const char* placeholder;
  KeypadMode mode;
  const char* typed;
  const char* value;  // nullptr: refused
  // An accepted entry is rewritten on the keypad in its final form, while a refused one stays as
  // it was typed.
  const char* typed_after;
};

// The cases sit on both sides of each limit. A d runs from -128 to 127, but an e from -126 to 129,
// because it counts from the start of the two-byte jump and not from its end: 81H (129) passes and
// 82H is refused. HEX values are padded and get a leading 0 before a letter, so A5 becomes 0A5H.
// DEC refuses spare zeros such as 007.
TEST(OperandKeypad, AcceptTable) {
  constexpr auto hex = KeypadMode::hex;
  constexpr auto dec = KeypadMode::dec;
  constexpr auto lab = KeypadMode::lab;
  const AcceptCase cases[] = {
      {"n", hex, "5", "05H", "05H"},           {"n", hex, "A5", "0A5H", "0A5H"},
      {"n", hex, "-5", nullptr, "-5"},         {"n", hex, "100", nullptr, "100"},
      {"n", dec, "255", "255", "255"},         {"n", dec, "256", nullptr, "256"},
      {"n", dec, "-1", nullptr, "-1"},         {"n", dec, "007", nullptr, "007"},
      {"n", dec, "-0", nullptr, "-0"},         {"n", lab, "L001", nullptr, "L001"},
      {"nn", hex, "C000", "0C000H", "0C000H"}, {"nn", hex, "5", "0005H", "0005H"},
      {"nn", dec, "65535", "65535", "65535"},  {"nn", dec, "65536", nullptr, "65536"},
      {"nn", lab, "L005", "L005", "L005"},     {"nn", lab, "L5", nullptr, "L5"},
      {"nn", lab, "L031", nullptr, "L031"},    {"d", hex, "7F", "7FH", "7FH"},
      {"d", hex, "80", nullptr, "80"},         {"d", hex, "-80", "-80H", "-80H"},
      {"d", hex, "-81", nullptr, "-81"},       {"d", hex, "-", "-00H", "-00H"},
      {"d", hex, "-5", "-05H", "-05H"},        {"d", dec, "-128", "-128", "-128"},
      {"d", dec, "128", nullptr, "128"},       {"d", lab, "L001", nullptr, "L001"},
      {"e", hex, "81", "81H", "81H"},          {"e", hex, "82", nullptr, "82"},
      {"e", hex, "-7E", "-7EH", "-7EH"},       {"e", hex, "-7F", nullptr, "-7F"},
      {"e", dec, "-126", "-126", "-126"},      {"e", dec, "-127", nullptr, "-127"},
      {"e", dec, "129", "129", "129"},         {"e", dec, "130", nullptr, "130"},
      {"e", lab, "L030", "L030", "L030"},      {"n", hex, "", nullptr, ""},
  };
  for (const AcceptCase& c : cases) {
    SCOPED_TRACE(std::string(c.placeholder) + " " + c.typed + " mode " + std::to_string(static_cast<int>(c.mode)));
    // A new listing has the rows L001 to L030, which is why L030 is accepted and L031 refused.
    // Making one for each case also keeps label marks from carrying over.
    InteractiveListing listing;
    OperandKeypad keypad{c.typed, c.mode};
    const auto accepted = accept_operand(keypad, c.placeholder, listing);
    // The assertion comes before the value is read, and a mismatch ends the whole table, so later
    // cases are not run.
    ASSERT_EQ(accepted.has_value(), c.value != nullptr);
    if (accepted) {
      EXPECT_EQ(accepted->value, c.value);
    }
    EXPECT_EQ(keypad.typed, c.typed_after);
  }
}

TEST(OperandKeypad, NegativeDisplacementTakesThePlusSignAndALabelIsMarkedUsed) {
  InteractiveListing listing;
  OperandKeypad keypad{"-5", KeypadMode::hex};
  const auto minus = accept_operand(keypad, "d", listing);
  ASSERT_TRUE(minus);
  // The target handed back covers the plus sign as well as the d. Replacing the d alone would
  // leave "(IX+-05H)".
  EXPECT_EQ(replace_all("LD A, (IX+d)", minus->target, minus->value), "LD A, (IX-05H)");
  OperandKeypad label{"L012", KeypadMode::lab};
  ASSERT_TRUE(accept_operand(label, "nn", listing));
  EXPECT_TRUE(listing.row(12).label_used);
  EXPECT_FALSE(listing.row(11).label_used);
}

TEST(OperandKeypad, Keys) {
  struct KeyCase {
    const char* before;
    KeypadMode mode;
    std::vector<int32_t> keys;
    const char* after;
    KeypadMode mode_after;
  };
  constexpr auto hex = KeypadMode::hex;
  constexpr auto dec = KeypadMode::dec;
  constexpr auto lab = KeypadMode::lab;
  // Keys 0 to 15 enter digits, and 23 changes nothing. The label key switches between "12" in HEX
  // and "L12" in LAB, but leaves a signed number alone. A digit pressed on a label drops the L and
  // returns to HEX, so L12 and key 10 give 12A. Changing to LAB with key_lab puts no L in front.
  const KeyCase cases[] = {
      {"", dec, {5, 5}, "55", dec},                // a double click is two presses
      {"12345", hex, {6}, "12345", hex},           // a sixth digit is ignored
      {"12345", hex, {key_minus}, "-12345", hex},  // a sign may make it six long
      {"L12", lab, {10}, "12A", hex},
      {"L12", lab, {key_minus}, "L12", lab},
      {"-12", hex, {key_label}, "-12", hex},
      {"12", hex, {key_label}, "L12", lab},
      {"L12", lab, {key_label}, "12", hex},
      {"-12", dec, {key_minus}, "12", dec},
      {"12", hex, {key_dec, key_clear}, "", dec},
      {"12", hex, {key_lab}, "12", lab},
      {"12", hex, {23}, "12", hex},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.before);
    OperandKeypad keypad{c.before, c.mode};
    // The keys act in order on one keypad: key_dec followed by key_clear leaves an empty text
    // still in DEC mode, so clearing does not reset the mode.
    for (int32_t key : c.keys) keypad.press(key);
    EXPECT_EQ(keypad.typed, c.after);
    EXPECT_EQ(keypad.keypad_mode, c.mode_after);
  }
}

TEST(InteractiveListing, RowCommands) {
  InteractiveListing listing;
  EXPECT_EQ(listing.row_count(), 30);
  EXPECT_EQ(listing.row(1).label, "L001");
  // The result tells whether the listing had to grow. It is false while a row is free after the
  // last one in use, and true further down, once all 40 rows are filled.
  EXPECT_FALSE(listing.append("NOP"));
  EXPECT_EQ(listing.row(1).instruction, "NOP");
  listing.update_row(3, "HALT");
  EXPECT_FALSE(listing.append("DI"));
  EXPECT_EQ(listing.row(4).instruction, "DI");  // after the last row in use; row 2 stays empty
  // The new row goes in front of the old row 2 and takes the next unused number, L031, so labels
  // stop matching row positions from here on. Existing rows keep their labels, which keeps jumps
  // to them valid.
  listing.insert_row(2);
  EXPECT_EQ(listing.row(2).label, "L031");
  EXPECT_EQ(listing.row(3).label, "L002");
  listing.delete_row(1);
  EXPECT_EQ(listing.row(1).label, "L031");
  EXPECT_EQ(listing.row_count(), 30);
  listing.add_lines();
  // Ten rows are added, L032 to L041. Row 40 is one label ahead because L001 was deleted and its
  // number is not given out again.
  EXPECT_EQ(listing.row(40).label, "L041");
  for (int32_t n = 1; n <= 40; ++n) listing.update_row(n, "NOP");
  EXPECT_TRUE(listing.append("EI"));
  EXPECT_EQ(listing.row(41).label, "L042");
}

TEST(InteractiveListing, DeleteOnAOneRowListingEmptiesTheRow) {
  InteractiveListing listing;
  // Deleting row 1 twenty-nine times removes L001 to L029 and leaves L030 as the sole row. One
  // more deletion clears its instruction but keeps the row and its label, so the listing does not
  // become empty.
  for (int32_t i = 0; i < 29; ++i) listing.delete_row(1);
  ASSERT_EQ(listing.row_count(), 1);
  listing.update_row(1, "NOP");
  listing.delete_row(1);
  EXPECT_EQ(listing.row_count(), 1);
  EXPECT_EQ(listing.row(1).label, "L030");
  EXPECT_EQ(listing.row(1).instruction, "");
}

TEST(InteractiveListing, LabelsGoOnPastL999WithoutRepeating) {
  InteractiveListing listing;
  // The 30 starting rows and 100 times 10 more make 1030 rows, hence L1031 as the next label.
  for (int32_t i = 0; i < 100; ++i) listing.add_lines();
  EXPECT_EQ(listing.row(999).label, "L999");
  EXPECT_EQ(listing.row(1000).label, "L1000");
  EXPECT_EQ(listing.row(1001).label, "L1001");
  ASSERT_TRUE(listing.use_label("L1001"));
  EXPECT_TRUE(listing.row(1001).label_used);
  // Marking L1001 must leave L001 alone, so the label has to be matched as a whole and not by its
  // last three digits.
  EXPECT_FALSE(listing.row(1).label_used);
  EXPECT_EQ(listing.next_row_label(), "L1031");
}

TEST(InteractiveListing, SavedTextExample) {
  InteractiveListing listing;
  // A listing without instructions has no saved text at all, not an empty one.
  EXPECT_FALSE(listing.saved_text());
  listing.update_row(1, ".ORG 8000H");
  listing.update_row(2, "LD B, 10H");
  listing.update_row(3, "DJNZ L002");
  listing.use_label("L002");
  listing.use_label("L004");  // a used label on an empty row after the last instruction stays out
  EXPECT_EQ(listing.saved_text(), "\t.ORG 8000H\r\nL002:\tLD B, 10H\r\n\tDJNZ L002\r\n\t.END\r\n");
  listing.update_row(5, ".END");
  listing.use_label("L006");
  // Row 5 now holds the last instruction, so the used but empty row 4 falls inside the program and
  // is written as a bare label. The typed .END takes the place of the one added before, and L006
  // below it stays out.
  EXPECT_EQ(listing.saved_text(), "\t.ORG 8000H\r\nL002:\tLD B, 10H\r\n\tDJNZ L002\r\nL004:\t\r\n\t.END\r\n");
}

// Walks every template: choices taken in turn, numeric placeholders typed in HEX, DEC and LAB
// mode in turn (negative displacements included), labels naming rows far and near.
class TemplateWalk {
 public:
  // Shared by build, which marks labels as used in it, and the test, which appends each finished
  // instruction to it.
  InteractiveListing listing;
  // The labels accepted as operands; the test looks each of them up in the saved text and in the
  // symbol table.
  std::set<std::string> referred;

  // Fills one placeholder in each pass and asks again, so "LD dd, (nn)" first gets a register pair
  // and then an address. An empty result means that an entry was refused.
  std::string build(std::string_view text) {
    std::string instruction(text);
    for (std::string ph = next_placeholder(instruction); !ph.empty(); ph = next_placeholder(instruction)) {
      if (placeholder_family(ph) == PlaceholderFamily::choice) {
        const auto choices = placeholder_choices(ph);
        size_t count = 0;
        while (count < choices.size() && !choices[count].empty()) ++count;
        // The turn runs on from template to template, so successive choice placeholders take
        // different entries instead of the first one each time.
        instruction = replace_all(instruction, ph, choices[turn_++ % count]);
        continue;
      }
      OperandKeypad keypad = typed_value(ph);
      const auto accepted = accept_operand(keypad, ph, listing);
      if (!accepted) {
        ADD_FAILURE() << "refused " << keypad.typed << " for " << ph << " in " << instruction;
        // Leaving here is needed: the placeholder is still in the text, and the loop would ask for
        // it again. The caller's assertion stops on the empty text.
        return "";
      }
      if (keypad.keypad_mode == KeypadMode::lab) referred.insert(accepted->value);
      // The accepted target is replaced, not ph, since a negative displacement takes the plus sign
      // with it.
      instruction = replace_all(instruction, accepted->target, accepted->value);
    }
    return instruction;
  }

 private:
  OperandKeypad typed_value(const std::string& ph) {
    const int32_t turn = entry_++;
    if (ph == "n") return turn % 2 ? OperandKeypad{"A5", KeypadMode::hex} : OperandKeypad{"200", KeypadMode::dec};
    if (ph == "d") {
      const char* values[] = {"-5", "7F", "-80", "12"};
      return {values[turn % 4], turn % 4 == 3 ? KeypadMode::dec : KeypadMode::hex};
    }
    // Relative jumps name a row close by, so they reach it; absolute ones any row.
    const int32_t row = std::max(1, listing.row_count() - (ph == "e" ? 3 : 1 + turn % 7));
    // For nn the turn decides the mode: a remainder of 0 gives a label, 1 the HEX number C000 and
    // 2 the decimal 4660.
    if (ph == "e" || turn % 3 == 0) return {listing.row(row).label, KeypadMode::lab};
    if (ph == "nn")
      return turn % 3 == 1 ? OperandKeypad{"C000", KeypadMode::hex} : OperandKeypad{"4660", KeypadMode::dec};
    return {};
  }
  size_t turn_ = 0;
  int32_t entry_ = 1;  // ".ORG nn" comes first and takes a number: no forward label in ORG
};

TEST(InteractiveEditor, EveryTemplateBuildsIntoSourceThatAssembles) {
  TemplateWalk walk;
  std::vector<std::string> appended;
  for (const TemplateGroup& group : template_groups()) {
    for (std::string_view text : group.templates) {
      if (text == ".END") continue;  // closes the program: the saved text adds it at the end
      const std::string instruction = walk.build(text);
      ASSERT_FALSE(instruction.empty()) << text;
      // Nothing is inserted or deleted during the walk, so the instructions fill the rows from 1
      // without gaps and a row number noted by a label stays right.
      walk.listing.append(instruction);
      appended.push_back(instruction);
    }
  }
  const auto text = walk.listing.saved_text();
  ASSERT_TRUE(text);
  // The process number in the folder name keeps test runs at the same time from sharing a file.
  const auto folder = std::filesystem::temp_directory_path() / ("corvanta_interactive_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Binary mode keeps the \r\n line ends as they are. The unnamed stream is closed at the end of
  // this statement, before the assembler opens the file.
  std::ofstream(folder / "walk.asm", std::ios::binary) << *text;
  MemoryAssemblerHost host;
  host.text_settings["Last Path 2"] = folder.string() + "/";
  host.text_settings["Generate HEX File Also"] = "OFF";
  Assembler assembler(host);
  // The variable carries the mode in and the outcome back, which the test expects to be 0.
  int32_t mode = kQuietMode;
  assembler.assemble_file("walk.asm", mode);
  EXPECT_EQ(mode, 0) << assembler_error_list_text(assembler.asm_error_list) << *text;
  // Each referred label is defined once, on the line of the row it names.
  for (const std::string& label : walk.referred) {
    // The search ends because each referred label was read from a row of this listing and rows are
    // not removed.
    int32_t n = 1;
    while (walk.listing.row(n).label != label) ++n;
    EXPECT_NE(text->find(label + ":\t" + walk.listing.row(n).instruction + "\r\n"), std::string::npos) << label;
    EXPECT_NE(assembler.asm_symbol_table.find_label(label), 0) << label;
  }
  // Without a single label the loop above would pass without checking anything.
  EXPECT_FALSE(walk.referred.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvanta
