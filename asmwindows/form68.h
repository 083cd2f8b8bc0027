// The Quick Assembler Editor: a second assembler source editor, window number 68, holding up
// to 20 files in tabs over one editor whose content is swapped on a tab change. Code tracking,
// breakpoint stops and error marks in included files show their line here (prikazifajl), and
// breakpoints set on lines of included files stop the run.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "asm_window_context.h"
#include "quick_asm_tabs.h"
#include "recent_files_menu.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;

namespace corvanta {

class EditorControl;
class FindPanel;

class Form68 : public QMainWindow {
  Q_OBJECT
 public:
  // mark_style gives the assembler window's tracking mark style (1 or 2).
  Form68(AsmWindowContext& context, std::function<int()> mark_style, QWidget* parent = nullptr);
  ~Form68() override;

  void Form_Load();
  // Called by the mouse-wheel hook while the window is active: below 0 scrolls the editor
  // down one step, otherwise up.
  Q_INVOKABLE void MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y);
  // Shows the file in a tab (opening it when needed) and, for line > 0, shows the window and
  // marks the line: 0 error mark, 1 into view, 2 current instruction, 3 next instruction,
  // 4 breakpoint stop; other modes mark nothing.
  void prikazifajl(const QString& path, int32_t line, int32_t mode);
  // Drops the breakpoint-stop highlight of the last step.
  void clear_break_mark();
  Q_INVOKABLE void settheme();
  // After Editor Setup: the editor takes the stored assembler settings in place.
  Q_INVOKABLE void apply_editor_settings();

  std::function<QString(const QString& title, const QString& folder)> choose_open_path;
  std::function<QString(const QString& title, const QString& folder)> choose_save_path;

  EditorControl* QuillmoorSci1;
  FindPanel* findbox;
  std::vector<QLabel*> tablab_name;  // one per tab, in tab order
  QLabel* tablab_plus;
  QCheckBox* Check1;  // "Always On Top"
  QuickAsmTabs tabs;
  int32_t current_tab = 0;
  QString qasm_last_path;

  QAction *menunew, *menuopen, *menuopenansi, *menusave, *menusaveas, *menuprint;
  RecentFilesMenu recent_menu;
  RecentFiles recent_files{"Recent Files - Assembler 2 - "};
  QMenu* menu2;
  QAction *menubreaktoggle, *menubreakclear, *menubreakprev, *menubreaknext;
  QAction *menuundo, *menuredo, *menucopy, *menucut, *menupaste;
  QAction* menualwaysontop;
  QAction *menufind, *menufindnext, *menureplace, *menucomment, *menuformat, *menuformatoptions;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_menus();
  void Check1_Click();
  void apply_show_recent();
  void add_recent_file(const QString& folder, const QString& name);
  void menurecent_Click(int n);
  void notify(const QString& text);
  // Tabs
  void new_tab();
  // The tab that already held the file, 0 when the current tab now takes it and the caller
  // loads it, -1 when no tab is free for it.
  int32_t open_in_tab(const QString& folder, const QString& name);
  void draw_tabs();
  // The tab strip in theme colours: the current tab in the title colours, the others and
  // "+" in the field colours.
  void color_tabs();
  double dpi_factor() const;
  QString fit_tab_caption(const QString& text, int width) const;
  void fold_modified_flag();
  void store_tab(int32_t i);
  void switch_tab(int32_t i);
  void close_tab(int32_t i);
  void ask_save_tab(int32_t i);
  void ask_save_all_tabs();
  bool load_into_tab(const QString& path, int mode);
  void take_folder(const QString& path, QString& name);
  // File commands
  void open_source_file(int mode);
  void menusave_Click();
  void menusaveas_Click();
  void menuprint_Click();
  // Breakpoints of included files
  int32_t include_index_of_tab() const;
  int32_t breakpoints_allowed();
  bool breakpoint_action_allowed();
  void marks_column_click(int button, int line);
  void toggle_breakpoint_here(int line);
  void menubreakclear_Click();

  AsmWindowContext& context_;
  std::function<int()> mark_style_;
  bool break_marked_ = false;
};

// The assembler's included files (index 1 up; entry 0 is the main file) as clean paths.
QStringList included_file_paths(const AsmWindowContext& context);

}  // namespace corvanta
