// A command that lets no events run while it works (a large source saved or read, a long list
// loaded, a replace over the whole source) leaves what came meanwhile waiting. A modal box shown
// then blocks every window, and the window system refuses the close of a blocked window: the
// close pressed meanwhile would be lost, and the window or the program stay open. So before
// a box the waiting events are let in, but for keys and clicks: they were aimed at windows the
// box is about to block, which drop them, and a queued Return or a second click on the
// command's button must not run the command again under its own box. A close from the window
// system let in then is kept, and carried out once the box has been answered; a window whose
// command is still under way holds it until the command ends (held_close.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace corvanta {

class RequestsBeforeBox : public QObject {
 public:
  RequestsBeforeBox() = default;
  // Carries out the closes kept, in the order they came.
  ~RequestsBeforeBox() override;
  RequestsBeforeBox(const RequestsBeforeBox&) = delete;
  RequestsBeforeBox& operator=(const RequestsBeforeBox&) = delete;

  // Lets in what waits (the window system's closes, a signal, a call on the socket, the calls
  // posted meanwhile), dropping keys and clicks and keeping the closes.
  void let_in();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> closes_;
};

}  // namespace corvanta
