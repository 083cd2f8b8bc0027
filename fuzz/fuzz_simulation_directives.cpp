// The simulation directives of a compiled BASIC program, the input as the text after "#sim " or
// "#simio " (the first byte choosing which). A directive the table takes names a memory cell or a
// port the machine has, and applying it changes that one cell and nothing else.
#include <cstdint>
#include <memory>

#include "engine/machine_state.h"
#include "fuzz_input.h"
#include "run/simulation_directives.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const int32_t port_flag = input.byte() & 1;
  const uint16_t code_address = input.word();
  SimDirectives table;
  table.simdir_add(input.rest(), code_address, port_flag);
  fuzz_check(table.simdir_count() <= 1);
  if (table.simdir_count() == 0) return 0;
  const SimDirective& directive = table.entries()[0];
  const bool port = directive.kind == 2;
  fuzz_check(directive.kind == (port_flag ? 2 : 1));
  fuzz_check(directive.target >= 0 && directive.target <= (port ? 0xFF : 0xFFFF));
  fuzz_check(directive.bit >= -1 && directive.bit <= 7);
  fuzz_check(directive.bit >= 0 || (directive.value >= 0 && directive.value <= 0xFF));

  static const auto machine = std::make_unique<Machine>();
  machine->memory.fill(0x5A);
  machine->io_ports.fill(0xA5);
  table.apply_at(*machine, static_cast<uint16_t>(code_address + 1));
  table.apply_at(*machine, code_address);
  for (size_t i = 0; i < machine->memory.size(); ++i)
    fuzz_check(machine->memory[i] == 0x5A || (!port && i == static_cast<size_t>(directive.target)));
  for (size_t i = 0; i < machine->io_ports.size(); ++i)
    fuzz_check(machine->io_ports[i] == 0xA5 || (port && i == static_cast<size_t>(directive.target)));
  return 0;
}
