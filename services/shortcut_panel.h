// The strip of shortcut buttons: up to three lines of nine labels (shortlin1..shortlin3) in a
// dark frame (shortframe). The main window and the configuration window's preview both use it;
// the preview also shows the empty slots of its shown lines.
#pragma once

#include <QFrame>
#include <array>

#include "shortcut_panel_state.h"

namespace corvanta {

class ClickLabel;

class ShortcutPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ShortcutPanel(QWidget* parent = nullptr);

  // Captions, tooltips, sizes and places of the buttons for the slots at scale s; sets and
  // returns the frame's height (0 with the panel off, which hides it).
  int layout_panel(const ShortcutSlots& panel_slots, const ShortcutCommands& commands, double s, bool show_empty);
  // Per line, the right edge of the rightmost button with a command, 0 for none.
  std::array<int32_t, shortcut_line_count> line_extents() const;

  std::array<std::array<ClickLabel*, shortcut_slots_per_line>, shortcut_line_count> shortlin{};

 signals:
  // A press and a double click each report once: a double click runs a command twice.
  void button_clicked(int line, int slot);
  void background_clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace corvanta
