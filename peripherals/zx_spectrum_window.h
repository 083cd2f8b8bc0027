// The ZX Spectrum ROM Interface (window 23): while it is open the interface is on, the ROM the
// user loaded at 0000h sees its screen, border, keyboard and tape. The screen is a 256 x 192
// image drawn where the bus marked it, four times a second; keys are held for the keyboard
// matrix and clicked into LAST-K; the tape label loads and saves TAP files.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <array>

#include "engine/zx_services.h"
#include "foundation/windows/tool_window_frame.h"
#include "peripheral_host.h"
#include "zx_keys.h"

class QMenu;
class QAction;

namespace corvanta {

// A key label: a press, its release and a click (release over the label).
class ZxKeyLabel : public QLabel {
  Q_OBJECT
 public:
  ZxKeyLabel(const QString& text, QWidget* parent);
 signals:
  void pressed(Qt::MouseButton button);
  void released();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The screen panel: the image at 10, 10, magnified.
class ZxScreenPanel : public QWidget {
  Q_OBJECT
 public:
  ZxScreenPanel(const QImage& image, QWidget* parent);
  int image_size_width = 512;
  int image_size_height = 384;
  // Said over the image while it has nothing to show.
  QString notice;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& image_;
};

class ZxSpectrumWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  ZxSpectrumWindow(PeripheralHost& host, ZxState& zx);
  ~ZxSpectrumWindow() override;

  void draw_screen_complete();
  void set_border();
  void redraw_zx_screen();
  void show_tape(TapeCaption caption);

  void press_key(int i);
  void release_key();
  // The click of key i: its code into LAST-K, or what CAPS SHIFT makes of it.
  void click_key(int i, bool caps_shifted = false);
  void click_token(int i);
  void update_letter_captions();
  void tape_clicked();
  void flash_clicked();
  void change_period();
  void show_information();

  QImage screen_image;
  ZxScreenPanel* screen_panel;
  QWidget* command_panel;
  std::array<ZxKeyLabel*, zx_key_count> key{};
  std::array<ZxKeyLabel*, zx_token_count> key2{};
  QLabel* lab_border;
  QLabel* lab_busy;
  ZxKeyLabel* lab_info;
  ZxKeyLabel* lab_flash;
  ZxKeyLabel* lab_tape;
  // Says that "HALT Stops Simulation" is off while the window is open; hidden when it was off.
  QLabel* lab_halt;
  QTimer Timer1;
  QMenu* menu1;
  QAction* menuinterrupts;
  QAction* menualwaysontop;
  int last_caps_state = 1;

 protected:
  void load_window() override;
  // The window keeps its own colours whatever the theme.
  void theme_window() override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The window's buttons hand it the keys first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void start_zx_interface();
  void paint_key(int i, bool down);
  void show_menu();
  void check_rom();
  // A PC key the Spectrum takes: held and clicked as its key; false for keys it leaves alone.
  bool take_pc_key(const QKeyEvent& event);
  void pc_key_down(int index);
  void pc_key_up(int index);
  void release_pc_keys();
  static constexpr int caps_shift_key = 70;  // "CAPS LOCK", held by the PC's Shift
  int held_ = -1;                            // the key held down, or -1
  bool held_caps_shifted_ = false;           // it was pressed with the PC's Shift down
  bool shift_down_ = false;                  // the PC's Shift is down
  bool shift_used_ = false;                  // a key was pressed with it since
  bool halt_was_on_ = false;                 // the user's "HALT Stops Simulation", put back at close

  PeripheralHost& host_;
  ZxState& zx_;
  bool do_not_stretch_ = false;
};

}  // namespace corvanta
