// The base of the two source editing windows (the assembler window and the BASIC Compiler
// window): the source editor with its find and help panels, the caption that carries the file
// name, the file dialogs, the save question, the File menu's recent files, auto save, the
// Bookmarks submenu and common Edit items, and the Options items both have. The windows add
// their language, their own commands and the names of their settings.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "auto_save.h"
#include "auto_save_settings.h"
#include "foundation/recent_files.h"
#include "foundation/windows/close_questions.h"
#include "foundation/windows/held_close.h"

class QAction;
class QMenu;
class QTimer;

namespace corvanta {

class EditorControl;
class FindPanel;
class HelpPanel;
class SettingsStore;
struct DialogContext;
struct EditorWindowContext;

// What differs between the two windows in what they share: captions, texts and settings.
struct SourceEditorNames {
  QString caption_prefix;               // "Assembler - ", followed by the file name or "UNTITLED"
  QString modified_question;            // the save question of a modified source
  QString file_filter;                  // the file dialogs' filter
  const Setting* auto_start_setting;    // "Auto Start Asm File"
  const Setting* show_recent_setting;   // "Show Recent Files - Assembler"
  const Setting* recent_files{};        // "Recent Files - Assembler - *"
  const Setting* focus_setting;         // "Focus With MouseMove New - Assembler"
  AutoSaveSettings auto_save_settings;  // "Assembler Auto Save" and its kin
};

class SourceEditorWindow : public QMainWindow, public CloseQuestions {
  Q_OBJECT
 public:
  ~SourceEditorWindow() override;

  // The file dialogs: title and initial folder in, the chosen path out ("" = cancelled).
  // Tests replace them.
  std::function<QString(const QString& title, const QString& folder)> choose_open_path;
  std::function<QString(const QString& title, const QString& folder)> choose_save_path;

  // The file name from the caption ("UNTITLED" when none).
  QString file_name() const { return windowTitle().mid(names_.caption_prefix.size()); }
  bool untitled() const { return windowTitle().endsWith("UNTITLED"); }
  // "Show Recent Files" read again: its check mark and the File menu's entries.
  void apply_show_recent();
  // True from the start of a build command (an assembly, a compile) to its end. The command lets
  // events run while it works: a close of the window meanwhile is carried out at its end.
  bool busy() const { return held_close_.under_way(); }

  EditorControl* QuillmoorSci1;  // the source editor
  FindPanel* findbox = nullptr;  // made by the window, so that it lies over the window's other widgets
  HelpPanel* hpanelbox;          // over the source editor's lower right corner
  QTimer* autosavetimer;

  // File
  QAction *menunew, *menuopen, *menuopenansi, *menusave, *menusaveas, *menuprint, *menuanothereditor;
  QAction *menurecentseparator, *menurecentclear;
  std::array<QAction*, kRecentFileCount> menurecent{};
  // Edit, also the source editor's context menu
  QMenu* menu2;
  QAction *menubreakstart, *menubreakstop, *menustep, *menubreakfast, *menubreakefast, *menubreakultimate;
  QMenu *menubookmarks, *menubreakpoints;
  QAction *menubooktoggle, *menubookclear, *menubookprev, *menubooknext;
  QAction *menubreaktoggle, *menubreakclear, *menubreakprev, *menubreaknext;
  QAction *menuundo, *menuredo, *menucopy, *menucut, *menupaste, *menufind, *menufindnext, *menureplace, *menucomment;
  // Options
  QAction *menueditorsetup, *menushowrecent, *menuautosave, *menufocusmousemove;
  QAction *menuhpanel, *menubookenable, *menubreakenable, *menubooksave, *menubookinfo;

  // Marks options
  int32_t bookmarks_enabled = 1;
  int32_t breakpoints_enabled = 1;
  int32_t save_marks = 1;  // bookmarks and breakpoints are saved in the source file
  int32_t focus_with_mouse_move = 0;
  // Auto save
  int32_t autosave_on = 1;
  AutoSaveRotation autosave;
  bool autosave_past_bounds_said = false;
  // Recent files
  int32_t show_recent = 1;
  RecentFiles recent_files;

 protected:
  SourceEditorWindow(SourceEditorNames names, EditorWindowContext& context, QWidget* parent);

  // The window's own parts: the open source's full path, New (false when the user kept the
  // old text), Save, the reopening of the remembered source, the auto save's tick, and
  // "Focus With MouseMove" applied to its editors.
  virtual QString source_path() const = 0;
  virtual bool menunew_Click() = 0;
  virtual void menusave_Click() = 0;
  virtual void autostartload() = 0;
  virtual void autosavetimer_Timer() = 0;
  virtual void apply_focus_with_mouse_move() = 0;

  void set_file_name(const QString& name) { setWindowTitle(names_.caption_prefix + name); }
  void notify(const QString& text);
  // Says so when the build's OBJ file leaves out code below its starting address (the
  // assembler's note, empty when it holds the whole program), which makes it no program to load;
  // false when there is nothing to say. `loading`: a build that was to load says it loaded nothing.
  bool say_code_below_obj_start(const std::string& note, bool loading);
  double dpi_factor() const;
  // Yes saves, No goes on without saving; Cancel or a failed save keeps everything as it is
  // and returns false.
  bool ask_to_save();
  // The open source on top of the recent list, while the list is shown.
  void record_recent();
  void start_autosave();
  // The next rotating copy of the text in "autosave" below the folder, written as a save writes
  // the source. A copy past the bounds a source is opened within is written all the same and said
  // once, until a copy keeps within them again.
  void write_autosave(const QString& folder, const QString& base, const QString& extension);
  // The stored "Focus With MouseMove" applied.
  void read_focus_with_mouse_move();
  // Prints the editor's text under the title once the file has a name and the text is there.
  void print_editor(EditorControl* editor, const QString& empty_notice, const QString& title);
  // "Info On Bookmarks And Breakpoints": how the marks column and the navigation button work,
  // with the window's note on the column (ending in a line break, or ""), the language its
  // code lines are quoted as ("assembler"), and its note on what breakpoints need.
  void show_marks_info(const QString& column_note, const QString& language, const QString& breakpoints_note);

  // Menu parts, each at the end of the menu it is given: the File menu's recent entries with
  // "Clear Recent Files List"; the Edit menu's (menu2) Bookmarks submenu, and its Undo to
  // Replace; the Options menu's Editor Setup, Show Recent Files, Auto Save and Focus With
  // MouseMove.
  void add_recent_items(QMenu* file);
  void add_bookmarks_submenu();
  void add_common_edit_items();
  void add_editor_option_items(QMenu* options);

  // Holds busy() for the length of one build command.
  class BusyScope : public HeldClose::Command {
   public:
    explicit BusyScope(SourceEditorWindow& window) : HeldClose::Command(window.held_close_) {}
  };

  SettingsStore& store_;
  DialogContext& dialogs_;
  HeldClose held_close_{*this};

 private:
  void build_recent_menu();
  void menurecent_Click(int n);
  void menuautosave_Click();
  void navigation_button_click(int button);

  SourceEditorNames names_;
};

}  // namespace corvanta
