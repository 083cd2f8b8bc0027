// The base of the two quick editors (the Quick Basic Editor, window 65, and the Quick Assembler
// Editor, window 68): up to 20 files in tabs over one editor whose content is swapped on a tab
// change, switched and closed by click or by key, the File menu with its own recent list, the
// breakpoints on lines of included files, a find panel, Always On Top, place and wheel. The
// windows add their language, their own Edit items and the names of their settings.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/setting.h"
#include "foundation/windows/close_questions.h"
#include "foundation/windows/held_close.h"
#include "foundation/windows/window_calls.h"
#include "foundation/windows/window_table.h"
#include "quick_asm_breakpoints.h"
#include "quick_editor_tabs.h"
#include "recent_files_menu.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;

namespace corvanta {

class EditorControl;
class FindPanel;
class SettingsStore;
struct DialogContext;

// What differs between the two windows: numbers, captions and settings.
struct QuickEditorNames {
  ToolWindow window{};                   // the Quick Basic or the Quick Assembler Editor
  QString caption;                       // "Quick Basic Editor"
  const Setting* last_path_setting{};    // "Last Path 3"
  const Setting* show_recent_setting{};  // "Show Recent Files - Compiler"
  const Setting* recent_files{};         // "Recent Files - Compiler 2 - *"
  QString find_suffix;                   // " - Compiler 2"
  const Setting* focus_setting{};        // "Focus With MouseMove New - Compiler"
  QString open_title, save_title;        // the file dialogs' titles
  QString file_filter;                   // the file dialogs' filter
  const Setting* breakpoints_setting{};  // "Compiler Enable Breakpoints"
  const Setting* save_marks_setting{};   // "Compiler Save Bookmarks And Breakpoints"
  QString breakpoints_refusal;           // shown when the tab's file is not among the included ones
};

class QuickEditor : public QMainWindow,
                    public CloseQuestions,
                    public WheelWindow,
                    public ThemedWindow,
                    public EditorSettingsWindow {
  Q_OBJECT
 public:
  QuickEditor(QuickEditorNames names, SettingsStore& store, DialogContext& dialogs, const QString& default_folder,
              QWidget* parent = nullptr);
  ~QuickEditor() override;

  void Form_Load();
  // Called by the mouse-wheel hook while the window is active: below 0 scrolls the editor
  // down one step, otherwise up.
  void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) override;
  // Shows the file in a tab (opening it when needed) and, for line > 0, shows the window and
  // marks the line by mode (mark_line; 4 the stop at a breakpoint). It lets events run.
  void prikazifajl(const QString& path, int32_t line, int32_t mode);
  // The number of the tab that shows the file, opened in one when needed; 0 when it has none (a
  // missing file, a refused read after its message, every tab taken: for tracking that is said
  // once a run). Lets events run only to show such a message.
  int32_t open_file_tab(const QString& path, bool tracking);
  // prikazifajl for the run's marks and stops, without letting events run: only in a tab that
  // holds the file already; false, with nothing done, when none does.
  bool mark_in_open_tab(const QString& path, int32_t line, int32_t mode);
  bool break_mark_shown() const { return break_marked_; }
  // Drops the breakpoint-stop highlight of the last step.
  void clear_break_mark();
  // "Focus With MouseMove" of the window that opened this one: 1 on, 0 off; any other value
  // changes nothing.
  void apply_focus_with_mouse_move(int32_t value);
  // A run starts: tracking that finds every tab taken gives its notice once per run.
  void new_run() { full_notice_given_ = false; }
  void settheme() override;
  // After Editor Setup: the editor takes the stored settings of its language in place.
  void apply_editor_settings() override = 0;
  // The breakpoint lines of every open tab that holds a file, the shown one from the editor.
  std::vector<FileBreakpointLines> tab_breakpoint_lines();
  // The breakpoint entries made again from the breakpoint marks of the open tabs, against the
  // included files and maps of the last build: at every start of a run, and whenever the marks
  // change here, by a command, a file opened with its marks or a tab closed. Every mark then has
  // its entry, a mark that moved with an edit included, and no entry outlives its mark.
  void take_breakpoints();

  std::function<QString(const QString& title, const QString& folder)> choose_open_path;
  std::function<QString(const QString& title, const QString& folder)> choose_save_path;

  EditorControl* QuillmoorSci1;
  FindPanel* findbox;
  std::vector<QLabel*> tablab_name;  // one per tab, in tab order
  QLabel* tablab_plus;
  QCheckBox* Check1;  // "Always On Top"
  QuickEditorTabs tabs;
  int32_t current_tab = 0;
  QString last_dir;

  QAction *menunew, *menuopen, *menuopenansi, *menusave, *menusaveas, *menuprint;
  RecentFilesMenu recent_menu;
  RecentFiles recent_files;
  QMenu* menu2 = nullptr;
  QAction *menubreaktoggle, *menubreakclear, *menubreakprev, *menubreaknext;
  QAction *menuundo, *menuredo, *menucopy, *menucut, *menupaste;
  QAction *menufind, *menufindnext, *menureplace;
  QAction* menualwaysontop;

 protected:
  // The window's own parts: the editor's language before the window shows, its settings and
  // keywords, the Edit items after the common ones, the name a Save As writes, the file
  // loaded by Open's mode (1 normal, 2 ANSI), and how a line is marked by prikazifajl's mode.
  virtual void prepare_editor() = 0;
  virtual void load_keywords() = 0;
  virtual void add_edit_items(QMenu* edit) = 0;
  virtual QString save_name(const QString& name) const = 0;
  virtual void mark_line(int32_t line, int32_t mode) = 0;
  // The breakpoints of this window, the included files of the last build (index 1 up) and
  // the address look-up of its map.
  virtual QuickAsmBreakpoints& breakpoints() = 0;
  virtual QStringList include_files() const = 0;
  virtual int32_t address_of_line(int32_t file, int32_t line) const = 0;

  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The save question of every modified tab.
  bool ask_close_questions() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  void notify(const QString& text);
  double dpi_factor() const;

  SettingsStore& store_;
  DialogContext& dialogs_;
  bool break_marked_ = false;
  // The load and a file shown for a run let events run: the window does not close under them.
  HeldClose held_close_{*this};

 private:
  void build_menus();
  // The keys of document tabs beside the menus: Ctrl+Page Down and Ctrl+Page Up go to the next
  // and the previous tab, round at the ends; Ctrl+W and Ctrl+F4 close the current one as a
  // click on its tab does, asking about its unsaved text.
  void add_tab_keys();
  void Check1_Click();
  void apply_show_recent();
  void add_recent_file(const QString& folder, const QString& name);
  void menurecent_Click(int n);
  // Tabs
  void new_tab();
  // The tab that already held the file, 0 when the file was read into the current tab (a new
  // one, or an empty untitled one taken over), kNoTabFree or kNotRead (after its message).
  // A tab takes the file's name only once the file is read: a refused file leaves every tab,
  // caption and name as it was, so no Save can put an empty text over it.
  int32_t open_in_tab(const QString& folder, const QString& name, int mode);
  static constexpr int32_t kNoTabFree = -1;
  static constexpr int32_t kNotRead = -2;
  void draw_tabs();
  // The tab strip in theme colours: the current tab in the title colours, the others and
  // "+" in the field colours.
  void color_tabs();
  void fold_modified_flag();
  void store_tab(int32_t i);
  void switch_tab(int32_t i);
  // Closes tab i after its save question; false (the tab kept) when that was cancelled or the
  // save failed.
  bool close_tab(int32_t i);
  // Takes tab i away without a question; the tab that takes its place, 0 when none is left.
  // No tab is current afterwards.
  int32_t remove_tab(int32_t i);
  // Shows tab i and, when it is modified, asks to save it; false on Cancel or a failed save.
  bool ask_save_tab(int32_t i);
  // Mode 2: as an ANSI file. False, with the reason, when the file could not be read.
  bool load_into_editor(const QString& path, int mode, QString& error);
  void take_folder(const QString& path, QString& name);
  // The folder (ending in "/") and the name of a path, made absolute and clean.
  static void split_clean_path(const QString& path, QString& folder, QString& name);
  void mark_shown_line(int32_t line, int32_t mode);
  // File commands
  void open_source_file(int mode);
  bool menusave_Click();
  bool menusaveas_Click();
  bool save_marks() const;
  void menuprint_Click();
  // Breakpoints of included files
  int32_t include_index_of_tab() const;
  int32_t breakpoints_allowed();
  bool breakpoint_action_allowed();
  void marks_column_click(int button, int line);
  void toggle_breakpoint_here(int line);
  void menubreakclear_Click();

  QuickEditorNames names_;
  bool full_notice_given_ = false;
};

}  // namespace corvanta
