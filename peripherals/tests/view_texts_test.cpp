// The texts of the views: the input queue, the one-shot value, the ports and memory tables,
// the video screen.
#include <gtest/gtest.h>

#include "peripherals/view_texts.h"

namespace corvanta {
namespace {

// Widens char by char, so it serves ASCII only; the expected characters above 7Eh are spelled as
// u"" literals instead.
std::u16string u16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The second string holds one kind for each byte of the queue: 0 puts the byte into a quoted run,
// 1 writes it in hex and 2 in decimal. So CR with kind 1 becomes 0D, while LF with kind 2 becomes
// 10.
TEST(QueueText, RunsOfTextQuotedAndBytesByTheirKind) {
  // A comma inside a quoted run stays as it is, and as a hex byte it becomes 2C. Byte 80h of kind
  // 0 is shown as the euro sign.
  const std::vector<std::tuple<std::string, std::string, std::u16string>> cases = {
      {"", "", u""},
      {"Hi\x0D\x0A", std::string("\0\0\1\2", 4), u"\"Hi\",0D,10"},
      {"a,b", std::string(3, '\0'), u"\"a,b\""},
      {",", "\1", u"2C"},
      {"\x80", std::string(1, '\0'), u"\"\u20AC\""},
      {"AB", std::string("\1\0", 2), u"41,\"B\""},
  };
  for (const auto& [queue, kinds, text] : cases) EXPECT_EQ(queue_text(queue, kinds), text);
}

// A box that shows the end of the queue shows the same from the newest bytes as from the whole
// queue, whatever run the cut falls into.
TEST(QueueText, TheTailEndsAsTheWholeRenderingEnds) {
  // Kinds 1 and 2 break up the text often, so the cuts can fall near borders between runs. Where
  // both divisors fit, as at i = 77, kind 1 wins.
  std::string queue, kinds;
  for (int i = 0; i < 3000; ++i) {
    queue += static_cast<char>('A' + i % 26);
    kinds += static_cast<char>(i % 7 == 0 ? 1 : i % 11 == 0 ? 2 : 0);
  }
  const std::u16string whole = queue_text(queue, kinds, true);
  for (const size_t shown : {2u, 5u, 300u, 2999u}) {
    const std::u16string tail = queue_tail_text(queue, kinds, true, shown);
    // Without this check a shorter tail would make the subtraction below wrap round.
    ASSERT_GE(tail.size(), shown - 1);
    EXPECT_EQ(tail.substr(tail.size() - (shown - 1)), whole.substr(whole.size() - (shown - 1))) << shown;
  }
  // Asking for more bytes than the 3000 queued gives the whole rendering.
  EXPECT_EQ(queue_tail_text(queue, kinds, true, 5000), whole);
}

// A value from 0 up is pending and shown as two hex digits; -1 means that none is.
TEST(OneShotText, PendingValueOrTheInvitation) {
  EXPECT_EQ(oneshot_text(0x3C), "One-shot\r\nIN value:\r\n3CH");
  EXPECT_EQ(oneshot_text(-1), "Set\r\none-shot\r\nIN value");
}

TEST(PortsTable, SixteenRowsWithoutATrailingBreak) {
  std::array<uint8_t, 256> ports{};
  ports[0x3A] = 0x07;
  const std::string text = ports_table_text(ports);
  EXPECT_EQ(text.substr(0, 56), "00h:  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \r\n");
  // A row is 6 characters of label and 16 times 3 of bytes, 54 in all; CR LF makes it 56 except at
  // the last row.
  EXPECT_EQ(text.size(), 16u * 54 + 15 * 2);
  // Port 3Ah stands in row 3, column 10, so its digits start at 3 * 56 + 6 + 10 * 3 = 204.
  EXPECT_EQ(text.substr(3 * 56 + 6 + 10 * 3, 3), "07 ");
  EXPECT_EQ(text.substr(text.size() - 54), "F0h:  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ");
}

TEST(MemoryTable, RowsWithAndWithoutCharacters) {
  Memory64K memory{};
  memory[0x0100] = 0x3E;
  memory[0x0101] = 0x41;
  memory[0x0102] = 0x7F;
  memory[0x0103] = 0x80;
  // With characters, 7Fh and 80h have glyphs of their own and 00h shows as a middle dot.
  const std::u16string with = memory_table_text(memory, 0x0100, true);
  EXPECT_EQ(with.substr(0, with.find(u'\r')), u16("0100: 3E 41 7F 80 00 00 00 00 00 00 00 00 00 00 00 00  >A") +
                                                  u"\u007F\u20AC" + std::u16string(12, u'\u00B7'));
  const std::u16string without = memory_table_text(memory, 0xFF00, false);
  EXPECT_EQ(without.substr(without.rfind(u'\n') + 1), u16("FFF0: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "));
}

TEST(VideoText, RowsFromTheStartAddressWrappingPastFFFFh) {
  Memory64K memory{};
  memory[0x4000] = 0x41;
  const std::u16string text = video_text(memory, 0x4000, 16, 2);
  EXPECT_EQ(text, u"4000: A" + std::u16string(15, u'\u00B7') + u"\r\n4010: " + std::u16string(16, u'\u00B7'));
  memory[0x0000] = 0x5A;
  // Sixteen cells from FFF0h reach FFFFh, so the second row starts again at 0000h and its fourth
  // cell is 0003h.
  const std::u16string wrapped = video_text(memory, 0xFFF0, 16, 2);
  EXPECT_EQ(wrapped.substr(wrapped.find(u'\n') + 1, 7), u"0000: Z");
  EXPECT_EQ(video_cell_address(0xFFF0, 16, 1, 3), 0x0003);
}

TEST(VideoText, WrittenAddressInsideTheArea) {
  // 32 * 24 cells are 300h bytes, so from 4000h the last address inside is 42FFh. From FF00h the
  // area wraps to 01FFh; -1 must not be masked to FFFFh, which would fall inside it.
  const std::vector<std::tuple<int32_t, int32_t, bool>> cases = {
      {0x4000, 0x3FFF, false},           {0x4000, 0x4000, true}, {0x4000, 0x4000 + 32 * 24 - 1, true},
      {0x4000, 0x4000 + 32 * 24, false}, {0xFF00, 0x0100, true}, {0xFF00, -1, false}};
  for (const auto& [start, address, inside] : cases)
    EXPECT_EQ(in_video_area(address, start, 32, 24), inside) << start << " " << address;
}

}  // namespace
}  // namespace corvanta
