// What the next start reopens: the defaults of a first start, the start order, Remember Last
// Session.
#include "mainwindow/autostart_options.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "foundation/settings_store.h"

namespace corvanta {
namespace {

// Checks how the stored autostart flags turn into a plan for the next start. Flags come from
// load_autostart_options or are filled by hand, remember_session may rewrite them, and
// save_autostart_options puts them back in the store. autostart_plan then splits them into windows
// opened before the program, windows opened after it, and the program load itself. Each test has
// its own temporary folder, so its settings file is absent at first.
class AutostartTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  // Declared after dir because its path comes from dir; it is also destroyed before the folder is
  // removed.
  SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(AutostartTest, AFirstStartWritesTheDefaultsAndOpensNoWindow) {
  const AutostartFlags flags = load_autostart_options(store);
  for (int32_t i = 0; i < autostart_count; ++i) {
    EXPECT_EQ(flags[i], i >= autostart_hex ? 1 : 0) << i;
    // The load itself must store the defaults: a key it left unwritten would read back as the
    // empty fallback, not as 0 or 1.
    EXPECT_EQ(store.get_setting(*autostart_options[i].setting, QString()), QString::number(flags[i]));
  }
  const AutostartPlan plan = autostart_plan(flags);
  EXPECT_TRUE(plan.windows_before_program.empty());
  EXPECT_TRUE(plan.windows_after_program.empty());
  EXPECT_TRUE(plan.load_program);
}

TEST_F(AutostartTest, EveryWindowOpensInTheStartOrder) {
  AutostartFlags flags{};
  flags.fill(1);
  const AutostartPlan plan = autostart_plan(flags);
  EXPECT_EQ(plan.windows_before_program, (std::vector<ToolWindow>{ToolWindow::basic_compiler, ToolWindow::assembler}));
  EXPECT_EQ(plan.windows_after_program,
            (std::vector<ToolWindow>{ToolWindow::memory_editor, ToolWindow::memory_editor_2,
                                     ToolWindow::memory_editor_3, ToolWindow::zx_spectrum, ToolWindow::port_terminal,
                                     ToolWindow::memory_mapped_terminal, ToolWindow::video_memory_screen,
                                     ToolWindow::peripheral_devices, ToolWindow::io_ports_editor,
                                     ToolWindow::interactive_assembler, ToolWindow::watch_variables}));
}

TEST_F(AutostartTest, RememberedSessionTakesExactlyTheOpenWindows) {
  AutostartFlags flags = load_autostart_options(store);
  flags[0] = 1;  // chosen in the dialog, but not open at exit
  const std::set<ToolWindow> open{ToolWindow::assembler, ToolWindow::video_memory_screen};
  // The first load's defaults leave remembering on, so this returns true and replaces the window
  // flags, which clears flags[0].
  ASSERT_TRUE(remember_session(flags, [&](ToolWindow w) { return open.contains(w); }));
  save_autostart_options(store, flags);
  const AutostartPlan plan = autostart_plan(load_autostart_options(store));
  EXPECT_EQ(plan.windows_before_program, std::vector<ToolWindow>{ToolWindow::assembler});
  EXPECT_EQ(plan.windows_after_program, std::vector<ToolWindow>{ToolWindow::video_memory_screen});
}

TEST_F(AutostartTest, WithoutRememberNothingChanges) {
  AutostartFlags flags{};
  flags[2] = 1;
  // Every window is reported open here, so any rewrite would show as flags[0] becoming 1.
  EXPECT_FALSE(remember_session(flags, [](ToolWindow) { return true; }));
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[2], 1);
}

}  // namespace
}  // namespace corvanta
