#include "window_manager.h"

#include <QApplication>
#include <QCheckBox>
#include <vector>

#include "close_questions.h"
#include "foundation/settings_store.h"
#include "leading_number.h"
#include "main_font.h"
#include "window_calls.h"
#include "window_place.h"

namespace corvanta {

void WindowRegistry::opened(ToolWindow n, QWidget* window) {
  window_open[window_number_of(n)] = -1;
  windows_[window_number_of(n)] = window;
}

void WindowRegistry::closed(ToolWindow n) {
  window_open[window_number_of(n)] = 0;
  windows_[window_number_of(n)] = nullptr;
}

bool WindowRegistry::is_open(ToolWindow n) const { return window_open[window_number_of(n)] == -1; }

QWidget* WindowRegistry::window(ToolWindow n) const {
  return is_open(n) ? windows_[window_number_of(n)].data() : nullptr;
}

void WindowRegistry::clear() {
  window_open.fill(0);
  windows_.fill(nullptr);
}

WindowRegistry& window_registry() {
  static WindowRegistry registry;
  return registry;
}

namespace {

// Changing a window flag hides a shown window and makes a new native one, which the window
// manager would frame with its outer corner where the inside was: the window would move by its
// title bar and border each time. A window placed before it is first shown is taken the same
// way. Its inside is put back where it was, and a shown window shown again.
void set_on_top_hint(QWidget* window, bool on) {
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) {
    if (on) window->raise();
    return;
  }
  const bool shown = window->isVisible();
  const bool placed = window->testAttribute(Qt::WA_Moved);
  const QRect inside = window->geometry();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown || placed) window->setGeometry(inside);
  if (shown) window->show();
}

}  // namespace

void call_settheme(QWidget* window) {
  if (auto* themed = dynamic_cast<ThemedWindow*>(window)) themed->settheme();
}

void set_topmost(QWidget* window) { set_on_top_hint(window, true); }

void clear_topmost(QWidget* window, const WindowRegistry& registry) {
  set_on_top_hint(window, false);
  for (ToolWindow n : on_top_order) {
    QWidget* tool = registry.window(n);
    if (!tool) continue;
    auto* box = tool->findChild<QCheckBox*>(QStringLiteral("Check1"));
    if (box && box->isChecked()) set_topmost(tool);
  }
}

// A missing place is left missing: the window takes its own first place when it opens, where a
// created default would put every tool window on the same spot.
void check_window_positions() {
  SettingsStore& store = SettingsStore::instance();
  auto repair = [&](ToolWindow n, const QString& left, const QString& top) {
    for (const auto& [edge, fallback] : {std::pair{"Left", left}, std::pair{"Top", top}}) {
      const SettingKey name = window_place_setting(n, edge);
      const std::optional<QString> stored = store.find_setting(name);
      if (stored && round_half_even(leading_number(*stored)) < 0) store.save_setting(name, fallback);
    }
  };
  repair(ToolWindow::main_window, QStringLiteral("2000"), QStringLiteral("1230"));
  for (ToolWindow n : standard_window_order) repair(n, QStringLiteral("3000"), QStringLiteral("1850"));
}

bool unload_all_windows(const WindowRegistry& registry) {
  // Every question first: a Cancel leaves every window open, none half closed.
  for (ToolWindow n : standard_window_order) {
    auto* asking = dynamic_cast<CloseQuestions*>(registry.window(n));
    if (!asking || asking->may_close()) continue;
    for (ToolWindow m : standard_window_order)
      if (auto* asked = dynamic_cast<CloseQuestions*>(registry.window(m))) asked->close_called_off();
    return false;
  }
  bool all_closed = true;
  for (ToolWindow n : standard_window_order)
    if (QWidget* tool = registry.window(n)) all_closed = tool->close() && all_closed;
  return all_closed;
}

void close_other_windows(const QWidget* main_window) {
  // Closing one window may delete others (its dialogs, a window deleted on close).
  const QWidgetList windows = QApplication::topLevelWidgets();
  const std::vector<QPointer<QWidget>> open(windows.begin(), windows.end());
  for (const QPointer<QWidget>& window : open)
    if (window && window != main_window && window->isVisible()) window->close();
}

void minimize_all_windows(const QWidget* main_window, const WindowRegistry& registry) {
  const Qt::WindowStates state = main_window->windowState();
  if (state.testFlag(Qt::WindowMaximized)) return;
  const bool minimized = state.testFlag(Qt::WindowMinimized);
  for (ToolWindow n : standard_window_order) {
    QWidget* tool = registry.window(n);
    if (!tool) continue;
    if (minimized) tool->setWindowState(Qt::WindowMinimized);
    else tool->setWindowState(Qt::WindowNoState);
  }
}

void raise_run_output_windows(const WindowRegistry& registry) {
  for (ToolWindow n : {ToolWindow::video_memory_screen, ToolWindow::memory_mapped_terminal, ToolWindow::port_terminal})
    if (QWidget* output = registry.window(n); output && output->isVisible() && !output->isMinimized()) output->raise();
}

void apply_theme_all_windows(QWidget* main_window, const WindowRegistry& registry) {
  call_settheme(main_window);
  for (ToolWindow n : standard_window_order)
    if (QWidget* tool = registry.window(n)) call_settheme(tool);
}

void apply_main_font_all(QWidget* main_window, const WindowRegistry& registry) {
  QList<QWidget*> given{main_window};
  apply_main_font(main_window);
  for (ToolWindow n : standard_window_order)
    if (QWidget* tool = registry.window(n)) {
      apply_main_font(tool);
      given << tool;
    }
  // The windows outside the table (Bug Report, Check For Updates, a text viewer) take it too.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (window->isVisible() && !given.contains(window) && type != Qt::Popup && type != Qt::ToolTip)
      apply_main_font(window);
  }
}

}  // namespace corvanta
