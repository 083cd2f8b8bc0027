/*
 * Keeps the theme's colours, name and border switch in function-local statics and puts colours on
 * widgets through Qt palettes. The public painters differ in where their two colours come from and
 * whether buttons take them; they share one helper, which sets the roles, has the text corrected
 * against its background and then hands the palette to the widget. Theme slots are read at the
 * moment of the call, so a widget shows a changed theme only once it is painted again.
 */
#include "theme_colors.h"

#include <QApplication>
#include <QMenuBar>

#include "foundation/text_contrast.h"

namespace corvanta {

// Callers get a reference to the one shared array, so writing through it changes the theme for
// later painting.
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

namespace {

// Which text role is drawn on which background role.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> text_on_background[] = {
    {QPalette::WindowText, QPalette::Window},    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::PlaceholderText, QPalette::Base}, {QPalette::ToolTipText, QPalette::ToolTipBase},
};

// QColor::rgb() carries alpha in its top byte; the mask leaves 0xRRGGBB for the contrast
// arithmetic.
QColor readable(const QColor& text, const QColor& background) {
  return QColor::fromRgb(readable_on(text.rgb() & 0xFFFFFF, background.rgb() & 0xFFFFFF));
}

QColor halfway(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// setColor without a group sets the active, inactive and disabled colours alike.
void set_roles(QPalette& palette, std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
  for (QPalette::ColorRole role : roles) palette.setColor(role, color);
}

void paint(QWidget* widget, const QColor& background, const QColor& text, bool with_buttons) {
  QPalette palette = widget->palette();
  set_roles(palette, {QPalette::Window, QPalette::Base}, background);
  set_roles(palette, {QPalette::WindowText, QPalette::Text}, text);
  if (with_buttons) {
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::ButtonText, text);
  }
  // Corrected only after the roles are set, since each text colour is judged against its final
  // background.
  widget->setPalette(readable_palette(palette));
  widget->setAutoFillBackground(true);
  // A menu bar draws its items in the button text colour, but on the window's own colour.
  for (QMenuBar* bar : widget->findChildren<QMenuBar*>()) {
    QPalette own = bar->palette();
    // Copied group by group, so that a disabled item keeps its dimmer colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      own.setColor(group, QPalette::ButtonText, own.color(group, QPalette::WindowText));
    bar->setPalette(own);
  }
}

}  // namespace

QPalette readable_palette(QPalette palette) {
  for (const auto& [text_role, background_role] : text_on_background) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, text_role,
                       readable(palette.color(group, text_role), palette.color(group, background_role)));
    }
    // Disabled text halfway to its background looks disabled; brought back to readable, it stays legible.
    const QColor background = palette.color(QPalette::Disabled, background_role);
    // Read after the loop above has corrected it. Starting from the active text, not the old
    // disabled colour, keeps repeated calls from fading it further.
    const QColor enabled = palette.color(QPalette::Active, text_role);
    // Black on 0xF0F0F0 gives 0x787878 halfway, about 3.9:1, which is then darkened to reach
    // 4.5:1.
    palette.setColor(QPalette::Disabled, text_role, readable(halfway(enabled, background), background));
  }
  return palette;
}

QColor black_or_white(const QColor& background) {
  const uint32_t back = background.rgb() & 0xFFFFFF;
  // A tie goes to black.
  return contrast_ratio(0x000000, back) >= contrast_ratio(0xFFFFFF, back) ? QColor(Qt::black) : QColor(Qt::white);
}

void use_readable_application_palette() { QApplication::setPalette(readable_palette(QApplication::palette())); }

// The slot indexes the array unchecked, so it must be 0 to 16.
void paint_background(QWidget* widget, int background_slot) {
  const QColor back(theme_colors()[background_slot]);
  paint(widget, back, black_or_white(back), false);
}

void paint_with_theme(QWidget* widget, int background_slot, int text_slot) {
  paint(widget, QColor(theme_colors()[background_slot]), QColor(theme_colors()[text_slot]), true);
}

void paint_fixed_colors(QWidget* widget, QColor background, QColor text) { paint(widget, background, text, false); }

}  // namespace corvanta
