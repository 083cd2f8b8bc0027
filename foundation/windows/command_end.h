// A command (a menu item, its shortcut, a button) may hold the events for seconds: a large source
// commented, formatted, replaced or saved. A key or click pressed meanwhile waits in the queue;
// taken in once the command was done, a second Alt+E M or a second click on the command's button
// ran it once more, over its own result. A box shown at a command's end drops them
// (requests_before_box.h); now every command's end does, whether or not it shows one: what waited
// comes in, keys and clicks dropped, a close carried out. Keys and clicks that come while no
// command runs are taken, however long they waited for the program.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace corvanta {

// Made as a command starts; as it goes, the command ends and lets in what waited. A command run
// by another (a button that triggers a menu item) lets in nothing: what it would let in could
// close the window the outer command goes on with, and the outer one's end lets it in.
class CommandEnd {
 public:
  CommandEnd();
  ~CommandEnd();
  CommandEnd(const CommandEnd&) = delete;
  CommandEnd& operator=(const CommandEnd&) = delete;
};

// A modal dialog's loop, for its length: the dialog's own buttons are commands of their own,
// each ending as it returns, however deep in other commands the dialog was opened.
class ModalLoop {
 public:
  ModalLoop();
  ~ModalLoop();
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

 private:
  int commands_outside_;
};

// `slot` as a command, for a signal that runs one (QAction::triggered, a button's clicked): the
// signal's arguments go to it where it takes them all, else none.
template <typename Slot>
auto as_command(Slot slot) {
  return [slot = std::move(slot)](auto... arguments) {
    const CommandEnd end;
    if constexpr (std::is_invocable_v<const Slot&, decltype(arguments)...>) std::invoke(slot, arguments...);
    else std::invoke(slot);
  };
}

// A receiver's method as a command.
template <typename Receiver, typename Method>
auto as_command(Receiver* receiver, Method method) {
  return as_command([receiver, method](auto... arguments) -> decltype(std::invoke(method, receiver, arguments...)) {
    return std::invoke(method, receiver, arguments...);
  });
}

}  // namespace corvanta
