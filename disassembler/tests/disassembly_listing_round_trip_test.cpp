// The source layout of a memory image assembles back to the same bytes at the same addresses,
// whatever the image holds and wherever the listing starts and ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "assembler/assembler.h"
#include "disassembler/disassembly_listing.h"
#include "foundation/tests/test_scratch_folder.h"
#include "listing_images.h"

namespace corvanta {
namespace {

struct RoundTripCase {
  const char* name;
  int32_t start;
  int32_t end;
  int32_t unofficial;
  int32_t skip_empty;
  uint32_t seed;
};

// Random bytes with runs of zeros of 1 to 40 bytes sprinkled in, so that skipping starts and
// stops inside and between instructions.
std::vector<uint8_t> random_image(uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> image(0x10000);
  for (auto& byte : image) byte = static_cast<uint8_t>(random());
  for (int run = 0; run < 600; ++run) {
    const uint32_t at = random() % 0x10000;
    const uint32_t length = 1 + random() % 40;
    for (uint32_t i = 0; i < length && at + i < 0x10000; ++i) image[at + i] = 0;
  }
  return image;
}

// A scratch folder and an assembler that reads the listing back.
class RoundTripFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_scratch_folder("corvanta_listing_");
    std::filesystem::create_directories(folder_);
    host_.text_settings["Last Path 2"] = folder_.string();
    host_.text_settings["Generate HEX File Also"] = "OFF";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Lists the image in the source layout, assembles it and compares every address.
  std::string expect_round_trip(const std::vector<uint8_t>& image, int32_t start, int32_t end, ListingOptions options) {
    host_.number_settings["Enable Unofficial Instructions"] = options.unofficial_instructions;
    const std::string source = disassembly_listing(image, end, start, ListingLayout::source, options);
    std::ofstream(folder_ / "listing.asm", std::ios::binary) << source;
    int32_t mode = kQuietMode;
    assembler_.assemble_file("listing.asm", mode);
    EXPECT_EQ(mode, 0) << assembler_error_list_text(assembler_.asm_error_list);
    const CodeImage& code = assembler_.asm_code_image;
    int32_t mismatches = 0;
    for (int32_t a = 0; a < 0x10000 && mismatches < 5; ++a) {
      const bool inside = a >= start && a < end;
      const int32_t expected = inside ? image[a] : 0;
      const int32_t got = code.written[a] ? code.bytes[a] : 0;
      // Skipped zero ranges are left unwritten; anything written must be the image's byte.
      if (got != expected || (!inside && code.written[a])) {
        ++mismatches;
        ADD_FAILURE() << "address " << std::hex << a << ": expected " << expected << ", got " << got;
      }
    }
    return source;
  }

  std::filesystem::path folder_;
  MemoryAssemblerHost host_;
  Assembler assembler_{host_};
};

class SourceLayoutRoundTrip : public RoundTripFixture, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SourceLayoutRoundTrip, AssemblesToTheSameBytes) {
  const RoundTripCase& c = GetParam();
  expect_round_trip(random_image(c.seed), c.start, c.end,
                    {.skip_empty = c.skip_empty, .unofficial_instructions = c.unofficial});
}

// More than 9999 labels: the names widen past L9999.
TEST_F(RoundTripFixture, CallsToDistinctTargets) {
  const std::vector<uint8_t> image = distinct_calls_image();
  const std::string source = expect_round_trip(image, 0, 0x10000, {.skip_empty = 0});
  EXPECT_NE(source.find("CALL L10000"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Images, SourceLayoutRoundTrip,
                         ::testing::Values(RoundTripCase{"Full64KOfficialSkipping", 0, 0x10000, 0, 1, 1},
                                           RoundTripCase{"Full64KUnofficialSkipping", 0, 0x10000, 1, 1, 2},
                                           RoundTripCase{"Full64KUnofficialNoSkipping", 0, 0x10000, 1, 0, 3},
                                           RoundTripCase{"Full64KOfficialNoSkipping", 0, 0x10000, 0, 0, 4},
                                           RoundTripCase{"StartInsideOfficial", 0x1234, 0x9000, 0, 1, 5},
                                           RoundTripCase{"StartInsideUnofficial", 0x0101, 0x8000, 1, 0, 6},
                                           RoundTripCase{"EndingMidInstruction", 0, 0x0FFF, 1, 1, 7},
                                           RoundTripCase{"ShortImage", 0x0100, 0x0105, 0, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanta
