// The Tools menu as tool_window_table builds it: every item stands in the menu enabled, with its
// caption and shortcut, and opens its window.
#include <QMenu>
#include <QtTest>

#include "foundation/windows/window_manager.h"
#include "main_window_fixture.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tool_window_table.h"
#include "program_folder.h"

namespace corvanta {

class ToolWindowMenuTest : public QObject, public MainWindowFixture, public ProgramFolder {
  Q_OBJECT
 public:
  ToolWindowMenuTest() : ProgramFolder(settings_.path(QStringLiteral("files"))) {}

 private slots:
  void initTestCase() {
    reset_settings();
    // The Breakpoints Manager opens only over a loaded program, quietly when its listing is there.
    const QString program = write(QStringLiteral("loop.obj"), QByteArray("\x18\xFE", 2));
    write(QStringLiteral("loop.lst"), "0001   0000 18 FE   start:  JR start\r\n");
    main_window_ = std::make_unique<MainWindow>();
    window_registry().main_window = main_window_.get();
    main_window_->set_file_chooser([program](QWidget*, const FileDialogRequest&) { return FileChoice{program, 1}; });
    expect_dialogs({"ok"});
    main_window_->menus().menuload->trigger();
  }
  void cleanupTestCase() {
    window_registry().main_window = nullptr;
    main_window_.reset();
  }

  void everyItemOpensItsWindow_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < tool_window_table.size(); ++row)
      QTest::newRow(tool_window_table[row].item) << static_cast<int>(row);
  }
  void everyItemOpensItsWindow() {
    QFETCH(int, row);
    const ToolWindowItem& entry = tool_window_table[static_cast<std::size_t>(row)];
    const int16_t number = window_number_of(entry.window);
    QAction* action = item(*main_window_, entry.item);
    QVERIFY(action);
    QVERIFY(main_window_->menus().top[3]->actions().contains(action));
    QVERIFY(action->isEnabled());
    QCOMPARE(action->text(), QString::fromUtf8(entry.caption));
    QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
    QVERIFY(!window_registry().is_open(number));
    action->trigger();
    QVERIFY(window_registry().is_open(number));
    QVERIFY(window_registry().window(number)->isVisible());
  }

 private:
  std::unique_ptr<MainWindow> main_window_;
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ToolWindowMenuTest)
#include "tool_window_menu_test.moc"
