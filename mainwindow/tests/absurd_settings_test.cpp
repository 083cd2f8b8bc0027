// The program started over a settings file whose every number is garbage, empty, NaN, +-1e308,
// -1, 0, INT_MIN, INT_MAX or 2^31: places, sizes, scales, durations, counts, switches and modes.
// The numbers are the ones the code reads, collected rather than listed: those the main window,
// every tool window, the info popup and Resize Windows write with their defaults when they open
// on an empty file, and those the sources read by name. Every one has a range that holds its
// default; the windows open at sizes the screen can hold. What the program writes to the file
// afterwards lies on the screens (where on them a window goes is the window placement's
// business), and the numbers it only reads stay as the user wrote them.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>
#include <set>

#include "foundation/setting_names.h"
#include "foundation/settings_store.h"
#include "foundation/tests/numeric_setting_names.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/program_settings.h"

namespace corvanta {

class AbsurdSettingsTest : public QObject {
  Q_OBJECT
 public:
  AbsurdSettingsTest() { qputenv("CORVANTA_SETTINGS_FILE", dir_.filePath(QStringLiteral("settings.ini")).toUtf8()); }

 private:
  // In shared memory where the system has it: the windows repair hundreds of numbers a run,
  // each a synced write of the file, which on a disk takes minutes.
  QTemporaryDir dir_{QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/corvanta_absurd_XXXXXX")
                                                                   : QDir::tempPath() + "/corvanta_absurd_XXXXXX"};
  static SettingsStore& store() { return SettingsStore::instance(); }

  // The numbers the windows read, as the first test found them.
  std::set<QString> read_by_windows_;
  // Those and the numbers the sources read by name.
  std::set<QString> read_numbers_;

  // Every place of every window and every number the code reads, stored as `text`, or as
  // `number` when `as_number`; written in one go, as the design geometry alone has hundreds.
  void store_everywhere(const QString& text, bool as_number, int32_t number) {
    QSettings raw(store().file_path(), QSettings::IniFormat);
    const QVariant value = as_number ? QVariant(QByteArray::number(number)) : QVariant(text);
    for (ToolWindow n : windows())
      for (const char* what : {"Left", "Top", "Width", "Height"})
        raw.setValue(QStringLiteral("Window%1 %2").arg(window_number_of(n)).arg(QLatin1String(what)),
                     as_number ? QString::number(number) : text);
    for (const QString& name : read_numbers_) {
      const qsizetype backslash = name.indexOf(u'\\');
      if (backslash >= 0) raw.beginGroup(escape_setting_name(name.left(backslash)));
      raw.setValue(escape_setting_name(backslash >= 0 ? name.mid(backslash + 1) : name), value);
      if (backslash >= 0) raw.endGroup();
    }
  }

  // The main window with every tool window, the info popup and Resize Windows open; a message
  // or question a setting brings up on the way is closed.
  static void open_every_window(const std::function<void(MainWindow&)>& check) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) dialog->close();
    });
    closer.start(1);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window_registry().main_window = &window;
    for (const char* tool :
         {"menueditor", "menudisassembler", "menuperipheral", "menuio", "menueditor2", "menueditor3", "menuzxspectrum",
          "menuioterm2", "menuioterm", "menuvideo", "menuassembler", "menucompiler", "menuieee754", "menulogviewer",
          "menuinteractive", "menuwatch", "menuexternal"})
      item(window, tool)->trigger();
    show_info(&window, QStringLiteral("Absurd settings"));
    item(window, "menuresize")->trigger();
    QCoreApplication::processEvents();
    check(window);
    unload_all_windows(window_registry());
    window_registry().main_window = nullptr;
  }

  static void start_over() {
    QFile::remove(store().file_path());
    store().save_setting(QStringLiteral("Last Path"), QFileInfo(store().file_path()).path() + QStringLiteral("/"));
  }

  static std::vector<ToolWindow> windows() {
    std::vector<ToolWindow> windows{ToolWindow::main_window};
    windows.insert(windows.end(), standard_window_order.begin(), standard_window_order.end());
    return windows;
  }

  static QAction* item(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

 private slots:
  // Opened on an empty file, the windows write every number they read with its default.
  void everyNumberTheCodeReadsHasARangeHoldingItsDefault() {
    start_over();
    open_every_window([](MainWindow&) {});
    read_by_windows_ = numeric_setting_names_in_file(store().file_path());
    QVERIFY(read_by_windows_.size() > 100);
    QStringList faults;
    for (const QString& name : read_by_windows_) {
      const std::optional<SettingKey> key = program_setting_key(name);
      const Setting* range = key ? &key->entry() : nullptr;
      const std::optional<int32_t> written = stored_setting_number(store().file_path(), name);
      if (!range) faults << name + QStringLiteral(": no range");
      else if (!written || *written < range->low || *written > range->high)
        faults << name + QStringLiteral(": the default %1 is outside").arg(written.value_or(0));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    read_numbers_ = read_by_windows_;
    // The catalogues' single numbers too; a family's names are those the windows wrote.
    for (const QString& name : numeric_setting_names_in_sources(QStringLiteral(CORVANTA_SOURCE_DIR)))
      if (!name.endsWith(u'*') && !name.startsWith(u'_')) read_numbers_.insert(name);
  }

  void everyWindowOpensOnScreenAndTheReadNumbersStayAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("as_number");
    QTest::addColumn<int32_t>("number");
    QTest::newRow("-1") << QString() << true << -1;
    QTest::newRow("0") << QString() << true << 0;
    QTest::newRow("INT_MAX") << QString() << true << std::numeric_limits<int32_t>::max();
    QTest::newRow("INT_MIN") << QString() << true << std::numeric_limits<int32_t>::min();
    QTest::newRow("2^31") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("1e308") << QStringLiteral("1e308") << false << 0;
    QTest::newRow("-1e308") << QStringLiteral("-1e308") << false << 0;
    QTest::newRow("NaN") << QStringLiteral("NaN") << false << 0;
    QTest::newRow("abc") << QStringLiteral("abc") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
  }

  void everyWindowOpensOnScreenAndTheReadNumbersStayAsWritten() {
    QFETCH(QString, text);
    QFETCH(bool, as_number);
    QFETCH(int32_t, number);
    QVERIFY2(!read_numbers_.empty(), "the numbers the code reads were not collected");
    start_over();
    store_everywhere(text, as_number, number);

    open_every_window([](MainWindow& window) {
      const QRect area = window.screen()->availableVirtualGeometry();
      int windows = 0;
      for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible()) continue;
        ++windows;
        const std::string name = shown->objectName().toStdString();
        QVERIFY2(shown->width() > 0 && shown->height() > 0, name.c_str());
        QVERIFY2(shown->width() <= 4 * area.width() && shown->height() <= 4 * area.height(), name.c_str());
      }
      QVERIFY(windows >= 18);
    });

    // The places the windows write lie on the screens.
    const QRect area = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    QSettings raw(store().file_path(), QSettings::IniFormat);
    for (ToolWindow n :
         {ToolWindow::main_window, ToolWindow::memory_editor, ToolWindow::peripheral_devices, ToolWindow::disassembler,
          ToolWindow::assembler, ToolWindow::io_ports_editor, ToolWindow::watch_variables})
      for (const char* edge : {"Left", "Top"}) {
        const QString name = QStringLiteral("Window%1 %2").arg(window_number_of(n)).arg(QLatin1String(edge));
        const double twips = leading_number(raw.value(name).toString());
        const QString where = name + QStringLiteral(" = ") + raw.value(name).toString();
        QVERIFY2(twips >= 15.0 * std::min(area.left(), area.top()) - 15, qPrintable(where));
        QVERIFY2(twips <= 15.0 * std::max(area.right(), area.bottom()) + 15, qPrintable(where));
      }
    // Numbers the windows only read keep the number the user wrote; a text that is no number
    // was replaced by the default, as a missing value is.
    if (!as_number) return;
    QStringList rewritten;
    for (const char* name :
         {"Assembler Auto Save Interval", "Assembler Auto Save Copies", "Basic Compiler Auto Save Interval",
          "Basic Compiler Auto Save Copies", "Messages Duration", "Messages Mode", "Simulation Rate Slow Delay",
          "Simulation Rate Normal Delay", "Simulation Rate Fast Delay", "Video Cols", "Scale 1", "EC FontSize"}) {
      const std::optional<int32_t> stored = stored_setting_number(store().file_path(), QLatin1String(name));
      if (stored != number)
        rewritten << QLatin1String(name) + QStringLiteral(" = ") + QString::number(stored.value_or(0));
    }
    QVERIFY2(rewritten.isEmpty(), qPrintable(rewritten.join(u'\n')));
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AbsurdSettingsTest)
#include "absurd_settings_test.moc"
