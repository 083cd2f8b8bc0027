// A stored font name turned into an installed family of its role, fixed-pitch ones included.
#include "foundation/windows/installed_fonts.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

// A machine like a fresh Debian desktop: DejaVu and Noto, whose monospace Noto face Qt does not
// draw at a fixed pitch.
InstalledFonts debian() {
  InstalledFonts fonts;
  fonts.families = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Monospace", "Noto Sans Mono", "Sans Serif"};
  fonts.fixed_pitch = {"DejaVu Sans Mono", "Monospace"};
  fonts.monospace_answer = "Noto Sans Mono";
  fonts.desktop = "DejaVu Sans";
  return fonts;
}

struct FontCase {
  const char* name;
  FontRole role;
  const char* drawn;
};

class InstalledFamily : public testing::TestWithParam<FontCase> {};

TEST_P(InstalledFamily, IsInstalledAndOfItsRole) {
  const FontCase& c = GetParam();
  EXPECT_EQ(installed_family(QString::fromLatin1(c.name), c.role, debian()), QString::fromLatin1(c.drawn)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Names, InstalledFamily,
                         testing::Values(FontCase{"Lucida Console", FontRole::monospace, "DejaVu Sans Mono"},
                                         FontCase{"Tahoma", FontRole::desktop, "DejaVu Sans"},
                                         FontCase{"MS Sans Serif", FontRole::desktop, "DejaVu Sans"},
                                         FontCase{"", FontRole::monospace, "DejaVu Sans Mono"},
                                         FontCase{"dejavu serif", FontRole::monospace,
                                                  "DejaVu Serif"},  // the user's choice stands
                                         FontCase{" DejaVu Sans Mono ", FontRole::desktop, "DejaVu Sans Mono"}));

TEST(MonospaceFamily, FontconfigsAnswerWhenFixedElseAKnownFixedFamily) {
  InstalledFonts fonts = debian();
  EXPECT_EQ(monospace_family(fonts), "DejaVu Sans Mono");
  fonts.fixed_pitch << "Noto Sans Mono";
  EXPECT_EQ(monospace_family(fonts), "Noto Sans Mono");
  fonts = debian();
  fonts.fixed_pitch = {"Monospace", "Terminus"};
  EXPECT_EQ(monospace_family(fonts), "Terminus");  // not the generic alias
}

}  // namespace
}  // namespace corvanta
