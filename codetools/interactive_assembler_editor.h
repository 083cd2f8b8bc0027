// The Interactive Assembler Editor (window 27): instructions built from templates with the choice
// panel and the keypad, placed into a listing of labelled rows that is edited row by row and
// saved as assembler source. The listing lives only while the window is open.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

#include "disassembler_host.h"
#include "foundation/windows/list_scroll_bar.h"
#include "foundation/windows/tool_window_frame.h"
#include "interactive_listing.h"
#include "operand_keypad.h"

namespace corvanta {

class InteractiveAssemblerEditor : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit InteractiveAssemblerEditor(DisassemblerHost& host, QWidget* parent = nullptr);

  // The save dialog: the chosen path, "" after Cancel; tests answer it.
  std::function<QString(QWidget*, const QString& folder)> choose_save_path;

  static constexpr int visible_rows = 20;

  // Builder (group, template, choice and keypad) and row commands.
  void Combo1_Click();
  void polje_Click(int group, int index);
  void sel_Click(int index);
  void keypad_press(int16_t index);
  void command_cancel_Click();
  void command_append_Click();
  void command_update_Click();
  void command_delete_Click();
  void command_insert_Click();
  void command_add_Click();
  void command_clear_Click();
  void command_save_Click();
  void listing_row_click(int index);

  const InteractiveListing& listing() const { return listing_; }

  QLabel* Label1;
  QLabel* Label2;
  std::array<QLabel*, visible_rows> adr{};
  std::array<QLabel*, visible_rows> inst{};
  ListScrollBar* pozicijav;
  QPushButton* command_clear;
  QPushButton* command_save;
  QPushButton* command_delete;
  QPushButton* command_insert;
  QPushButton* command_add;
  QPushButton* command_append;
  QPushButton* command_update;
  QPushButton* command_cancel;
  QLabel* lininst;
  QComboBox* Combo1;
  std::vector<QGroupBox*> group_frames;  // Frame0 to Frame11
  std::vector<std::vector<QPushButton*>> polje;
  QGroupBox* Frame12;
  QLabel* arg;
  std::array<QPushButton*, 8> sel{};
  QGroupBox* Frame13;
  QLabel* arg2;
  QLabel* arg3;
  std::array<QPushButton*, 23> but{};
  QLabel* Text1;

 protected:
  void load_window() override;
  void theme_window() override;
  void wheel_turned(const WheelArguments& wheel) override;
  std::array<QWidget*, 3> wheel_controls() override { return {pozicijav, nullptr, nullptr}; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  // While the keypad shows, a typed digit, letter, "-" or "L" presses the key of that caption.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* build_listing();
  QWidget* build_commands();
  QWidget* build_builder();
  void build_keypad();
  void reset_listing();
  void refresh_rows();
  void paint_row(int index, bool focused);
  void next_operand();
  void show_keypad_mode();
  void end_instruction();
  void arm_row_command(bool& pending);
  void set_row_commands_enabled(bool enabled);

  DisassemblerHost& host_;
  InteractiveListing listing_;
  OperandKeypad keypad_;
  QString current_arg_;
  QString current_arg2_;
  bool delete_pending = false;
  bool insert_pending = false;
  bool update_pending = false;
  bool scroll_to_end = false;
};

}  // namespace corvanta
