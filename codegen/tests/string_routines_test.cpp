// The string routines of the run-time library, assembled by our assembler and run on the
// engine through a small caller: the source string is placed at 8000h, the caller sets the
// registers and work bytes, calls the routine and halts; the result is read at 9000h.
#include "codegen/runtime_library.h"
#include "routine_runner.h"

namespace corvanta::testing {
namespace {

constexpr uint16_t kSource = 0x8000;
constexpr uint16_t kResult = 0x9000;

struct StringCase {
  const char* name;
  std::string source;   // bytes at 8000h (a 0 is added)
  std::string caller;   // instructions, one per line
  std::string result;   // the string at 9000h, or "" when only registers are checked
  int c_register = -1;  // expected C after the call, -1 = not checked
};

class StringRoutines : public RoutineRunner, public ::testing::WithParamInterface<StringCase> {
 protected:
  // Runs the caller with the whole string group.
  Machine run(const StringCase& c) {
    return run_caller(
        {"REG_R0\t.EQU 0A000H", "REG_R1\t.EQU 0A001H"}, c.caller,
        [](AsmOutput& out) {
          StringPartFlags parts{};
          parts.fill(1);
          emit_string_routines(parts, out);
        },
        [&c](Machine& m) {
          std::copy(c.source.begin(), c.source.end(), m.memory.begin() + kSource);
          m.memory[kSource + c.source.size()] = 0;
          for (int i = 0; i < 32; ++i) m.memory[kResult + i] = '#';
        });
  }
};

TEST_P(StringRoutines, GiveTheirResults) {
  const StringCase& c = GetParam();
  const Machine m = run(c);
  if (!c.result.empty() || c.c_register < 0) {
    std::string result;
    for (uint16_t a = kResult; m.memory[a] != 0 && result.size() < 32; ++a) result += static_cast<char>(m.memory[a]);
    EXPECT_EQ(result, c.result);
  }
  if (c.c_register >= 0) {
    EXPECT_EQ(m.reg_c, c.c_register);
  }
}

// Loads for the routines that take the length of the source first.
const std::string kLengthFirst = "LD DE,8000H\nLD B,16\nCALL SG05\n";

INSTANTIATE_TEST_SUITE_P(
    Routines, StringRoutines,
    ::testing::Values(
        StringCase{"length", "hello", kLengthFirst, "", 5},
        StringCase{"copy", "hello", "LD HL,9000H\nLD DE,8000H\nLD B,16\nCALL SG10", "hello"},
        StringCase{"copy_cut_to_capacity", "hello", "LD HL,9000H\nLD DE,8000H\nLD B,3\nCALL SG10", "hel"},
        // Characters stored one by one while the room in B lasts; a string with no room keeps its
        // terminator.
        StringCase{"characters_cut_to_capacity", "",
                   "LD HL,9000H\nLD B,2\nLD A,61H\nCALL SG02\nLD A,62H\nCALL SG02\nLD A,63H\nCALL SG02", "ab"},
        StringCase{"character_into_no_room", "", "LD HL,9000H\nLD (HL),0\nLD B,0\nLD A,61H\nCALL SG02", ""},
        StringCase{"right", "hello",
                   kLengthFirst + "LD A,3\nLD (REG_R0),A\nLD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG25", "llo"},
        StringCase{"right_longer_than_source", "hello",
                   kLengthFirst + "LD A,9\nLD (REG_R0),A\nLD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG25", "hello"},
        StringCase{"mid", "hello",
                   kLengthFirst +
                       "LD A,2\nLD (REG_R0),A\nLD A,40\nLD (REG_R1),A\nLD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG30",
                   "ello"},
        StringCase{"ltrim", "  ab", "LD A,20H\nLD (REG_R0),A\nLD DE,8000H\nCALL SG35\nLD HL,9000H\nLD B,16\nCALL SG10",
                   "ab"},
        // A trim character of 0 stops at the terminator instead of running through memory.
        StringCase{"ltrim_zero_stops_at_end", std::string("\0\0x", 3),
                   "XOR A\nLD (REG_R0),A\nLD DE,8000H\nCALL SG35\nLD HL,9000H\nLD B,16\nCALL SG10", "", -1},
        StringCase{"rtrim", "ab  ", "LD A,20H\nLD (REG_R0),A\nLD DE,8000H\nLD B,16\nCALL SG40", "", 2},
        StringCase{"equal", "same", "LD HL,8000H\nLD DE,8000H\nLD B,16\nCALL SG50\nLD C,1\nJR Z,PC+4\nLD C,0", "", 1},
        StringCase{"not_equal", "same", "LD HL,8000H\nLD DE,8001H\nLD B,16\nCALL SG50\nLD C,1\nJR Z,PC+4\nLD C,0", "",
                   0},
        StringCase{"fill", "", "LD A,2AH\nLD (REG_R0),A\nLD C,4\nLD HL,9000H\nLD B,16\nCALL SG70", "****"},
        StringCase{"instr", "banana", "LD A,6EH\nLD (REG_R0),A\nLD DE,8000H\nLD B,16\nCALL SG65", "", 3},
        StringCase{"instrrev", "banana", "LD A,6EH\nLD (REG_R0),A\nLD DE,8000H\nLD B,16\nCALL SG60", "", 5},
        StringCase{"countchr", "banana", "LD A,61H\nLD (REG_R0),A\nLD DE,8000H\nCALL SG75", "", 3},
        StringCase{"replace", "banana",
                   "LD A,61H\nLD (REG_R0),A\nLD A,6FH\nLD (REG_R1),A\nLD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG77",
                   "bonono"},
        StringCase{"lcase", "MiXeD", "LD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG79", "mixed"},
        StringCase{"ucase", "MiXeD", "LD DE,8000H\nLD HL,9000H\nLD B,16\nCALL SG81", "MIXED"},
        StringCase{"reverse", "abc", kLengthFirst + "LD HL,9000H\nLD B,16\nCALL SG83", "cba"},
        StringCase{"lshift", "abc", kLengthFirst + "LD A,2DH\nLD (REG_R0),A\nLD HL,9000H\nLD B,16\nCALL SG86", "bc-"},
        StringCase{"rshift", "abc", kLengthFirst + "LD A,2DH\nLD (REG_R0),A\nLD HL,9000H\nLD B,16\nCALL SG89", "-ab"},
        StringCase{"lrotate", "abc", kLengthFirst + "LD HL,9000H\nLD B,16\nCALL SG92", "bca"},
        StringCase{"rrotate", "abc", kLengthFirst + "LD HL,9000H\nLD B,16\nCALL SG95", "cab"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanta::testing
