// Miscellaneous Options: each row reads and writes the value its editor or rate reads, under the
// name the settings file has always held.
#include "mainwindow/misc_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvanta {
namespace {

TEST(MiscOptions, EachRowNamesTheValueItsReaderReads) {
  const std::vector<std::string> stored_names = {
      "Find Replace Focus Mode - Compiler",
      "Find Replace Focus On Find - Compiler",
      "Find Replace Focus Mode - Assembler",
      "Find Replace Focus On Find - Assembler",
      "Find Replace Focus Mode - Compiler 2",
      "Find Replace Focus On Find - Compiler 2",
      "Find Replace Focus Mode - Assembler 2",
      "Find Replace Focus On Find - Assembler 2",
      "Simulation Rate Slow Delay",
      "Simulation Rate Normal Delay",
      "Simulation Rate Fast Delay",
  };
  ASSERT_EQ(misc_options.size(), stored_names.size());
  for (size_t i = 0; i < misc_options.size(); ++i) {
    EXPECT_EQ(misc_option_name(misc_options[i]), stored_names[i]) << misc_options[i].caption;
    EXPECT_EQ(misc_options[i].default_value, misc_options[i].setting->number_default) << misc_options[i].caption;
  }
}

}  // namespace
}  // namespace corvanta
