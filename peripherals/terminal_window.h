// The two terminal windows: "Input/Output Terminal (Memory Mapped)" (window 22) and
// "Input/Output Terminal" (window 25). Each shows its terminal's screen and input queue, changes
// its registers, and fills the queue from on-screen keys, the clipboard, a string or byte lists.
// The bus reaches the terminal through the model only; the screen and queue boxes follow it
// once per frame (repaint_marked).
#pragma once

#include <QTimer>
#include <array>

#include "foundation/windows/tool_window_frame.h"
#include "peripheral_host.h"
#include "terminal_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QFrame;

namespace corvanta {

class ClickLabel;
class OutputScreen;

class TerminalWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  TerminalWindow(PeripheralHost& host, Terminal terminal);
  ~TerminalWindow() override;

  Terminal terminal() const { return terminal_; }
  TerminalModel& model() { return model_; }
  TerminalConfig& config();

  // The bus's calls. A received byte only reaches the model; the screen follows at the next
  // repaint_marked.
  void outterm_addbyte(uint8_t byte);
  bool interm_notempty() const { return model_.input_waiting(); }
  uint8_t interm_getbyte() { return model_.take(); }
  // Brings the screen, the queue box and the last-byte indicator up to date.
  void repaint_marked();

  // Commands.
  void press_key(int index);
  void paste();
  void send_string();
  void send_bytes(bool hex);
  void change_address(bool output);
  void change_out_status();
  void change_in_status();
  void change_scheme();
  void small_letters_clicked();
  void show_information();

  OutputScreen* tabla;
  QLineEdit* tablain;
  QFrame* Frame1;
  QLabel* lab_outchar;
  QCheckBox* chk_small;
  std::array<ClickLabel*, terminal_key_count> key{};
  ClickLabel* laboutaddr;
  ClickLabel* laboutbit;
  ClickLabel* labinaddr;
  ClickLabel* labinbit;
  QTimer Timer1;  // hides the last-byte indicator

 protected:
  void load_window() override;
  void theme_window() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_settings();
  void set_screen_colors();
  void redraw_queue();
  void set_key_captions();
  // Asks for a register; -1 = no answer or refused (the notice shown).
  int32_t ask_register(const QString& prompt, int32_t current);
  // Asks for a number in low..high; -1 = no answer or refused.
  int32_t ask_number(const QString& prompt, int32_t current, int32_t low, int32_t high);

  PeripheralHost& host_;
  Terminal terminal_;
  const TerminalSettings& settings_;
  TerminalModel model_;
  int32_t screen_scheme_ = 0;
  bool small_letters_ = false;
  int indicator_ticks_ = 0;
  int32_t last_byte_ = -1;      // received since the last repaint, -1 = none
  QList<ClickLabel*> labels_;   // Label1..Label5
  QList<ClickLabel*> buttons_;  // the clear and colour buttons
  QList<ClickLabel*> senders_;  // the queue buttons
  ClickLabel* lab_info;
};

}  // namespace corvanta
