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

#include "module_connection_marker.h"
#include "text_settings.h"

namespace corvanta {

// The calls without arguments, and the bus's calls with their two.
enum class ModuleMethod { objectinit, objectrefresh, objectterm };
enum class ModuleAccess { readmem, writemem, readio, writeio };

// One created module object: its methods on its self pointer, as the module hands them over,
// called directly since every bus access and every step makes a call. A method is null when
// the module lacks it; a call fails (false) then, and when the method returns anything but 0.
class ModuleObject {
 public:
  using NoArguments = int (*)(void* self);
  using TwoArguments = int (*)(void* self, int32_t* first, int32_t* second);
  virtual ~ModuleObject() = default;

  bool call(ModuleMethod method) const {
    const NoArguments f = no_arguments_[static_cast<size_t>(method)];
    return f && f(self_) == 0;
  }
  bool call(ModuleAccess access, int32_t& first, int32_t& second) const {
    const TwoArguments f = two_arguments_[static_cast<size_t>(access)];
    return f && f(self_, &first, &second) == 0;
  }

 protected:
  void* self_ = nullptr;
  std::array<NoArguments, 3> no_arguments_{};    // in ModuleMethod order
  std::array<TwoArguments, 4> two_arguments_{};  // in ModuleAccess order
};

// Who connects the slots: the program's start, which may go by what it knows of the libraries
// already, or the user, whose connection tries every library afresh.
enum class ModuleConnection { at_start, by_hand };

class ModuleFactory {
 public:
  virtual ~ModuleFactory() = default;
  // The object for "Name.Object", or nullptr with the reason in `error`.
  virtual std::unique_ptr<ModuleObject> create(const std::string& progid, std::string& error) = 0;
  // Told the identifiers of every slot in use before their objects are made, so that the work
  // they share (their libraries' trials) can be done at once.
  virtual void prepare(const std::vector<std::string>& /*progids*/, ModuleConnection /*connection*/) {}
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
  // in use, releasing the ones held before. A failed slot stays in use with no object. The
  // marker, when given, is up while each object is made.
  void kreirajobjekte(TextSettings& settings, const CreationFailed& failed, ModuleConnectionMarker* marker = nullptr,
                      ModuleConnection connection = ModuleConnection::at_start);
  // SET and DEL: the identifier and the in-use flag at once, the object untouched.
  void set_progid(int slot, const std::string& progid);
  const ModuleSlot& slot(int slot) const { return slots_[slot - 1]; }
  bool any_on() const { return on_count_ > 0; }

  // Slots 1..5 in order; a failing call leaves the arguments as they were before it.
  void call_modules(ModuleMethod method) {
    ++call_depth_;
    for (int i = 0; i < called_count_; ++i) called_[i]->call(method);
    calls_ended();
  }
  void call_modules(ModuleAccess access, int32_t& first, int32_t& second) {
    ++call_depth_;
    for (int i = 0; i < called_count_; ++i) {
      const int32_t first_before = first, second_before = second;
      if (!called_[i]->call(access, first, second)) {
        first = first_before;
        second = second_before;
      }
    }
    calls_ended();
  }
  // The bus's calls; the reads start with -1 and give the final value.
  int32_t readmem(int32_t& address) { return bus_access(ModuleAccess::readmem, address, -1); }
  int32_t readio(int32_t& port) { return bus_access(ModuleAccess::readio, port, -1); }
  void writemem(int32_t address, int32_t value) { bus_access(ModuleAccess::writemem, address, value); }
  void writeio(int32_t port, int32_t value) { bus_access(ModuleAccess::writeio, port, value); }
  // True while a bus access waits for a module: an instruction is executing.
  bool in_access() const { return access_depth_ > 0; }

 private:
  void count_on();
  void list_called();
  void replace_object(ModuleSlot& slot, std::unique_ptr<ModuleObject> object);
  void calls_ended() {
    if (--call_depth_ == 0 && !retired_.empty()) retired_.clear();
  }
  int32_t bus_access(ModuleAccess access, int32_t& where, int32_t value) {
    ++access_depth_;
    call_modules(access, where, value);
    --access_depth_;
    return value;
  }

  ModuleFactory& factory_;
  std::array<ModuleSlot, module_slot_count> slots_;
  int on_count_ = 0;
  // The objects of the slots in use, in slot order: what every call reaches.
  std::array<ModuleObject*, module_slot_count> called_{};
  int called_count_ = 0;
  int call_depth_ = 0;
  int access_depth_ = 0;
  // Objects released while one of their calls was still running (a connection made from a
  // window event inside a call); freed when the outermost call returns.
  std::vector<std::unique_ptr<ModuleObject>> retired_;
};

}  // namespace corvanta
