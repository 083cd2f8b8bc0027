#include "main_menus.h"

#include <QActionGroup>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "assembler/settings_catalogue.h"
#include "foundation/windows/settings_catalogue.h"
#include "run/settings_catalogue.h"

namespace corvanta {

namespace {

struct Item {
  const char* name;
  std::string_view caption;
  const char* key;
};

QAction* add_item(QMenu* menu, const Item& item, bool enabled) {
  QAction* action = menu->addAction(QString::fromUtf8(item.caption));
  action->setObjectName(QString::fromLatin1(item.name));
  if (item.key[0] != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
  action->setEnabled(enabled);
  return action;
}

// Items whose commands the main window connects, and enables, after the menus are built.
void add_disabled(QMenu* menu, std::initializer_list<Item> items) {
  for (const Item& item : items) add_item(menu, item, false);
}

QMenu* add_menu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

void build_file_menu(QMenu* file, MainMenus& menus) {
  menus.menuclear = add_item(file, {"menuclear", "&Clear Memory", "Ctrl+C"}, true);
  menus.menuload = add_item(file, {"menuload", "&Load Program", "Ctrl+L"}, true);
  menus.menureload = add_item(file, {"menureload", "Reload", "F5"}, true);
  menus.menusave = add_item(file, {"menusave", "&Save Memory", "Ctrl+S"}, true);
  menus.menuload2 = add_item(file, {"menuload2", "Load Another Program File", ""}, true);
  menus.menurecentseparator = file->addSeparator();
  menus.menurecentseparator->setObjectName(QStringLiteral("menurecentseparator"));
  for (int n = 1; n <= 10; ++n) {
    const QString caption = n < 10 ? QStringLiteral("&%1:").arg(n) : QStringLiteral("1&0:");
    QAction* recent = file->addAction(caption);
    recent->setObjectName(QStringLiteral("menurecent%1").arg(n));
    recent->setVisible(n == 1);
    menus.menurecent[n] = recent;
  }
  menus.menurecentclear = add_item(file, {"menurecentclear", "Clear Recent Files List", ""}, true);
  file->addSeparator()->setObjectName(QStringLiteral("menuexitseparator"));
  menus.menuexit = add_item(file, {"menuexit", "E&xit", "Ctrl+Q"}, true);
}

void build_simulation_menus(QMenu* simulation, QMenu* rate, MainMenus& menus) {
  menus.menustart = add_item(simulation, {"menustart", "&1 Start", "F1"}, true);
  menus.menustep = add_item(simulation, {"menustep", "&2 Step", "F2"}, false);
  menus.menustop = add_item(simulation, {"menustop", "&3 Stop", "F3"}, false);
  menus.run_to_next_basic_statement = add_item(simulation, {"menustep4", "Run To Next BASIC Statement", ""}, false);
  static constexpr Item rates[] = {
      {"menuspeed1", "&1 Step By Step", "Ctrl+F1"},   {"menuspeed2", "&2 Slow", "Ctrl+F2"},
      {"menuspeed3", "&3 Normal", "Ctrl+F3"},         {"menuspeed4", "&4 Fast", "Ctrl+F4"},
      {"menuspeed5", "&5 Extremely Fast", "Ctrl+F5"}, {"menuspeed6", "&6 Ultimate", "Ctrl+F6"}};
  auto* group = new QActionGroup(rate);
  for (int n = 1; n <= 6; ++n) {
    QAction* action = add_item(rate, rates[n - 1], true);
    action->setCheckable(true);
    group->addAction(action);
    menus.menuspeed[n] = action;
  }
}

void build_tools_menu(QMenu* tools, MainMenus& menus) {
  for (std::size_t n = 0; n < tool_window_table.size(); ++n) {
    const ToolWindowItem& entry = tool_window_table[n];
    menus.tool_items[n] = add_item(tools, {entry.item, entry.caption, entry.shortcut}, false);
  }
}

void build_options_menu(QMenu* options) {
  add_disabled(options, {{"menuresize", "Resize Windows", ""},
                         {"menushortcuts", "Shortcuts Panel Configuration", ""},
                         {"menushowrecent", "Show Recent Files", ""},
                         {"menuenablelogging", "Enable Logging", ""},
                         {"menuhaltstopssimulation", "HALT Stops Simulation", ""},
                         {"menuinfinite", "Infinite Loop Stops Simulation", ""},
                         {"menuffpowerondefaults", run_settings::ff_power_on_defaults.name, ""},
                         {"menurefreshmemoryeditor", "Refresh Memory Editor", ""},
                         {"menurefreshbreakpointsmanager", "Refresh Breakpoints Manager", ""},
                         {"menuascii", run_settings::show_ascii.name, ""},
                         {"menusavepositions", window_settings::save_positions.name, ""},
                         {"menuontop", window_settings::save_always_on_top.name, ""},
                         {"menuautostart", "Auto Start Options", ""},
                         {"menuclock", "Change Clock Frequency", ""},
                         {"menuaddress", "Change Starting Address", ""},
                         {"menuoffset", "Change Offset Address For OBJ Files Loading", ""},
                         {"menuunofficial", assembler_settings::unofficial_instructions.name, ""},
                         {"menuinprompt", "Prompt For Value Before IN Instruction", ""},
                         {"menuinlog", "Enable IN/OUT Instructions Logging", ""},
                         {"menuconfirm", "Show Pop-up Info Message Boxes", ""},
                         {"menuconfirmframes", "Configure Info Message Frames", ""},
                         {"menuarrange", "Change Registers Arrangement", ""},
                         {"menuultimaterefresh", "Change Ultimate Rate Refresh Interval", ""},
                         {"menunextbasicsimrate", run_settings::next_basic_statement_rate.name, ""},
                         {"menutracking", run_settings::basic_tracking.name, ""},
                         {"menumiscoptions", "Miscellaneous Options", ""},
                         {"menueditorsetup", "Editor Setup", ""},
                         {"menucolors", "Change Color Theme", ""},
                         {"menumainfont", "Change Main Font", ""},
                         {"menuregistry2", "Reset Windows Layout Settings", ""},
                         {"menuregistry", "Clear App Registry Settings", ""}});
}

void build_help_menu(QMenu* help, MainMenus& menus) {
  add_disabled(help, {{"menuhelptopics", "Help Topics", ""},
                      {"menubasiccompilerreferencemanual", "BASIC Compiler Reference Manual", ""},
                      {"menuexternalmodulesmanual", "External Modules Manual", ""},
                      {"menutips", "Show Tips", ""},
                      {"menuupdates", "Check For Updates", ""},
                      {"menubugreport", "Bug Report Interface", ""}});
  menus.menuabout = add_item(help, {"menuabout", "About", ""}, false);
}

}  // namespace

MainMenus build_main_menus(QMenuBar* bar) {
  MainMenus menus;
  menus.top = {add_menu(bar, "menu1", "&File"),    add_menu(bar, "menu2", "&Simulation"),
               add_menu(bar, "menu3", "&Rate"),    add_menu(bar, "menu4", "&Tools"),
               add_menu(bar, "menu5", "&Options"), add_menu(bar, "menu6", "&Help")};
  build_file_menu(menus.top[0], menus);
  build_simulation_menus(menus.top[1], menus.top[2], menus);
  build_tools_menu(menus.top[3], menus);
  build_options_menu(menus.top[4]);
  build_help_menu(menus.top[5], menus);
  menus.step_on_bar = bar->addAction(QStringLiteral("STEP"));
  menus.step_on_bar->setObjectName(QStringLiteral("menustep2"));
  menus.step_on_bar->setVisible(false);
  menus.next_basic_statement_on_bar = bar->addAction(QStringLiteral("Next Basic St."));
  menus.next_basic_statement_on_bar->setObjectName(QStringLiteral("menustep3"));
  menus.next_basic_statement_on_bar->setVisible(false);
  return menus;
}

}  // namespace corvanta
