// "Watch Variables" (window 39): the full watch list, one line per variable with its value read
// from memory, the three variables written last coloured and a written one scrolled into view;
// the commands that add, change, delete, merge, sort, copy, load and save the list. The lists
// and the write history belong to the link and outlast the window.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <span>

#include "add_variable_dialog.h"
#include "change_value_dialog.h"
#include "foundation/windows/list_scroll_bar.h"
#include "foundation/windows/tool_window_frame.h"
#include "log_file_dialog.h"
#include "watch_rows.h"
#include "watch_rows_widget.h"
#include "watch_window_link.h"

namespace corvanta {

class WatchWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit WatchWindow(WatchWindowLink& link, QWidget* parent = nullptr);
  ~WatchWindow() override;

  // Redraws the rows that fit from the scroll bar's entry on, after the write tracking.
  void refreshwatch();
  // Takes the run's last write into the history; scrolls a newly written variable into view.
  void watchvariableswriteaccess();
  // The same inside the run's batches of steps, which compare the write address with the last
  // one seen themselves and pass on, in their order, only those where a write hits an entry
  // (entry_write_marks).
  void written_at(std::span<const int32_t> addresses);
  const AddressMarks& entry_write_marks();
  // Whether the run must call the tracking after every step.
  bool tracking() const { return watch_track_write != 0; }

  // The row texts as shown, and each row's colour.
  QStringList shown_lines();
  QColor row_colour(int row);
  // Shows the rows from list index `first` on; the scroll bar follows.
  void scroll_to(int32_t first);
  int32_t visible_rows = 0;

  // A left click on display row `row` (from 0), as the user makes it.
  void row_Click(int row);
  void Label6_Click();
  void set_file_chooser(LogFileChooser chooser) { choose_file_ = std::move(chooser); }
  AddVariableDialog* add_dialog() const { return add_variable_dialog_; }
  ChangeValueDialog* change_dialog() const { return change_value_dialog_; }

  // Options as read at load and toggled by the menus.
  int32_t watch_hex = 0;
  QString watch_confirm_delete = QStringLiteral("ON");
  int32_t watch_track_write = 1;
  int32_t watch_track_focus = 1;
  bool delete_mode = false;

  WatchRowsWidget* Text1 = nullptr;
  ListScrollBar* VScroll1 = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QLabel*, 6> Label{};  // Label1..Label6
  QMenuBar* menu_bar = nullptr;
  QAction* menuadd0 = nullptr;
  QMenu* menu1 = nullptr;
  QAction* menuadd = nullptr;
  QAction* menuchange = nullptr;
  QAction* menudelete = nullptr;
  QAction* menusystem = nullptr;
  QMenu* menu2 = nullptr;
  QAction* menuhex = nullptr;
  QAction* menuconfirm = nullptr;
  QAction* menutrack = nullptr;
  QAction* menutrackfocus = nullptr;
  QAction* menusystemauto = nullptr;
  QAction* menusystemtemponly = nullptr;
  QAction* menucopy = nullptr;
  QAction* menusortlocation = nullptr;
  QAction* menusortname = nullptr;
  QAction* menusortaddress = nullptr;
  QAction* menusorttype = nullptr;
  QAction* menusortcurrent = nullptr;
  QMenu* menu3 = nullptr;
  QAction* menuloadlast = nullptr;
  QAction* menuload = nullptr;
  QAction* menusave = nullptr;

  void menuadd_Click();
  void menuchange_Click();
  void menudelete_Click();
  void menusystem_Click();
  void menuhex_Click();
  void menuconfirm_Click();
  void menutrack_Click();
  void menutrackfocus_Click();
  void menusystemauto_Click();
  void menusystemtemponly_Click();
  void menucopy_Click();
  // ascending: the order the item sorts by first (0 location, 1 name, 3 address, 5 type).
  void menusort_Click(int32_t ascending);
  void menuloadlast_Click();
  void menuload_Click();
  void menusave_Click();

 protected:
  void load_window() override;
  void wheel_turned(const WheelArguments& wheel) override;
  std::array<QWidget*, 3> wheel_controls() override { return {Text1, nullptr, nullptr}; }
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  void build_menus();
  void lay_out();
  void build_rows();
  void sync_bar();
  void colour_written_rows();
  void focus_watch_entry(int32_t index);
  // The history's address index and the row counts made anew when the list has changed since.
  void index_list();
  void act_on_row(int32_t index);
  void edit_string(const WatchEntry& entry);
  // Loads a watch-list file; damaged entries left out are reported.
  void load_watch_file(const QString& path);
  void end_delete_mode();
  void set_delete_controls_enabled(bool enabled);
  void notice(const QString& text);
  bool program_loaded() const { return !link_.program_file().isEmpty(); }
  void show_add_dialog();
  void show_change_dialog();

  WatchWindowLink& link_;
  WatchLists& lists_;
  WatchWriteHistory& history_;
  LogFileChooser choose_file_ = choose_log_file;
  QPointer<AddVariableDialog> add_variable_dialog_;
  QPointer<ChangeValueDialog> change_value_dialog_;
  WatchRowIndex row_index_;
  uint64_t indexed_version_ = ~uint64_t{0};
  QSize locked_size_;
  int32_t first_ = 0;
  bool rows_dirty_ = true;
  bool syncing_ = false;
};

}  // namespace corvanta
