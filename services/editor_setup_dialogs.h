// The three dialogs Editor Setup asks through: the font, the colour and the scheme choice.
// Each returns nothing when cancelled. Tests put answers in their place.
#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace corvanta {

struct FontChoice {
  QString name;
  double size = 10;
};

struct EditorSetupDialogs {
  std::function<std::optional<FontChoice>(QWidget* owner, const FontChoice& preset)> choose_font;
  std::function<std::optional<QRgb>(QWidget* owner, QRgb preset)> choose_color;
  // The index chosen among the items, none preselected.
  std::function<std::optional<int32_t>(const QString& prompt, const QStringList& items)> choose_option;
};

// The platform's font and colour dialogs and the Select Option window.
EditorSetupDialogs platform_editor_setup_dialogs();

}  // namespace corvanta
