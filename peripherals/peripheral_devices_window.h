// Peripheral Devices (window 5): switches the six devices and sets their ports, the direction,
// latches bit by bit or as a value, and one-shot values of devices 1-4; shows device 5's text
// and fills device 6's input queue. Redraws requested during a run only mark; the window
// paints marked rows when it repaints.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "device_model.h"
#include "foundation/windows/tool_window_frame.h"
#include "peripheral_host.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QLineEdit;
class QLabel;

namespace corvanta {

class BitCellKeys;
class ClickLabel;
class OutputScreen;

class PeripheralDevicesWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  // ports_changed runs after a latch reached a port cell (the I/O Ports Editor follows).
  PeripheralDevicesWindow(PeripheralHost& host, std::function<void()> ports_changed);

  // Marks views for the next repaint.
  void mark(DeviceRedraws redraws) { marked_ |= redraws; }
  // Paints the marked views now.
  void repaint_marked();
  // The redraws of one device or view, at once.
  void redraw(DeviceRedraws redraws);

  // Commands.
  void on_off_Click(int n);
  void direction_Click(int n, bool input);
  void bit_released(int n, QPoint at_pixels);
  // An IN device's bit flips; an OUT device's stays.
  void flip_bit(int n, int bit);
  void value_label_Click(int n);
  void oneshot_pressed(int n);
  void send_string();
  void send_bytes(bool hex);

  // Controls by device (index 1..6 where it applies).
  std::array<QPushButton*, 7> on_off{};
  std::array<QGroupBox*, 5> Frame{};
  std::array<QRadioButton*, 5> option_in{};
  std::array<QRadioButton*, 5> option_out{};
  std::array<std::array<QWidget*, 8>, 5> bit_cells{};
  std::array<BitCellKeys*, 5> bit_keys{};
  std::array<ClickLabel*, 5> value_label{};
  std::array<QPlainTextEdit*, 5> oneshot_box{};
  QLabel* Label10;
  QLabel* lab_inport;
  QPushButton* Command6;
  QPushButton* cmd_inclear;
  OutputScreen* RichTextBox1;
  QLineEdit* txt_inqueue;
  ClickLabel* lab_instring;
  ClickLabel* lab_inhex;
  ClickLabel* lab_indec;

 protected:
  void load_window() override;
  void theme_window() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The three remembered entries outlive a closed window.
  static QString last_string_entry;
  static QString last_hex_entry;
  static QString last_dec_entry;

  PeripheralState& devices() { return host_.machine().devices; }
  void show_switched(int n);
  void refresh_device(int n);
  void refresh5();
  void refresh6();
  void refreshoneshot();
  int32_t ask_device_port();
  void save_settings();
  void apply_latch_rule(int n);

  PeripheralHost& host_;
  std::function<void()> ports_changed_;
  DeviceRedraws marked_ = 0;
  // What device 5's box shows: its text up to this byte, counted since the text was last
  // emptied, of that emptying.
  uint64_t shown_output_end_ = 0;
  uint64_t shown_output_clears_ = 0;
  float cell_scale_ = 1.0f;
  QList<QLabel*> titles_;
};

}  // namespace corvanta
