// The program started over a settings file whose every number is garbage, NaN, +-1e308,
// INT_MIN or INT_MAX: places, sizes, scales, durations and counts. The main window, every tool
// window, the info popup and Resize Windows open at sizes the screen can hold, and what the
// program keeps in the file afterwards is repaired: places within the screens' area (where on
// it a window goes is the window placement's business), scales and durations in their ranges.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

#include "foundation/setting_ranges.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/tests/modal_driver.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/form1.h"

namespace corvanta {

class AbsurdSettingsTest : public QObject {
  Q_OBJECT
 public:
  AbsurdSettingsTest() { qputenv("CORVANTA_SETTINGS_FILE", dir_.filePath(QStringLiteral("settings.ini")).toUtf8()); }

 private:
  QTemporaryDir dir_;
  static SettingsStore& store() { return SettingsStore::instance(); }

  // Every place of every window, the design size of the scaled windows and every number with a
  // range of its own, stored as `text`, or as `number` when the text is empty.
  static void store_everywhere(const QString& text, int32_t number) {
    const auto put = [&](const QString& name) {
      if (text.isEmpty()) store().save_setting_num(name, number);
      else store().save_setting(name, text);
    };
    const QString place = text.isEmpty() ? QString::number(number) : text;
    for (window_number n : window_numbers())
      for (const char* what : {"Left", "Top", "Width", "Height"})
        store().save_setting(QStringLiteral("Window%1 %2").arg(n).arg(QLatin1String(what)), place);
    for (const char* form : {"Form1", "Form2", "Form5", "Form20", "Form001"})
      for (const char* size : {"_height", "_width"}) put(QStringLiteral("%1\\%1%2").arg(QLatin1String(form), size));
    for (const SettingRange& range : setting_ranges())
      if (range.name[0] != '_') put(QString::fromLatin1(range.name));
  }

  static std::vector<window_number> window_numbers() {
    std::vector<window_number> numbers{1};
    numbers.insert(numbers.end(), standard_window_order.begin(), standard_window_order.end());
    return numbers;
  }

  static QAction* item(Form1& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

 private slots:
  void everyWindowOpensOnScreenAndTheStoredNumbersAreRepaired_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int32_t>("number");
    QTest::newRow("garbage") << QStringLiteral("garbage") << 0;
    QTest::newRow("NaN") << QStringLiteral("NaN") << 0;
    QTest::newRow("1e308") << QStringLiteral("1e308") << 0;
    QTest::newRow("-1e308") << QStringLiteral("-1e308") << 0;
    QTest::newRow("INT_MIN") << QString() << std::numeric_limits<int32_t>::min();
    QTest::newRow("INT_MAX") << QString() << std::numeric_limits<int32_t>::max();
  }

  void everyWindowOpensOnScreenAndTheStoredNumbersAreRepaired() {
    QFETCH(QString, text);
    QFETCH(int32_t, number);
    QFile::remove(store().file_path());
    store().save_setting(QStringLiteral("Last Path"), dir_.path() + QStringLiteral("/"));
    store_everywhere(text, number);

    {
      Form1 window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window_registry().main_window = &window;
      for (const char* tool :
           {"menueditor", "menudisassembler", "menuperipheral", "menuio", "menueditor2", "menueditor3",
            "menuzxspectrum", "menuioterm2", "menuioterm", "menuvideo", "menuassembler", "menucompiler", "menuieee754",
            "menulogviewer", "menuinteractive", "menuwatch", "menuexternal"})
        item(window, tool)->trigger();
      show_info(&window, QStringLiteral("Absurd settings"));
      when_modal_shows([](QWidget* dialog) { dialog->close(); });
      item(window, "menuresize")->trigger();
      QCoreApplication::processEvents();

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
      unload_all_windows(window_registry());
      window_registry().main_window = nullptr;
    }

    // What the windows read is kept repaired: places on the screens, scales and the popup's
    // duration in the ranges their windows offer.
    const QRect area = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    QSettings raw(store().file_path(), QSettings::IniFormat);
    for (window_number n : {1, 2, 5, 9, 17, 20, 39})
      for (const char* edge : {"Left", "Top"}) {
        const QString name = QStringLiteral("Window%1 %2").arg(n).arg(QLatin1String(edge));
        const double twips = leading_number(raw.value(name).toString());
        const QString where = name + QStringLiteral(" = ") + raw.value(name).toString();
        QVERIFY2(twips >= 15.0 * std::min(area.left(), area.top()) - 15, qPrintable(where));
        QVERIFY2(twips <= 15.0 * std::max(area.right(), area.bottom()) + 15, qPrintable(where));
      }
    for (const char* name : {"Scale X", "Scale 1", "Scale 2", "Scale 3", "Messages Duration", "Messages Mode"}) {
      const int32_t stored = raw.value(QString::fromLatin1(name)).toByteArray().toInt();
      const int32_t repaired = setting_in_range(QString::fromLatin1(name), stored);
      QVERIFY2(stored == repaired, name);
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::AbsurdSettingsTest)
#include "absurd_settings_test.moc"
