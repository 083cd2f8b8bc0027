// Simulation directives: reading their texts and applying them when execution arrives.
#include <gtest/gtest.h>

#include "run/simulation_directives.h"
#include "run_fixture.h"

namespace corvanta {
namespace {

TEST(DirectiveTexts, WellFormedAndMalformed) {
  struct Case {
    const char* text;
    int32_t port_flag;
    std::optional<SimDirective> entry;
  };
  // An expected entry holds the address 0100h, 1 for memory or 2 for a port, the target, the bit
  // or -1 for the whole byte, and the value. The port flag lowers the highest target from 65535 to
  // 255. Text without digits reads as 0, so "(x)=y" still makes an entry, and 3.5 is rounded to 4.
  const Case cases[] = {
      {"(16384)=255", 0, SimDirective{0x100, 1, 16384, -1, 255}},
      {"(16384.3)=1", 0, SimDirective{0x100, 1, 16384, 3, 1}},
      {"(254.0)=1", 1, SimDirective{0x100, 2, 254, 0, 1}},
      {"( 12 )= 7 junk", 0, SimDirective{0x100, 1, 12, -1, 7}},
      {"(2.5)=3.5", 0, SimDirective{0x100, 1, 2, 5, 4}},
      {"(x)=y", 0, SimDirective{0x100, 1, 0, -1, 0}},
      // A target, bit or byte the machine does not have: the directive is left out.
      {"(65535)=255", 0, SimDirective{0x100, 1, 65535, -1, 255}},
      {"(65536)=1", 0, std::nullopt},
      {"(99999999999)=1", 0, std::nullopt},
      {"(-1)=1", 0, std::nullopt},
      {"(255)=1", 1, SimDirective{0x100, 2, 255, -1, 1}},
      {"(256)=1", 1, std::nullopt},
      {"(16384.7)=1", 0, SimDirective{0x100, 1, 16384, 7, 1}},
      {"(16384.8)=1", 0, std::nullopt},
      {"(16384.-1)=1", 0, std::nullopt},
      {"(16384)=256", 0, std::nullopt},
      {"(16384)=-1", 0, std::nullopt},
      {"(16384.3)=2", 0, SimDirective{0x100, 1, 16384, 3, 2}},  // reads the byte and writes it back
      {"16384=255", 0, std::nullopt},
      {"(16384)", 0, std::nullopt},
      {"(16384=255)", 0, std::nullopt},
      {"=1", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SimDirectives table;
    table.simdir_add(c.text, 0x100, c.port_flag);
    // A refused text must leave the table empty, not hold an entry with its numbers clamped into
    // range.
    if (!c.entry) {
      EXPECT_EQ(table.simdir_count(), 0);
      continue;
    }
    ASSERT_EQ(table.simdir_count(), 1);
    EXPECT_EQ(table.entries()[0], *c.entry);
  }
}

TEST(DirectiveApply, MemoryAndPortBytesAndBits) {
  struct Case {
    const char* text;
    int32_t port_flag;
    uint8_t before, after;
  };
  // Bit 3 is 08h, so setting it turns 00h into 08h and clearing it turns FFh into F7h. A bit value
  // of 2 leaves 5Ah as it was.
  const Case cases[] = {{"(16384)=255", 0, 0x00, 0xFF}, {"(16384.3)=1", 0, 0x00, 0x08}, {"(16384.3)=0", 0, 0xFF, 0xF7},
                        {"(16384.3)=2", 0, 0x5A, 0x5A}, {"(254.0)=1", 1, 0x40, 0x41},   {"(254)=17", 1, 0x00, 0x11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Machine m;
    SimDirectives table;
    table.simdir_add(c.text, 0x0100, c.port_flag);
    uint8_t& cell = c.port_flag ? m.io_ports[254] : m.memory[16384];
    cell = c.before;
    // One address past the directive's own must change nothing; only the second call, at 0100h,
    // may write.
    table.apply_at(m, 0x0101);
    EXPECT_EQ(cell, c.before);
    table.apply_at(m, 0x0100);
    EXPECT_EQ(cell, c.after);
  }
}

// The program is LD A,1 at 0, INC A at 2 and JR back to 2. The first step arrives at 0002h, where
// the byte becomes 01h and then bit 7 makes it 81h; the reverse order would end at 01h.
TEST(DirectiveApply, AllDirectivesOfTheAddressInTableOrderOnEveryPass) {
  RunFixture f;
  f.context.directives.simdir_add("(16384)=1", 0x0002, 0);
  f.context.directives.simdir_add("(16384.7)=1", 0x0002, 0);
  f.context.directives.simdir_add("(16385)=9", 0x0003, 0);
  f.load(0, {0x3E, 0x01, 0x3C, 0x18, 0xFD});
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.step_instruction();
  EXPECT_EQ(f.m().memory[16384], 0x81);
  EXPECT_EQ(f.m().memory[16385], 0);
  // Clearing the byte makes the second pass visible: INC A arrives at 0003h and writes the 9, then
  // JR arrives at 0002h and brings 81h back.
  f.m().memory[16384] = 0;
  f.run.step_instruction();
  f.run.step_instruction();
  EXPECT_EQ(f.m().memory[16384], 0x81);
  EXPECT_EQ(f.m().memory[16385], 9);
}

}  // namespace
}  // namespace corvanta
