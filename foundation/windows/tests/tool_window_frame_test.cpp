// The tool-window frame: the open flag from load to close, the stored place and size, the
// "Always On Top" box, the theme.
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "foundation/tests/file_writes.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/tool_window_frame.h"
#include "test_settings.h"

namespace corvanta {

// A tool window with one control of its own that counts what the frame hands it.
class SampleTool : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit SampleTool(ToolWindowTraits traits) : ToolWindowFrame(traits) {
    resize(300, 200);
    button = new QPushButton("Go", this);
    button->setObjectName("Command1");
    button->setGeometry(100, 60, 80, 20);
    if (Check1) Check1->setGeometry(10, 170, 120, 20);
  }
  QPushButton* button;
  // Runs `work` as a command of the window, which a close does not interrupt.
  void command(const std::function<void()>& work) {
    const HeldClose::Command under_way(held_close_);
    work();
  }
  QSize size_at_load;  // the size the window's own load gives it, as the terminal's does
  int loads = 0;
  int themes = 0;
  int open_during_load = 0;
  QList<WheelArguments> wheels;

 protected:
  void load_window() override {
    if (size_at_load.isValid()) setFixedSize(size_at_load);
    ++loads;
    open_during_load = window_registry().window(number()) == this;
  }
  void theme_window() override { ++themes; }
  void wheel_turned(const WheelArguments& a) override { wheels << a; }
};

class ToolWindowFrameTest : public QObject {
  Q_OBJECT
  TestSettings settings_;
  SettingsStore& store() { return settings_.store(); }

 private slots:
  void init() {
    settings_.reset();
    window_registry().clear();
  }

  void loadOpensTheFlagBeforeTheWindowsOwnStepsAndCloseClearsIt() {
    auto* tool = new SampleTool({.number = ToolWindow::io_ports_editor});
    QVERIFY(!window_registry().is_open(ToolWindow::io_ports_editor));
    auto* reloaded = dynamic_cast<ReloadedWindow*>(static_cast<QWidget*>(tool));
    QVERIFY(reloaded);
    reloaded->Form_Load();
    QCOMPARE(tool->loads, 1);
    QCOMPARE(tool->open_during_load, 1);
    QCOMPARE(window_registry().window(ToolWindow::io_ports_editor), tool);
    QPointer<SampleTool> alive(tool);
    tool->close();
    QVERIFY(!window_registry().is_open(ToolWindow::io_ports_editor));
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
  }

  // A close that comes while commands of the window are under way, one inside the other, waits
  // for the outer one's end; the window stays registered meanwhile.
  void aCloseDuringTheWindowsCommandsWaitsForTheirEnd() {
    const QPointer<SampleTool> tool = new SampleTool({.number = ToolWindow::io_ports_editor});
    tool->Form_Load();
    tool->show();
    bool closed_at_once = true;
    bool open_after_inner_command = false;
    tool->command([&] {
      tool->command([&] { closed_at_once = tool->close(); });
      open_after_inner_command = tool->isVisible() && window_registry().window(ToolWindow::io_ports_editor) == tool;
    });
    QVERIFY(!closed_at_once);
    QVERIFY(open_after_inner_command);
    QVERIFY(!tool->isVisible());
    QVERIFY(!window_registry().is_open(ToolWindow::io_ports_editor));
    QTRY_VERIFY(!tool);
  }

  void placeIsStoredOnCloseAndReadBackOnLoad() {
    {
      SampleTool tool({.number = ToolWindow::memory_editor});
      tool.move(150, 90);
      tool.close();
    }
    QCOMPARE(store().get_setting("Window2 Left", ""), QString("2250"));
    QCOMPARE(store().get_setting("Window2 Top", ""), QString("1350"));
    QCOMPARE(store().get_setting("Window2 Width", "none"), QString("none"));
    SampleTool again({.number = ToolWindow::memory_editor});
    again.Form_Load();
    QCOMPARE(again.pos(), QPoint(150, 90));
  }

  // A window that takes its size as it loads (the terminals, the ZX Spectrum window, the video
  // screen) is kept on the screen with that size: near the right edge, where the size it had
  // before would not fit, its stored place stays as it was.
  void aPlaceIsCheckedAgainstTheSizeTheWindowLoadsWith() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = screen.right() - 150;
    store().save_setting("Window25 Left", QString::number(left * 15));
    store().save_setting("Window25 Top", "1500");
    SampleTool tool({.number = ToolWindow::port_terminal});
    tool.size_at_load = QSize(100, 80);
    tool.Form_Load();
    QCOMPARE(tool.pos(), QPoint(left, 100));
    QCOMPARE(store().get_setting("Window25 Left", ""), QString::number(left * 15));
    // Where even that size does not fit, the window comes onto the screen and is stored there.
    store().save_setting("Window25 Left", QString::number((screen.right() - 20) * 15));
    SampleTool past_edge({.number = ToolWindow::port_terminal});
    past_edge.size_at_load = QSize(100, 80);
    past_edge.Form_Load();
    QVERIFY(screen.contains(past_edge.geometry()));
    QVERIFY(past_edge.geometry().right() > screen.right() - 10);
    QCOMPARE(store().get_setting("Window25 Left", ""), QString::number(past_edge.x() * 15));
  }

  // "abc" reads as 0: the screen's left edge, with room left for the window's border.
  void aStoredLeftThatIsNoNumberPlacesAtTheLeftEdge() {
    store().save_setting("Window5 Left", "abc");
    store().save_setting("Window5 Top", "600");
    SampleTool tool({.number = ToolWindow::peripheral_devices});
    tool.Form_Load();
    QVERIFY(tool.x() >= 0 && tool.x() < 10);
    QCOMPARE(tool.y(), 40);
  }

  void withoutSavedPositionsTheWindowOpensCentredAndStillStoresItsPlace() {
    store().save_setting("Save Positions", "OFF");
    store().save_setting("Window7 Left", "15");
    SampleTool tool({.number = ToolWindow::video_memory_screen});
    tool.Form_Load();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(tool.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
    tool.move(30, 45);
    tool.close();
    QCOMPARE(store().get_setting("Window7 Left", ""), QString("450"));
  }

  void aWindowThatStoresItsSizeGetsItBack() {
    store().save_setting("Window26 Width", "6000");
    store().save_setting("Window26 Height", "4500");
    SampleTool tool({.number = ToolWindow::simulation_log_viewer, .stores_size = true});
    tool.Form_Load();
    QCOMPARE(tool.size(), QSize(400, 300));
  }

  // Read before the window system has restored the window, and opened again at that place.
  void aMaximizedWindowClosedOpensAgainAtItsNormalPlace() {
    QRect normal;
    {
      SampleTool tool({.number = ToolWindow::simulation_log_viewer, .stores_size = true});
      tool.Form_Load();
      normal = tool.geometry();
      tool.showMaximized();
      QTRY_VERIFY(tool.width() > normal.width());
      tool.close();
    }
    SampleTool again({.number = ToolWindow::simulation_log_viewer, .stores_size = true});
    again.Form_Load();
    QCOMPARE(again.geometry(), normal);
    QVERIFY(!again.isMaximized());
  }

  void theOnTopBoxFollowsTheStoredValueOnlyWhenAskedTo_data() {
    QTest::addColumn<QString>("save_always_on_top");
    QTest::addColumn<QString>("on_top");
    QTest::addColumn<bool>("checked");
    QTest::newRow("saved, on") << "1"
                               << "1" << true;
    QTest::newRow("saved, off") << "1"
                                << "0" << false;
    QTest::newRow("not saved") << "0"
                               << "1" << false;
    QTest::newRow("saved, text with a number") << "1"
                                               << "1 x" << true;
  }

  void theOnTopBoxFollowsTheStoredValueOnlyWhenAskedTo() {
    QFETCH(QString, save_always_on_top);
    QFETCH(QString, on_top);
    QFETCH(bool, checked);
    store().save_setting("Save Always On Top", save_always_on_top);
    store().save_setting("On Top 3", on_top);
    SampleTool tool({.number = ToolWindow::memory_editor_2});
    tool.Form_Load();
    QCOMPARE(tool.Check1->isChecked(), checked);
    QCOMPARE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint), checked);
  }

  void aClickOnTheBoxStoresItsValue() {
    SampleTool tool({.number = ToolWindow::memory_editor_3});
    tool.Form_Load();
    tool.Check1->click();
    QCOMPARE(store().get_setting("On Top 4", ""), QString("1"));
    QVERIFY(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tool.Check1->click();
    QCOMPARE(store().get_setting("On Top 4", ""), QString("0"));
    QVERIFY(!tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }

  void aWindowWithoutTheBoxHasNone() {
    SampleTool tool({.number = ToolWindow::external_modules});
    tool.Form_Load();
    QVERIFY(!tool.findChild<QCheckBox*>("Check1"));
  }

  void aRescaledWindowGrowsByTheToolWindowsFactor() {
    store().save_setting_num("Scale 2", 150);
    SampleTool tool({.number = ToolWindow::peripheral_devices});
    tool.Form_Load();
    QCOMPARE(tool.layout_scale(), 1.5f);
    QCOMPARE(tool.size(), QSize(450, 300));
    QCOMPARE(tool.button->geometry(), QRect(150, 90, 120, 30));
    tool.Form_Load();
    QCOMPARE(tool.size(), QSize(450, 300));
  }

  // A first opening stores dozens of design values and its place; every write of the file waits
  // for the disk, so they reach it together, and none is lost.
  void aFirstLoadWritesTheSettingsFileOnceWhenItEnds() {
    store().save_setting_num("Scale 2", 150);
    SampleTool tool({.number = ToolWindow::peripheral_devices});
    FileWrites writes(store().file_path());
    tool.Form_Load();
    QCOMPARE(writes.count(), 1);
    SettingsStore fresh(store().file_path());
    QCOMPARE(fresh.get_setting_num(tool.objectName() + "\\Command1_width", 0), 80 * 15);
  }

  void aWindowNotRescaledKeepsItsSize() {
    store().save_setting_num("Scale 2", 150);
    SampleTool tool({.number = ToolWindow::breakpoints_manager});
    tool.Form_Load();
    QCOMPARE(tool.size(), QSize(300, 200));
    QCOMPARE(tool.layout_scale(), 1.0f);
  }

  // As the theme change and the wheel hook reach a window they know only as a QWidget.
  void themeAndWheelAreReachedThroughTheirInterfaces() {
    SampleTool tool({.number = ToolWindow::io_ports_editor});
    tool.Form_Load();
    const int themes = tool.themes;
    theme_colors()[0] = 0x102030;
    QWidget* window = &tool;
    auto* themed = dynamic_cast<ThemedWindow*>(window);
    QVERIFY(themed);
    themed->settheme();
    QCOMPARE(tool.themes, themes + 1);
    QCOMPARE(tool.palette().color(QPalette::Window), QColor(0x102030));
    auto* wheel = dynamic_cast<WheelWindow*>(window);
    QVERIFY(wheel);
    wheel->MouseWheel(4, -120, 7, 9);
    QCOMPARE(tool.wheels.size(), 1);
    QCOMPARE(tool.wheels[0].delta, -120);
    QCOMPARE(tool.wheels[0].keys, 4);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::ToolWindowFrameTest)
#include "tool_window_frame_test.moc"
