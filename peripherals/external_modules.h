// The external modules as the windows side holds them: the five slots over shared-library
// objects, the automation class `server` they call back into, and the user's registry of
// module libraries in the settings. Connection failures are shown in the message box.
#pragma once

#include <QString>
#include <functional>

#include "library_modules.h"
#include "module_host.h"
#include "peripheral_host.h"
#include "server_api.h"
#include "server_table.h"

namespace corvanta {

// The registry of module libraries in the settings store: a subkey, name to absolute path.
class StoreModuleRegistry final : public ModuleRegistry {
 public:
  std::string library_path(const std::string& name) override;
  void record(const std::string& name, const std::string& path) override;
};

// The trials' refusals in the settings store: a subkey, library (and object) to the file's
// version and the refusal, so that a library refused for what it is costs no trial at the next
// start.
class StoreKeptTrialRefusals final : public KeptTrialRefusals {
 public:
  std::string find(const std::string& key, const std::string& version) override;
  void keep(const std::string& key, const std::string& version, const std::string& fault) override;
};

class ExternalModules final : public ServerHost {
 public:
  struct Redraws {
    std::function<void()> memory;
    std::function<void(DeviceRedraws)> ports;
  };
  ExternalModules(PeripheralHost& host, Redraws redraws);

  ModuleHost& host() { return modules_; }
  ServerApi& api() { return api_; }
  const ModuleHost& host() const { return modules_; }
  // Reads the slots from the settings and connects them; the slots that fail are named in one
  // message at the end. A slot whose making ended the program the last time is turned off
  // first, with a message.
  void kreirajobjekte(ModuleConnection connection = ModuleConnection::at_start);
  // Loads and checks the library, records it under its name and lets it go: the name, or ""
  // with the reason in `error`.
  QString register_library(const QString& path, QString& error);

  // ServerHost
  Machine& machine() override { return host_.machine(); }
  void memory_written() override { redraws_.memory(); }
  void port_written(DeviceRedraws changed) override { redraws_.ports(changed); }
  void press(RunButton button, bool during_instruction) override { host_.press(button, during_instruction); }
  bool instruction_executing() const override { return in_prompt_ || modules_.in_access(); }
  // The IN prompt is open: its instruction waits for the user while events run, outside calls
  // among them.
  void set_in_prompt(bool open) { in_prompt_ = open; }
  std::string crystal() const override;

 private:
  PeripheralHost& host_;
  Redraws redraws_;
  bool in_prompt_ = false;
  StoreModuleRegistry registry_;
  StoreKeptTrialRefusals refusals_;
  ModuleConnectionMarker marker_;
  ServerApi api_{*this};
  ServerTable table_{api_};
  LibraryModules libraries_{registry_, table_.table(), &refusals_};
  // Last, so that the objects go before the libraries and the table they use.
  ModuleHost modules_{libraries_};
};

}  // namespace corvanta
