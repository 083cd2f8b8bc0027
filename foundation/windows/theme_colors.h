// The 17 colours of the current colour theme that every window's settheme paints with. Until a
// theme is loaded they hold a plain light scheme, so a message shown at start-up is readable.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

namespace corvanta {

using ThemeColors = std::array<QRgb, 17>;

ThemeColors& theme_colors();

// Paints a widget's background and text with two theme slots.
void paint_with_theme(QWidget* widget, int background_slot, int text_slot);
void paint_background(QWidget* widget, int background_slot);

}  // namespace corvanta
