// The main window with every tool window open beside it and every dialog shown, as the
// appearance tests walk them: each theme painted on all of them at once.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <memory>
#include <vector>

#include "foundation/settings_store.h"
#include "foundation/windows/input_box_window.h"
#include "foundation/windows/message_box_window.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/resize_windows_dialog.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/window_manager.h"
#include "mainwindow/auto_start_dialog.h"
#include "mainwindow/main_window.h"
#include "services/color_theme.h"
#include "services/color_theme_dialog.h"
#include "services/editor_setup_dialog.h"
#include "services/print_dialog.h"
#include "services/shortcuts_config_dialog.h"
#include "tool_window_menus.h"

namespace corvanta {

// Puts a main window on screen, triggers each menu item in tool_window_items, then fills the
// picker and message contexts and shows a set of dialogs built from them, the store and the window
// registry. paint_theme repaints that whole set through the settings store, and shown_windows
// lists what is visible at the moment of the call. Only a reference to the store is kept, so the
// store must outlive the object.
class EveryWindowOpen {
 public:
  explicit EveryWindowOpen(SettingsStore& store) : store_(store) {
    // Registered before it shows and before the menu items open further windows, so a lookup
    // during those steps finds this main window.
    window_registry().main_window = &main_window;
    main_window.show();
    for (const char* item : tool_window_items) main_window.findChild<QAction*>(QString::fromLatin1(item))->trigger();

    pickers_.select_options_title = QStringLiteral("Options");
    // The last index, not a count: the loop below runs 0 to 1 and fills two options.
    pickers_.select_options_last = 1;
    for (int i = 0; i <= 1; ++i) {
      pickers_.select_options_captions[i] = QStringLiteral("Option %1").arg(i);
      pickers_.select_options_keys[i] = QStringLiteral("Contrast Test Option %1").arg(i);
    }
    pickers_.select_option_prompt = QStringLiteral("Pick one:");
    pickers_.select_option_last = 1;
    pickers_.select_option_items[0] = QStringLiteral("First");
    pickers_.select_option_items[1] = QStringLiteral("Second");
    pickers_.select_option_index = 0;
    message_.dialog_text = QStringLiteral("A message\r\nof two lines");
    message_.msgbox_style = 4;
    // Kept as raw pointers as well, because dialogs_ holds plain QWidgets and prepare_display is
    // called on the concrete types further down, before the loop shows them.
    auto* message_box = new MessageBoxWindow(message_);
    auto* input_box = new InputBoxWindow(message_);
    dialogs_.emplace_back(message_box);
    dialogs_.emplace_back(input_box);
    dialogs_.push_back(std::make_unique<SelectOptionsWindow>(pickers_));
    dialogs_.push_back(std::make_unique<SelectOptionWindow>(pickers_));
    dialogs_.push_back(std::make_unique<PrintDialog>(store));
    dialogs_.push_back(std::make_unique<EditorSetupDialog>(store, 1.0));
    dialogs_.push_back(std::make_unique<ColorThemeDialog>(store));
    dialogs_.push_back(std::make_unique<ShortcutsConfigDialog>(shortcuts_, store, std::function<void()>()));
    dialogs_.push_back(std::make_unique<AutoStartDialog>());
    dialogs_.push_back(std::make_unique<ResizeWindowsDialog>(window_registry()));
    message_box->prepare_display();
    input_box->prepare_display();
    for (const auto& dialog : dialogs_) dialog->show();
  }

  ~EveryWindowOpen() {
    // The dialogs go first, then the tool windows; main_window is still alive for both steps,
    // since members are destroyed only after this body ends.
    dialogs_.clear();
    unload_all_windows();
  }

  // The theme of that name loaded and painted on every window.
  void paint_theme(const char* name) {
    // Saved first because load_color_theme is handed only the store and no theme name.
    store_.save_setting(QStringLiteral("Color Theme"), QString::fromLatin1(name));
    load_color_theme(store_);
    apply_theme_all_windows(&main_window);
    for (const auto& dialog : dialogs_) call_settheme(dialog.get());
  }

  // Guarded: a window deleted while a test walks the list reads as null, not as freed memory.
  static QList<QPointer<QWidget>> shown_windows() {
    QList<QPointer<QWidget>> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) shown << window;
    return shown;
  }

  MainWindow main_window;

 private:
  SettingsStore& store_;
  OptionPickerContext pickers_;
  DialogContext message_;
  ShortcutPanelState shortcuts_;
  // Declared last and so destroyed first: the contexts above outlive the dialogs built on them.
  std::vector<std::unique_ptr<QWidget>> dialogs_;
};

}  // namespace corvanta
