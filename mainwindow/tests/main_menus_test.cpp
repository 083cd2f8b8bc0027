// The menu bar as the builder hands it back: each shortcuts panel command reaches the item of
// its menu and caption.
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "mainwindow/main_menus.h"
#include "mainwindow/shortcut_menu_items.h"
#include "services/shortcut_command_list.h"

namespace corvanta {

class MainMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void shortcutCaptionsReachTheirMenuItems() {
    QMenuBar bar;
    const MainMenus menus = build_main_menus(&bar);
    const ShortcutCommands list = shortcut_command_list();
    QCOMPARE(shortcut_menu_item(menus, list.shortcut_command_captions[25])->objectName(), QStringLiteral("menubreak"));
    QCOMPARE(shortcut_menu_item(menus, list.shortcut_command_captions[59])->objectName(), QStringLiteral("menuabout"));
    QCOMPARE(shortcut_menu_item(menus, QStringLiteral("   ")), nullptr);
    QCOMPARE(shortcut_menu_item(menus, QStringLiteral("start")), nullptr);
    for (int32_t c = 1; c <= list.shortcut_command_count; ++c)
      QVERIFY2(shortcut_menu_item(menus, list.shortcut_command_captions[c]), qPrintable(QString::number(c)));
  }

  // "<menu> - <caption>": the item stands in that menu and ends with that caption; About's
  // product name is added when the main window loads.
  void everyCommandRunsTheItemItsNameTells() {
    QMenuBar bar;
    const MainMenus menus = build_main_menus(&bar);
    const ShortcutCommands list = shortcut_command_list();
    for (int32_t c = 1; c <= list.shortcut_command_count; ++c) {
      const QString& name = list.shortcut_command_names[c];
      const QString& caption = list.shortcut_command_captions[c];
      QAction* item = shortcut_menu_item(menus, caption);
      const QString menu = name.left(name.size() - caption.size() - 3);
      const auto holder = std::ranges::find_if(
          menus.top, [&](QMenu* top) { return top->title().remove(u'&') == menu && top->actions().contains(item); });
      QVERIFY2(holder != menus.top.end(), qPrintable(name));
      const QString text = item->text().remove(u'&');
      QVERIFY2(text.endsWith(caption) || caption.startsWith(text + u' '), qPrintable(name));
    }
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::MainMenusTest)
#include "main_menus_test.moc"
