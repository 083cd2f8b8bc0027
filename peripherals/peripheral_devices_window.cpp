/*
 * Shows four port devices, an output text and an input byte queue, and lets the user operate them.
 * The state lives in the host's devices, not in the controls: a handler calls a function that
 * changes the devices and, as a rule, passes the mask it returns to redraw, which refreshes the
 * controls named in it. Switching on or off also goes through show_switched, which sets captions
 * and enables controls. Refreshing a device set to IN also writes its value to the port, so a
 * redraw can change the machine. load_window fills the window from the settings, and switching or
 * closing saves them.
 */
#include "peripheral_devices_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "bit_cell_keys.h"
#include "byte_entries.h"
#include "device_settings.h"
#include "foundation/number_texts.h"
#include "foundation/product_caption.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "output_screen.h"
#include "shown_and_typed_chars.h"
#include "store_text_settings.h"
#include "table_text.h"
#include "value_dialogs.h"
#include "view_texts.h"

namespace corvanta {

// Static, so the last entries outlive the window and are handed to the next input box.
QString PeripheralDevicesWindow::last_string_entry;
QString PeripheralDevicesWindow::last_hex_entry;
QString PeripheralDevicesWindow::last_dec_entry;

namespace {

const QColor bit_on(128, 255, 128);
const QColor bit_off(128, 128, 128);

QString port_caption(int32_t port) { return QStringLiteral("I/O port %1H").arg(QString::fromStdString(hex2(port))); }

// A cell with the keyboard's focus is ringed in its frame's text colour (the theme's, so a
// theme change paints the cells again).
void paint_bit(QWidget* cell, bool on) {
  const QColor c = on ? bit_on : bit_off;
  const QColor ring = cell->parentWidget()->palette().color(QPalette::WindowText);
  // A radius of half the width turns the square cell into a disc, so a cell must have its size
  // before it is painted.
  cell->setStyleSheet(QStringLiteral("QWidget { background-color: %1; border-radius: %2px; }"
                                     " QWidget:focus { border: 2px solid %3; }")
                          .arg(c.name())
                          .arg(cell->width() / 2)
                          .arg(ring.name()));
  // Remembered so that theme_window can paint the cell again without asking the device.
  cell->setProperty("on", on);
}

// The keys that press a one-shot box as the mouse does.
bool presses_oneshot(const QKeyEvent& key) {
  // Enter on the keypad carries the keypad modifier, which is therefore let through. Repeats are
  // refused because a one-shot press toggles: a held key would go on setting and clearing the
  // value.
  if ((key.modifiers() & ~Qt::KeypadModifier) || key.isAutoRepeat()) return false;
  return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
         key.key() == Qt::Key_F2;
}

QPushButton* switch_button(QWidget* parent, const char* name, int left, int top) {
  auto* b = new QPushButton("OFF", parent);
  b->setObjectName(name);
  b->setToolTip("Click to turn On/Off");
  place_in_twips(b, left, top, 735, 315);
  return b;
}

}  // namespace

PeripheralDevicesWindow::PeripheralDevicesWindow(PeripheralHost& host, std::function<void()> ports_changed)
    : ToolWindowFrame({.number = ToolWindow::peripheral_devices}),
      host_(host),
      ports_changed_(std::move(ports_changed)) {
  setWindowTitle("Peripheral Devices");
  setFixedSize(twips_to_pixels(6195), twips_to_pixels(5655));
  use_design_font_size(this);
  for (int n = 1; n <= 4; ++n) {
    // The device rows start at 120, 840, 1560 and 2280 twips.
    const int top = 120 + (n - 1) * 720;
    auto* name = new QLabel(QStringLiteral("Device %1").arg(n), this);
    // These become Label5 to Label8; Label1 to Label4 are the value labels further down.
    name->setObjectName(QStringLiteral("Label%1").arg(n + 4));
    place_in_twips(name, 60, top, 735, 255);
    titles_ << name;
    on_off[n] = switch_button(this, "Command", 60, top + 300);
    on_off[n]->setObjectName(QStringLiteral("Command%1").arg(n));
    auto* frame = new QGroupBox("I/O port", this);
    frame->setObjectName(QStringLiteral("Frame%1").arg(n));
    // Disabling the frame disables the buttons and cells inside it too. show_switched enables it
    // once the device is on. The one-shot box is a child of the window, not of the frame, and
    // stays enabled.
    frame->setEnabled(false);
    place_in_twips(frame, 900, top, 4455, 615);
    frame->installEventFilter(this);
    Frame[n] = frame;
    // Radio buttons exclude one another within one parent, so each device's IN and OUT get a panel
    // of their own.
    auto* panel = new QWidget(frame);
    panel->setObjectName(QStringLiteral("PictureF%1").arg(n));
    place_in_twips(panel, 60, 180, 1515, 375);
    option_in[n] = new QRadioButton("IN", panel);
    option_in[n]->setObjectName(QStringLiteral("Option%1in").arg(n));
    place_in_twips(option_in[n], 60, 60, 495, 255);
    option_out[n] = new QRadioButton("OUT", panel);
    option_out[n]->setObjectName(QStringLiteral("Option%1out").arg(n));
    option_out[n]->setChecked(true);
    place_in_twips(option_out[n], 660, 60, 735, 255);
    option_in[n]->installEventFilter(this);
    for (int bit = 0; bit < 8; ++bit) {
      auto* cell = new QWidget(frame);
      cell->setObjectName(QStringLiteral("dev%1bit").arg(n));
      cell->setProperty("index", bit);
      // Bit 7 stands leftmost, at 1680, and bit 0 rightmost, at 1680 + 7 * 240 = 3360.
      // bit_released works back from these same numbers, so they have to change together.
      place_in_twips(cell, 1680 + (7 - bit) * 240, 240, 255, 255);
      // The mouse passes through the cells to the frame, whose release event eventFilter turns
      // into a bit.
      cell->setAttribute(Qt::WA_TransparentForMouseEvents);
      paint_bit(cell, false);
      bit_cells[n][bit] = cell;
    }
    value_label[n] = new ClickLabel("00H", frame);
    value_label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
    place_in_twips(value_label[n], 3720, 240, 495, 255);
    bit_keys[n] = new BitCellKeys(bit_cells[n], this);
    oneshot_box[n] = new QPlainTextEdit(this);
    oneshot_box[n]->setObjectName(QStringLiteral("Text%1").arg(n));
    oneshot_box[n]->setReadOnly(true);
    oneshot_box[n]->setToolTip("Set one-shot value to be used for the very next IN instruction");
    oneshot_box[n]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    oneshot_box[n]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse presses arrive at the viewport and keys at the box itself, so the filter watches both.
    oneshot_box[n]->viewport()->installEventFilter(this);
    oneshot_box[n]->installEventFilter(this);
    // Tab reaches the box but a click does not give it focus.
    oneshot_box[n]->setFocusPolicy(Qt::TabFocus);
    oneshot_box[n]->setStyleSheet(QStringLiteral("QPlainTextEdit:focus { border: 2px solid palette(text); }"));
    oneshot_box[n]->document()->setDocumentMargin(1);
    QFont small = oneshot_box[n]->font();
    small.setPointSizeF(7);
    oneshot_box[n]->setFont(small);
    place_in_twips(oneshot_box[n], 5400, top, 735, 615);
    // n is captured by value, as the loop variable is gone by the time a click comes.
    connect(on_off[n], &QPushButton::clicked, this, [this, n] { on_off_Click(n); });
    // clicked is not emitted by setChecked, so show_switched can set these buttons without
    // changing the device's direction.
    connect(option_in[n], &QRadioButton::clicked, this, [this, n] { direction_Click(n, true); });
    connect(option_out[n], &QRadioButton::clicked, this, [this, n] { direction_Click(n, false); });
    connect(value_label[n], &ClickLabel::clicked, this, [this, n] { value_label_Click(n); });
    connect(bit_keys[n], &BitCellKeys::flipped, this, [this, n](int bit) { flip_bit(n, bit); });
  }
  auto* label9 = new QLabel("Output Terminal", this);
  label9->setObjectName("Label9");
  place_in_twips(label9, 60, 3000, 1515, 255);
  Label10 = new QLabel("I/O port", this);
  Label10->setObjectName("Label10");
  place_in_twips(Label10, 60, 3300, 1515, 255);
  on_off[output_device] = switch_button(this, "Command5", 60, 3660);
  Command6 = new QPushButton("Clear", this);
  Command6->setObjectName("Command6");
  Command6->setToolTip("Clear port output");
  Command6->setEnabled(false);
  place_in_twips(Command6, 840, 3660, 735, 315);
  RichTextBox1 = new OutputScreen(this);
  RichTextBox1->setObjectName("RichTextBox1");
  RichTextBox1->set_wrapping(true);
  RichTextBox1->setEnabled(false);
  RichTextBox1->setFont(view_font(9));
  RichTextBox1->setFocusPolicy(Qt::NoFocus);
  place_in_twips(RichTextBox1, 1680, 3000, 4455, 1515);

  auto* incaption = new QLabel("Input Terminal", this);
  incaption->setObjectName("lab_incaption");
  place_in_twips(incaption, 60, 4620, 1515, 255);
  lab_inport = new QLabel("I/O port", this);
  lab_inport->setObjectName("lab_inport");
  place_in_twips(lab_inport, 60, 4920, 1515, 255);
  on_off[queue_device] = switch_button(this, "cmd_inonoff", 60, 5280);
  cmd_inclear = new QPushButton("Clear", this);
  cmd_inclear->setObjectName("cmd_inclear");
  cmd_inclear->setToolTip("Clear port input queue");
  cmd_inclear->setEnabled(false);
  place_in_twips(cmd_inclear, 840, 5280, 735, 315);
  txt_inqueue = new QLineEdit(this);
  txt_inqueue->setObjectName("txt_inqueue");
  txt_inqueue->setReadOnly(true);
  txt_inqueue->setFocusPolicy(Qt::NoFocus);
  place_in_twips(txt_inqueue, 1680, 4620, 4455, 315);
  lab_instring = new ClickLabel("Send String", this);
  lab_instring->setObjectName("lab_instring");
  lab_instring->setToolTip("Send alphanumeric characters to the port input queue");
  place_in_twips(lab_instring, 1680, 4980, 1095, 255);
  lab_inhex = new ClickLabel("Send Hex Bytes", this);
  lab_inhex->setObjectName("lab_inhex");
  lab_inhex->setToolTip("Send comma-separated HEX bytes to the port input queue");
  place_in_twips(lab_inhex, 2880, 4980, 1275, 255);
  lab_indec = new ClickLabel("Send Dec Bytes", this);
  lab_indec->setObjectName("lab_indec");
  lab_indec->setToolTip("Send comma-separated decimal bytes to the port input queue");
  place_in_twips(lab_indec, 4260, 4980, 1275, 255);
  // Under the queue box and no wider: each as wide as its caption.
  place_caption_row({lab_instring, lab_inhex, lab_indec}, txt_inqueue->geometry().right() + 1);
  place_in_twips(Check1, 4680, 5340, 1455, 255);
  widen_to_caption(Check1);
  // Gathered with the device names so that theme_window paints all the captions alike.
  titles_ << label9 << Label10 << incaption << lab_inport;

  connect(on_off[output_device], &QPushButton::clicked, this, [this] { on_off_Click(output_device); });
  connect(on_off[queue_device], &QPushButton::clicked, this, [this] { on_off_Click(queue_device); });
  connect(Command6, &QPushButton::clicked, this, [this] { redraw(clear_output_text(devices())); });
  connect(cmd_inclear, &QPushButton::clicked, this, [this] { redraw(clear_input_queue(devices())); });
  connect(lab_instring, &ClickLabel::clicked, this, &PeripheralDevicesWindow::send_string);
  connect(lab_inhex, &ClickLabel::clicked, this, [this] { send_bytes(true); });
  connect(lab_indec, &ClickLabel::clicked, this, [this] { send_bytes(false); });
  give_dialog_keys(this, {.escape_closes = false});
  refreshoneshot();
}

void PeripheralDevicesWindow::closeEvent(QCloseEvent* event) {
  ToolWindowFrame::closeEvent(event);
  // Apart from on_off_Click this is where the window saves, so changes made since the last switch
  // are stored on closing.
  save_settings();
}

void PeripheralDevicesWindow::load_window() {
  StoreTextSettings settings;
  const DeviceRedraws shown = load_device_settings(devices(), host_.machine().io_ports, settings);
  for (int n = 1; n <= 6; ++n)
    if (shown & device_bit(n)) show_switched(n);
  // Makes the box count as having shown nothing, so that the next refresh5 brings the whole text:
  // it appends from 0, or sets the text anew with the line above it when older output was dropped.
  shown_output_end_ = 0;
  shown_output_clears_ = devices().device_output_text.clears();
  RichTextBox1->clear();
  redraw(shown);
  // bit_released scales the cells' places by this.
  cell_scale_ = layout_scale();
}

void PeripheralDevicesWindow::save_settings() {
  StoreTextSettings settings;
  save_device_settings(devices(), settings);
}

void PeripheralDevicesWindow::theme_window() {
  for (int n = 1; n <= 4; ++n) {
    paint_with_theme(Frame[n], 1, 2);
    paint_with_theme(option_in[n], 1, 2);
    paint_with_theme(option_out[n], 1, 2);
    paint_with_theme(Frame[n]->findChild<QWidget*>(QStringLiteral("PictureF%1").arg(n)), 1, 2);
    paint_with_theme(value_label[n], 7, 8);
    paint_with_theme(oneshot_box[n], 5, 6);
    // Comes after the frame is themed, because the focus ring takes its colour from the frame's
    // palette.
    for (QWidget* cell : bit_cells[n]) paint_bit(cell, cell->property("on").toBool());
  }
  for (QLabel* title : titles_) paint_with_theme(title, 7, 8);
  paint_with_theme(txt_inqueue, 15, 16);
  for (QWidget* w : {lab_instring, lab_inhex, lab_indec}) paint_with_theme(w, 11, 12);
}

// Reads the devices rather than being told the state, so it has to run after the switch has been
// made. A device that is off shows the plain caption, and one of the first four goes back to OUT.
void PeripheralDevicesWindow::show_switched(int n) {
  const bool on = device_on(devices(), n);
  on_off[n]->setText(on ? "ON" : "OFF");
  const QString caption = on ? port_caption(device_port(devices(), n)) : QStringLiteral("I/O port");
  if (n <= 4) {
    Frame[n]->setEnabled(on);
    Frame[n]->setTitle(caption);
    if (on && devices().device[n].device_input) option_in[n]->setChecked(true);
    if (!on) option_out[n]->setChecked(true);
  } else if (n == output_device) {
    RichTextBox1->setEnabled(on);
    Command6->setEnabled(on);
    Label10->setText(caption);
  } else {
    cmd_inclear->setEnabled(on);
    lab_inport->setText(caption);
  }
}

// Each device has a bit in the mask, and one more flag stands for all the one-shot boxes together.
// An empty mask does nothing, so handlers can pass on any result unchecked.
void PeripheralDevicesWindow::redraw(DeviceRedraws redraws) {
  for (int n = 1; n <= 4; ++n)
    if (redraws & device_bit(n)) refresh_device(n);
  if (redraws & device_bit(output_device)) refresh5();
  if (redraws & oneshot_boxes) refreshoneshot();
  if (redraws & device_bit(queue_device)) refresh6();
}

void PeripheralDevicesWindow::repaint_marked() {
  const DeviceRedraws marked = marked_;
  // Cleared before the redraw, so that a mark set while it runs is kept for the next call instead
  // of being wiped.
  marked_ = 0;
  if (marked) redraw(marked);
}

void PeripheralDevicesWindow::refresh_device(int n) {
  const int32_t value = devices().device[n].device_value;
  value_label[n]->setText(QString::fromStdString(hex2(value)) + "H");
  // A value of 129 lights bits 7 and 0, the two outermost cells.
  for (int bit = 0; bit < 8; ++bit) paint_bit(bit_cells[n][bit], (value >> bit) & 1);
  apply_latch_rule(n);
}

void PeripheralDevicesWindow::apply_latch_rule(int n) {
  // An OUT device is only displayed; its value must not be written back to the port.
  if (!devices().device[n].device_input) return;
  latch_into_port(devices(), n, host_.machine().io_ports);
  // Called without a test, so the constructor needs a callable ports_changed: an empty
  // std::function would throw here.
  ports_changed_();
}

void PeripheralDevicesWindow::refresh5() {
  const OutputText& output = devices().device_output_text;
  const std::string& text = output.text();
  // Positions count from the start of the output, dropped characters included, so they stay
  // comparable when old text goes. With 1000 dropped and 500 held, the end is 1500.
  const uint64_t end = output.dropped() + text.size();
  // The box is filled anew when the output was cleared, when it became shorter, or when characters
  // went before they were shown. With 1400 shown and 1450 dropped, 50 would be missing from the
  // box, so appending would leave a gap.
  if (output.clears() != shown_output_clears_ || end < shown_output_end_ || shown_output_end_ < output.dropped()) {
    RichTextBox1->set_text(screen_text(text, 0), output.dropped() > 0);
  } else {
    // With 1400 shown and 1000 dropped, the new text starts at index 400. The usual refresh
    // therefore costs as much as the new text, not the whole output.
    RichTextBox1->append(screen_text(text, static_cast<size_t>(shown_output_end_ - output.dropped())));
  }
  shown_output_clears_ = output.clears();
  shown_output_end_ = end;
  // After the text, because the bars get their new ranges while it is added.
  RichTextBox1->scroll_to_end();
}

void PeripheralDevicesWindow::refreshoneshot() {
  for (int n = 1; n <= 4; ++n) {
    oneshot_box[n]->setPlainText(QString::fromStdString(oneshot_text(devices().device[n].device_oneshot)));
    oneshot_box[n]->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
  }
}

void PeripheralDevicesWindow::refresh6() {
  const ByteQueue& queue = devices().device_input_queue;
  txt_inqueue->setText(QString::fromStdU16String(
      queue_tail_text(queue.bytes(), queue.kinds(), false, shown_characters_limit(txt_inqueue))));
}

int32_t PeripheralDevicesWindow::ask_device_port() {
  const QString answer =
      my_input_box(QStringLiteral("Enter I/O port number for this device [00-FF]."), product_caption(), QString());
  // An empty or cancelled box returns -1 in silence, a wrong entry -1 after a message; callers
  // just test for a negative port.
  if (answer.isEmpty()) return -1;
  const int32_t port = hex_byte_entry(answer.toStdString());
  if (port < 0) show_info(this, QStringLiteral("Wrong entry."));
  return port;
}

void PeripheralDevicesWindow::on_off_Click(int n) {
  if (device_on(devices(), n)) {
    redraw(switch_device_off(devices(), n));
  } else {
    const int32_t port = ask_device_port();
    // Without a port the device stays off and nothing is saved.
    if (port < 0) return;
    switch_device_on(devices(), n, port);
  }
  show_switched(n);
  save_settings();
}

void PeripheralDevicesWindow::direction_Click(int n, bool input) {
  if (input) {
    option_in[n]->setChecked(true);
    redraw(set_device_input(devices(), n, host_.machine().io_ports));
  } else {
    option_out[n]->setChecked(true);
    redraw(set_device_output(devices(), n));
  }
}

// Finds the cell under a point of the frame, working in twips so that the numbers match the
// constructor's layout, scaled as it was at loading.
void PeripheralDevicesWindow::bit_released(int n, QPoint at) {
  const double s = cell_scale_;
  const double x = pixels_to_twips(at.x());
  const double y = pixels_to_twips(at.y());
  if (y < 240 * s || y > 495 * s || x < 1680 * s || x > 3600 * s) return;
  // At scale 1, x = 2000 gives (2000 - 1680) / 240, column 1, and so bit 6. The right edge, x =
  // 3600, passes the test above and would give column 8, hence the limit of 7.
  const int column = std::min(7, static_cast<int>((x - 1680 * s) / (240 * s)));
  flip_bit(n, 7 - column);
}

void PeripheralDevicesWindow::flip_bit(int n, int bit) {
  // The mouse and the keys both end up here, so this one test keeps the bits of an OUT device from
  // being changed by hand.
  if (devices().device[n].device_input) redraw(toggle_device_bit(devices(), n, bit));
}

void PeripheralDevicesWindow::value_label_Click(int n) {
  if (!devices().device[n].device_input) return;
  // The answer is set without a test, so ask_hex_value has to return a usable value however its
  // dialog is closed.
  redraw(set_device_value(devices(), n, ask_hex_value(this, devices().device[n].device_value)));
}

void PeripheralDevicesWindow::oneshot_pressed(int n) {
  const PortDevice& d = devices().device[n];
  // -1 stands for no one-shot value. A press asks for one only when the device is on, set to IN
  // and has none yet; in every other case it clears the value, so a second press takes back the
  // first.
  if (d.device_on && d.device_input && d.device_oneshot == -1)
    redraw(set_oneshot(devices(), n, ask_hex_value(this, -1)));
  else redraw(set_oneshot(devices(), n, -1));
  // Takes the focus off the box and gives it to the device's switch.
  on_off[n]->setFocus();
}

void PeripheralDevicesWindow::send_string() {
  const QString answer =
      my_input_box(QStringLiteral("Enter string to be sent to the port input queue:\r\n(alphanumeric characters)"),
                   product_caption(), last_string_entry);
  // Cancelling keeps the earlier entry for next time.
  if (answer.isEmpty()) return;
  last_string_entry = answer;
  redraw(queue_bytes(devices(), typed_bytes(answer.toStdU16String()), typed_text));
}

void PeripheralDevicesWindow::send_bytes(bool hex) {
  // A reference, so storing the answer below updates the entry kept for this kind of list.
  QString& last = hex ? last_hex_entry : last_dec_entry;
  const QString answer = my_input_box(
      hex ? QStringLiteral("Enter data to be sent to the port input queue:\r\n(comma-separated hex bytes)")
          : QStringLiteral("Enter data to be sent to the port input queue:\r\n(comma-separated decimal bytes)"),
      product_caption(), last);
  if (answer.isEmpty()) return;
  // Stored before it is checked, so a wrong list is offered again and can be corrected.
  last = answer;
  const std::string text = answer.toStdString();
  const std::optional<std::string> bytes = hex ? hex_byte_list(text) : decimal_byte_list(text);
  // A list that cannot be read queues nothing at all, not even the bytes before the mistake.
  if (bytes) queue_bytes(devices(), *bytes, hex ? hex_byte : decimal_byte);
  else show_info(this, QStringLiteral("Incorrect input!"));
  refresh6();
}

// Returning true ends the event here; what is not handled goes on to the base class and then to
// the control.
bool PeripheralDevicesWindow::eventFilter(QObject* watched, QEvent* event) {
  for (int n = 1; n <= 4; ++n) {
    if (watched == Frame[n] && event->type() == QEvent::MouseButtonRelease) {
      bit_released(n, static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    }
    // Building a frame already sends events through this filter, when the boxes of later devices
    // do not exist yet, so the pointer is tested before viewport() is called.
    if (oneshot_box[n] && watched == oneshot_box[n]->viewport() && event->type() == QEvent::MouseButtonPress) {
      oneshot_pressed(n);
      return true;
    }
    // The event type is tested first, which makes the cast to QKeyEvent valid.
    if (watched == oneshot_box[n] && event->type() == QEvent::KeyPress &&
        presses_oneshot(*static_cast<QKeyEvent*>(event))) {
      oneshot_pressed(n);
      return true;
    }
    if (watched == option_in[n] && event->type() == QEvent::MouseButtonRelease &&
        host_.machine().devices.prompt_before_in) {
      // Queued so that the message opens after the button has handled its release; shown from
      // here, it would hold the release up until it was closed. The event is not consumed, so the
      // button still switches to IN.
      QMetaObject::invokeMethod(
          this,
          [] {
            my_msgbox(QStringLiteral(
                          "In order to use port input values from the Peripheral Devices tool during the simulation,"
                          " the 'Prompt For Value Before IN Instruction' option should be turned off."),
                      64, QString());
          },
          Qt::QueuedConnection);
    }
  }
  return ToolWindowFrame::eventFilter(watched, event);
}

}  // namespace corvanta
