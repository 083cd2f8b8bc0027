// The current colour theme: its 17 colours that every window's settheme paints with, its name
// and the main window's border switch. Until a theme is loaded the colours hold a plain light
// scheme, so a message shown at start-up is readable.
//
// Every text the program draws reads at 4.5:1 or better on its background, whatever colours a
// theme or a design chose: the painters below move a text colour just far enough towards black
// or white, and disabled text halfway to the background and then back to readable.
#pragma once

#include <QColor>
#include <QPalette>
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

// Paints a widget's background and text with two theme slots; controls drawn as buttons (a
// drop-down list, say) take the same pair.
void paint_with_theme(QWidget* widget, int background_slot, int text_slot);
// Paints a widget's background with a theme slot; its text is black or white, whichever reads
// better. Buttons keep their own colours.
void paint_background(QWidget* widget, int background_slot);
// Fixed design colours (not the theme's) for a control's background and text.
void paint_fixed_colors(QWidget* widget, QColor background, QColor text = Qt::black);
// Black or white, whichever reads better on the background.
QColor black_or_white(const QColor& background);

// Every text colour of the palette made readable on its background, in every colour group.
QPalette readable_palette(QPalette palette);
// The application's own palette made readable, for the controls no theme paints (its disabled
// text is pale grey on light grey).
void use_readable_application_palette();

}  // namespace corvanta
