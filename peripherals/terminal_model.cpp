/*
 * Holds both directions of a terminal: received bytes build up a screen text, while typed and
 * pasted bytes wait in a queue until take removes them. Beside the text it records how far it has
 * moved on from what the view last drew, so the view can append or take back characters instead of
 * drawing everything again; screen_shown must follow each such update to start the record afresh.
 * The rest turns keys into captions and queue entries, and picks and limits the settings of the
 * two terminals.
 */
#include "terminal_model.h"

#include <algorithm>

#include "settings_catalogue.h"
#include "shown_and_typed_chars.h"
#include "view_texts.h"

namespace corvanta {

void TerminalModel::receive(uint8_t byte) {
  if (byte == 0) return;
  const std::string& text = outterm_text.text();
  if (byte == 8) {
    if (text.empty()) return;
    // Only a character already on view has to be taken back there; one received since the last
    // update just disappears from the text. With 5 shown of 7 characters, the first two backspaces
    // leave taken_back alone, and the third makes it 1 and shown_length 4.
    if (text.size() <= shown_length) {
      // The LF of a CR LF showed as no character of its own.
      const bool line_feed_of_pair = text.back() == '\n' && text.size() > 1 && text[text.size() - 2] == '\r';
      if (!line_feed_of_pair) ++taken_back;
      shown_length = text.size() - 1;
    }
    outterm_text.pop_back();
  } else if (byte == 12) {
    outterm_text.clear();
    shown_length = taken_back = 0;
    screen_cleared = true;
    screen_reset = false;
  } else {
    const uint64_t dropped = outterm_text.dropped();
    outterm_text.push_back(static_cast<char>(byte));
    // The growth of dropped() across the push is the number of characters the text lost to make
    // room. Losing more than were shown means some vanished before the view drew them, so it
    // cannot catch up by appending and screen_reset is set. Otherwise shown_length shrinks to keep
    // counting the shown characters that remain.
    const uint64_t gone = outterm_text.dropped() - dropped;
    if (gone > shown_length) screen_reset = true;
    shown_length -= std::min<uint64_t>(gone, shown_length);
  }
}

void TerminalModel::screen_shown() {
  shown_length = outterm_text.size();
  taken_back = 0;
  screen_cleared = screen_reset = false;
}

void TerminalModel::enqueue(std::string_view bytes, QueueKind kind) {
  if (bytes.empty()) return;
  interm_queue.push(bytes, kind);
  queue_changed = true;
}

uint8_t TerminalModel::take() {
  const std::optional<uint8_t> byte = interm_queue.take();
  // An empty queue gives 0, just as a queued zero byte does, but leaves queue_changed as it was.
  if (!byte) return 0;
  queue_changed = true;
  return *byte;
}

void TerminalModel::clear_screen() {
  outterm_text.clear();
  shown_length = taken_back = 0;
  screen_cleared = true;
}

void TerminalModel::clear_queue() {
  interm_queue.clear();
  queue_changed = true;
}

void enqueue_paste(TerminalModel& model, std::u16string_view text) {
  size_t line_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // CR, LF and CR LF each end a line and enter a single CR. Pasting "ab", CR LF, "cd" queues
    // "ab", 0Dh and "cd"; a blank line queues only its CR, because enqueue ignores empty text.
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    model.enqueue(typed_bytes(text.substr(line_start, i - line_start)), typed_text);
    model.enqueue("\r", hex_byte);
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    line_start = i + 1;
  }
  // Whatever follows the last line end is queued without a CR, so a paste does not submit an
  // unfinished line.
  model.enqueue(typed_bytes(text.substr(line_start)), typed_text);
}

std::u16string terminal_queue_text(const TerminalModel& model, size_t shown) {
  return queue_tail_text(model.interm_queue.bytes(), model.interm_queue.kinds(), true, shown);
}

// The positions matter: terminal_key_rows refers to captions by index, and terminal_key_caption
// relies on the letters filling 0 to 25. Reordering this list means changing both.
const std::array<const char*, terminal_key_count> terminal_key_captions = {
    "Q",  "W", "E", "R", "T", "Y", "U",       "I",  "O", "P",        "A",        "S",     "D", "F",  "G",
    "H",  "J", "K", "L", "Z", "X", "C",       "V",  "B", "N",        "M",        "1",     "2", "3",  "4",
    "5",  "6", "7", "8", "9", "0", "(space)", "`",  "~", "!",        "@",        "#",     "$", "%",  "^",
    "&&", "*", "(", ")", ",", "<", ".",       ">",  "/", "?",        ";",        ":",     "'", "\"", "[",
    "{",  "]", "}", "-", "_", "=", "+",       "\\", "|", "(return)", "(ctrl+c)", "(back)"};

const std::vector<std::vector<int>>& terminal_key_rows() {
  // Each number is an index into terminal_key_captions, and each of 0 to 71 occurs once. The last
  // row, for example, is (ctrl+c), (space) and (return).
  static const std::vector<std::vector<int>> rows = {{38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 64, 66, 68},
                                                     {37, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 63, 65, 67, 71},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 59, 60, 61, 62},
                                                     {10, 11, 12, 13, 14, 15, 16, 17, 18, 55, 56, 57, 58},
                                                     {19, 20, 21, 22, 23, 24, 25, 49, 50, 51, 52, 53, 54},
                                                     {70, 36, 69}};
  return rows;
}

std::string terminal_key_caption(int index, bool small_letters) {
  std::string caption = terminal_key_captions[index];
  // The index must be a valid caption position, as it is not checked. For index 0, 'Q' (51h)
  // becomes 'q' (71h).
  if (index < 26 && small_letters) caption[0] = static_cast<char>(caption[0] - 'A' + 'a');
  return caption;
}

TerminalKeyEntry terminal_key_entry(int index, bool small_letters) {
  const std::string caption = terminal_key_caption(index, small_letters);
  // Captions longer than one character are matched whole before the fallback, which takes only the
  // first character and would enter "(" for "(space)". The plain "(" key matches none of them and
  // falls through correctly.
  if (caption == "&&") return {'&', typed_text};
  if (caption == "(space)") return {' ', typed_text};
  if (caption == "(return)") return {0x0D, hex_byte};
  if (caption == "(back)") return {0x08, hex_byte};
  if (caption == "(ctrl+c)") return {0x03, hex_byte};
  return {static_cast<uint8_t>(caption[0]), typed_text};
}

const TerminalSettings& terminal_settings(Terminal terminal) {
  namespace stored = peripherals_settings;
  static const TerminalSettings memory_mapped{stored::mm_out_addr,      stored::mm_out_ctrl,
                                              stored::mm_out_ctrl_bit,  stored::mm_out_busy_time,
                                              stored::mm_in_addr,       stored::mm_in_ctrl,
                                              stored::mm_in_ctrl_bit,   stored::mm_colour_scheme,
                                              stored::mm_small_letters, 4};
  static const TerminalSettings port_mapped{stored::port_out_addr,      stored::port_out_ctrl,
                                            stored::port_out_ctrl_bit,  stored::port_out_busy_time,
                                            stored::port_in_addr,       stored::port_in_ctrl,
                                            stored::port_in_ctrl_bit,   stored::port_colour_scheme,
                                            stored::port_small_letters, 2};
  return terminal == Terminal::memory_mapped ? memory_mapped : port_mapped;
}

void clamp_terminal_config(TerminalConfig& config, int32_t address_digits) {
  const int32_t mask = address_digits == 2 ? 0xFF : 0xFFFF;
  // Masking wraps an address instead of stopping at the limit: with two digits 1234h becomes 34h,
  // and a bit number of 9 becomes 1 below.
  for (int32_t* address : {&config.out_addr, &config.out_ctrl, &config.in_addr, &config.in_ctrl}) *address &= mask;
  config.out_ctrl_bit &= 7;
  config.in_ctrl_bit &= 7;
}

}  // namespace corvanta
