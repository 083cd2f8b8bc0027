// A tool window's place and its "Always On Top" box, kept in the settings store under its
// window number: "Window<n> Left", "Top", "Width", "Height" (twips, as decimal text) and
// "On Top <n>" ("0" or "1"). Where no place is stored yet, the window takes its first place
// (window_placement.h); wherever it comes from, a window lies wholly on a screen.
#pragma once

#include <QWidget>

#include "foundation/settings_store.h"
#include "window_manager.h"

namespace corvanta {

// One of the window's place values: "Window<n> Left", "Top", "Width", "Height".
SettingKey window_place_setting(ToolWindow n, const char* what);

// Stores the position of the window's inside (its frame left out), and its size when it keeps one:
// those of its normal state, the place a maximized or minimized window returns to.
void save_window_place(const QWidget* window, ToolWindow n, bool with_size);
// At a close: stores the normal place as save_window_place does, and sets a maximized or
// minimized window back to the normal state, in which it opens again.
void save_place_at_close(QWidget* window, ToolWindow n, bool with_size);

// Moves (and with_size: resizes) the window to its stored place, kept on a screen; missing
// values are created from the window's first place. A place that had to be moved onto the
// screen is stored so.
void restore_window_place(QWidget* window, ToolWindow n, bool with_size);
// The same, storing nothing: for a window whose load settles its size only later, which then
// takes its place again with restore_window_place. Returns whether the place had to be moved.
bool take_stored_place(QWidget* window, ToolWindow n, bool with_size);

// Whether the window has a stored place ("Window<n> Left" and "Top").
bool has_stored_place(ToolWindow n);

// Chooses the window's first place again, for the size it has now, and stores it.
void take_first_place(QWidget* window, ToolWindow n, bool with_size);

// Moves the window, and shrinks it as far as its minimum size allows, to lie wholly on the
// screen it overlaps most, or on the nearest one.
void keep_on_screen(QWidget* window);
// Every window, whenever it is shown, lies wholly on a screen; one that keeps no place of its
// own opens at the first free step of the cascade on the main window's screen.
void keep_windows_on_screen();

// The stored "On Top <n>" ("1" by default for the help viewer, else "0"), as every window with
// the box reads it: the number the text begins with, rounded, and on unless it is 0.
bool stored_on_top(ToolWindow n, SettingsStore& store = SettingsStore::instance());
// Stores the box's state as "1" or "0".
void store_on_top(ToolWindow n, bool on, SettingsStore& store = SettingsStore::instance());

// Whether a window restores its box at load: the quick editors and the help viewer always, the
// others only while "Save Always On Top" is set.
bool restores_on_top(ToolWindow n, int32_t save_always_on_top);

// The click handler of a window's box: on top or off the top band, then the value stored.
void on_top_box_clicked(QWidget* window, ToolWindow n, bool checked,
                        const WindowRegistry& registry = window_registry());

}  // namespace corvanta
