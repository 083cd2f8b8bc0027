/*
 * Turns the shared quick editor into one for assembler source by handing it a set of captions and
 * settings and filling in its virtual hooks. The base class owns the tabs, the editor control and
 * the order of loading; the code here supplies the language, keywords, extra Edit items, line
 * marks and the two look-ups that breakpoints need. Those look-ups read the assembler's state
 * through the shared context at each call, so their answers follow the last build and no copy is
 * kept here.
 */
#include "quick_assembler_editor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "asm_keyword_handover.h"
#include "editor_main_window_link.h"
#include "find_panel.h"
#include "format_options_dialog.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/window_place.h"
#include "menu_items.h"
#include "settings_catalogue.h"
#include "source_edit_commands.h"
#include "source_names.h"

namespace corvanta {

namespace {

// The base follows these setting pointers without a null test, recent_files already in its
// constructor and the focus and recent-list ones while loading, so none of those may be left out.
QuickEditorNames quick_assembler_names() {
  QuickEditorNames names;
  names.window = ToolWindow::quick_assembler_editor;
  names.caption = "Quick Assembler Editor";
  names.last_path_setting = &asm_window_settings::quick_editor_last_path;
  names.show_recent_setting = &asm_window_settings::show_recent_files;
  names.recent_files = &asm_window_settings::quick_editor_recent_files;
  names.find_suffix = " - Assembler 2";
  names.focus_setting = &asm_window_settings::focus_with_mouse_move;
  names.open_title = "Open Assembler Source File";
  names.save_title = "Save Assembler Source As";
  names.file_filter = "Assembler ASM files (*.asm);;All files (*)";
  names.breakpoints_setting = &asm_window_settings::enable_breakpoints;
  names.save_marks_setting = &asm_window_settings::save_bookmarks;
  names.breakpoints_refusal =
      "Breakpoints can be used here only with the files that are included in the last assembled code with the "
      "INLCUDE directive.";
  return names;
}

}  // namespace

// An empty entry stays in the list as an empty string, so that a position here equals the file
// index of the line table. Were entry 1 of 0 to 2 dropped, file 2 would be found at 1 and its
// breakpoints looked up in the wrong file.
QStringList included_file_paths(const AsmWindowContext& context) {
  QStringList paths;
  for (const std::filesystem::path& file : context.assembler.asm_line_table.asm_include_files) {
    paths << (file.empty() ? QString()
                           : QDir::cleanPath(QFileInfo(QString::fromStdString(file.string())).absoluteFilePath()));
  }
  return paths;
}

QuickAssemblerEditor::QuickAssemblerEditor(AsmWindowContext& context, std::function<int()> mark_style, QWidget* parent)
    : QuickEditor(quick_assembler_names(), context.store, context.dialogs, context.folders.last_path_2, parent),
      context_(context),
      mark_style_(std::move(mark_style)) {
  setObjectName(QLatin1String(kStoredName));
  connect(QuillmoorSci1, &EditorControl::new_line, this,
          [this] { QuillmoorSci1->insert_text(QuillmoorSci1->indent_text()); });
}

void QuickAssemblerEditor::prepare_editor() { QuillmoorSci1->set_language(EditorLanguage::kAssembler); }

void QuickAssemblerEditor::apply_editor_settings() {
  apply_asm_editor_settings(*QuillmoorSci1, store_, dpi_factor());
  findbox->apply_theme(dpi_factor());
}

void QuickAssemblerEditor::load_keywords() { asm_keywords_to_editor(context_.asm_keywords, *QuillmoorSci1); }

void QuickAssemblerEditor::add_edit_items(QMenu* edit) {
  EditorControl* editor = QuillmoorSci1;
  menucomment = item(edit, "Co&mment/Uncomment", {}, [editor] { comment_selected_lines(*editor, u';'); });
  edit->addSeparator();
  menuformat = item(edit, "Format Code", Qt::Key_F12, [this, editor] { format_editor_code(*editor, context_.store); });
  menuformatoptions = item(edit, "Format Code Options", {}, [this] {
    FormatOptionsDialog options(context_.store, context_.dialogs, this);
    show_modal(options);
    activateWindow();
  });
}

QString QuickAssemblerEditor::save_name(const QString& name) const { return asm_save_name(name); }

// The style is asked for at each mark, so a change in the assembler window shows at the next one.
// Mode 4 does not arrive here from mark_shown_line, which handles breakpoint stops itself.
void QuickAssemblerEditor::mark_line(int32_t line, int32_t mode) {
  QuillmoorSci1->set_tracking_mark_style(mark_style_());
  switch (mode) {
    case 0:
      QuillmoorSci1->mark_error_line(line);
      QuillmoorSci1->goto_line(line);
      break;
    case 1: QuillmoorSci1->show_line(line); break;
    case 2: QuillmoorSci1->mark_pc_line(line); break;
    case 3: QuillmoorSci1->mark_next_line(line); break;
    default: break;
  }
}

QStringList QuickAssemblerEditor::include_files() const { return included_file_paths(context_); }

// The last build's map; during a run only when the program running is the one it was made for.
int32_t QuickAssemblerEditor::address_of_line(int32_t file, int32_t line) const {
  const CodeTrackingMap& map = context_.assembler.code_tracking_map;
  const bool running = context_.simulator && context_.simulator->sim_running();
  // With -1 take_from_marks makes no entry for the line, so a mark cannot stop a run whose map
  // does not fit it. Outside a run the map is asked whatever asm_tracking_active holds.
  return running && map.asm_tracking_active != 1 ? -1 : map.find_address_of_file_line(file, line);
}

}  // namespace corvanta
