// The current colour theme: its 17 colours that every window's settheme paints with, its name
// and the main window's border switch. Until a theme is loaded the colours hold a plain light
// scheme, so a message shown at start-up is readable.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

namespace corvanta {

using ThemeColors = std::array<QRgb, 17>;

ThemeColors& theme_colors();
// The name as stored in "Color Theme", also when no theme carries it.
QString& color_theme();
// 1: the main window's panels are drawn with a border; 0: without.
int32_t& color_theme_border();

// Paints a widget's background and text with two theme slots.
void paint_with_theme(QWidget* widget, int background_slot, int text_slot);
void paint_background(QWidget* widget, int background_slot);

}  // namespace corvanta
