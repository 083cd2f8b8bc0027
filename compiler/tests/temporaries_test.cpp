// The temporaries of a statement: static ones declared once and reused, String ones sized by
// the lengths the first run recorded, dynamic ones given back after every statement, and the
// program's stack start below everything placed.
#include <regex>

#include "basic_program_fixture.h"

namespace corvanta::testing {
namespace {

class Temporaries : public BasicProgramTest {
 protected:
  // The program's stack start: the operand of its "LD SP," line.
  std::string stack_start() const {
    std::smatch m;
    const std::string text = listing();
    return std::regex_search(text, m, std::regex("LD SP,([0-9A-F]+H)")) ? m[1].str() : "";
  }
  std::string repeated(const std::string& head, const std::string& line, int times) const {
    std::string text = head;
    for (int i = 0; i < times; ++i) text += line + "\n";
    return crlf_lines(text);
  }
  int count_of(const std::string& pattern) const {
    const std::string text = listing();
    const std::regex wanted(pattern);
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), wanted), std::sregex_iterator()));
  }
  void use_dynamic_temporaries() { host_.number_settings["Dynamic Temporary Variables Management"] = 1; }
};

TEST_F(Temporaries, StaticOnesAreDeclaredOnceAndReused) {
  const ProgramRun run = compile_and_run(repeated("Dim x, a, b, c, d As Integer\na = 3\nb = 4\nc = 5\nd = 6\n",
                                                  "x = a * b + c * d\nPrint 1, x, \" \"", 3));
  EXPECT_EQ(count_of("quillmoor_temp_integer_1\t\\.EQU"), 1);
  EXPECT_EQ(count_of("quillmoor_temp_integer_2\t\\.EQU"), 1);
  EXPECT_EQ(count_of("quillmoor_temp_integer_3"), 0);
  std::string port1;
  for (const auto& [port, byte] : run.port_writes) port1 += static_cast<char>(byte);
  EXPECT_EQ(port1, "42 42 42 ");
}

// Each statement that asks for String temporaries is recorded; the second run creates the
// fewest that serve all of them, shortest first: here lengths 8 and 16, for (16, 5) and (8, 8).
TEST_F(Temporaries, StringOnesAreSizedByTheLongestRequests) {
  compile_and_run(
      crlf_lines("Dim f As Bit\nf = \"ABCDE\" == \"ABCDEFGHIJKLMNOP\"\nf = \"ABCDEFGH\" == \"HGFEDCBA\"\nPrint 1, f"));
  const std::string text = listing();
  const size_t eight = text.find("quillmoor_temp_string_1[8]\t.EQU");
  const size_t sixteen = text.find("quillmoor_temp_string_2[16]\t.EQU");
  EXPECT_NE(eight, std::string::npos) << text;
  EXPECT_NE(sixteen, std::string::npos) << text;
  EXPECT_EQ(count_of("quillmoor_temp_string_3"), 0);
}

// Dynamic temporaries are given back after every statement, so the stack start does not move
// however many statements use them; a String temporary of length 0 gives back the whole
// default-sized String it took.
TEST_F(Temporaries, DynamicOnesLeaveTheStackStartWhereItIs) {
  use_dynamic_temporaries();
  const std::string head = "Dim x, a, b, c, d As Integer\nDim s As String\nDim f As Bit\na = 3\nb = 4\nc = 5\nd = 6\n";
  const std::string statement = "x = a * b + c * d\nf = s == \"\"";
  ASSERT_NE(compile(repeated(head, statement, 2) + "Print 1, x, f\r\n"), "");
  const std::string few = stack_start();
  const ProgramRun run = compile_and_run(repeated(head, statement, 300) + "Print 1, x, f\r\n");
  EXPECT_EQ(stack_start(), few);
  std::string port1;
  for (const auto& [port, byte] : run.port_writes) port1 += static_cast<char>(byte);
  EXPECT_EQ(port1, "421");
}

TEST_F(Temporaries, DynamicOnesShareTheirCellsFromStatementToStatement) {
  use_dynamic_temporaries();
  ASSERT_NE(compile(crlf_lines("Dim x, a, b As Integer\nx = a * b + a\nx = b * a + b")), "");
  std::smatch m;
  const std::string text = listing();
  const std::regex declared(";       quillmoor_temp_integer_1 address: ([0-9A-F]+H)");
  std::vector<std::string> addresses;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
    addresses.push_back((*it)[1].str());
  ASSERT_EQ(addresses.size(), 2u) << text;
  EXPECT_EQ(addresses[0], addresses[1]);
  EXPECT_EQ(count_of("quillmoor_temp_integer_1\t\\.EQU"), 0);
  EXPECT_EQ(context_.var_count(), context_.last_user_var);
}

// Use Result As Temp Var: x = a * b + c * d computes a * b in x itself (FEFEh), c * d in the
// one temporary (FEE3h, below the print routines' buffer) and the sum in x; with x on the right side the option changes
// nothing.
TEST_F(Temporaries, TheDestinationServesAsTheFirstTemporary) {
  host_.number_settings["Optimize Variables"] = 0;
  const std::string program =
      "Dim x, a, b, c, d As Integer\na = 3\nb = 4\nc = 5\nd = 6\nx = a * b + c * d\nPrint 1, x, \" \"\n"
      "x = x * 2 + c\nPrint 1, x";
  const ProgramRun off = compile_and_run(crlf_lines(program));
  const std::string doubled = instruction_lines(listing(), 8);
  host_.number_settings["Complex Expressions - Use Result As Temp Var"] = 1;
  const ProgramRun on = compile_and_run(crlf_lines(program));
  EXPECT_EQ(instruction_lines(listing(), 6),
            "LD DE,(0FEFAH)|LD HL,(0FEFCH)|CALL M001|LD (0FEFEH),HL|quillmoor_temp_integer_1.EQU 0FEE3H|"
            "LD DE,(0FEF6H)|LD HL,(0FEF8H)|CALL M001|LD (0FEE3H),HL|"
            "LD DE,(0FEE3H)|LD HL,(0FEFEH)|OR A|ADC HL,DE|LD (0FEFEH),HL");
  EXPECT_EQ(count_of("quillmoor_temp_integer_2"), 0);
  EXPECT_EQ(instruction_lines(listing(), 8), doubled);
  for (const ProgramRun* run : {&off, &on}) {
    std::string port1;
    for (const auto& [port, byte] : run->port_writes) port1 += static_cast<char>(byte);
    EXPECT_EQ(port1, "42 89");
  }
}

// The destination never stands in where the expression might read it another way: a Function
// called in it may read or change x, an element read by a variable index may be the
// destination element.
TEST_F(Temporaries, TheDestinationKeepsOutOfCallsAndIndexedReads) {
  host_.number_settings["Optimize Variables"] = 0;
  const std::string program =
      "Dim x, a, i As Integer\nDim t(4) As Integer\nx = a * 2 + f(3)\nt(1) = a * 2 + t(i) * 3\nEnd\n"
      "Function f(ByVal k As Integer) As Integer\nReturnValue x + k\nEnd Function";
  ASSERT_NE(compile(crlf_lines(program)), "");
  const std::string call_line = instruction_lines(listing(), 3);
  const std::string element_line = instruction_lines(listing(), 4);
  host_.number_settings["Complex Expressions - Use Result As Temp Var"] = 1;
  ASSERT_NE(compile(crlf_lines(program)), "");
  EXPECT_EQ(instruction_lines(listing(), 3), call_line);
  EXPECT_EQ(instruction_lines(listing(), 4), element_line);
  const ProgramRun run =
      compile_and_run(crlf_lines("Dim x, a As Integer\nx = 100\na = 5\nx = a * 2 + f(3)\nPrint 1, x\nEnd\n"
                                 "Function f(ByVal k As Integer) As Integer\nReturnValue x + k\nEnd Function"));
  std::string port1;
  for (const auto& [port, byte] : run.port_writes) port1 += static_cast<char>(byte);
  EXPECT_EQ(port1, "113");
}

}  // namespace
}  // namespace corvanta::testing
