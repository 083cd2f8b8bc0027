#include "editor_setup_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_option_window.h"

namespace corvanta {

EditorSetupDialogs platform_editor_setup_dialogs() {
  EditorSetupDialogs dialogs;
  dialogs.choose_font = [](QWidget* owner, const FontChoice& preset) -> std::optional<FontChoice> {
    bool chosen = false;
    const QFont font =
        QFontDialog::getFont(&chosen, font_dialog_start(preset.name, preset.size), owner, QStringLiteral("Font"));
    if (!chosen) return std::nullopt;
    return FontChoice{font.family(), font.pointSizeF()};
  };
  dialogs.choose_color = [](QWidget* owner, QRgb preset) -> std::optional<QRgb> {
    const QColor color = QColorDialog::getColor(QColor(preset), owner, QStringLiteral("Color"));
    if (!color.isValid()) return std::nullopt;
    return color.rgb();
  };
  dialogs.choose_option = [](const QString& prompt, const QStringList& items) -> std::optional<int32_t> {
    OptionPickerContext& picker = option_pickers();
    picker.select_option_index = -1;
    picker.select_option_prompt = prompt;
    picker.select_option_prompt2.clear();
    for (qsizetype i = 0; i < items.size() && i < option_rows; ++i) picker.select_option_items[i] = items[i];
    picker.select_option_last = static_cast<int32_t>(std::min<qsizetype>(items.size(), option_rows)) - 1;
    SelectOptionWindow(picker).exec();
    if (picker.select_option_index < 0) return std::nullopt;
    return picker.select_option_index;
  };
  return dialogs;
}

}  // namespace corvanta
