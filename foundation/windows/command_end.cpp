#include "command_end.h"

#include <vector>

#include "requests_before_box.h"
#include "work_under_way.h"

namespace corvanta {

namespace {

// For each command under way, outermost first: the works under way (work_under_way.h) as it
// began.
std::vector<int> commands_under_way;

}  // namespace

CommandEnd::CommandEnd()
    : run_by_another_(!commands_under_way.empty() && commands_under_way.back() == works_under_way_now()) {
  commands_under_way.push_back(works_under_way_now());
}

// The closes let in are carried out as `requests` goes, once nothing of the command runs.
CommandEnd::~CommandEnd() {
  commands_under_way.pop_back();
  if (run_by_another_) return;
  RequestsBeforeBox requests;
  requests.let_in();
}

}  // namespace corvanta
