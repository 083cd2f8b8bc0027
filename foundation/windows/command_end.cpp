#include "command_end.h"

#include <utility>

#include "requests_before_box.h"

namespace corvanta {

namespace {

// Commands under way in the innermost modal loop, the main window's counted as one.
int commands_under_way = 0;

}  // namespace

CommandEnd::CommandEnd() { ++commands_under_way; }

// The closes let in are carried out as `requests` goes, once nothing of the command runs.
CommandEnd::~CommandEnd() {
  if (--commands_under_way > 0) return;
  RequestsBeforeBox requests;
  requests.let_in();
}

ModalLoop::ModalLoop() : commands_outside_(std::exchange(commands_under_way, 0)) {}

ModalLoop::~ModalLoop() { commands_under_way = commands_outside_; }

}  // namespace corvanta
