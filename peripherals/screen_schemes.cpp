/*
 * Holds the colour table of the text screens and lets the user choose a row through the shared
 * option picker, which carries both the question and the answer.
 */
#include "screen_schemes.h"

#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/show_modal.h"

namespace corvanta {

// A scheme is identified by its position here, so reordering the rows changes what an existing
// index means.
const std::array<ScreenScheme, 5> screen_schemes = {{{"white background", {255, 255, 255}, {0, 0, 0}},
                                                     {"light background", {255, 224, 192}, {0, 0, 0}},
                                                     {"dark background", {39, 39, 39}, {199, 254, 241}},
                                                     {"green background", {130, 250, 110}, {0, 0, 0}},
                                                     {"blue background", {40, 45, 110}, {255, 255, 255}}}};

int32_t pick_screen_scheme(const QString& prompt2, int32_t current) {
  OptionPickerContext& picker = option_pickers();
  picker.select_option_prompt = QStringLiteral("Please select");
  picker.select_option_prompt2 = prompt2;
  for (size_t i = 0; i < screen_schemes.size(); ++i)
    picker.select_option_items[i] = QString::fromLatin1(screen_schemes[i].name);
  // Index of the last entry, not a count: five schemes give 4. It must change together with the
  // table.
  picker.select_option_last = 4;
  picker.select_option_index = current;
  SelectOptionWindow window;
  show_modal(window);
  return picker.select_option_index;
}

}  // namespace corvanta
