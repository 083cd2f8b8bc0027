// The product's names in the main window's caption.
#include "foundation/identity.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(Identity, MainWindowTitleCarriesTheMakersName) {
  EXPECT_EQ(product_full_name(), "Quillmoor Corvanta");
  EXPECT_EQ(main_window_title(), "Quillmoor Corvanta");
}

}  // namespace
}  // namespace corvanta
