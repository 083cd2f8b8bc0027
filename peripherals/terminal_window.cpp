/*
 * Runs the window of one terminal, memory-mapped or port-mapped, around a model that holds the
 * screen text and the input queue. Program bytes come in through outterm_addbyte, which touches no
 * widget; repaint_marked later carries the model's marks over to the boxes and shows the last byte
 * for a moment. Keys, the clipboard and the input boxes fill the queue and redraw it at once. The
 * register addresses and bits live in the machine's device state, reached through config(), and a
 * change made here is also saved in the settings store. The constructor only builds the controls,
 * so load_window must run before they show settings, captions and colours.
 */
#include "terminal_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ascii_key_colour.h"
#include "byte_entries.h"
#include "foundation/number_texts.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "output_screen.h"
#include "screen_schemes.h"
#include "shown_and_typed_chars.h"
#include "table_text.h"
#include "twips_label.h"
#include "view_texts.h"

namespace corvanta {

namespace {

// The last texts typed for Send String, Send Hex Bytes and Send Dec Bytes, kept while the
// program runs.
struct LastEntries {
  QString string_entry, hex_entry, dec_entry;
};
// One set per terminal, so the two windows do not offer each other's texts. The reference lets the
// senders write the new text in place, and the static storage outlives the window.
LastEntries& last_entries(Terminal terminal) {
  static LastEntries entries[2];
  return entries[terminal == Terminal::memory_mapped ? 0 : 1];
}

SettingsStore& store() { return SettingsStore::instance(); }

// Widths are in twips and follow the key's index, not its caption. The constructor adds 45 to each
// for the gap, so a key of 315 puts the next one 360 further right.
int key_width(int index) {
  if (index == 36 || index == 69) return 1635;
  if (index == 70 || index == 71) return 915;
  return 315;
}

// The question for a register; `which` names the terminal and the register ("output data").
QString register_prompt(bool ports, const char* which) {
  const QString words = QString::fromLatin1(which);
  const QString prompt =
      ports ? QStringLiteral("Please enter the I/O port address for the %1 terminal %2 register ")
            : QStringLiteral("Please enter the address for the %1 terminal memory mapped %2 register ");
  // The first word and the rest fill the two places: "output data" gives "output" and "data".
  return prompt.arg(words.section(' ', 0, 0), words.section(' ', 1));
}

}  // namespace

// The order in which labels_, buttons_ and senders_ are filled matters: the tooltips, the tab
// order and the connections below pick their entries by index, and theme_window colours each list
// as a group. Add a new label at the end of its list, or adjust those indexes.
TerminalWindow::TerminalWindow(PeripheralHost& host, Terminal terminal)
    : ToolWindowFrame({.number = terminal == Terminal::memory_mapped ? ToolWindow::memory_mapped_terminal
                                                                     : ToolWindow::port_terminal}),
      host_(host),
      terminal_(terminal),
      settings_(terminal_settings(terminal)) {
  const bool ports = terminal == Terminal::port_mapped;
  setWindowTitle(ports ? "Input/Output Terminal" : "Input/Output Terminal (Memory Mapped)");
  use_design_font_size(this);
  labels_ << twips_label(ports ? "Output terminal I/O port:" : "Output terminal address:", "Label1", this, 60, 60,
                         2055);
  laboutaddr = twips_label("", "laboutaddr", this, 2160, 60, 855);
  labels_ << twips_label("Control bit:", "Label2", this, 3120, 60, 975);
  laboutbit = twips_label("", "laboutbit", this, 4140, 60, 1155);
  buttons_ << twips_label("Clear", "lab_outclear", this, 5460, 60, 735);
  tabla = new OutputScreen(this);
  tabla->setObjectName("tabla");
  tabla->setFont(view_font(9));
  tabla->setFocusPolicy(Qt::NoFocus);
  place_in_twips(tabla, 60, 360, 6135, 3975);
  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setFrameShape(QFrame::Box);
  // The frame lies over the upper right corner of the screen box, and its label goes with it when
  // it is hidden or shown.
  place_in_twips(Frame1, 5700, 380, 435, 255);
  lab_outchar = new QLabel(Frame1);
  lab_outchar->setObjectName("lab_outchar");
  lab_outchar->setAlignment(Qt::AlignCenter);
  lab_outchar->setToolTip("Last received char hex code");
  lab_outchar->setGeometry(Frame1->rect());
  Frame1->hide();
  labels_ << twips_label(ports ? "Input terminal I/O port:" : "Input terminal address:", "Label3", this, 60, 4420,
                         2055);
  labinaddr = twips_label("", "labinaddr", this, 2160, 4420, 855);
  labels_ << twips_label("Control bit:", "Label4", this, 3120, 4420, 975);
  labinbit = twips_label("", "labinbit", this, 4140, 4420, 1155);
  buttons_ << twips_label("Clear", "lab_inclear", this, 5460, 4420, 735);
  labels_ << twips_label("Input queue:", "Label5", this, 60, 4740, 1095);
  senders_ << twips_label("Paste", "lab_inpaste", this, 1200, 4740, 735);
  senders_ << twips_label("Send String", "lab_instring", this, 2010, 4740, 1215);
  senders_ << twips_label("Send Hex Bytes", "lab_inhex", this, 3300, 4740, 1395);
  senders_ << twips_label("Send Dec Bytes", "lab_indec", this, 4770, 4740, 1425);
  senders_[0]->setToolTip(
      "Send textual content from the Clipboard to the terminal input queue (multiple lines accepted)");
  senders_[1]->setToolTip("Send alphanumeric characters to the terminal input queue");
  senders_[2]->setToolTip("Send comma-separated HEX bytes to the terminal input queue");
  senders_[3]->setToolTip("Send comma-separated decimal bytes to the terminal input queue");
  tablain = new QLineEdit(this);
  tablain->setObjectName("tablain");
  tablain->setReadOnly(true);
  // The queue box takes no typing: the focus a click gives it goes on to "Always On Top", and
  // Tab passes it by.
  tablain->setFocusPolicy(Qt::ClickFocus);
  tablain->installEventFilter(this);
  tablain->setFont(view_font(9));
  place_in_twips(tablain, 60, 5040, 6135, 315);
  // Above the queue box and no wider: each as wide as its caption.
  place_caption_row({senders_.begin(), senders_.end()}, tablain->geometry().right() + 1);
  for (ClickLabel* l : {laboutaddr, laboutbit, labinaddr, labinbit}) l->setToolTip("Click to change");
  // Only the four register captions can be clicked for a change; the fifth entry, "Input queue:",
  // is left out.
  for (int i = 0; i < 4; ++i) labels_[i]->setToolTip("Click to change");

  const auto& rows = terminal_key_rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    // Some rows are indented, in twips: row 3 starts at 60 + 270 = 330, rows 2 and 4 at 240 and
    // the others at 60.
    int left = 60 + (r == 2 || r == 4 ? 180 : r == 3 ? 270 : 0);
    for (int index : rows[r]) {
      auto* k = new ClickLabel("", this);
      k->setObjectName(QStringLiteral("key%1").arg(index));
      k->setFont(installed_font(QStringLiteral("Tahoma"), FontRole::desktop, font().pointSizeF()));
      paint_fixed_colors(k, ascii_key_colour(index));
      // Rows are 360 twips apart, so row 2 has its top at 5460 + 720 = 6180.
      place_in_twips(k, left, 5460 + static_cast<int>(r) * 360, key_width(index), 315);
      // A quick second press of a key types it again.
      connect(k, &ClickLabel::clicked, this, [this, index] { press_key(index); });
      connect(k, &ClickLabel::double_clicked, this, [this, index] { press_key(index); });
      // set_key_captions writes to each entry from 0 to 71, so terminal_key_rows must name each of
      // those indexes; a key left out of the rows would have no label here.
      key[index] = k;
      left += key_width(index) + 45;
    }
  }
  chk_small = new QCheckBox("Small Letters", this);
  chk_small->setObjectName("chk_small");
  place_in_twips(chk_small, 60, 7620, 1455, 255);
  buttons_ << twips_label("Change Screen Color Scheme", "lab_screencolor", this, 1560, 7620, 2355);
  place_in_twips(Check1, 4020, 7620, 1395, 255);
  lab_info = twips_label("Info", "lab_info", this, 5580, 7620, 615);
  lab_info->setToolTip("Click for the info");

  labels_[4]->setFocusPolicy(Qt::NoFocus);  // "Input queue:" is a caption only
  // Tab visits the controls row by row, as they read; the frame made "Always On Top" first.
  setTabOrder(buttons_[2], Check1);
  setTabOrder(Check1, lab_info);

  // A caption and the value beside it open the same question, so a click on either will do.
  connect(labels_[0], &ClickLabel::clicked, this, [this] { change_address(true); });
  connect(laboutaddr, &ClickLabel::clicked, this, [this] { change_address(true); });
  connect(labels_[1], &ClickLabel::clicked, this, &TerminalWindow::change_out_status);
  connect(laboutbit, &ClickLabel::clicked, this, &TerminalWindow::change_out_status);
  connect(labels_[2], &ClickLabel::clicked, this, [this] { change_address(false); });
  connect(labinaddr, &ClickLabel::clicked, this, [this] { change_address(false); });
  connect(labels_[3], &ClickLabel::clicked, this, &TerminalWindow::change_in_status);
  connect(labinbit, &ClickLabel::clicked, this, &TerminalWindow::change_in_status);
  connect(buttons_[0], &ClickLabel::clicked, this, [this] {
    // The model marks the screen as cleared, and repaint_marked then empties the box by the same
    // path as a form feed from the program.
    model_.clear_screen();
    repaint_marked();
  });
  connect(buttons_[1], &ClickLabel::clicked, this, [this] {
    model_.clear_queue();
    redraw_queue();
  });
  connect(buttons_[2], &ClickLabel::clicked, this, &TerminalWindow::change_scheme);
  connect(senders_[0], &ClickLabel::clicked, this, &TerminalWindow::paste);
  connect(senders_[1], &ClickLabel::clicked, this, &TerminalWindow::send_string);
  connect(senders_[2], &ClickLabel::clicked, this, [this] { send_bytes(true); });
  connect(senders_[3], &ClickLabel::clicked, this, [this] { send_bytes(false); });
  // The clicked signal comes from the user only; setChecked in load_window does not raise it, so
  // loading does not write the setting back.
  connect(chk_small, &QCheckBox::clicked, this, &TerminalWindow::small_letters_clicked);
  connect(lab_info, &ClickLabel::clicked, this, &TerminalWindow::show_information);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    // Ten ticks of 75 ms keep the indicator up for about 750 ms after the last byte shown.
    if (++indicator_ticks_ < 10) return;
    Timer1.stop();
    Frame1->hide();
  });
}

// The device state belongs to the host and outlives this window, so the terminal must be marked
// inactive here even if no close event came. The host must still exist at this point.
TerminalWindow::~TerminalWindow() { config().active = false; }

// Returns the machine's own record, not a copy: what the callers write through the reference
// changes the device state directly.
TerminalConfig& TerminalWindow::config() {
  PeripheralState& devices = host_.machine().devices;
  return terminal_ == Terminal::memory_mapped ? devices.mmterm : devices.ioterm;
}

// Brings the window to its starting state from the settings store: the registers first, then
// colours, an empty model, captions and layout. Text and queue from an earlier use are dropped.
void TerminalWindow::load_window() {
  TerminalConfig& c = config();
  c.out_addr = store().get_setting_num(settings_.out_addr);
  c.out_ctrl = store().get_setting_num(settings_.out_ctrl);
  c.out_ctrl_bit = store().get_setting_num(settings_.out_ctrl_bit);
  c.out_busy_time = store().get_setting_num(settings_.out_busy_time);
  c.in_addr = store().get_setting_num(settings_.in_addr);
  c.in_ctrl = store().get_setting_num(settings_.in_ctrl);
  c.in_ctrl_bit = store().get_setting_num(settings_.in_ctrl_bit);
  // Stored values may be out of range, so they are masked before the terminal is marked active and
  // before show_settings prints them.
  clamp_terminal_config(c, settings_.address_digits);
  c.active = true;
  screen_scheme_ = store().get_setting_num(settings_.color_scheme);
  set_screen_colors();
  show_settings();
  // A fresh model carries no marks: its text is empty and shown_length is 0, so repaint_marked
  // would see no change. The boxes are therefore emptied directly.
  model_ = TerminalModel{};
  tabla->clear();
  redraw_queue();
  // Only a stored 1 means small letters. The flag must be set before set_key_captions, which reads
  // it for each key.
  small_letters_ = store().get_setting_num(settings_.small_letters) == 1;
  chk_small->setChecked(small_letters_);
  set_key_captions();
  Frame1->hide();
  Timer1.stop();
  Check1->setFocus();
  // The bottom row as wide as its texts read in the main font.
  int left = twips_to_pixels(60);
  for (QWidget* control : {static_cast<QWidget*>(chk_small), static_cast<QWidget*>(buttons_[2]),
                           static_cast<QWidget*>(Check1), static_cast<QWidget*>(lab_info)}) {
    control->adjustSize();
    // Each control gets 8 pixels more than its caption needs, and the next one starts 90 twips
    // after its right edge.
    control->setGeometry(left, twips_to_pixels(7620), control->width() + 8, control->height());
    left += control->width() + twips_to_pixels(90);
  }
  // The window is at least 6255 twips wide and grows only when the bottom row, with its last gap,
  // ends further right.
  setFixedSize(std::max(twips_to_pixels(6255), left), twips_to_pixels(7935));
}

// The screen box and the keys are left out here, since they are painted in fixed colours of their
// own.
void TerminalWindow::theme_window() {
  for (ClickLabel* l : labels_) paint_with_theme(l, 1, 2);
  paint_with_theme(lab_outchar, 1, 2);
  paint_with_theme(lab_info, 1, 2);
  for (ClickLabel* l : {laboutaddr, laboutbit, labinaddr, labinbit}) paint_with_theme(l, 7, 8);
  for (ClickLabel* l : buttons_) paint_with_theme(l, 5, 6);
  for (ClickLabel* l : senders_) paint_with_theme(l, 11, 12);
}

void TerminalWindow::closeEvent(QCloseEvent* event) {
  ToolWindowFrame::closeEvent(event);
  config().active = false;
}

// Called for a byte from the program. Between two repaints last_byte_ keeps just the newest byte,
// so after a burst the indicator shows the last one.
void TerminalWindow::outterm_addbyte(uint8_t byte) {
  model_.receive(byte);
  last_byte_ = byte;
}

// Brings the widgets up to date with what has gathered in the model since the last call. Without
// marks and without a new byte it does nothing, so it can be called often.
void TerminalWindow::repaint_marked() {
  if (model_.screen_changed()) {
    const std::string& text = model_.outterm_text.text();
    if (model_.screen_reset) {
      tabla->set_text(QStringView(screen_text(text, 0)), model_.outterm_text.dropped() > 0);
    } else {
      if (model_.screen_cleared) tabla->clear();
      // The order matters: clear, take back, then append. If the box shows "abcd" and the program
      // sends two backspaces and "x", taken_back is 2 and shown_length is 2; the box goes to "ab",
      // and the text from offset 2 adds "x".
      tabla->remove_last(static_cast<qsizetype>(model_.taken_back));
      tabla->append(QStringView(screen_text(text, model_.shown_length)));
    }
    // Resets the marks only after the box has been changed from them. Without it the next call
    // would append the same text again.
    model_.screen_shown();
    tabla->scroll_to_end();
  }
  if (model_.queue_changed) redraw_queue();
  // The value -1 means no new byte; 0 cannot serve for that, as it is a byte the program may send.
  if (last_byte_ >= 0) {
    lab_outchar->setText(QString::fromStdString(hex2h(static_cast<uint32_t>(last_byte_))));
    Frame1->show();
    Frame1->raise();
    // A new byte starts the count again, so the indicator stays up while bytes keep coming.
    indicator_ticks_ = 0;
    Timer1.start(75);
    // Without this each later repaint would restart the timer and the indicator would never go
    // away.
    last_byte_ = -1;
  }
}

void TerminalWindow::redraw_queue() {
  // Only the newest bytes that fit the box are turned into text, so the cost does not grow with a
  // long queue.
  tablain->setText(QString::fromStdU16String(terminal_queue_text(model_, shown_characters_limit(tablain))));
  // With the cursor at the end, the newest bytes are the ones in view.
  tablain->setCursorPosition(tablain->text().size());
  model_.queue_changed = false;
}

// Ports are shown with two hexadecimal digits and addresses with four. The two status labels join
// the register's address and its bit number with a comma.
void TerminalWindow::show_settings() {
  const TerminalConfig& c = config();
  const auto form = [this](int32_t value) {
    return QString::fromStdString(settings_.address_digits == 2 ? hex2h(value) : hex4h(value));
  };
  laboutaddr->setText(form(c.out_addr));
  laboutbit->setText(form(c.out_ctrl) + "," + QString::number(c.out_ctrl_bit));
  labinaddr->setText(form(c.in_addr));
  labinbit->setText(form(c.in_ctrl) + "," + QString::number(c.in_ctrl_bit));
}

void TerminalWindow::set_screen_colors() {
  // The stored number is not clamped when loaded, so it is checked before it indexes the table: 7
  // or -1 paints as scheme 0.
  const ScreenScheme& s = screen_schemes[screen_scheme_ >= 0 && screen_scheme_ <= 4 ? screen_scheme_ : 0];
  paint_fixed_colors(tabla, s.back, s.fore);
  // The text area of a scroll area is a widget of its own, so it gets the colours as well as the
  // box around it.
  paint_fixed_colors(tabla->viewport(), s.back, s.fore);
}

void TerminalWindow::set_key_captions() {
  for (int i = 0; i < terminal_key_count; ++i) {
    const QString caption = QString::fromStdString(terminal_key_caption(i, small_letters_));
    // The caption table doubles the ampersand, while the key is to show a single one.
    key[i]->setText(caption == "&&" ? QStringLiteral("&") : caption);
  }
}

// The byte follows the same small-letters flag as the captions, so a key queues the letter it
// shows.
void TerminalWindow::press_key(int index) {
  const TerminalKeyEntry entry = terminal_key_entry(index, small_letters_);
  // Built with a length of 1, so a key whose byte is 0 is queued too.
  model_.enqueue(std::string(1, static_cast<char>(entry.byte)), entry.kind);
  redraw_queue();
}

void TerminalWindow::paste() {
  const QString text = QApplication::clipboard()->text();
  // Also the case when the clipboard holds something other than text; the queue stays as it is.
  if (text.isEmpty()) return;
  enqueue_paste(model_, text.toStdU16String());
  redraw_queue();
}

void TerminalWindow::send_string() {
  QString& last = last_entries(terminal_).string_entry;
  const QString answer =
      my_input_box("Enter string to be sent to the terminal input queue:\n(alphanumeric characters)", "", last);
  // Cancelling and an empty answer are treated alike: nothing is queued and the remembered text
  // stays.
  if (answer.isEmpty()) return;
  last = answer;
  model_.enqueue(typed_bytes(answer.toStdU16String()), typed_text);
  redraw_queue();
}

void TerminalWindow::send_bytes(bool hex) {
  QString& last = hex ? last_entries(terminal_).hex_entry : last_entries(terminal_).dec_entry;
  const QString answer =
      my_input_box(QStringLiteral("Enter data to be sent to the terminal input queue:\n(comma-separated %1 bytes)")
                       .arg(hex ? "hex" : "decimal"),
                   "", last);
  if (answer.isEmpty()) return;
  // Remembered before it is parsed, so a list with a mistake is offered again for correction.
  last = answer;
  const std::optional<std::string> bytes =
      hex ? suffixed_hex_byte_list(answer.toStdString()) : decimal_byte_list(answer.toStdString());
  // A list that cannot be read is refused as a whole; no part of it reaches the queue.
  if (!bytes) {
    show_info(this, "Incorrect input.");
    return;
  }
  model_.enqueue(*bytes, hex ? hex_byte : decimal_byte);
  redraw_queue();
}

// Returns the address, or -1 when the register is to stay as it is: either the question was not
// answered, or the entry was refused and the user told so. Callers need only test for a negative
// value.
int32_t TerminalWindow::ask_register(const QString& prompt, int32_t current) {
  const bool ports = settings_.address_digits == 2;
  const QString range = ports ? "(allowed range 00h-FFh):" : "(allowed range 0000h-FFFFh):";
  const QString answer =
      my_input_box(prompt + range, "", QString::fromStdString(ports ? hex2h(current) : hex4h(current)));
  const AddressEntry entry = register_entry(answer.toStdString(), static_cast<size_t>(settings_.address_digits));
  if (!entry.answered) return -1;
  if (entry.address < 0) show_info(this, ports ? "Allowed range 00h-FFh." : "Allowed range 0000h-FFFFh.");
  return entry.address;
}

int32_t TerminalWindow::ask_number(const QString& prompt, int32_t current, int32_t low, int32_t high) {
  const QString answer = my_input_box(prompt, "", QString::number(current));
  if (answer.isEmpty()) return -1;
  // Rounded before the range check, with halves going to the even number: for a limit of 7, 6.5
  // becomes 6 and passes, while 7.5 becomes 8 and is refused.
  const int32_t value = round_half_even(leading_number(answer));
  if (value < low || value > high) {
    show_info(this, QStringLiteral("Allowed range %1-%2.").arg(low).arg(high));
    // The same -1 as for an empty answer, so low must not be negative; the callers pass 0.
    return -1;
  }
  return value;
}

void TerminalWindow::change_address(bool output) {
  const bool ports = settings_.address_digits == 2;
  TerminalConfig& c = config();
  // A reference into the device state: it supplies the current value for the question and takes
  // the new one, but only after a valid answer.
  int32_t& target = output ? c.out_addr : c.in_addr;
  const int32_t value = ask_register(register_prompt(ports, output ? "output data" : "input data"), target);
  if (value < 0) return;
  target = value;
  store().save_setting_num(output ? settings_.out_addr : settings_.in_addr, value);
  show_settings();
}

// Asks three questions in turn and writes only when all are answered. Giving up at any of them
// leaves the address, the bit and the busy time as they were, both in the device state and in the
// store.
void TerminalWindow::change_out_status() {
  const bool ports = settings_.address_digits == 2;
  TerminalConfig& c = config();
  const int32_t address = ask_register(register_prompt(ports, "output status"), c.out_ctrl);
  if (address < 0) return;
  const int32_t bit = ask_number(
      "Please enter the bit number in the status register that should serve the purpose "
      "of the Transmit Data Register Empty signal (allowed range 0-7):",
      c.out_ctrl_bit, 0, 7);
  if (bit < 0) return;
  const int32_t busy = ask_number(
      "Please enter 'busy time' in clock cycles that will delay the Transmit Data Register Empty signal "
      "after a data byte has been received (allowed range 0-10000):",
      c.out_busy_time, 0, 10000);
  if (busy < 0) return;
  c.out_ctrl = address;
  c.out_ctrl_bit = bit;
  c.out_busy_time = busy;
  store().save_setting_num(settings_.out_ctrl, address);
  store().save_setting_num(settings_.out_ctrl_bit, bit);
  store().save_setting_num(settings_.out_busy_time, busy);
  show_settings();
}

// Works like change_out_status, but the input side has no busy time, so there are two questions.
void TerminalWindow::change_in_status() {
  const bool ports = settings_.address_digits == 2;
  TerminalConfig& c = config();
  const int32_t address = ask_register(register_prompt(ports, "input status"), c.in_ctrl);
  if (address < 0) return;
  const int32_t bit = ask_number(
      "Please enter the bit number in the status register that should serve the purpose "
      "of the Receive Data Register Full signal (allowed range 0-7):",
      c.in_ctrl_bit, 0, 7);
  if (bit < 0) return;
  c.in_ctrl = address;
  c.in_ctrl_bit = bit;
  store().save_setting_num(settings_.in_ctrl, address);
  store().save_setting_num(settings_.in_ctrl_bit, bit);
  show_settings();
}

void TerminalWindow::change_scheme() {
  const int32_t chosen = pick_screen_scheme(QStringLiteral("terminal screen color scheme:"), screen_scheme_);
  // A negative result means no scheme was picked, and the colours and the stored setting stay.
  if (chosen < 0) return;
  screen_scheme_ = chosen;
  store().save_setting_num(settings_.color_scheme, screen_scheme_);
  set_screen_colors();
}

// Changes the captions and what later key presses queue; bytes already in the queue keep their
// case.
void TerminalWindow::small_letters_clicked() {
  small_letters_ = chk_small->isChecked();
  store().save_setting_num(settings_.small_letters, small_letters_ ? 1 : 0);
  set_key_captions();
}

void TerminalWindow::show_information() {
  const bool ports = settings_.address_digits == 2;
  const QString text = QString(ports ? "Input/Output Terminal is an I/O ports mapped simulation tool "
                                     : "Input/Output Terminal is a memory mapped simulation tool ") +
                       "designed to make it easy to communicate with various Z80 firmwares "
                       "supporting serial input/output during the simulation of the code execution.\n\n" +
                       (ports ? "The interface is defined by the I/O port addresses of the input and output terminal "
                                "data and status registers, and the bit numbers in the status "
                              : "The interface is defined by the addresses of the input and output terminal "
                                "memory mapped data and status registers, and the bit numbers in the status ") +
                       "register that should serve the purpose of the Transmit Data Register Empty signal "
                       "for the output terminal, and the Receive Data Register Full signal "
                       "for the input terminal.\n\nUsing Input/Output Terminal tool is completely intuitive.\n";
  my_msgbox(text, 64, product_caption());
  // Focus goes back to "Always On Top", where load_window also puts it.
  Check1->setFocus();
}

bool TerminalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tablain && event->type() == QEvent::FocusIn) Check1->setFocus();
  // The event is passed on after the focus has moved, so the frame's own filter still sees it and
  // decides the result.
  return ToolWindowFrame::eventFilter(watched, event);
}

}  // namespace corvanta
