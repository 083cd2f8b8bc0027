// The six peripheral devices over PeripheralState: switching, direction, latches and the
// operations the I/O Ports Editor and the automation side reach them by. The bus answers the
// program's own INs and OUTs (engine/bus.cpp); these are the user's side. Each operation
// returns which views it changed, so the window redraws only those.
#pragma once

#include <array>
#include <cstdint>

#include "engine/peripheral_state.h"

namespace corvanta {

using PortCells = std::array<uint8_t, 256>;

// Bit n: device n (1..6) changed; oneshot_boxes: the one-shot values changed.
using DeviceRedraws = uint32_t;
inline constexpr DeviceRedraws oneshot_boxes = 1u;
inline constexpr DeviceRedraws device_bit(int n) { return 1u << n; }

inline constexpr int output_device = 5;
inline constexpr int queue_device = 6;

// Queue markers: how each queued byte was entered.
enum QueueKind : char { typed_text = 0, hex_byte = 1, decimal_byte = 2 };

bool device_on(const PeripheralState& s, int n);
int32_t device_port(const PeripheralState& s, int n);

// A latched IN device shows its latch in its port cell; the user's changes reach the cell at
// once, as the program's IN would read them.
void latch_into_port(const PeripheralState& s, int n, PortCells& ports);

// The latch of every switched-on IN device on the port takes the value (the caller has
// stored it in the port cell already).
DeviceRedraws device_latch_write(PeripheralState& s, int32_t port, int32_t value);
// What an outside reader sees on the port: the latch of the highest-numbered OUT device on it,
// else the port cell.
int32_t device_out_latch_read(const PeripheralState& s, int32_t port, int32_t cell);

DeviceRedraws switch_device_on(PeripheralState& s, int n, int32_t port);
// Devices 1-4 become OUT devices with latch 0, no one-shot value and port 0; device 5 loses
// its text and device 6 its queue.
DeviceRedraws switch_device_off(PeripheralState& s, int n);

// IN takes the port cell into the latch; OUT drops the one-shot value.
DeviceRedraws set_device_input(PeripheralState& s, int n, const PortCells& ports);
DeviceRedraws set_device_output(PeripheralState& s, int n);

DeviceRedraws set_device_value(PeripheralState& s, int n, int32_t value);
// Bit cell clicked: the bit flips.
DeviceRedraws toggle_device_bit(PeripheralState& s, int n, int bit);
DeviceRedraws set_oneshot(PeripheralState& s, int n, int32_t value);
DeviceRedraws clear_oneshots(PeripheralState& s);

DeviceRedraws clear_output_text(PeripheralState& s);
DeviceRedraws clear_input_queue(PeripheralState& s);
DeviceRedraws queue_bytes(PeripheralState& s, const std::string& bytes, QueueKind kind);

}  // namespace corvanta
