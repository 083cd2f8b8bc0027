// The table of window-open flags, and the operations that act on one window's always-on-top
// state or on every open tool window in the fixed orders of window_table.h.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "window_table.h"

namespace corvanta {

class WindowRegistry {
 public:
  // 101 flags by window number; only exactly -1 counts as open.
  std::array<int16_t, 101> window_open{};

  // A tool window's load handler calls opened, its close-request handler closed.
  void opened(ToolWindow n, QWidget* window);
  void closed(ToolWindow n);
  bool is_open(ToolWindow n) const;
  // The open window of that number, or nullptr.
  QWidget* window(ToolWindow n) const;

  void clear();

  // The main window: owner of notices raised without a window of their own.
  QPointer<QWidget> main_window;

 private:
  std::array<QPointer<QWidget>, 101> windows_{};
};

WindowRegistry& window_registry();

// Calls settheme of the window, if there is one and it is a ThemedWindow.
void call_settheme(QWidget* window);

// Keeps the window above every window that is not on top.
void set_topmost(QWidget* window);
// Takes the window off the top band, then puts back every open window whose box is checked.
void clear_topmost(QWidget* window, const WindowRegistry& registry = window_registry());

// Writes the default back for every stored "Window<n> Left"/"Top" that reads as negative;
// missing values stay missing.
void check_window_positions();
// Closes every open tool window. The windows with questions about unsaved work are all asked
// first; when one is cancelled nothing closes and the result is false. False too when a window
// refused its close anyway.
bool unload_all_windows(const WindowRegistry& registry = window_registry());
// Closes every other window of the program that is still up: the service windows, viewers and
// dialogs that the table does not hold. The main window's close calls it once the tool windows
// have closed, so that no window outlives it and the program ends with it.
void close_other_windows(const QWidget* main_window);
// Open tool windows follow the main window's minimise and restore; maximise leaves them alone.
void minimize_all_windows(const QWidget* main_window, const WindowRegistry& registry = window_registry());
// Raises the open windows a run writes its output to (the two terminals, the video memory
// screen) once, without activating them: a build that loads a program ends with its own window in
// front, and the next step is a run whose output the user reads there.
void raise_run_output_windows(const WindowRegistry& registry = window_registry());
// Calls settheme of the main window, then of each open tool window.
void apply_theme_all_windows(QWidget* main_window, const WindowRegistry& registry = window_registry());
// Gives the main window, then each open tool window, then every other window that is open, the
// "Main Font".
void apply_main_font_all(QWidget* main_window, const WindowRegistry& registry = window_registry());

}  // namespace corvanta
