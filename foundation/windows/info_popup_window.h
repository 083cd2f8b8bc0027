// The info popup window: the message in white on a dark (centred) or grey (docked) field,
// closing itself after "Messages Duration" seconds. A left click asks for a new duration, a
// right click for a new placement.
#pragma once

#include <QWidget>
#include <cstdint>

#include "dialog_context.h"

class QPushButton;
class QTextEdit;
class QTimer;

namespace corvanta {

// Where the keys go when a notice shows: to its owner, brought to the front (a notice of the
// window the user works in), or nowhere new (the last word of a job that sent the user on to
// another window, which keeps them).
enum class PopupFocus { to_owner, left_alone };

class InfoPopupWindow : public QWidget {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form03";

  explicit InfoPopupWindow(DialogContext& context);
  ~InfoPopupWindow() override;

  void showmessage(QWidget* owner, const QString& text, PopupFocus focus = PopupFocus::to_owner);

  // One tick of Timer1 (every 500 ms).
  void timer_tick();

  int32_t tick_count = 0;
  int32_t tick_limit = 6;    // "Messages Duration" x 2
  int32_t display_mode = 1;  // "Messages Mode"

  QTimer* Timer1;
  QTextEdit* Text1;
  QPushButton* Command1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load_steps();
  void ask_duration();
  void ask_mode();

  DialogContext& context_;
};

}  // namespace corvanta
