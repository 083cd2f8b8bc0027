// The orders derived from the window table visit the windows in the sequences the program has
// always used, and every window's stored name is the "Form<n>" its settings are kept under.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/windows/window_table.h"

namespace corvanta {
namespace {

// Turns an order's enum values into plain numbers in the same sequence, so that it can be compared
// with a literal list.
template <std::size_t Size>
std::vector<window_number> numbers_of(const std::array<ToolWindow, Size>& order) {
  std::vector<window_number> numbers;
  for (ToolWindow window : order) numbers.push_back(window_number_of(window));
  return numbers;
}

// The name becomes the suffix of the generated test's name, so GoogleTest needs it unique and made
// of letters, digits and underscores.
struct OrderCase {
  const char* name;
  std::vector<window_number> derived;
  std::vector<window_number> expected;
};

class WindowOrders : public testing::TestWithParam<OrderCase> {};

// Vector equality compares length and position, so a missing, added or swapped window fails the
// case.
TEST_P(WindowOrders, KeepTheirSequence) { EXPECT_EQ(GetParam().derived, GetParam().expected); }

// The sequences are not sorted: 20 comes before 5 in the rescaled order, and 17 follows 5 in the
// standard order but 16 in the on-top one.
INSTANTIATE_TEST_SUITE_P(WindowTable, WindowOrders,
                         testing::Values(OrderCase{"standard",
                                                   numbers_of(standard_window_order),
                                                   {2,  3,  4,  5,  17, 7,  8,  9,  16, 13, 26, 27,
                                                    20, 21, 22, 23, 25, 39, 63, 65, 66, 67, 68}},
                                         OrderCase{"on_top",
                                                   numbers_of(on_top_order),
                                                   {2, 3, 4, 5, 7, 8, 16, 17, 26, 27, 20, 22, 23, 25, 39, 65, 67, 68}},
                                         OrderCase{"editor_setup", numbers_of(editor_window_order), {65, 68, 17, 16}},
                                         OrderCase{"rescaled", numbers_of(rescaled_window_order), {2, 3, 4, 20, 5}}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(WindowTable, StoredNamesFollowTheNumbers) {
  for (const WindowRow& row : window_table) {
    EXPECT_EQ(std::string(row.stored_name), "Form" + std::to_string(window_number_of(row.window)));
    // Comparing addresses shows that the lookup returns the table's own row. Two rows for one
    // window would fail here too, as the lookup can give only one of them.
    EXPECT_EQ(window_row(row.window), &row);
  }
  // The cast makes a value that has no row. The lookup answers null, while the name comes back as
  // an empty string that can be used without a check.
  EXPECT_EQ(window_row(static_cast<ToolWindow>(6)), nullptr);
  EXPECT_EQ(std::string(stored_name_of(static_cast<ToolWindow>(6))), "");
}

// The check that keeps the table's numbers apart stops the build, so it is tried here on tables
// of its own.
TEST(WindowTable, TwoRowsWithOneNumberAreFound) {
  constexpr std::array<WindowRow, 3> apart = {{{ToolWindow::memory_editor, "Form2", 0, {}, {}, {}},
                                               {ToolWindow::disassembler, "Form9", 1, {}, {}, {}},
                                               {ToolWindow::viewer, "Form63", 2, {}, {}, {}}}};
  // The repeated row is the third, not next to the first, so a check that compared only neighbours
  // would miss it.
  constexpr std::array<WindowRow, 3> shared = {{{ToolWindow::memory_editor, "Form2", 0, {}, {}, {}},
                                                {ToolWindow::disassembler, "Form9", 1, {}, {}, {}},
                                                {ToolWindow::memory_editor, "Form2", 2, {}, {}, {}}}};
  // Being used in a static_assert, window_numbers_differ has to stay constexpr.
  static_assert(window_numbers_differ(apart));
  static_assert(!window_numbers_differ(shared));
  EXPECT_TRUE(window_numbers_differ(window_table));
}

}  // namespace
}  // namespace corvanta
