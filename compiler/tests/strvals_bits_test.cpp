// StrValS gives the Single the text's digits say: the exact bits for every text a Single holds
// exactly, and the nearest Single (within one unit in the last place) for the others. One
// program converts every text of the table and prints the result's words with HexStr.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "basic_program_fixture.h"

namespace corvanta::testing {
namespace {

struct Conversion {
  const char* text;
  bool exact;  // a Single holds the value exactly
};

const Conversion kConversions[] = {
    {"1.5", true},       {"0.25", true},       {"100", true},        {"12345.5", true},    {"65535", true},
    {"-2.25", true},     {".5", true},         {"0.125", true},      {"-0.5", true},       {"0", true},
    {"-0", true},        {"3", true},          {"1024.0625", true},  {"4194304.5", true},  {"8388607.5", true},
    {"16777216", true},  {"123456768", true},  {"0.0078125", true},  {"99999", true},      {"0.1", false},
    {"3.14159", false},  {"0.0000001", false}, {"123456789", false}, {"999999999", false}, {"16777217", false},
    {"33554431", false}, {"-0.3", false},      {"2.7182818", false}, {"0.9999999", false},
};

uint32_t nearest_single_bits(const char* text) { return std::bit_cast<uint32_t>(std::strtof(text, nullptr)); }

class StrValSBits : public BasicProgramTest {};

TEST_F(StrValSBits, AreThoseOfTheNearestSingle) {
  std::string program = "Dim s As String\r\nDim x As Single\r\nDim w As Word\r\n";
  for (const Conversion& c : kConversions)
    program += std::string("s = \"") + c.text +
               "\"\r\nx = StrValS(s)\r\nw = x.HW\r\nPrint 1, HexStr(w)\r\nw = x.LW\r\nPrint 1, HexStr(w)\r\n";
  ASSERT_NE(compile(program), "") << (host_.messages.empty() ? "" : host_.messages.front());
  EXPECT_TRUE(context_.warnings_text.empty()) << context_.warnings_text;
  ASSERT_EQ(assemble(), 0);
  const ProgramRun run = run_program("prog", 100000000);
  ASSERT_TRUE(run.halted);
  std::string port1;
  for (const auto& [port, byte] : run.port_writes)
    if (port == 1) port1 += static_cast<char>(byte);
  ASSERT_EQ(port1.size(), 8 * std::size(kConversions)) << port1;
  for (size_t k = 0; k < std::size(kConversions); ++k) {
    const Conversion& c = kConversions[k];
    const auto bits = static_cast<uint32_t>(std::stoul(port1.substr(8 * k, 8), nullptr, 16));
    // -0 is read as 0: the sign of a zero is not kept.
    const uint32_t nearest = std::string(c.text) == "-0" ? 0 : nearest_single_bits(c.text);
    if (c.exact) {
      EXPECT_EQ(bits, nearest) << c.text;
    } else {
      EXPECT_LE(bits > nearest ? bits - nearest : nearest - bits, 1u) << c.text;
    }
  }
}

}  // namespace
}  // namespace corvanta::testing
