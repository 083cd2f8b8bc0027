// A window that asks about unsaved work before it closes. The main window's exit asks every
// such window first and closes them only when nobody chose Cancel, so a Cancel anywhere leaves
// every window open as it was.
#pragma once

namespace corvanta {

class CloseQuestions {
 public:
  virtual ~CloseQuestions() = default;

  // Asks the window's questions (Yes saves); false when the user keeps the window. Once it has
  // said true, the window's next close asks nothing more.
  bool may_close() {
    if (!agreed_) agreed_ = ask_close_questions();
    return agreed_;
  }
  // The exit was called off: the next close asks again.
  void close_called_off() { agreed_ = false; }

 protected:
  // The questions themselves, with the refusals that need none; false keeps the window.
  virtual bool ask_close_questions() = 0;
  // For the close handler: the agreement, asked for now unless it was given; it is used up.
  bool close_agreed() {
    const bool agreed = may_close();
    agreed_ = false;
    return agreed;
  }

 private:
  bool agreed_ = false;
};

}  // namespace corvanta
