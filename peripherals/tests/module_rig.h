// The external modules over a bare machine: the five slots with shared-library objects, the
// automation class they call back into, a registry that knows the test module, the trial load
// of the build tree with its refusals kept in a map, and a bus that hands every data access to
// the slots. The test module's log is read through its own
// export.
#pragma once

#include <dlfcn.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/z80_step.h"
#include "foundation/plain_text.h"
#include "map_settings.h"
#include "peripherals/library_modules.h"
#include "peripherals/module_host.h"
#include "peripherals/module_trial_load.h"
#include "peripherals/server_table.h"
#include "quiet_bus.h"

namespace corvanta {

// Names without regard to ASCII letter case, as the settings store finds the names of
// libraries, which are ASCII, in every locale.
struct CaselessLess {
  bool operator()(const std::string& a, const std::string& b) const { return to_lower(a) < to_lower(b); }
};

class MapRegistry : public ModuleRegistry {
 public:
  std::map<std::string, std::string, CaselessLess> paths;
  std::string library_path(const std::string& name) override {
    auto found = paths.find(name);
    return found == paths.end() ? std::string() : found->second;
  }
  void record(const std::string& name, const std::string& path) override { paths[name] = path; }
};

// Refusals kept beyond the run, in a map: key to version and refusal.
class MapKeptRefusals : public KeptTrialRefusals {
 public:
  std::map<std::string, std::pair<std::string, std::string>> kept;
  std::string find(const std::string& key, const std::string& version) override {
    const auto found = kept.find(key);
    return found != kept.end() && found->second.first == version ? found->second.second : std::string();
  }
  void keep(const std::string& key, const std::string& version, const std::string& fault) override {
    if (fault.empty()) kept.erase(key);
    else kept[key] = {version, fault};
  }
};

class ModuleBus : public QuietBus {
 public:
  explicit ModuleBus(ModuleHost& host) : host_(host) {}
  int32_t module_readmem(int32_t& address, int32_t value) override {
    return host_.any_on() ? host_.readmem(address) : value;
  }
  void module_writemem(int32_t address, int32_t value) override { host_.writemem(address, value); }
  int32_t module_readio(int32_t& port, int32_t value) override { return host_.any_on() ? host_.readio(port) : value; }
  void module_writeio(int32_t port, int32_t value) override { host_.writeio(port, value); }

 private:
  ModuleHost& host_;
};

struct Press {
  RunButton button;
  bool during_instruction;
  bool operator==(const Press&) const = default;
};

class ModuleRig : public ServerHost {
 public:
  ModuleRig() {
    set_module_trial_program(MODULE_TRIAL_PROGRAM);
    m->peripherals = &bus;
    m->devices.prompt_before_in = false;
    registry.paths["TestModule"] = TEST_MODULE_PATH;
    log_handle_ = dlopen(TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    take_log_ = reinterpret_cast<const char* (*)()>(dlsym(log_handle_, "testmod_take_log"));
    take_log();
  }
  ~ModuleRig() override { dlclose(log_handle_); }

  // Slots 1..5 as the settings would hold them ("OFF" for the rest), then connected.
  void connect(std::vector<std::string> progids, ModuleConnection connection = ModuleConnection::at_start) {
    progids.resize(module_slot_count, module_off);
    for (int i = 0; i < module_slot_count; ++i)
      settings.values["External Module " + std::to_string(i + 1)] = progids[i];
    failures.clear();
    host.kreirajobjekte(
        settings,
        [this](int slot, const std::string& reason) {
          failures.push_back({slot, reason});
        },
        nullptr, connection);
  }
  void load(std::initializer_list<uint8_t> code) {
    uint16_t at = 0;
    for (uint8_t byte : code) m->memory[at++] = byte;
  }
  std::string take_log() { return take_log_ ? take_log_() : "(no log)"; }

  // ServerHost
  Machine& machine() override { return *m; }
  void memory_written() override { ++memory_redraws; }
  void port_written(DeviceRedraws changed) override { port_redraws.push_back(changed); }
  void press(RunButton button, bool during) override { presses.push_back({button, during}); }
  bool instruction_executing() const override { return host.in_access(); }
  std::string crystal() const override { return "4.0"; }

  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  MapSettings settings;
  MapRegistry registry;
  ServerApi api{*this};
  ServerTable table{api};
  MapKeptRefusals refusals;
  LibraryModules libraries{registry, table.table(), &refusals};
  ModuleHost host{libraries};
  ModuleBus bus{host};
  std::vector<std::pair<int, std::string>> failures;
  int memory_redraws = 0;
  std::vector<DeviceRedraws> port_redraws;
  std::vector<Press> presses;

 private:
  void* log_handle_ = nullptr;
  const char* (*take_log_)() = nullptr;
};

}  // namespace corvanta
