// The terminals' user side: the screen text a program sends, the queue the user fills (Paste,
// byte lists) and how the queue box shows it.
#include <gtest/gtest.h>

#include <tuple>

#include "peripherals/byte_entries.h"
#include "peripherals/terminal_model.h"

namespace corvanta {
namespace {

// The cases cover a backspace (08h) that removes the last character or finds nothing to remove, a
// form feed (0Ch) that empties the text, and a zero byte that leaves no trace. The strings with an
// explicit length need it where a zero byte would otherwise end the literal.
TEST(TerminalModel, ReceivedBytesEditTheScreenText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x41\x42\x08\x43", "AC"}, {std::string("AB\x0C", 3), ""}, {std::string("A\0B", 3), "AB"},
      {"\x08\x08", ""},           {"A\r\nB", "A\r\nB"},
  };
  for (const auto& [bytes, text] : cases) {
    TerminalModel model;
    for (char c : bytes) model.receive(static_cast<uint8_t>(c));
    EXPECT_EQ(model.outterm_text.text(), text) << bytes;
  }
}

// shown_length is how much of the text on screen still holds, and taken_back how many shown
// characters must be removed first. After "ABC" is shown, the backspace lowers shown_length from 3
// to 2 and raises taken_back to 1. The X then makes "ABX", again three long, so comparing lengths
// alone would miss the change.
TEST(TerminalModel, ScreenRepaintsOnlyWhatChanged) {
  TerminalModel model;
  EXPECT_FALSE(model.screen_changed());
  model.receive('A');
  model.receive('B');
  EXPECT_TRUE(model.screen_changed());
  model.screen_shown();
  EXPECT_FALSE(model.screen_changed());
  model.receive('C');
  EXPECT_EQ(model.shown_length, 2u);  // only "C" is new
  model.screen_shown();
  model.receive(8);
  model.receive('X');  // same length as shown, but the last character differs
  EXPECT_TRUE(model.screen_changed());
  EXPECT_EQ(model.shown_length, 2u);
  EXPECT_EQ(model.taken_back, 1u);
}

TEST(TerminalModel, ScreenBoxEndsLinesAtEveryKindOfLineEnd) {
  EXPECT_EQ(screen_text("A\r\nB\rC\nD", 0), u"A\nB\nC\nD");
  // Starting at index 2 means the CR was painted before and has already ended the line, so the LF
  // must not end another.
  EXPECT_EQ(screen_text("A\r\nB", 2), u"B");  // the LF of a CR LF split by a repaint
  EXPECT_EQ(screen_text("\xA3", 0), u"\u00A3");
}

TEST(TerminalModel, QueueGivesOldestFirstAndZeroWhenEmpty) {
  TerminalModel model;
  model.enqueue("AB", typed_text);
  EXPECT_TRUE(model.input_waiting());
  EXPECT_EQ(model.take(), 'A');
  EXPECT_EQ(model.take(), 'B');
  EXPECT_FALSE(model.input_waiting());
  // An empty queue gives 0, which a queued zero byte would give as well; input_waiting tells the
  // two apart.
  EXPECT_EQ(model.take(), 0);
  EXPECT_TRUE(model.interm_queue.kinds().empty());
}

// CR LF, a lone CR and a lone LF each become a single 0DH, so "AB\r\nC" queues 41h, 42h, 0Dh, 43h.
// A character outside the code page is queued as one question mark, even when it takes two UTF-16
// units.
TEST(TerminalModel, PasteQueuesOneCarriageReturnPerLineEnd) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"AB\r\nC", u"\"AB\",0DH,\"C\""},       {u"AB\nC\n", u"\"AB\",0DH,\"C\",0DH"},
      {u"A\rB", u"\"A\",0DH,\"B\""},           {u"\n\n", u"0DH,0DH"},
      {u"A\r\n\r\nB", u"\"A\",0DH,0DH,\"B\""}, {u"", u""},
      {u"\u20AC\u4E00", u"\"\u20AC?\""},       {u"A\U0001F600\u00E9B\r\n\U0001F600", u"\"A?\u00E9B\",0DH,\"?\""},
  };
  for (const auto& [clipboard, shown] : cases) {
    TerminalModel model;
    enqueue_paste(model, clipboard);
    EXPECT_EQ(terminal_queue_text(model), shown);
    // Every queued byte has one kind beside it. If the two lists differed in length, bytes would
    // be shown in the wrong form.
    EXPECT_EQ(model.interm_queue.size(), model.interm_queue.kinds().size());
  }
}

TEST(TerminalModel, QueueRendering) {
  TerminalModel model;
  model.enqueue("HI", typed_text);
  model.enqueue("\r", hex_byte);
  model.enqueue("\x0A", decimal_byte);
  model.enqueue("\x2C", hex_byte);
  model.enqueue(",\"", typed_text);
  // Neighbouring typed characters share one pair of quotes, while bytes from lists stand alone in
  // the base they were entered in. A typed comma or quote is shown as it is, without escaping.
  EXPECT_EQ(terminal_queue_text(model), u"\"HI\",0DH,10,2CH,\",\"\"");
  model.clear_queue();
  EXPECT_EQ(terminal_queue_text(model), u"");
}

TEST(TerminalEntries, ByteListsAndRegisters) {
  // Spaces, an h suffix and one comma at the end are accepted, and a single digit is enough: "d"
  // is 0Dh. An empty item in the middle isn't.
  EXPECT_EQ(suffixed_hex_byte_list(" 41, 42h ,d, "), std::string("\x41\x42\x0D"));
  // One wrong item refuses the whole list, so nothing of "41,xz" is queued.
  for (const char* wrong : {"41,,42", "41,xz", ",", "h", "123h"})
    EXPECT_EQ(suffixed_hex_byte_list(wrong), std::nullopt) << wrong;
  EXPECT_EQ(decimal_byte_list("65,66.5"), std::string("AB"));
  EXPECT_EQ(decimal_byte_list("65,66.5,256"), std::nullopt);
  // Text without a number counts as 0 in a decimal list, unlike in a hexadecimal one, where it is
  // refused.
  EXPECT_EQ(decimal_byte_list("abc"), std::string(1, '\0'));

  // An entry with no digits, empty or a bare h, counts as not answered. An answered entry with a
  // wrong digit or too many digits gives -1. The h isn't counted, so "12h" fits a limit of two
  // digits.
  struct Case {
    const char* text;
    size_t digits;
    bool answered;
    int32_t value;
  };
  const std::vector<Case> cases = {{"12h", 4, true, 0x12}, {"12h", 2, true, 0x12}, {"12345", 4, true, -1},
                                   {"123", 2, true, -1},   {"h", 4, false, -1},    {"", 2, false, -1},
                                   {"fe", 2, true, 0xFE},  {"g", 2, true, -1}};
  for (const Case& c : cases) {
    const AddressEntry entry = register_entry(c.text, c.digits);
    EXPECT_EQ(entry.answered, c.answered) << c.text;
    if (c.answered) {
      EXPECT_EQ(entry.address, c.value) << c.text;
    }
  }
}

TEST(TerminalModel, StoredSettingsOutOfRangeAreBroughtIntoRange) {
  TerminalConfig config{true, 0x1FFFF, 0x123, 9, 20000, 0, -1, 0xA000, -3};
  // With two address digits the low eight bits remain: 123h becomes 23h and -1 becomes FFh. Bit
  // numbers keep their low three bits, so 9 becomes 1 and -3 becomes 5.
  clamp_terminal_config(config, 2);
  EXPECT_EQ(config.out_addr, 0xFF);
  EXPECT_EQ(config.out_ctrl, 0x23);
  EXPECT_EQ(config.out_ctrl_bit, 1);
  EXPECT_EQ(config.out_busy_time, 20000);  // a stored busy time is read as stored
  EXPECT_EQ(config.in_addr, 0xFF);
  EXPECT_EQ(config.in_ctrl_bit, 5);
}

TEST(TerminalModel, EachTerminalKeepsItsRegistersUnderItsOwnNames) {
  struct Case {
    Terminal terminal;
    const char* prefix;
    int32_t data;
    int32_t status;
  };
  for (const Case& c : {Case{Terminal::memory_mapped, "IO Terminal ", 0xA001, 0xA000},
                        Case{Terminal::port_mapped, "IO Terminal2 ", 0xFF, 0xFE}}) {
    const TerminalSettings& t = terminal_settings(c.terminal);
    // The table ties each field to its stored name and default. The prefixes differ by one digit,
    // and that alone keeps the settings of one terminal from replacing those of the other.
    const std::vector<std::tuple<const Setting*, std::string, int32_t>> fields = {
        {&t.out_addr, "Out Addr", c.data},
        {&t.out_ctrl, "Out Ctrl", c.status},
        {&t.out_ctrl_bit, "Out Ctrl Bit", 1},
        {&t.out_busy_time, "Out Busy Time", 0},
        {&t.in_addr, "In Addr", c.data},
        {&t.in_ctrl, "In Ctrl", c.status},
        {&t.in_ctrl_bit, "In Ctrl Bit", 0},
        {&t.color_scheme, "Color Scheme", 0},
        {&t.small_letters, "Keyboard Small Letters", 0}};
    for (const auto& [entry, name, default_value] : fields) {
      EXPECT_EQ(entry->name, c.prefix + name);
      EXPECT_EQ(entry->number_default, default_value) << entry->name;
    }
  }
}

// The small letters option changes letters only: key 0 gives Q or q, but key 26 stays 1. Control
// keys such as return are queued as hex bytes, so the queue box shows 0DH and not a character.
TEST(TerminalModel, OnScreenKeys) {
  struct Case {
    int index;
    bool small;
    uint8_t byte;
    QueueKind kind;
  };
  const std::vector<Case> cases = {
      {0, false, 'Q', typed_text},  {0, true, 'q', typed_text},   {25, true, 'm', typed_text},
      {26, true, '1', typed_text},  {45, false, '&', typed_text}, {36, false, ' ', typed_text},
      {69, false, 0x0D, hex_byte},  {71, false, 0x08, hex_byte},  {70, false, 0x03, hex_byte},
      {58, false, '"', typed_text}, {67, false, '\\', typed_text}};
  for (const Case& c : cases) {
    const TerminalKeyEntry entry = terminal_key_entry(c.index, c.small);
    EXPECT_EQ(entry.byte, c.byte) << c.index;
    EXPECT_EQ(entry.kind, c.kind) << c.index;
  }
  // Marking keys by index counts each key once, so a key missing from the rows makes the count
  // fall short of terminal_key_count.
  std::vector<bool> placed(terminal_key_count);
  for (const auto& row : terminal_key_rows())
    for (int i : row) placed[i] = true;
  EXPECT_EQ(std::count(placed.begin(), placed.end(), true), terminal_key_count);
}

}  // namespace
}  // namespace corvanta
