// The devices' stored configuration: "Device 1".."Device 6" ("ON"/"OFF"), "Device 1 Input" ..
// "Device 4 Input" and "Device 1 Port Number".."Device 6 Port Number" (decimal text). Latches,
// one-shot values, the text and the queue are never stored.
#pragma once

#include <string>

#include "device_model.h"
#include "text_settings.h"

namespace corvanta {

// A stored port that is no number, or lies outside 0..255, reads as 0.
int32_t stored_port_number(const std::string& text);

// Reads the configuration; IN devices that are on take their port cell into the latch; every
// one-shot value is dropped. The result names the devices that are on, and the one-shot boxes.
DeviceRedraws load_device_settings(PeripheralState& s, const PortCells& ports, TextSettings& settings);
// Writes the configuration and drops every one-shot value (the boxes are not redrawn).
void save_device_settings(PeripheralState& s, TextSettings& settings);

}  // namespace corvanta
