// One terminal's user side: the screen text the program has sent and the input queue the user
// fills, with a kind per queued byte that only decides how the queue box shows it. A received
// byte only changes the text and marks the screen; the window repaints from the mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device_model.h"
#include "engine/bus_peripherals.h"
#include "engine/output_text.h"
#include "engine/peripheral_state.h"
#include "foundation/setting.h"

namespace corvanta {

struct TerminalModel {
  OutputText outterm_text;  // one character per received byte, the newest kept
  ByteQueue interm_queue;   // with a QueueKind per queued byte
  bool queue_changed = false;
  // Since the screen box was last brought up to date it shows the text's first shown_length
  // bytes, after it is emptied (a form feed) or its last taken_back characters go (backspaces);
  // or, when bytes it never showed were let go at the front, it is set anew.
  size_t shown_length = 0;
  size_t taken_back = 0;  // characters of the box, as screen_text makes them
  bool screen_cleared = false;
  bool screen_reset = false;
  bool screen_changed() const {
    return screen_cleared || screen_reset || taken_back > 0 || shown_length != outterm_text.size();
  }
  // The screen box has been brought up to date with the text.
  void screen_shown();

  // A byte from the program: 8 takes the last character back, 12 clears the screen, 0 shows
  // nothing, every other byte is appended.
  void receive(uint8_t byte);
  void enqueue(std::string_view bytes, QueueKind kind);
  bool input_waiting() const { return !interm_queue.empty(); }
  // The oldest queued byte, or 0 when the queue is empty.
  uint8_t take();
  void clear_screen();
  void clear_queue();
};

// Clipboard text into the queue: text as characters, and each line end (LF, CR LF or a lone
// CR) as one 0Dh shown in hexadecimal. Characters outside the code page queue as '?'.
void enqueue_paste(TerminalModel& model, std::u16string_view text);

// The queue box's text: runs of characters in double quotes, hexadecimal bytes as "0DH",
// decimal bytes in decimal, joined by commas; for a box that shows at most shown - 1
// characters at its end, of the newest shown bytes only (queue_tail_text).
std::u16string terminal_queue_text(const TerminalModel& model, size_t shown = std::string::npos);

// The on-screen keyboard: 72 keys, their rows top first, and the byte each queues (letters in
// the case they show).
inline constexpr int terminal_key_count = 72;
extern const std::array<const char*, terminal_key_count> terminal_key_captions;
const std::vector<std::vector<int>>& terminal_key_rows();
std::string terminal_key_caption(int index, bool small_letters);
struct TerminalKeyEntry {
  uint8_t byte;
  QueueKind kind;
};
TerminalKeyEntry terminal_key_entry(int index, bool small_letters);

// The terminal's stored settings (settings_catalogue.h), memory-mapped or port-mapped.
struct TerminalSettings {
  const Setting& out_addr;
  const Setting& out_ctrl;
  const Setting& out_ctrl_bit;
  const Setting& out_busy_time;
  const Setting& in_addr;
  const Setting& in_ctrl;
  const Setting& in_ctrl_bit;
  const Setting& color_scheme;
  const Setting& small_letters;
  int32_t address_digits;  // 4 for addresses, 2 for ports
};
const TerminalSettings& terminal_settings(Terminal terminal);

// A value read from the settings store, brought into range: addresses and ports masked to their
// width, bit numbers to 0-7. The busy time stays as stored.
void clamp_terminal_config(TerminalConfig& config, int32_t address_digits);

}  // namespace corvanta
