// "Print Debug Comment Lines in Compiler Listing": the trace of every expression follows its
// code as comment lines; a failing expression shows the trace as far as it got in a message
// box before its error message.
#include <algorithm>

#include "basic_program_fixture.h"
#include "program_cases.h"

namespace corvanta::testing {
namespace {

constexpr const char* kDebugOption = "Print Debug Comment Lines in Compiler Listing";

// The listing lines of source line n: from its "; n: " comment to the next source line's or
// the end of the user code.
std::string listing_of_line(const std::string& listing, int n) {
  const size_t start = listing.find("\r\n", listing.find("; " + std::to_string(n) + ": ")) + 2;
  const size_t end =
      std::min(listing.find("; " + std::to_string(n + 1) + ": ", start), listing.find("; End of user code", start));
  return listing.substr(start, end - start);
}

// Message boxes in the order they are shown, the plain ones marked.
class OrderedHost : public MemoryCompilerHost {
 public:
  std::vector<std::string> boxes;
  void show_error_message(const std::string& text) override { boxes.push_back(text); }
  void show_plain_message(const std::string& text) override { boxes.push_back("plain: " + text); }
};

// Listing lines joined with CRLF, each ending in one.
std::string lines(std::initializer_list<std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text + "\r\n";
  return joined;
}

// A trace comment line with the evaluation stack in the column after 79 characters.
std::string stacked(const std::string& line, const std::string& stack) {
  return ";       " + line + std::string(79 - line.size(), ' ') + "stack: " + stack;
}

struct ListingCase {
  std::string name;
  std::string program;  // with "\n" line ends; its last line is listed
  std::string listed;   // what follows that line's source comment
};

class DebugListing : public BasicProgramTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(DebugListing, CommentsFollowTheCode) {
  host_.number_settings[kDebugOption] = 1;
  host_.number_settings["Optimize Variables"] = 0;
  const std::string program = GetParam().program;
  ASSERT_NE(compile(crlf_lines(program)), "") << host_.messages[0];
  const int last_line = static_cast<int>(std::count(program.begin(), program.end(), '\n')) + 1;
  EXPECT_EQ(listing_of_line(listing(), last_line), GetParam().listed);
}

const std::string kTemp = "quillmoor_temp_integer_1";

const ListingCase kListings[] = {
    {"IntermediateInATemporary", "Dim x As Integer\nDim a As Integer\nDim b As Integer\nx = a + b * 2",
     lines({kTemp + "\t.EQU 0FEF4H", "\tLD DE,0002H", "\tLD HL,(0FEFAH)", "\tCALL M001", "\tLD (0FEF4H),HL",
            "\tLD DE,(0FEF4H)", "\tLD HL,(0FEFCH)", "\tOR A", "\tADC HL,DE", "\tLD (0FEFEH),HL",
            ";       Original: x = a + b * 2", ";       Infix: x = a + b * 2", ";       Postfix: x #LHS# a b 2 * + =",
            ";       Postfix: x a b 2 * + =", ";       Execution:", stacked(kTemp + " = b * 2", "x a " + kTemp),
            stacked("x = a + " + kTemp, "x x"), stacked("assignment operator (no code): x = x", "x"),
            ";       Output: x"})},
    {"ComparisonAsTheLastOperation", "Dim f As Bit\nDim a As Integer\nf = a < 5",
     lines({";       f = 0",
            "\tXOR A",
            "\tLD (0FEFFH),A",
            ";       comparison test (integer): a < 5",
            "\tLD DE,0005H",
            "\tLD HL,(0FEFDH)",
            "\tCALL C001",
            "\tJP NC,L0001",
            ";       f = 1",
            "\tLD A,0FFH",
            "\tLD (0FEFFH),A",
            "L0001:\t",
            ";       Original: f = a < 5",
            ";       Infix: f = a < 5",
            ";       Postfix: f #LHS# a 5 < =",
            ";       Postfix: f a 5 < =",
            ";       Execution:",
            stacked("f = a < 5", "f f"),
            stacked("assignment operator (no code): f = f", "f"),
            ";       Output: f"})},
};

INSTANTIATE_TEST_SUITE_P(Programs, DebugListing, ::testing::ValuesIn(kListings), case_name<ListingCase>);

using DebugComments = BasicProgramTest;

TEST_F(DebugComments, OffByDefault) {
  ASSERT_NE(compile(crlf_lines("Dim f As Bit\nDim a As Integer\nf = a < 5")), "") << host_.messages[0];
  EXPECT_EQ(listing().find(";       Original:"), std::string::npos);
  EXPECT_EQ(listing().find(";       f = 0"), std::string::npos);
}

struct FailureCase {
  std::string name;
  int32_t debug;
  std::vector<std::string> boxes;
};

class TraceOfAFailure : public BasicProgramTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TraceOfAFailure, ShowsTheTraceBeforeTheError) {
  OrderedHost host;
  host.number_settings[kDebugOption] = GetParam().debug;
  CompileContext context(host);
  const std::string source = crlf_lines("Dim x As Integer\nDim a As Integer\nx = a a");
  write("prog.bas", source);
  EXPECT_FALSE(compile_basic(context, folder_, "prog.bas", source).succeeded);
  EXPECT_EQ(host.boxes, GetParam().boxes);
}

const std::string kTooMany =
    "Error in line 3:\r\nx = a a\r\nBad expression: Too many arguments somewhere...\r\nx = a a";

INSTANTIATE_TEST_SUITE_P(
    Options, TraceOfAFailure,
    ::testing::Values(FailureCase{"DebugOn",
                                  1,
                                  {"plain: Original: x = a a\r\nInfix: x = a a\r\nPostfix: x #LHS# a a =\r\n"
                                   "Postfix: x a a =\r\nExecution:\r\nassignment operator (no code): a = a" +
                                       std::string(43, ' ') + "stack: x a\r\n",
                                   kTooMany}},
                      FailureCase{"DebugOff", 0, {kTooMany}}),
    case_name<FailureCase>);

}  // namespace
}  // namespace corvanta::testing
