// The BASIC Compiler window's Source Explorer: the panel at the right, rebuilt after the file and
// compile commands, its Options items (show, width, font size), and the help panel's offers
// while typing, which read the same index.
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <array>
#include <cmath>

#include "asmwindows/help_panel.h"
#include "basic_compiler_window.h"
#include "foundation/checked_number.h"
#include "foundation/editor/editor_control.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/show_modal.h"
#include "help_autocomplete.h"
#include "settings_catalogue.h"
#include "source_explorer_panel.h"

namespace corvanta {

namespace {

struct HelpPanelOption {
  const char* caption;
  const Setting* setting;
};

// The order matters: word_completed passes entries 0 to 3 to autocomplete_offer by position, so a
// new option belongs after them. The fifth is read by help_panel_fast_disappearing through its own
// setting.
constexpr std::array<HelpPanelOption, 5> kHelpPanelOptions{{
    {"Autocomplete Dim statement", &basic_window_settings::help_panel_dim},
    {"Autocomplete #define directive", &basic_window_settings::help_panel_define},
    {"Autocomplete Gosub statement", &basic_window_settings::help_panel_gosub},
    {"Autocomplete Call statement", &basic_window_settings::help_panel_call},
    {"Fast disappearing if insert mode not used immediately", &basic_window_settings::help_panel_fast_disappearing},
}};

}  // namespace

void BasicCompilerWindow::build_source_explorer_panel() {
  explorer = new SourceExplorerPanel(*QuillmoorSci1, context_.store, centralWidget());
  // The cast is unchecked, so the central widget must already have its grid layout. The panel
  // takes column 2 and spans rows 0 to 5.
  static_cast<QGridLayout*>(centralWidget()->layout())->addWidget(explorer, 0, 2, 6, 1);
  // The offered text is fitted to the current line and caret column at the moment of insertion,
  // not when the offer was made.
  connect(hpanelbox, &HelpPanel::insert, this, [this](const QString& text) {
    QuillmoorSci1->insert_text(
        help_insert_text(text, QuillmoorSci1->current_line_text(), QuillmoorSci1->caret_column()));
  });
}

void BasicCompilerWindow::setup_source_explorer() {
  explorer->clear_explorer_lists();
  explorer->apply_explorer_grid_colors(dpi_factor());
  layout_source_explorer();
  if (explorer_visible == 1) explorer->show_explorer();
}

void BasicCompilerWindow::layout_source_explorer() {
  SettingsStore& store = context_.store;
  const double factor = dpi_factor();
  explorer_visible = store.get_setting_num(basic_window_settings::explorer_visible);
  const int width =
      static_cast<int>(std::lround(store.get_setting_num(basic_window_settings::explorer_width) * factor));
  // Points at 96 dpi, scaled with the screen as the explorer's width is.
  const int font_size = round_half_even(store.get_setting_num(basic_window_settings::explorer_font_size) * factor);
  // A stored value other than 0 or 1 leaves the tick unchanged.
  if (explorer_visible == 0 || explorer_visible == 1) menushowexplorer->setChecked(explorer_visible == 1);
  explorer->set_explorer_size(width, font_size, factor);
  explorer->setVisible(explorer_visible != 0);
  // 10000 twips wide with the explorer, 5000 without; 6000 high (15 twips a pixel at 96 dpi).
  setMinimumSize(round_half_even((explorer_visible != 0 ? 10000 : 5000) * factor / 15),
                 round_half_even(6000 * factor / 15));
}

void BasicCompilerWindow::refresh_source_explorer() {
  // Built even while the panel is hidden, because word_completed takes its offers from
  // explorer->index.
  explorer->build_source_explorer(folder());
  if (explorer_visible == 1) explorer->show_explorer();
}

void BasicCompilerWindow::menushowexplorer_Click() {
  // Only the store is changed here; layout_source_explorer reads the value back into
  // explorer_visible, which refresh_source_explorer then tests. The three calls must keep this
  // order.
  context_.store.save_setting_num(basic_window_settings::explorer_visible, explorer_visible == 1 ? 0 : 1);
  layout_source_explorer();
  refresh_source_explorer();
}

// The answer is taken within the setting's bounds, which its reading keeps as well.
void BasicCompilerWindow::ask_explorer_number(const QString& prompt, int32_t current, const Setting& setting) {
  const int32_t low = setting.low;
  const int32_t high = setting.high;
  const QString answer = my_input_box(prompt, product_caption(), QString::number(current), context_.dialogs);
  // The number is rounded before the range test, with halves going to the even neighbour: 8.5
  // becomes 8 and 7.5 becomes 8.
  const int32_t value = round_half_even(leading_number(answer));
  // A value out of range is reported and dropped, so both the setting and the layout stay as they
  // are.
  if (value < low || value > high) {
    notify(QString("Allowed range %1-%2.").arg(low).arg(high));
    return;
  }
  context_.store.save_setting_num(setting, value);
  layout_source_explorer();
}

// The range in the prompt is plain text, while the test uses the bounds of the setting; a change
// to one needs the other changed too. The same holds for the font size below.
void BasicCompilerWindow::menuchangewidth_Click() {
  ask_explorer_number("Enter new Source Explorer Width [100-500 pixels].", explorer->width(),
                      basic_window_settings::explorer_width);
}

void BasicCompilerWindow::menuchangefontsize_Click() {
  ask_explorer_number("Enter new Source Explorer Font Size [7-10].",
                      context_.store.get_setting_num(basic_window_settings::explorer_font_size),
                      basic_window_settings::explorer_font_size);
}

// Fills the shared picker context from the table before the window is created. select_options_last
// is an index, so five options give 4.
void BasicCompilerWindow::menuhpaneloptions_Click() {
  OptionPickerContext& picker = option_pickers();
  picker.select_options_title = "Help Panel Options";
  picker.select_options_subtitle.clear();
  picker.select_options_last = static_cast<int32_t>(kHelpPanelOptions.size()) - 1;
  for (size_t i = 0; i < kHelpPanelOptions.size(); ++i) {
    picker.select_options_captions[i] = kHelpPanelOptions[i].caption;
    // Key and default come from the same Setting that the reading code uses, so the dialog and the
    // readers cannot disagree on the name.
    picker.select_options_keys[i] = QString::fromUtf8(kHelpPanelOptions[i].setting->name);
    picker.select_options_defaults[i] = kHelpPanelOptions[i].setting->number_default;
    picker.select_options_numeric[i] = 0;
  }
  SelectOptionsWindow window(picker, context_.dialogs);
  show_modal(window);
}

// Every completed word gets its keyword help first; an offer, if there is one, then replaces the
// lines in the panel.
void BasicCompilerWindow::word_completed(const QString& word) {
  keyword_help_at_caret(word);
  // The settings file is read only after the few words the panel may offer something after, not
  // at the end of every word typed.
  if (hpanelbox->help_panel_on != 1 || !autocomplete_word(word)) return;
  SettingsStore& store = context_.store;
  // Reads a switch by its position in kHelpPanelOptions; only the value 1 counts as on.
  const auto option = [&store](size_t i) { return store.get_setting_num(*kHelpPanelOptions[i].setting) == 1; };
  const std::optional<HelpPanelOffer> offer =
      autocomplete_offer(word, explorer->index, {option(0), option(1), option(2), option(3)});
  // Without an offer the panel keeps what it shows.
  if (!offer) return;
  // The old lines go first, since add_help_line adds to those already there.
  hpanelbox->clear_help_lines();
  for (const QString& line : offer->lines) hpanelbox->add_help_line(line);
  hpanelbox->show_help_panel(offer->rows, offer->kind);
}

// The kind is tested first, so the store is read only while the panel holds an insert offer.
bool BasicCompilerWindow::help_panel_fast_disappearing() const {
  return hpanelbox->help_kind() == kHelpInsert &&
         context_.store.get_setting_num(basic_window_settings::help_panel_fast_disappearing) == 1;
}

}  // namespace corvanta
