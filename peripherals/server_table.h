// The automation class `server` as the C function table of z80module.h, over ServerApi. It
// answers only on the thread that made it, the thread that calls the modules.
#pragma once

#include <thread>

#include "server_api.h"
#include "z80module.h"

namespace corvanta {

class ServerTable {
 public:
  explicit ServerTable(ServerApi& api);
  ServerTable(const ServerTable&) = delete;
  ServerTable& operator=(const ServerTable&) = delete;

  const z80mod_server* table() const { return &table_; }
  // The api when called on the owning thread, else nullptr.
  ServerApi* api_here() { return std::this_thread::get_id() == owner_ ? &api_ : nullptr; }

 private:
  ServerApi& api_;
  std::thread::id owner_;
  z80mod_server table_{};
};

}  // namespace corvanta
