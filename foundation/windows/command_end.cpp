#include "command_end.h"

#include "requests_before_box.h"

namespace corvanta {

// The closes let in are carried out as `requests` goes, once nothing of the command runs.
CommandEnd::~CommandEnd() {
  RequestsBeforeBox requests;
  requests.let_in();
}

}  // namespace corvanta
