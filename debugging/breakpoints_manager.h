// "Fast Debugger - Breakpoints Manager" (window 8): the loaded program's listing, or a
// disassembly of its memory, with a mark on every line that carries a breakpoint and the PC
// marker; a click on a code line sets or clears its breakpoint, and so do Space and Enter on
// the row the keyboard is on. The breakpoint list itself lives in the simulator's context; the
// window shows ten of its entries, walked with Up and Down and removed with Delete, and saves
// and loads it.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "debug_main_window_link.h"
#include "foundation/windows/tool_window_frame.h"
#include "listing_rows_widget.h"
#include "listing_scroll_marks.h"
#include "listing_view.h"

class QKeyEvent;

namespace corvanta {

class BreakpointsManager : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit BreakpointsManager(DebugMainWindowLink& simulator, QWidget* parent = nullptr);

  // full = 1 redraws the rows; any other value also keeps the PC line in view during a run.
  // Only the model moves here; the rows paint on the next repaint.
  void drawlines(int32_t full);
  // drawlines(0) for a step of the run's batches that arrived at pc: the machine's PC is not
  // yet there. Called only at the addresses of pc_scroll_marks.
  void follow_pc(uint16_t pc);
  // Where drawlines(0) may move the listing now: with the PC held in focus during a run, every
  // address whose last shown row is outside rows 2 .. rows - 3; else none.
  const AddressMarks& pc_scroll_marks();

  ListingView& view() { return view_; }

  QLabel* Label2 = nullptr;     // "Listing Location"
  QLabel* imelabela = nullptr;  // the listing's path or "Disassembled memory buffer"
  QLabel* lab_dis = nullptr;    // "M"
  QLabel* Label1 = nullptr;     // column header
  ListingRowsWidget* linija = nullptr;
  QScrollBar* vscrollbar1 = nullptr;
  QLabel* Text1 = nullptr;  // "Defined Breakpoints"
  std::array<QLabel*, 10> bx{};
  std::array<QLabel*, 10> prekidlabela{};
  QLabel* btotal = nullptr;
  QLabel* lab_load = nullptr;
  QLabel* lab_save = nullptr;
  QPushButton* Command1 = nullptr;  // "Clear All Breakpoints"
  QCheckBox* Check2 = nullptr;      // "Hold PC In Focus"
  QLabel* lab_color = nullptr;
  QLabel* lab_lines = nullptr;
  QLabel* lab_borders = nullptr;

  void linija_Click(int row);
  void prekidlabela_Click(int row);
  void Command1_Click();
  void lab_load_Click();
  void lab_save_Click();
  void lab_dis_Click();
  void lab_color_Click();
  void lab_lines_Click();
  void lab_borders_Click();
  void Check2_Click();

  int32_t hold_pc_in_focus = 1;
  int32_t borders_on = 1;
  int32_t color_scheme = 0;
  int32_t wheel_target = 1;  // 1 the listing, 2 the breakpoint list

 protected:
  void load_window() override;
  void theme_window() override;
  void wheel_turned(const WheelArguments& wheel) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  void layout_rows();
  // The width of its normal state, in pixels beside the place the frame stores.
  void save_width();
  void apply_colours();
  void open_listing();
  // The assembler's listing at `path` read and shown, or, when it is missing or refused, the message
  // that says so and the disassembled memory in its place.
  void load_listing_or_disassemble(const QString& path);
  // The listing's file was written to since it was read: it is read again whole, the rows and the
  // keyboard's row staying where they were.
  void read_listing_again();
  void load_listing_text(const std::string& text);
  // The listing just read into the view: its scroll range, breakpoint marks, header and rows.
  void show_loaded_listing();
  void disassemble_memory_listing();
  void step_by_step_before_disassembly();
  void draw_breakpoint_rows();
  // The breakpoint rows' keys: Up and Down walk the list, Delete removes the entry.
  bool breakpoint_row_key(int row, const QKeyEvent& key);
  void remove_breakpoint_row(int row);
  void sync_scroll_bar();
  int32_t max_listing_rows() const;

  DebugMainWindowLink& simulator_;
  ListingView view_;
  ListingScrollMarks scroll_marks_;
  QString listing_path_;  // the assembler's listing shown; empty for the disassembled memory
  bool reading_again_ = false;
  bool syncing_scroll_ = false;
};

}  // namespace corvanta
