// What code calls on a window it knows only as a QWidget: the theme change, Resize Windows, the
// wheel hook and Editor Setup. A window takes part by deriving from the interface; the callers
// find it with dynamic_cast and pass over a window that does not implement it.
#pragma once

#include <array>
#include <cstdint>

class QWidget;

namespace corvanta {

// Repaints the window in the current theme colours.
class ThemedWindow {
 public:
  virtual void settheme() = 0;

 protected:
  ~ThemedWindow() = default;
};

// Runs the window's load steps again: its contents, place and on-top state at a new scale.
class ReloadedWindow {
 public:
  virtual void Form_Load() = 0;

 protected:
  ~ReloadedWindow() = default;
};

// Receives the mouse wheel while hooked: key-state flags, the turn and the pointer's screen
// position (WheelArguments in mouse_wheel_hook.h).
class WheelWindow {
 public:
  virtual void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) = 0;
  // Up to three controls whose wheel events reach MouseWheel beside the window's own.
  virtual std::array<QWidget*, 3> wheel_controls() { return {}; }

 protected:
  ~WheelWindow() = default;
};

// A main window laid out by Qt layouts, which scales itself by "Scale 1".
class SelfScalingMainWindow {
 public:
  virtual void apply_main_window_scale() = 0;

 protected:
  ~SelfScalingMainWindow() = default;
};

// Restyles its editors in place from the stored editor settings: text, undo, marks, modified
// flag and view stay.
class EditorSettingsWindow {
 public:
  virtual void apply_editor_settings() = 0;

 protected:
  ~EditorSettingsWindow() = default;
};

}  // namespace corvanta
