// The five external-module slots and the calls made on their objects, independent of how an
// object is made or reached: the bus, Start, the step and the close call in here; a
// ModuleFactory (shared libraries) makes the objects.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_settings.h"

namespace corvanta {

enum class ModuleMethod { objectinit, readmem, writemem, readio, writeio, objectrefresh, objectterm };

// One created module object. A call returns false when it failed: no such method, or the
// module reported an error. The two arguments are by reference (null for the calls without).
class ModuleObject {
 public:
  virtual ~ModuleObject() = default;
  virtual bool call(ModuleMethod method, int32_t* first, int32_t* second) = 0;
};

class ModuleFactory {
 public:
  virtual ~ModuleFactory() = default;
  // The object for "Name.Object", or nullptr with the reason in `error`.
  virtual std::unique_ptr<ModuleObject> create(const std::string& progid, std::string& error) = 0;
};

inline constexpr int module_slot_count = 5;
inline const char* const module_off = "OFF";

struct ModuleSlot {
  std::string ext_module_progid;
  int32_t ext_module_on = 0;
  std::unique_ptr<ModuleObject> ext_module_object;
};

class ModuleHost {
 public:
  // Slot number 1..5 and why its object could not be created.
  using CreationFailed = std::function<void(int slot, const std::string& reason)>;

  explicit ModuleHost(ModuleFactory& factory) : factory_(factory) {}

  // Reads "External Module 1".."5", sets the in-use flags and creates an object for every slot
  // in use, releasing the ones held before. A failed slot stays in use with no object.
  void kreirajobjekte(TextSettings& settings, const CreationFailed& failed);
  // SET and DEL: the identifier and the in-use flag at once, the object untouched.
  void set_progid(int slot, const std::string& progid);
  const ModuleSlot& slot(int slot) const { return slots_[slot - 1]; }
  bool any_on() const { return on_count_ > 0; }

  // Slots 1..5 in order; a failing call leaves the arguments as they were before it.
  void call_modules(ModuleMethod method);
  void call_modules(ModuleMethod method, int32_t& first, int32_t& second);
  // The bus's calls; the reads start with -1 and give the final value.
  int32_t readmem(int32_t& address) { return access(ModuleMethod::readmem, address, -1); }
  int32_t readio(int32_t& port) { return access(ModuleMethod::readio, port, -1); }
  void writemem(int32_t address, int32_t value) { access(ModuleMethod::writemem, address, value); }
  void writeio(int32_t port, int32_t value) { access(ModuleMethod::writeio, port, value); }
  // True while a bus access waits for a module: an instruction is executing.
  bool in_access() const { return access_depth_ > 0; }

 private:
  void count_on();
  void replace_object(ModuleSlot& slot, std::unique_ptr<ModuleObject> object);
  void calls_ended();
  int32_t access(ModuleMethod method, int32_t& where, int32_t value);

  ModuleFactory& factory_;
  std::array<ModuleSlot, module_slot_count> slots_;
  int on_count_ = 0;
  int call_depth_ = 0;
  int access_depth_ = 0;
  // Objects released while one of their calls was still running (a connection made from a
  // window event inside a call); freed when the outermost call returns.
  std::vector<std::unique_ptr<ModuleObject>> retired_;
};

}  // namespace corvanta
