// The automation class `server` over a bare machine with nothing behind it: the redraws each
// write asks for are counted and the button presses listed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "peripherals/server_api.h"

namespace corvanta {

class BareServerHost : public ServerHost {
 public:
  Machine& machine() override { return *m; }
  void memory_written() override { ++memory_redraws; }
  void port_written(DeviceRedraws) override { ++port_redraws; }
  void press(RunButton button, bool) override {
    presses.push_back(button);
    if (while_pressing) while_pressing();
  }
  bool instruction_executing() const override { return false; }
  std::string crystal() const override { return "4.0"; }

  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  ServerApi api{*this};
  int memory_redraws = 0;
  int port_redraws = 0;
  std::vector<RunButton> presses;
  // Runs inside a press, as the INT button's question does.
  std::function<void()> while_pressing;
};

}  // namespace corvanta
