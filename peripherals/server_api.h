// The automation class `server`: reads and changes the one machine for outside code (the
// external modules above all). Nothing here passes the bus, so no module, terminal, log or
// screen mark sees it; only the views named by ServerHost are redrawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "device_model.h"
#include "engine/machine_state.h"

namespace corvanta {

enum class RunButton { nmi, intr, reset };

class ServerHost {
 public:
  virtual ~ServerHost() = default;
  virtual Machine& machine() = 0;
  // After setmem and setmem_arr: the memory editors and the video screen, each when open and
  // "Refresh Memory Editor New" is on.
  virtual void memory_written() = 0;
  // After setio: the devices whose latch changed, and the I/O Ports Editor.
  virtual void port_written(DeviceRedraws changed) = 0;
  // The main window's "&NMI", "&INT" or "RESET" button: nothing while it is disabled; with
  // `during_instruction` the press is filed and acted on after the instruction.
  virtual void press(RunButton button, bool during_instruction) = 0;
  // True while an instruction executes and lets events run: the IN prompt waits for the user,
  // or a bus access for a module.
  virtual bool instruction_executing() const = 0;
  // The clock frequency in MHz as text without the unit: "4.0" for 4 MHz.
  virtual std::string crystal() const = 0;
};

class ServerApi {
 public:
  explicit ServerApi(ServerHost& host) : host_(host) {}

  int32_t getmem(int32_t address) const;
  void getmem_arr(int32_t address, std::span<int32_t> vl) const;
  void setmem(int32_t address, int32_t vl);
  void setmem_arr(int32_t address, std::span<const int32_t> vl);
  int32_t getio(int32_t address) const;
  void setio(int32_t address, int32_t vl);
  void z80nmi() { host_.press(RunButton::nmi, host_.instruction_executing()); }
  void z80int() { host_.press(RunButton::intr, host_.instruction_executing()); }
  void z80reset() { host_.press(RunButton::reset, host_.instruction_executing()); }
  int32_t gethalt() const { return m().halt_state; }
  std::string getinst() const { return m().last_instruction; }
  std::string getcrystal() const { return host_.crystal(); }
  int64_t getclockcycles() const { return m().clock_cycles; }

  int32_t geta() const { return m().reg_a; }
  int32_t getf() const { return m().reg_f; }
  int32_t getb() const { return m().reg_b; }
  int32_t getc() const { return m().reg_c; }
  int32_t getd() const { return m().reg_d; }
  int32_t gete() const { return m().reg_e; }
  int32_t geth() const { return m().reg_h; }
  int32_t getl() const { return m().reg_l; }
  int32_t getix() const { return m().reg_ix; }
  int32_t getiy() const { return m().reg_iy; }
  int32_t getsp() const { return m().reg_sp; }
  int32_t getpc() const { return m().reg_pc; }
  int32_t geti() const { return m().reg_i; }
  int32_t getr() const { return m().reg_r; }
  int32_t geta1() const { return m().reg_a_alt; }
  int32_t getf1() const { return m().reg_f_alt; }
  int32_t getb1() const { return m().reg_b_alt; }
  int32_t getc1() const { return m().reg_c_alt; }
  int32_t getd1() const { return m().reg_d_alt; }
  int32_t gete1() const { return m().reg_e_alt; }
  int32_t geth1() const { return m().reg_h_alt; }
  int32_t getl1() const { return m().reg_l_alt; }

 private:
  Machine& m() const { return host_.machine(); }

  ServerHost& host_;
};

}  // namespace corvanta
