/*
 * Builds a fixed grid of 27 labels once and afterwards changes just their text, place and
 * visibility. The owner calls layout_panel when slots, commands or scale change, and line_extents
 * then measures what that layout left. Clicks on the labels leave as button_clicked with line and
 * slot counted from 0, so the receiver looks up the command itself.
 */
#include "shortcut_panel.h"

#include <QMouseEvent>
#include <cmath>

#include "foundation/windows/click_label.h"

namespace corvanta {
namespace {

// The panel's measures in twips (15 to a pixel at 96 dpi), before scaling.
constexpr std::array<int, 4> frame_heights = {0, 315, 555, 795};
constexpr std::array<int, 3> line_tops = {30, 270, 510};
constexpr int button_height = 255;
constexpr int caption_padding = 315;
constexpr int twips_per_pixel = 15;

// Rounds to the nearest pixel: 315 twips give 21 at scale 1, and 31.5, so 32, at scale 1.5.
int pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

void paint_dark(QWidget* widget) { paint_fixed_colors(widget, 0x404040, 0xFFFFFF); }

}  // namespace

ShortcutPanel::ShortcutPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("shortframe"));
  paint_dark(this);
  for (int line = 0; line < shortcut_line_count; ++line)
    for (int slot = 0; slot < shortcut_slots_per_line; ++slot) {
      auto* button = new ClickLabel(this);
      button->setObjectName(QStringLiteral("shortlin%1").arg(line + 1));
      button->setProperty("index", slot);
      button->setFrameShape(QFrame::Box);
      button->setLineWidth(1);
      button->setAlignment(Qt::AlignCenter);
      paint_dark(button);
      button->hide();
      connect(button, &ClickLabel::clicked, this, [this, line, slot] { emit button_clicked(line, slot); });
      connect(button, &ClickLabel::double_clicked, this, [this, line, slot] { emit button_clicked(line, slot); });
      shortlin[line][slot] = button;
    }
  hide();
}

// The line count must be 0 to 3 and the commands valid indices, as load_shortcut_frame ensures:
// the count indexes frame_heights unchecked, and at() throws on a command beyond the list.
int ShortcutPanel::layout_panel(const ShortcutSlots& panel_slots, const ShortcutCommands& commands, double s,
                                bool show_empty) {
  const int lines = panel_slots.shortcut_lines;
  const int height = pixels(frame_heights[lines] * s);
  setFixedHeight(height);
  setVisible(lines != 0);
  if (lines == 0) return height;
  for (int line = 0; line < shortcut_line_count; ++line) {
    int left = 1;
    for (int slot = 0; slot < shortcut_slots_per_line; ++slot) {
      ClickLabel* button = shortlin[line][slot];
      const int32_t command = panel_slots.shortcut_slots[line][slot];
      const QString caption = commands.shortcut_command_captions.at(command);
      button->setText(caption);
      button->setToolTip(caption == empty_shortcut_caption ? QString() : commands.shortcut_command_names.at(command));
      const int width = button->fontMetrics().horizontalAdvance(caption) + pixels(caption_padding * s);
      button->setGeometry(left, pixels(line_tops[line] * s), width, pixels(button_height * s));
      // Widths of 80 and 60 put the first two buttons at 1 and 80. Hidden buttons advance the
      // position too.
      left += width - 1;  // neighbours share their border line
      const bool empty = caption == empty_shortcut_caption;
      button->setVisible(line < lines && (!empty || show_empty));
    }
  }
  return height;
}

// Later slots overwrite earlier ones, so the last button with a command decides. Texts are tested
// and not visibility, so filled lines beyond the shown count are measured too.
std::array<int32_t, shortcut_line_count> ShortcutPanel::line_extents() const {
  std::array<int32_t, shortcut_line_count> extents{};
  for (int line = 0; line < shortcut_line_count; ++line)
    for (const ClickLabel* button : shortlin[line])
      if (button->text() != empty_shortcut_caption) extents[line] = button->geometry().right() + 1;
  return extents;
}

void ShortcutPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit background_clicked();
  // Accepting the press keeps it from going on to the parent widget's own press handler.
  event->accept();
}

}  // namespace corvanta
