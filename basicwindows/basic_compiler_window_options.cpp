// The Options menu's commands of the BASIC Compiler window beyond its switches: the reference
// manual, the reports of the last compile, the compiler warnings in the Viewer, the advanced
// compiler options, the compile buttons, and printing from the File menu.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "basic_compiler_window.h"
#include "compiler/settings_catalogue.h"
#include "compiler_core/settings_catalogue.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/show_raised.h"
#include "foundation/windows/window_manager.h"
#include "services/help_viewer.h"
#include "services/text_viewer.h"

namespace corvanta {

namespace {

// Their captions are the settings' names.
constexpr const Setting* kAdvancedOptions[] = {
    &compiler_settings::print_debug_comments,
    &compiler_core_settings::multiple_assignment,
    &compiler_core_settings::postinc_temp,
    &compiler_core_settings::result_as_temp,
    &compiler_core_settings::byte_math_temps,
    &compiler_core_settings::optimize_string_temps,
    &compiler_core_settings::arbitrary_function_name,
};

}  // namespace

// Carries out commands that open or refresh other windows: the warnings viewer, the reference
// manual, the reports and the advanced options. The warnings viewer is made on demand, and its
// callbacks lead back to this window and its editor. The assistant switch opens the manual through
// menurefman_Click, which ends with a keyword lookup at the caret. Several methods let pending
// events run midway, so windows may close in between and pointers have to be read again
// afterwards.
TextViewer* BasicCompilerWindow::warnings_viewer() const { return warnings_viewer_; }

void BasicCompilerWindow::text_warnings_Click() {
  QuillmoorSci1->setFocus();
  // Pending events run here, so the warnings text, the switch and the viewer pointer are tested
  // only afterwards.
  QCoreApplication::processEvents();
  if (compile_->warnings_text.empty() || show_warnings != 1) {
    if (warnings_viewer_) warnings_viewer_->close();
    return;
  }
  if (!warnings_viewer_) {
    warnings_viewer_ = new TextViewer(context_.store);
    // Closing deletes the viewer, so warnings_viewer_ must read as null from then on. The next
    // click then builds a new viewer and sets its callbacks again.
    warnings_viewer_->setAttribute(Qt::WA_DeleteOnClose);
    warnings_viewer_->focus_line = [this](int32_t line) {
      activateWindow();
      QuillmoorSci1->center_line(line);
      QuillmoorSci1->setFocus();
    };
    warnings_viewer_->activate_compiler = [this] { activateWindow(); };
    warnings_viewer_->closed = [this] { text_warnings->hide(); };
  }
  // Reached for a new and an already open viewer alike, so an open one is refreshed with the
  // current warnings.
  warnings_viewer_->setWindowTitle("BASIC Compiler Warnings");
  warnings_viewer_->set_text(QString::fromStdString(compile_->warnings_text));
  warnings_viewer_->show();
  warnings_viewer_->raise();
}

void BasicCompilerWindow::menurefman_Click() {
  HelpViewer* viewer = help_viewer(false);
  // The title tells whether the viewer is already showing this manual. If that caption changes
  // elsewhere, it must change here too, or an open manual is loaded again instead of just raised.
  if (viewer && window_registry().is_open(ToolWindow::help_viewer) &&
      viewer->windowTitle() == "BASIC Compiler Reference Manual") {
    show_raised(viewer);
  } else {
    help_viewer()->showbasiccompilerreferencemanual();
  }
  QCoreApplication::processEvents();
  keyword_help_at_caret({});
}

void BasicCompilerWindow::menuassistant_Click() {
  HelpViewer* viewer = help_viewer(false);
  if (assistant_on == 1) {
    menurefman_Click();
    // Fetched again because menurefman_Click may have created the viewer, and the events it lets
    // run may have closed it.
    viewer = help_viewer(false);
    if (viewer && viewer->Check1->isChecked()) activateWindow();
  } else if (viewer && window_registry().is_open(ToolWindow::help_viewer)) {
    viewer->close();
  }
}

void BasicCompilerWindow::show_report(const QString& caption, const std::string& table) {
  // Without a show_report callback in the context the command does nothing.
  if (context_.show_report) context_.show_report(caption, QString::fromStdString(table));
}

void BasicCompilerWindow::menuadvanced_Click() {
  OptionPickerContext& picker = option_pickers();
  picker.select_options_title = "Advanced Compiler Options";
  // The context comes by reference and may hold text from an earlier picker.
  picker.select_options_subtitle.clear();
  // Holds the last index, not the count: seven options give 6.
  picker.select_options_last = static_cast<int32_t>(std::size(kAdvancedOptions)) - 1;
  for (size_t i = 0; i < std::size(kAdvancedOptions); ++i) {
    const QString name = QString::fromUtf8(kAdvancedOptions[i]->name);
    // The arrays are parallel: index i must describe the same option in each. The setting's name
    // serves as both caption and key.
    picker.select_options_captions[i] = name;
    picker.select_options_keys[i] = name;
    picker.select_options_defaults[i] = kAdvancedOptions[i]->number_default;
    picker.select_options_numeric[i] = 0;
  }
  SelectOptionsWindow window(picker, context_.dialogs);
  show_modal(window);
}

void BasicCompilerWindow::show_compile_buttons() {
  // Any nonzero value shows the buttons, unlike the switches that are compared with 1.
  for (QPushButton* button : {Text1, Text2, Text3, Text4}) button->setVisible(compile_buttons_visible != 0);
}

void BasicCompilerWindow::menuprint_Click() { print_editor(QuillmoorSci1, "The editor is empty.", file_name()); }

}  // namespace corvanta
