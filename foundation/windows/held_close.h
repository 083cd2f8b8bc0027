// A window's command may let events run while it works (a listing built in steps, a file shown
// while a run is tracked) and use the window again afterwards: a close that came meanwhile would
// delete the window under it. While such a command is under way the window's close is held, and
// carried out once the last command has ended. A command that lets no events run while it works
// gets a close that came meanwhile before its result box (requests_before_box.h), and holds it
// the same way.
#pragma once

class QCloseEvent;
class QWidget;

namespace corvanta {

class HeldClose {
 public:
  explicit HeldClose(QWidget& window) : window_(window) {}
  HeldClose(const HeldClose&) = delete;
  HeldClose& operator=(const HeldClose&) = delete;

  // Asked first by the window's close handler: true, with the event ignored, while a command is
  // under way; the close is then carried out when that command ends.
  bool hold(QCloseEvent* event);
  bool under_way() const { return commands_ > 0; }

  // One command under way, for its length.
  class Command {
   public:
    explicit Command(HeldClose& held);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

   private:
    HeldClose& held_;
  };

 private:
  QWidget& window_;
  int commands_ = 0;
  bool close_held_ = false;
};

}  // namespace corvanta
