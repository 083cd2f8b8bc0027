#include "theme_colors.h"

#include <QPalette>

namespace corvanta {

ThemeColors& theme_colors() {
  static ThemeColors colors = {0xFFFFFF, 0xF0F0F0, 0x000000, 0x3875D7, 0xFFFFFF, 0xE4E4E4, 0x000000, 0xFFFFFF, 0x000000,
                               0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xF7F7F7, 0x000000};
  return colors;
}

QString& color_theme() {
  static QString name;
  return name;
}

int32_t& color_theme_border() {
  static int32_t border = 1;
  return border;
}

void paint_background(QWidget* widget, int background_slot) {
  QPalette palette = widget->palette();
  const QColor back(theme_colors()[background_slot]);
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Base, back);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Disabled text is drawn halfway between the text and the background colour, so that a
// disabled control looks disabled in every theme.
void paint_with_theme(QWidget* widget, int background_slot, int text_slot) {
  paint_background(widget, background_slot);
  QPalette palette = widget->palette();
  const QColor text(theme_colors()[text_slot]);
  const QColor back(theme_colors()[background_slot]);
  const QColor muted((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, muted);
  }
  widget->setPalette(palette);
}

}  // namespace corvanta
