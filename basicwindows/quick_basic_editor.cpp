/*
 * Fits the shared quick editor window to BASIC source. quick_basic_names hands the base class its
 * captions and settings, and the methods below add the language, keywords, edit commands and file
 * naming. context_.run links the window to a compiled program: include_files and address_of_line
 * answer from its map, and both must cope with there being no link. The Definition command works
 * on the editor's text alone and needs no compile.
 */
#include "quick_basic_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "asmwindows/find_panel.h"
#include "asmwindows/menu_items.h"
#include "asmwindows/source_edit_commands.h"
#include "basic_keyword_handover.h"
#include "basic_names.h"
#include "basic_new_line.h"
#include "basic_run_link.h"
#include "definition_search.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/windows/window_place.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// A free function because its result goes to the base class constructor, which runs before any
// member of QuickBasicEditor is set up.
QuickEditorNames quick_basic_names() {
  QuickEditorNames names;
  names.window = ToolWindow::quick_basic_editor;
  names.caption = "Quick Basic Editor";
  names.last_path_setting = &basic_window_settings::quick_editor_last_path;
  names.show_recent_setting = &basic_window_settings::show_recent_files;
  names.recent_files = &basic_window_settings::quick_editor_recent_files;
  names.find_suffix = " - Compiler 2";
  names.focus_setting = &basic_window_settings::focus_with_mouse_move;
  names.open_title = "Open BASIC Source File";
  names.save_title = "Save BASIC Source As";
  names.file_filter = "Basic BAS files (*.bas);;All files (*)";
  names.breakpoints_setting = &basic_window_settings::enable_breakpoints;
  names.save_marks_setting = &basic_window_settings::save_marks;
  names.breakpoints_refusal =
      "Breakpoints can be used here only with the files that are included in the last compiled and loaded code "
      "with the INLCUDE directive.";
  return names;
}

}  // namespace

QuickBasicEditor::QuickBasicEditor(BasicWindowContext& context, QWidget* parent)
    : QuickEditor(quick_basic_names(), context.store, context.dialogs, context.folders.last_path_2, parent),
      context_(context) {
  setObjectName(QLatin1String(kStoredName));
  // The box only holds the option's state here; Edit, Always On Top changes it.
  Check1->hide();
  EditorControl* editor = QuillmoorSci1;
  // Passing this as the context object ends the connection when the window is destroyed.
  connect(editor, &EditorControl::new_line, this, [editor] { continue_basic_line(*editor); });
}

void QuickBasicEditor::prepare_editor() {
  QuillmoorSci1->set_language(EditorLanguage::kBasic);
  // No bookmarks here; those a file brings stay in its marks line for the BASIC Compiler window.
  QuillmoorSci1->set_bookmarks_shown(false);
}

// The editor and the find panel get the same dpi factor, so they scale together.
void QuickBasicEditor::apply_editor_settings() {
  apply_basic_editor_settings(*QuillmoorSci1, store_, dpi_factor());
  findbox->apply_theme(dpi_factor());
}

void QuickBasicEditor::load_keywords() { basic_keywords_to_editor(context_.basic_keywords, *QuillmoorSci1); }

// Most handlers need nothing but the editor and capture its pointer; Definition goes through the
// window, because it builds an index first. The apostrophe given to comment_selected_lines is
// BASIC's comment mark.
void QuickBasicEditor::add_edit_items(QMenu* edit) {
  EditorControl* editor = QuillmoorSci1;
  menuautocase = item(edit, "Auto Case Control", {}, [editor] { editor->apply_auto_case(); });
  menuautoformat = item(edit, "Auto Format Text", Qt::Key_F12, [editor] { editor->auto_format_text(); });
  menucomment = item(edit, "Co&mment/Uncomment", {}, [editor] { comment_selected_lines(*editor, u'\''); });
  edit->addSeparator();
  menudefinition = item(edit, "&Definition", Qt::CTRL | Qt::Key_D, [this] { menudefinition_Click(); });
}

QString QuickBasicEditor::save_name(const QString& name) const { return basic_save_name(name); }

// Mode 0 marks an error and centres its line so that it comes into view; mode 1 marks the program
// counter's line and asks for no centring. Any other mode does nothing.
void QuickBasicEditor::mark_line(int32_t line, int32_t mode) {
  if (mode == 0) {
    QuillmoorSci1->mark_error_line(line);
    QuillmoorSci1->center_line(line);
  } else if (mode == 1) {
    QuillmoorSci1->mark_pc_line(line);
  }
}

QStringList QuickBasicEditor::include_files() const {
  // The empty first entry takes index 0, so the included files count from 1 in the order of the
  // map.
  QStringList paths{QString()};
  // Without a ready map the list has no entries at all, which differs from a program without
  // includes: that one gives a list holding just the empty entry.
  if (!context_.run || !context_.run->basic_map_ready()) return {};
  for (const QString& file : context_.run->basic_map().basic_include_files) {
    // Brings each path to one spelling so that equal files compare equal: "C:\prog\inc\..\lib.bas"
    // becomes "C:/prog/lib.bas" on Windows. replace changes its string in place, hence the copy of
    // the const name.
    paths << QDir::cleanPath(QFileInfo(QString(file).replace(u'\\', u'/')).absoluteFilePath());
  }
  return paths;
}

int32_t QuickBasicEditor::address_of_line(int32_t file, int32_t line) const {
  // Without a run link the answer is -1, which stands for no address.
  return context_.run ? context_.run->basic_map().find_address_of_basic_file_line(file, line) : -1;
}

// Builds the index anew from the editor's present text at each use, so declarations not yet saved
// are found too. The callback answers each request for an included file with nullopt, meaning no
// text.
void QuickBasicEditor::menudefinition_Click() {
  const QString word = QuillmoorSci1->word_at_caret();
  if (word.isEmpty()) return;
  // The file's own declarations; an included file's text is not searched here.
  const SourceExplorerIndex index =
      build_source_explorer(QuillmoorSci1->text(), [](const QString&) { return std::optional<QString>(); });
  // The patterns are tried in the order given and the first hit ends the search. For a global
  // "count", "Dim count As " is tried before the looser ", count".
  for (const QString& pattern : definition_patterns(index, word)) {
    if (QuillmoorSci1->find_definition(pattern)) return;
  }
}

}  // namespace corvanta
