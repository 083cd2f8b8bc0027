// Keys and clicks that waited while a command let no events run, set aside before a box or
// dialog shows so that none of them answers it, and handed back to the windows they were made in
// once it has been answered, in the order they were made. A key meant for the editor goes into
// the editor, after the box; nothing typed is lost.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace corvanta {

class HeldInput {
 public:
  // Whether `event` is the user's input: a key, a click, a wheel turn, a move of the pointer.
  static bool is_input(const QEvent* event);

  // Sets the input `event` for `receiver` aside. A shortcut's announcement of a key is only
  // taken: the key follows, and asks it again once it is handed back.
  void hold(QObject* receiver, QEvent* event);

  // Posts what was set aside to the windows still shown, in order; a press whose release did not
  // come before the box gets one, so that no key or button is left held down.
  void hand_back();

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Held> held_;
};

}  // namespace corvanta
