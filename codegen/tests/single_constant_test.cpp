// single_constant_hex: the binary32 digits of decimal constants, and the refusal of a text
// that is no Single constant.
#include <gtest/gtest.h>

#include "codegen/single_constant.h"
#include "compiler_core/compiler_host.h"

namespace corvanta::testing {
namespace {

// Passes decimal texts to single_constant_hex and compares the returned string with the expected
// eight hex digits. A valid text has to leave the host's message list empty; a refused one returns
// an empty string and adds one message. The fixture's CompileState reports into the in-memory
// host, which is where the tests look.
struct HexCase {
  std::string text;
  std::string hex;
};

class SingleConstantHex : public ::testing::TestWithParam<HexCase> {
 protected:
  SingleConstantHex() : state_(host_) { state_.current_scope = "global"; }
  // Declared before state_, whose constructor takes it: members are built in declaration order.
  MemoryCompilerHost host_;
  CompileState state_;
};

TEST_P(SingleConstantHex, GivesTheBinary32Digits) {
  EXPECT_EQ(single_constant_hex(state_, GetParam().text), GetParam().hex);
  EXPECT_TRUE(host_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SingleConstantHex,
                         ::testing::Values(HexCase{"0.5", "3F000000"}, HexCase{"100", "42C80000"},
                                           HexCase{"1000", "447A0000"}, HexCase{"1000000", "49742400"},
                                           HexCase{"-1.5", "BFC00000"}, HexCase{".1", "3DCCCCCD"},
                                           HexCase{"0", "00000000"},
                                           // Only the first ten characters count: "1000.00000".
                                           HexCase{"1000.000009", "447A0000"}));

// Runs once outside the table, so GetParam has no value here.
TEST_F(SingleConstantHex, RefusesTextThatIsNoConstant) {
  EXPECT_EQ(single_constant_hex(state_, "1.5x"), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].find("is not a valid Single type constant."), std::string::npos) << host_.messages[0];
}

}  // namespace
}  // namespace corvanta::testing
