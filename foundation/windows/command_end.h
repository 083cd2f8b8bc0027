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

// Made as a command starts; as it goes, the command ends and lets in what waited. A command that
// another runs from its own code (a button that triggers a menu item) lets in nothing: what it
// would let in could close the window the outer command goes on with, and the outer one's end
// lets it in. One run from an event that a working command lets in (a key pressed during an
// assembly, or a button of a dialog it shows) is a command of its own.
class CommandEnd {
 public:
  CommandEnd();
  ~CommandEnd();
  CommandEnd(const CommandEnd&) = delete;
  CommandEnd& operator=(const CommandEnd&) = delete;

 private:
  bool run_by_another_;
};

// Runs `slot` with the arguments where it takes them all, else with none.
template <typename Slot, typename... Arguments>
void run_command_slot(const Slot& slot, Arguments... arguments) {
  if constexpr (std::is_invocable_v<const Slot&, Arguments...>) std::invoke(slot, arguments...);
  else std::invoke(slot);
}

// `slot` as a command, for a signal that runs one (QAction::triggered, a button's clicked): the
// signal's arguments go to it where it takes them all, else none. It is callable only so, for
// the connection that counts the arguments it takes.
template <typename Slot>
auto as_command(Slot slot) {
  return [slot =
              std::move(slot)](auto... arguments) requires std::is_invocable_v<const Slot&, decltype(arguments)...> ||
      std::is_invocable_v<const Slot&> {
    const CommandEnd end;
    run_command_slot(slot, arguments...);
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
