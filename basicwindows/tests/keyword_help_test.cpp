// The manual topic of the keyword at the caret, led to the longer statement of its line.
#include <gtest/gtest.h>

#include "basicwindows/keyword_help.h"

namespace corvanta {
namespace {

TEST(KeywordHelpTopic, LeadsToTheLongerStatementOfTheLine) {
  const struct {
    const char* word;
    const char* line;
    const char* topic;
  } cases[] = {
      {"End", "  End Sub", "End Sub"},
      {"End", "End Function 'End Proc", "End Proc"},  // the first statement of the list wins
      {"End", "End", "End"},
      {"Sub", "Exit Sub", "Exit Sub"},
      {"Sub", "Sub Init", "Sub"},
      {"For", "  Exit For", "Exit For"},
      {"define", "#define RAMEND = 1", "#define"},
      {"Print", "Print End Sub", "Print"},  // words without longer statements stay
      {"end", "end sub", "end"},            // case matters, as the manual's topics are spelled
  };
  for (const auto& c : cases) EXPECT_EQ(keyword_help_topic(c.word, c.line).toStdString(), c.topic) << c.line;
}

}  // namespace
}  // namespace corvanta
