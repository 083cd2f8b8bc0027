// A window's command may let events run while it works (a listing built in steps, a file shown
// while a run is tracked) and use the window again afterwards: a close that came meanwhile would
// delete the window under it. While such a command is under way the window's close is held, and
// carried out once the last command has ended. A command that lets no events run while it works
// lets in what came meanwhile before it shows its result.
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

    // For a command that let no events run while it worked, once the work is done and before its
    // result box: a close from the window manager, a signal, keys and clicks that came meanwhile
    // come in now, while the close is held. A modal box shown first would take the keys and
    // refuse the window manager's close of every window it blocks: the close would be lost.
    void let_requests_in() const;

   private:
    HeldClose& held_;
  };

 private:
  QWidget& window_;
  int commands_ = 0;
  bool close_held_ = false;
};

}  // namespace corvanta
