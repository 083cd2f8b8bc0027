// The frame every modeless tool window shares: its place under its window number, the
// "Always On Top" box, scaling by the tool windows' factor, the main font, the theme's
// background, the mouse-wheel hook while it is active, and the window-open flag from load to
// close request. A window derives from it, builds its controls in its constructor and adds its
// own steps through the virtual hooks; Resize Windows, the theme change and the wheel hook reach
// Form_Load, settheme and MouseWheel through the interfaces of window_calls.h.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "held_close.h"
#include "mouse_wheel_hook.h"
#include "window_calls.h"
#include "window_manager.h"

class QCheckBox;

namespace corvanta {

// Whether Resize Windows rescales the window by "Scale 2" and whether it has the "Always On Top"
// box come from its row of the window table: its places in the rescaled and the on-top orders.
struct ToolWindowTraits {
  ToolWindow number;
  bool stores_size = false;  // keeps "Window<n> Width" and "Height" beside its place
};

class ToolWindowFrame : public QWidget, public ThemedWindow, public ReloadedWindow, public WheelWindow {
  Q_OBJECT
 public:
  explicit ToolWindowFrame(ToolWindowTraits traits, QWidget* parent = nullptr);
  ~ToolWindowFrame() override;

  // The frame's load steps, then the window's own (load_window). Runs again on an open window,
  // which returns it to its stored place.
  void Form_Load() override;
  // Background from theme slot 0, then the window's own slots (theme_window).
  void settheme() override;
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override;

  ToolWindow number() const { return traits_.number; }
  // The factor the last load scaled by (1.0 when none): fixed measures of a layout follow it.
  float layout_scale() const { return layout_scale_; }

  QCheckBox* Check1 = nullptr;  // "Always On Top"; clear_topmost finds it by this name
  void Check1_Click();

 protected:
  virtual void load_window() {}
  virtual void theme_window() {}
  virtual void wheel_turned(const WheelArguments&) {}

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  // A command of the window that lets events run holds it: the window does not close under it.
  HeldClose held_close_{*this};

 private:
  static bool saves_positions();
  void take_place();
  void settle_place(bool placed_before);

  ToolWindowTraits traits_;
  float layout_scale_ = 1.0f;
};

}  // namespace corvanta
