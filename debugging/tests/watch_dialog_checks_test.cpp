// The checks of Add New Variable and Change Variable Value, and the bytes a change writes.
#include "debugging/watch_dialog_checks.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// Texts as typed in the two dialogs go through check_watch_add and check_watch_change, which
// answer with a message, the field to focus and, on success, the new entry or the bytes to write.
// The bytes come back as pairs of address and value. An empty message means that no error was
// found, and the tables use that to derive whether an entry or acceptance is due.
TEST(WatchAdd, ChecksAndEntry) {
  // Each entry is name, type number, address and extra. The accented names are there to try letter
  // case outside ASCII.
  const WatchList all = {
      {"Total", 3, 0x100, 0}, {"x (main)", 3, 0x102, 0}, {"Été", 3, 0x104, 0}, {"ärger", 3, 0x106, 0}};
  struct Case {
    const char* name;
    const char* type;
    const char* address;
    const char* message;
    WatchField focus;
    WatchEntry entry;
  };
  // Only an empty name is refused, so a single space passes. Type names must match in letter case,
  // "byte" being refused. An address longer than four digits keeps its last four: "12345" gives
  // 0x2345.
  const Case cases[] = {
      {"", "Byte", "10", "You must enter variable name.", WatchField::name, {}},
      {"a,b", "Byte", "10", "A variable name cannot contain a comma.", WatchField::name, {}},
      {"TOTAL", "Byte", "10", "Duplicate variable name.", WatchField::name, {}},
      {"X (MAIN)", "Byte", "10", "Duplicate variable name.", WatchField::name, {}},
      // Letter case beyond ASCII counts as well; other letters do not.
      {"été", "Byte", "10", "Duplicate variable name.", WatchField::name, {}},
      {"ÄRGER", "Byte", "10", "Duplicate variable name.", WatchField::name, {}},
      {"Ete", "Byte", "10", "", WatchField::none, {"Ete", 12, 0x10, 0}},
      {"n", "(none)", "10", "You must specify variable type.", WatchField::type, {}},
      {"n", "byte", "10", "You must specify variable type.", WatchField::type, {}},
      {"n", "Byte", "12G4", "Variable address out of range.", WatchField::address, {}},
      {"n", "Byte", "", "Variable address out of range.", WatchField::address, {}},
      {"n", "Byte", "12345", "", WatchField::none, {"n", 12, 0x2345, 0}},
      {"n", "Word", "5", "", WatchField::none, {"n", 13, 5, 0}},
      {" ", "ULong", "fffff", "", WatchField::none, {" ", 14, 0xFFFF, 0}},
      {"n", "Boolean", "4f00", "", WatchField::none, {"n", 1, 0x4F00, 0}},
  };
  for (const Case& c : cases) {
    const WatchAddResult result = check_watch_add(all, c.name, c.type, c.address);
    EXPECT_EQ(result.message, c.message) << c.name << " " << c.type << " " << c.address;
    EXPECT_EQ(result.focus, c.focus) << c.name << " " << c.type << " " << c.address;
    // The message's first character is its terminator when it is empty, so an entry is expected
    // exactly where no message is.
    EXPECT_EQ(result.entry.has_value(), *c.message == 0);
    if (result.entry) {
      EXPECT_EQ(*result.entry, c.entry);
    }
  }
}

using Writes = std::vector<std::pair<int32_t, uint8_t>>;

TEST(WatchChange, BytesWrittenByTypeAndField) {
  struct Case {
    const char* what;
    int32_t type;
    int32_t address;
    // Each row fills just one of hex and dec, which the focus check below relies on.
    const char* hex;
    const char* dec;
    const char* message;
    Writes writes;
  };
  const char* const range = "New variable value out of range.";
  // Values are written low byte first: Integer -2 is FFFE, so FE goes to 0x10 and FF to 0x11.
  // Short takes both -1 and 255 as FF, and Boolean 1 is stored as FF. A ninth ULong hex digit is
  // dropped, while a fifth UInteger digit is out of range. 4660 is 0x1234: at 0xFFFF only 34 is
  // written, and the high byte does not wrap round to address 0.
  const Case cases[] = {
      {"Short -1", 2, 0x10, "", "-1", "", {{0x10, 0xFF}}},
      {"Short 255", 2, 0x10, "", "255", "", {{0x10, 0xFF}}},
      {"Short -129", 2, 0x10, "", "-129", range, {}},
      {"Short 256", 2, 0x10, "", "256", range, {}},
      {"UShort hex", 12, 0x10, "7f", "", "", {{0x10, 0x7F}}},
      {"UShort -1", 12, 0x10, "", "-1", range, {}},
      {"Integer -2", 3, 0x10, "", "-2", "", {{0x10, 0xFE}, {0x11, 0xFF}}},
      {"Integer fraction", 3, 0x10, "", " 2.5", "", {{0x10, 0x02}, {0x11, 0x00}}},
      {"UInteger hex too big", 13, 0x10, "10000", "", range, {}},
      {"Boolean 1", 1, 0x10, "", "1", "", {{0x10, 0xFF}}},
      {"Boolean 0", 1, 0x10, "", "0", "", {{0x10, 0x00}}},
      {"Boolean 2", 1, 0x10, "", "2", range, {}},
      {"Long min", 4, 0x10, "", "-2147483648", "", {{0x10, 0}, {0x11, 0}, {0x12, 0}, {0x13, 0x80}}},
      {"ULong hex", 14, 0x10, "FFFFFFFF", "", "", {{0x10, 0xFF}, {0x11, 0xFF}, {0x12, 0xFF}, {0x13, 0xFF}}},
      {"ULong nine digits", 14, 0x10, "1FFFFFFFF", "", "", {{0x10, 0xFF}, {0x11, 0xFF}, {0x12, 0xFF}, {0x13, 0xFF}}},
      {"ULong not hex", 14, 0x10, "12G", "", range, {}},
      {"Single 1", 5, 0x10, "", "1", "", {{0x10, 0}, {0x11, 0}, {0x12, 0x80}, {0x13, 0x3F}}},
      {"Single hex", 5, 0x10, "3F800000", "", "New variable value should be decimal for Single type.", {}},
      {"Integer at the top", 3, 0xFFFF, "", "4660", "", {{0xFFFF, 0x34}}},
      {"StrPtr", 10, 0x10, "", "5", "", {}},
      {"String", 6, 0x10, "", "5", "", {}},
  };
  for (const Case& c : cases) {
    const WatchChangeResult result = check_watch_change({"v", c.type, c.address, 0}, c.hex, c.dec);
    EXPECT_EQ(result.message, c.message) << c.what;
    // StrPtr and String are accepted too, though they give no bytes, so acceptance alone does not
    // mean that memory changes.
    EXPECT_EQ(result.accepted, *c.message == 0) << c.what;
    EXPECT_EQ(result.writes, c.writes) << c.what;
    if (*c.message) {
      // After a refusal the focus returns to the field that was filled in.
      EXPECT_EQ(result.focus, *c.hex ? WatchField::value_hex : WatchField::value_dec) << c.what;
    }
  }
}

TEST(WatchChange, ExactlyOneValueField) {
  const WatchEntry entry{"v", 12, 0x10, 0};
  const WatchChangeResult none = check_watch_change(entry, "", "");
  // Two empty fields and two filled ones are both refused, but only the second case asks for the
  // fields to be cleared, as there is nothing to clear in the first.
  EXPECT_FALSE(none.accepted);
  EXPECT_FALSE(none.clear_values);
  EXPECT_EQ(none.focus, WatchField::value_hex);
  const WatchChangeResult both = check_watch_change(entry, "1", "1");
  EXPECT_FALSE(both.accepted);
  EXPECT_TRUE(both.clear_values);
  EXPECT_TRUE(both.writes.empty());
}

TEST(WatchChange, LastEntryOfExactName) {
  const WatchList list = {{"a", 3, 1, 0}, {"A", 3, 2, 0}, {"a", 3, 3, 0}};
  // The search is exact in letter case, unlike the duplicate check when adding, so "A" at index 1
  // is passed over and the later "a" at index 2 wins over index 0.
  EXPECT_EQ(find_last_watch_entry(list, "a"), 2);
  EXPECT_EQ(find_last_watch_entry(list, "b"), -1);
}

}  // namespace
}  // namespace corvanta
