/*
 * Supplies the font, colour and option pickers as three functions, each of which runs one modal
 * window and turns a cancelled choice into an empty optional.
 */
#include "editor_setup_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/show_modal.h"

namespace corvanta {

EditorSetupDialogs platform_editor_setup_dialogs() {
  EditorSetupDialogs dialogs;
  dialogs.choose_font = [](QWidget* owner, const FontChoice& preset) -> std::optional<FontChoice> {
    QFontDialog dialog(font_dialog_start(preset.name, preset.size), owner);
    dialog.setWindowTitle(QStringLiteral("Font"));
    if (show_modal(dialog) != QDialog::Accepted) return std::nullopt;
    const QFont font = dialog.selectedFont();
    return FontChoice{font.family(), font.pointSizeF()};
  };
  dialogs.choose_color = [](QWidget* owner, QRgb preset) -> std::optional<QRgb> {
    QColorDialog dialog(QColor(preset), owner);
    dialog.setWindowTitle(QStringLiteral("Color"));
    // An invalid colour counts as no choice, since its rgb() would otherwise come back as black.
    if (show_modal(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid()) return std::nullopt;
    return dialog.selectedColor().rgb();
  };
  dialogs.choose_option = [](const QString& prompt, const QStringList& items) -> std::optional<int32_t> {
    OptionPickerContext& picker = option_pickers();
    // The picker context is shared and may hold an earlier choice, so it is reset to -1 first; a
    // window closed without a choice then reads as cancelled.
    picker.select_option_index = -1;
    picker.select_option_prompt = prompt;
    picker.select_option_prompt2.clear();
    for (qsizetype i = 0; i < items.size() && i < option_rows; ++i) picker.select_option_items[i] = items[i];
    // The index of the last filled row, not a count: three items give 2, an empty list gives -1,
    // and items beyond option_rows are left out.
    picker.select_option_last = static_cast<int32_t>(std::min<qsizetype>(items.size(), option_rows)) - 1;
    SelectOptionWindow window(picker);
    show_modal(window);
    if (picker.select_option_index < 0) return std::nullopt;
    return picker.select_option_index;
  };
  return dialogs;
}

}  // namespace corvanta
