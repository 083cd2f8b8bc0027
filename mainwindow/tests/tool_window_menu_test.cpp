// The Tools menu as tool_window_table builds it: every item stands in the menu enabled, with its
// caption and shortcut, and opens its window.
#include <QMenu>
#include <QTest>

#include "loop_program_window.h"
#include "mainwindow/tool_window_table.h"

namespace corvanta {

// One main window serves all the rows, and no row closes the window it opens, so state carries
// over from row to row.
class ToolWindowMenuTest : public QObject, public LoopProgramWindow {
  Q_OBJECT

 private slots:
  void initTestCase() { open_main_window(); }
  void cleanupTestCase() { close_main_window(); }

  void everyItemOpensItsWindow_data() {
    QTest::addColumn<int>("row");
    // The index travels as an int to match the column type that QFETCH reads back; the item name
    // tags the row in failure output.
    for (std::size_t row = 0; row < tool_window_table.size(); ++row)
      QTest::newRow(tool_window_table[row].item) << static_cast<int>(row);
  }
  void everyItemOpensItsWindow() {
    QFETCH(int, row);
    const ToolWindowItem& entry = tool_window_table[static_cast<std::size_t>(row)];
    QAction* action = item(*main_window_, entry.item);
    // A failed QVERIFY returns from the function, so a missing item is never dereferenced below.
    QVERIFY(action);
    QVERIFY(main_window_->menus().top[3]->actions().contains(action));
    QVERIFY(action->isEnabled());
    QCOMPARE(action->text(), QString::fromUtf8(entry.caption));
    QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
    // Proves that the trigger does the opening; two entries sharing a window would fail here on
    // the second.
    QVERIFY(!window_registry().is_open(entry.window));
    action->trigger();
    QVERIFY(window_registry().is_open(entry.window));
    QVERIFY(window_registry().window(entry.window)->isVisible());
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ToolWindowMenuTest)
#include "tool_window_menu_test.moc"
