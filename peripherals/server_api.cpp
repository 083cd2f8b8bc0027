/*
 * Range-checks outside requests before touching the machine: a single read out of range gives -1,
 * a write out of range is dropped, and accepted writes are followed by a host notification so the
 * views can follow.
 */
#include "server_api.h"

namespace corvanta {

namespace {

bool is_address(int32_t address) { return address >= 0 && address <= 0xFFFF; }
bool is_byte(int32_t value) { return value >= 0 && value <= 0xFF; }

}  // namespace

int32_t ServerApi::getmem(int32_t address) const { return is_address(address) ? m().memory[address] : -1; }

void ServerApi::getmem_arr(int32_t address, std::span<int32_t> vl) const {
  if (!is_address(address)) return;
  // Stops at the top of memory instead of wrapping: four cells from 0xFFFE fill two and leave the
  // others as the caller set them.
  for (size_t i = 0; i < vl.size() && address + static_cast<int64_t>(i) <= 0xFFFF; ++i) vl[i] = m().memory[address + i];
}

void ServerApi::setmem(int32_t address, int32_t vl) {
  if (!is_address(address) || !is_byte(vl)) return;
  m().memory[address] = static_cast<uint8_t>(vl);
  host_.memory_written();
}

void ServerApi::setmem_arr(int32_t address, std::span<const int32_t> vl) {
  if (!is_address(address)) return;
  // A value that is no byte skips its own cell only; the views are notified once, after the loop.
  for (size_t i = 0; i < vl.size() && address + static_cast<int64_t>(i) <= 0xFFFF; ++i)
    if (is_byte(vl[i])) m().memory[address + i] = static_cast<uint8_t>(vl[i]);
  host_.memory_written();
}

int32_t ServerApi::getio(int32_t address) const {
  if (!is_byte(address)) return -1;
  return device_out_latch_read(m().devices, address, m().io_ports[address]);
}

void ServerApi::setio(int32_t address, int32_t vl) {
  if (!is_byte(address) || !is_byte(vl)) return;
  m().io_ports[address] = static_cast<uint8_t>(vl);
  host_.port_written(device_latch_write(m().devices, address, vl));
}

}  // namespace corvanta
