#include "theme_colors.h"

#include <QPalette>

namespace corvanta {

ThemeColors& theme_colors() {
  static ThemeColors colors = {
      0xFFFFFF, 0xF0F0F0, 0x000000, 0x3875D7, 0xFFFFFF, 0xE4E4E4, 0x000000, 0xFFFFFF, 0x000000,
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

void paint_with_theme(QWidget* widget, int background_slot, int text_slot) {
  paint_background(widget, background_slot);
  QPalette palette = widget->palette();
  const QColor text(theme_colors()[text_slot]);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget->setPalette(palette);
}

}  // namespace corvanta
