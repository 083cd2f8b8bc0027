// A command that lets no events run while it works (a large source saved or read, a long list
// loaded, a replace over the whole source) leaves what came meanwhile waiting. A modal box shown
// then blocks every window, and the window system refuses the close of a blocked window: the
// close pressed meanwhile would be lost, and the window or the program stay open. So before
// a box the waiting events are let in, but for keys and clicks: they were aimed at windows the
// box is about to block, a key meant for the editor must not answer the box's question, and a
// queued Return or a second click on the command's button must not run the command again under
// its own box. They are set aside and handed back once the box is answered (held_input.h). A
// close from the window system let in then is kept, and carried out once the box has been
// answered; a window whose command is still under way holds it until the command ends
// (held_close.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "held_input.h"

namespace corvanta {

class RequestsBeforeBox : public QObject {
 public:
  RequestsBeforeBox() = default;
  // Carries out the closes kept, in the order they came, then hands the keys and clicks back to
  // the windows left open.
  ~RequestsBeforeBox() override;
  RequestsBeforeBox(const RequestsBeforeBox&) = delete;
  RequestsBeforeBox& operator=(const RequestsBeforeBox&) = delete;

  // Lets in what waits (the window system's closes, a signal, a call on the socket, the calls
  // posted meanwhile), setting keys and clicks aside and keeping the closes.
  void let_in();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> closes_;
  HeldInput input_;
};

}  // namespace corvanta
