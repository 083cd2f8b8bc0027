/*
 * Puts a Spectrum's screen, keyboard and tape controls in a tool window on top of the host's
 * simulated machine. load_window starts the interface and lays out the controls the constructor
 * made; a timer then polls the shared device state and memory and repaints what changed;
 * closeEvent takes the interface down again. Keys act in two ways: while held, a key is named in
 * the devices' zx_key, and when clicked it types a code straight into memory. PC keys are
 * translated into the same press, click and release calls that the mouse uses. The tape button's
 * caption doubles as its state.
 */
#include "zx_spectrum_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <cmath>

#include "foundation/settings_store.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "settings_catalogue.h"
#include "tap_file.h"
#include "zx_screen.h"

namespace corvanta {

namespace {

SettingsStore& store() { return SettingsStore::instance(); }

const QColor character_back{74, 117, 143};
const QColor character_down{42, 85, 111};
const QColor control_back{30, 32, 34};
const QColor control_down{18, 20, 22};
const QColor light_text{228, 248, 250};
const QColor window_back{44, 47, 50};

QColor key_text(ZxKeyStyle style) {
  switch (style) {
    case ZxKeyStyle::character: return Qt::white;
    case ZxKeyStyle::control: return {85, 130, 92};
    case ZxKeyStyle::edit: return {183, 115, 115};
    case ZxKeyStyle::tokens: return light_text;
  }
  return Qt::white;
}

// The row of digits on an X keyboard, 1 to 9 and 0, by the keys' codes there.
constexpr quint32 first_digit_scan_code = 10;
// The 0 key sits to the right of 9, so it has the highest code of the row.
constexpr quint32 last_digit_scan_code = 19;

// The Windows virtual-key code of a PC key, for the keys the window handles; 0 for others.
// With Shift a digit comes as the symbol above it ("!" for 1, by the keyboard's layout): it is
// known then by where it sits, in the row of digits.
int virtual_key(const QKeyEvent& event) {
  const int qt_key = event.key();
  // Keys that already come as a letter or digit are taken as they are; position counts only for
  // the rest, before the named keys are tried.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) return qt_key;
  const quint32 scan = event.nativeScanCode();
  // Scan code 12 gives '1' + 12 - 10 = '3'; 0 follows 9 on the keyboard but precedes 1 in ASCII,
  // so it needs its own case.
  if (scan >= first_digit_scan_code && scan <= last_digit_scan_code)
    return scan == last_digit_scan_code ? '0' : static_cast<int>('1' + scan - first_digit_scan_code);
  switch (qt_key) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

const QString tap_filter = QStringLiteral("TAP files (*.tap);;All files (*)");

}  // namespace

ZxKeyLabel::ZxKeyLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignCenter);
  // A label is transparent by default, so without this the key colours would not fill it.
  setAutoFillBackground(true);
}

// The event stays accepted, so it does not go on to the window's own mousePressEvent. That is why
// the button is sent along: the receivers open the menu themselves on a right click.
void ZxKeyLabel::mousePressEvent(QMouseEvent* event) { emit pressed(event->button()); }

// `released` comes for every button and always before `clicked`, so a key is let go before it
// types its code. Letting go outside the label releases the key without a click.
void ZxKeyLabel::mouseReleaseEvent(QMouseEvent* event) {
  emit released();
  if (event->button() != Qt::RightButton && rect().contains(event->position().toPoint())) emit clicked();
}

ZxScreenPanel::ZxScreenPanel(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  // Qt no longer clears the background for this widget, so paintEvent has to cover the whole
  // rectangle itself, as its first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZxScreenPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(20, 21, 22));
  // The 256 x 192 image is stretched to the size load_window chose. The 10 pixel margin here is
  // the reason for the + 20 in the panel sizes there.
  const QRect image(10, 10, image_size_width, image_size_height);
  painter.drawImage(image, image_);
  if (notice.isEmpty()) return;
  painter.setPen(QColor(228, 248, 250));
  painter.drawText(image.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, notice);
}

// Only creates and connects the controls. Sizes, positions and the machine's interface state are
// set by load_window, so the window is not usable before that has run.
ZxSpectrumWindow::ZxSpectrumWindow(PeripheralHost& host, ZxState& zx)
    : ToolWindowFrame({.number = ToolWindow::zx_spectrum}),
      screen_image(zx_width, zx_height, QImage::Format_RGB32),
      host_(host),
      zx_(zx) {
  setWindowTitle("ZX Spectrum ROM Interface");
  setFocusPolicy(Qt::StrongFocus);
  paint_fixed_colors(this, window_back, light_text);
  // A new QImage has undefined contents, and only marked bytes are ever drawn into it, so it has
  // to start out black.
  screen_image.fill(QColor(0, 0, 0));
  screen_panel = new ZxScreenPanel(screen_image, this);
  screen_panel->setObjectName("screen_panel");
  // The check box is hidden because the menu entry "Always On Top" takes its place; its state is
  // still the one that counts.
  Check1->hide();

  for (int i = 0; i < zx_key_count; ++i) {
    key[i] = new ZxKeyLabel(QString::fromUtf8(zx_key_captions[i]), this);
    key[i]->setObjectName(QStringLiteral("key%1").arg(i));
    paint_key(i, false);
    // A right click opens the menu and leaves zx_key alone, so the ROM sees no key press from it.
    connect(key[i], &ZxKeyLabel::pressed, this, [this, i](Qt::MouseButton button) {
      if (button == Qt::RightButton) show_menu();
      else press_key(i);
    });
    connect(key[i], &ZxKeyLabel::released, this, &ZxSpectrumWindow::release_key);
    connect(key[i], &ZxKeyLabel::clicked, this, [this, i] { click_key(i); });
  }
  command_panel = new QWidget(this);
  command_panel->setObjectName("command_panel");
  paint_fixed_colors(command_panel, window_back, light_text);
  const auto& tokens = zx_tokens();
  for (int i = 0; i < zx_token_count; ++i) {
    key2[i] = new ZxKeyLabel(QString::fromLatin1(tokens[i].text), command_panel);
    key2[i]->setObjectName(QStringLiteral("token%1").arg(i));
    paint_fixed_colors(key2[i], character_back, light_text);
    // A token has no place in the keyboard matrix, so pressing it only changes its colour; the
    // code is typed on the click.
    connect(key2[i], &ZxKeyLabel::pressed, this, [this, i](Qt::MouseButton button) {
      if (button == Qt::RightButton) show_menu();
      else paint_fixed_colors(key2[i], character_down, light_text);
    });
    connect(key2[i], &ZxKeyLabel::released, this,
            [this, i] { paint_fixed_colors(key2[i], character_back, light_text); });
    connect(key2[i], &ZxKeyLabel::clicked, this, [this, i] { click_token(i); });
  }
  command_panel->hide();

  lab_border = new QLabel(this);
  lab_border->setObjectName("lab_border");
  paint_fixed_colors(lab_border, Qt::black);
  lab_busy = new QLabel("busy", this);
  lab_busy->setObjectName("lab_busy");
  paint_fixed_colors(lab_busy, QColor(255, 128, 128), Qt::black);
  lab_busy->hide();
  lab_info = new ZxKeyLabel("Info", this);
  lab_info->setObjectName("lab_info");
  lab_info->setToolTip("Click for Info");
  lab_flash = new ZxKeyLabel("Flash Load: Off", this);
  lab_flash->setObjectName("lab_flash");
  lab_flash->setToolTip("Click to change option");
  lab_tape = new ZxKeyLabel(tape_idle_caption, this);
  lab_tape->setObjectName("lab_tape");
  // Tab reaches the window's own buttons, as they stand from left to right; the Spectrum's keys
  // are the real keyboard's.
  for (ZxKeyLabel* l : {lab_info, lab_flash, lab_tape}) {
    paint_fixed_colors(l, control_back, light_text);
    take_keyboard_clicks(l);
  }
  setTabOrder(lab_tape, lab_flash);
  setTabOrder(lab_flash, lab_info);
  // The window sees the keys before its controls: Space and Enter on a focused button are the
  // Spectrum's, as every other key it takes.
  for (ZxKeyLabel* l : {lab_info, lab_flash, lab_tape}) l->installEventFilter(this);
  lab_halt = new QLabel(
      "\"HALT Stops Simulation\" is off while this window is open, so that the ROM's HALT waits for the next "
      "frame instead of ending the run. Closing the window turns it back on.",
      this);
  lab_halt->setObjectName("lab_halt");
  lab_halt->setWordWrap(true);
  lab_halt->setMargin(4);
  paint_fixed_colors(lab_halt, control_back, light_text);
  lab_halt->hide();
  connect(lab_info, &ZxKeyLabel::clicked, this, &ZxSpectrumWindow::show_information);
  connect(lab_flash, &ZxKeyLabel::clicked, this, &ZxSpectrumWindow::flash_clicked);
  connect(lab_tape, &ZxKeyLabel::clicked, this, &ZxSpectrumWindow::tape_clicked);
  for (ZxKeyLabel* l : {lab_info, lab_flash, lab_tape})
    connect(l, &ZxKeyLabel::pressed, this, [this](Qt::MouseButton button) {
      if (button == Qt::RightButton) show_menu();
    });

  menu1 = new QMenu(this);
  menuinterrupts = menu1->addAction("Change Interrupts Period");
  menuinterrupts->setObjectName("menuinterrupts");
  menualwaysontop = menu1->addAction("Always On Top");
  menualwaysontop->setObjectName("menualwaysontop");
  menualwaysontop->setCheckable(true);
  connect(menuinterrupts, &QAction::triggered, this, &ZxSpectrumWindow::change_period);
  // setChecked does not emit the check box's click signal, so the click handler is called by hand.
  // The toggled connection below brings the menu's tick in line, whichever side changed.
  connect(menualwaysontop, &QAction::triggered, this, [this] {
    Check1->setChecked(!Check1->isChecked());
    Check1_Click();
  });
  connect(Check1, &QCheckBox::toggled, menualwaysontop, &QAction::setChecked);

  // The dirty flag spares the pixel work while the display memory is unchanged. The letter
  // captions and the ROM notice are looked at on every tick, because they follow other parts of
  // memory that the flag is not consulted for.
  connect(&Timer1, &QTimer::timeout, this, [this] {
    PeripheralState& s = host_.machine().devices;
    if (s.zx_screen_dirty) redraw_zx_screen();
    s.zx_screen_dirty = false;
    update_letter_captions();
    check_rom();
  });
}

// Clears the shared device state also when the window is destroyed without being closed. It uses
// host_, so the host has to outlive the window.
ZxSpectrumWindow::~ZxSpectrumWindow() {
  PeripheralState& s = host_.machine().devices;
  s.zx_interface_on = false;
  s.zx_key.clear();
  s.zx_caps_shift = false;
}

void ZxSpectrumWindow::load_window() {
  // Must come before the layout: it sets do_not_stretch_ and halt_was_on_ and the texts of the
  // keys and of the Flash Load button, all of which the sizes below depend on.
  start_zx_interface();
  // Layout: the screen, the keys in rows below it, the tape row at the bottom.
  const double dpi = dpi_factor_of(this);
  const double scale = zx_screen_scale(dpi, do_not_stretch_);
  // At a DPI factor of 1.25 with stretching allowed the scale is 2.5 and the image 640 x 480;
  // otherwise, at scale 2, it is 512 x 384.
  screen_panel->image_size_width = round_half_even(zx_width * scale);
  screen_panel->image_size_height = round_half_even(zx_height * scale);
  const int panel_width = std::max(twips_to_pixels(7995), screen_panel->image_size_width + 20);
  const int panel_height = std::max(twips_to_pixels(5955), screen_panel->image_size_height + 20);
  screen_panel->setGeometry(0, 0, panel_width, panel_height);
  const QFontMetrics metrics(font());
  const int key_height = metrics.height() + 6;
  const int pitch = key_height + 3;
  const int key_width = std::max(key_height, metrics.horizontalAdvance("W") + 12);
  int top = panel_height + 6;
  int widest = panel_width;
  const auto& rows = zx_key_rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    int left = 6;
    for (int i : rows[r]) {
      // Captions of several characters get a width measured from their text. The pound sign is a
      // single character but two bytes in UTF-8, so the size test alone would take it for a named
      // key.
      const std::string_view caption = zx_key_captions[i];
      int width =
          caption.size() > 1 && caption != "\u00A3" ? metrics.horizontalAdvance(key[i]->text()) + 14 : key_width;
      if (caption == "SPACE" || caption == "ENTER") width = key_width * 6;
      key[i]->setGeometry(left, top, width, key_height);
      left += width + 3;
    }
    // After the last row top stays where it is, since the tape controls share that line.
    if (r + 1 < rows.size()) top += pitch;
    widest = std::max(widest, left + 3);
  }
  // The last row: TRUE and INV, then the tape control, Flash Load and Info.
  int left = key[80]->geometry().right() + 12;
  for (ZxKeyLabel* l : {lab_tape, lab_flash, lab_info}) {
    // The window's size is fixed, so the tape button is measured with a long loading caption
    // instead of its present text; otherwise the button would be too narrow once a tape is loaded.
    const int width = metrics.horizontalAdvance(
                          l == lab_tape ? QStringLiteral("Loading tape... (60000 bytes left in buffer)") : l->text()) +
                      16;
    l->setGeometry(left, top, width, key_height);
    left += width + 6;
  }
  widest = std::max(widest, left + 12);
  // The border strip fills the room that the 12 extra pixels in widest leave to the right of Info.
  lab_border->setGeometry(widest - 11, top, 5, key_height);
  lab_busy->setGeometry(4, panel_height - metrics.height() - 4, metrics.horizontalAdvance("busy") + 10,
                        metrics.height());
  // The token panel covers the screen.
  int token_top = 4;
  int token_width = 0;
  for (const auto& row : zx_token_rows()) {
    int x = 4;
    for (int i : row) {
      const int width = metrics.horizontalAdvance(key2[i]->text()) + 12;
      key2[i]->setGeometry(x, token_top, width, key_height);
      x += width + 3;
    }
    token_width = std::max(token_width, x + 1);
    token_top += pitch;
  }
  command_panel->setGeometry(4, 4 + twips_to_pixels(1380) / 4, std::max(token_width, panel_width - 8), token_top + 1);
  int bottom = top + key_height + 8;
  // The notice takes up space only when HALT was really switched off on the user's behalf. It
  // wraps, so its height follows from the final window width and is added before the size is
  // fixed.
  if (halt_was_on_) {
    const int height = lab_halt->heightForWidth(widest - 12);
    lab_halt->setGeometry(6, bottom - 2, widest - 12, height);
    lab_halt->show();
    bottom += height + 6;
  }
  setFixedSize(widest, bottom);
}

void ZxSpectrumWindow::theme_window() { paint_fixed_colors(this, window_back, light_text); }

// Brings the shared device state, the tape and the labels to a known start, then lets the timer
// run. The HALT setting is changed only for as long as the window is open.
void ZxSpectrumWindow::start_zx_interface() {
  // The old value is kept with OR: after a first call the setting reads false, and a second call
  // before closing would otherwise forget that it had been on.
  halt_was_on_ = halt_was_on_ || host_.halt_stops();
  host_.set_halt_stops(false);
  PeripheralState& s = host_.machine().devices;
  s.zx_interface_on = true;
  s.zx_screen_dirty = false;
  // -1 stands for no border colour yet; set_border ignores it.
  s.zx_border = -1;
  s.zx_key.clear();
  s.zx_caps_shift = false;
  zx_.zx_int_period = store().get_setting_num(peripherals_settings::zx_interrupts_period);
  zx_.zx_frame_count = 0;
  zx_.tape.empty();
  // Any stored value other than 1 counts as off, so tape_mode is 0 or 1, as the flip in
  // flash_clicked needs.
  zx_.tape.tape_mode = store().get_setting_num(peripherals_settings::zx_flash_load) == 1 ? 1 : 0;
  lab_flash->setText(zx_.tape.tape_mode ? "Flash Load: On" : "Flash Load: Off");
  show_tape(TapeCaption::idle);
  do_not_stretch_ = store().get_setting_num(peripherals_settings::zx_do_not_stretch) == 1;
  redraw_zx_screen();
  check_rom();
  // 1 matches the capitals the constructor gave the keys, so the update that follows changes the
  // captions only when the ROM's caps lock is off.
  last_caps_state = 1;
  update_letter_captions();
  Timer1.start(250);
}

void ZxSpectrumWindow::check_rom() {
  const QString notice = zx_rom_missing(host_.machine().memory) ? QString::fromLatin1(zx_no_rom_notice) : QString();
  // This runs four times a second, so the panel is repainted only when the notice appears or goes
  // away.
  if (notice == screen_panel->notice) return;
  screen_panel->notice = notice;
  screen_panel->update();
}

// Takes back what start_zx_interface set up. The held key and CAPS SHIFT are cleared as well, so
// that neither stays down for a program that runs on. halt_was_on_ is reset so that the next
// opening reads the user's setting afresh.
void ZxSpectrumWindow::closeEvent(QCloseEvent* event) {
  ToolWindowFrame::closeEvent(event);
  PeripheralState& s = host_.machine().devices;
  s.zx_interface_on = false;
  s.zx_key.clear();
  s.zx_caps_shift = false;
  Timer1.stop();
  // The user's own setting comes back, unless they turned it on again meanwhile.
  if (halt_was_on_ && !host_.halt_stops()) host_.set_halt_stops(true);
  halt_was_on_ = false;
}

void ZxSpectrumWindow::redraw_zx_screen() {
  lab_busy->show();
  // The drawing code expects rows of exactly 256 pixels with no gap. QImage aligns rows to 4
  // bytes, and 256 pixels of 4 bytes need no padding, so the cast buffer fits.
  draw_dirty_screen(host_.machine().devices, host_.machine().memory, reinterpret_cast<uint32_t*>(screen_image.bits()));
  screen_panel->update();
  lab_busy->hide();
}

void ZxSpectrumWindow::draw_screen_complete() {
  // Marking the bitmap alone is enough: its 6144 bytes cover every pixel, and each byte is drawn
  // with its cell's current attribute.
  host_.machine().devices.zx_bitmap_dirty.fill(true);
  redraw_zx_screen();
  // repaint draws at once, while the update in redraw_zx_screen waits for the event loop.
  screen_panel->repaint();
}

// Values outside 0-7, such as the -1 set at the start, leave the strip as it is. The border uses
// the normal palette only.
void ZxSpectrumWindow::set_border() {
  const int32_t colour = host_.machine().devices.zx_border;
  if (colour < 0 || colour > 7) return;
  paint_fixed_colors(lab_border, QColor::fromRgb(zx_normal_palette[colour]));
}

// An empty caption means no change, and an empty tooltip keeps the old one. The text is more than
// display: tape_clicked reads its beginning to decide what a click does.
void ZxSpectrumWindow::show_tape(TapeCaption caption) {
  const TapeLabel label = tape_label(caption, zx_.tape);
  if (label.caption.empty()) return;
  lab_tape->setText(QString::fromStdString(label.caption));
  if (!label.tooltip.empty()) lab_tape->setToolTip(QString::fromStdString(label.tooltip));
}

// Pressing darkens the background only; the text colour always follows the key's style.
void ZxSpectrumWindow::paint_key(int i, bool down) {
  const ZxKeyStyle style = zx_key_style(i);
  const bool character = style == ZxKeyStyle::character;
  const QColor back = character ? (down ? character_down : character_back) : (down ? control_down : control_back);
  paint_fixed_colors(key[i], back, key_text(style));
}

// One key is held at a time, so a second press lets the first one up without typing it. zx_key
// gets the caption from the table, not the label's text, so the matrix sees "A" even while the key
// shows "a".
void ZxSpectrumWindow::press_key(int i) {
  if (held_ >= 0 && held_ != i) paint_key(held_, false);
  held_ = i;
  paint_key(i, true);
  host_.machine().devices.zx_key = zx_key_captions[i];
}

// Harmless when no key is held: held_ stays -1 and zx_key is cleared again.
void ZxSpectrumWindow::release_key() {
  if (held_ >= 0) paint_key(held_, false);
  held_ = -1;
  host_.machine().devices.zx_key.clear();
}

void ZxSpectrumWindow::click_key(int i, bool caps_shifted) {
  // The label's current text decides the code, so with caps lock off the A key types 61h and with
  // it on 41h.
  const std::string caption = key[i]->text().toStdString();
  if (caption == "TOKENS") {
    command_panel->setVisible(!command_panel->isVisible());
    if (command_panel->isVisible()) command_panel->raise();
    return;
  }
  const int32_t code = caps_shifted ? zx_caps_shifted_code(caption) : zx_key_code(caption);
  // BREAK has code -1 and types nothing; it works only through zx_key while it is held.
  if (code >= 1) zx_type_code(host_.machine().memory, static_cast<uint8_t>(code));
}

void ZxSpectrumWindow::click_token(int i) {
  zx_type_code(host_.machine().memory, zx_tokens()[i].code);
  // The panel covers the screen, so it closes after each token and has to be opened again for the
  // next.
  command_panel->hide();
}

// The ROM's own caps lock bit is followed, so the captions are also right when a program changes
// it. The 26 labels are rewritten only on a change.
void ZxSpectrumWindow::update_letter_captions() {
  const int caps = zx_caps_state(host_.machine().memory);
  if (caps == last_caps_state) return;
  last_caps_state = caps;
  for (int i = 0; i < zx_letter_keys; ++i) key[i]->setText(QString::fromStdString(zx_key_shown_caption(i, caps)));
}

void ZxSpectrumWindow::keyPressEvent(QKeyEvent* event) {
  if (!take_pc_key(*event)) ToolWindowFrame::keyPressEvent(event);
}

void ZxSpectrumWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!take_pc_key(*event)) ToolWindowFrame::keyReleaseEvent(event);
}

bool ZxSpectrumWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps a key from the focused button. Keys without a Spectrum counterpart, such
  // as Tab, give false and go on to the button, so the focus can still move.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    return take_pc_key(*static_cast<QKeyEvent*>(event));
  return ToolWindowFrame::eventFilter(watched, event);
}

// A held PC key repeats as press (and, on some systems, release) pairs: only the first press and
// the real release count.
bool ZxSpectrumWindow::take_pc_key(const QKeyEvent& event) {
  const int index = zx_key_index_for_keycode(virtual_key(event));
  if (index < 0) return false;
  // A repeat is reported as taken although it does nothing; otherwise the focused button or the
  // base window would receive it.
  if (event.isAutoRepeat()) return true;
  if (event.type() == QEvent::KeyPress) pc_key_down(index);
  else pc_key_up(index);
  return true;
}

// The PC's Shift is CAPS SHIFT: alone it holds the CAPS LOCK key and clicks it when let go; with
// another key it stays held beside that key, which then types what CAPS SHIFT makes of it.
void ZxSpectrumWindow::pc_key_down(int index) {
  if (index == caps_shift_key) {
    // Shift then 5 runs like this: Shift sets shift_down_ and holds CAPS LOCK; 5 sets shift_used_
    // and becomes the held key; letting 5 go types code 8, cursor left; letting Shift go types
    // nothing, as it was used.
    shift_down_ = true;
    shift_used_ = false;
    host_.machine().devices.zx_caps_shift = true;
    // A key already held stays named in zx_key; Shift is then only shown as pressed and reported
    // through zx_caps_shift.
    if (held_ < 0) press_key(index);
    else paint_key(index, true);
    return;
  }
  shift_used_ = shift_used_ || shift_down_;
  // Remembered at the press, so the key still types its shifted code when Shift is let go first.
  held_caps_shifted_ = shift_down_;
  press_key(index);
  // press_key has just painted the previously held key as up, and that may have been CAPS LOCK, so
  // it is painted down again.
  if (shift_down_) paint_key(caps_shift_key, true);
}

void ZxSpectrumWindow::pc_key_up(int index) {
  if (index != caps_shift_key) {
    // The code is typed on release, as with a mouse click; a PC key that is merely held acts
    // through the matrix alone.
    click_key(index, held_caps_shifted_);
    release_key();
    if (shift_down_) paint_key(caps_shift_key, true);
    return;
  }
  // Ignores a Shift release whose press was not seen here, or that follows release_pc_keys after
  // the window lost the focus.
  if (!shift_down_) return;
  shift_down_ = false;
  host_.machine().devices.zx_caps_shift = false;
  if (!shift_used_) click_key(index);
  // CAPS LOCK is the held key only if no other key took its place; otherwise zx_key belongs to
  // that other key and only the paint changes.
  if (held_ == index) release_key();
  else paint_key(index, false);
}

// Lets everything up without typing a code, unlike pc_key_up.
void ZxSpectrumWindow::release_pc_keys() {
  release_key();
  if (shift_down_) paint_key(caps_shift_key, false);
  shift_down_ = false;
  host_.machine().devices.zx_caps_shift = false;
}

void ZxSpectrumWindow::changeEvent(QEvent* event) {
  // A key held while the window loses the focus would stay pressed for the ROM.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) release_pc_keys();
  ToolWindowFrame::changeEvent(event);
}

void ZxSpectrumWindow::mousePressEvent(QMouseEvent* event) {
  setFocus();  // keys typed after a click on the screen reach the Spectrum, not a button
  if (event->button() == Qt::RightButton) show_menu();
  ToolWindowFrame::mousePressEvent(event);
}

void ZxSpectrumWindow::show_menu() { menu1->popup(QCursor::pos()); }

void ZxSpectrumWindow::tape_clicked() {
  // The caption chooses among three actions: write out a saved tape, throw away a loaded one, or
  // pick a file to load. The prefixes have to match the captions that tape_label produces.
  const QString caption = lab_tape->text();
  const QString folder = QString::fromStdString(host_.machine().devices.last_path);
  if (caption.startsWith("Saving tape...")) {
    if (zx_.tape.tape_end == -1) {
      show_info(this, "Tape buffer is empty.");
    } else if (const std::string oversized = oversized_block_message(zx_.tape); !oversized.empty()) {
      // No file could ever hold it: say so and clear the tape rather than ask again and again.
      my_msgbox(QString::fromStdString(oversized) + "\nThe tape buffer is cleared.", 48, "");
    } else {
      const QString path =
          ask_save_file(this, "Save ZX Spectrum TAP File As", folder, tap_filter, OverwriteQuestion::by_dialog);
      // Cancelling keeps both the buffer and the caption, so the next click asks again.
      if (path.isEmpty()) return;
      const std::string error = save_tap_file(path.toStdString(), zx_.tape);
      if (!error.empty()) {
        my_msgbox(QString::fromStdString(error), 16, "");
        return;  // the tape keeps its contents for another try
      }
      // tape_position is the index of the last byte, so the count is one more.
      show_info(this, QStringLiteral("TAP file saved (%1 bytes).\n%2").arg(zx_.tape.tape_position + 1).arg(path));
    }
    // Reached after a successful save, for an empty buffer and for an oversized block alike.
    // empty() clears the tape here, it does not test it; with the idle caption the next click
    // offers to load a file.
    zx_.tape.empty();
    show_tape(TapeCaption::idle);
  } else if (caption.startsWith("Loading tape...")) {
    show_info(this, "Tape buffer cleared.");
    zx_.tape.empty();
    show_tape(TapeCaption::idle);
  } else {
    const QString path = ask_open_file(this, "Select ZX Spectrum TAP File To Load", folder, tap_filter);
    if (path.isEmpty()) return;
    const TapLoad loaded = load_tap_file(path.toStdString(), zx_.tape);
    // After a failed load the caption is unchanged, so another click opens the file choice again.
    if (!loaded.ok) {
      my_msgbox(QString::fromStdString(loaded.error), 16, "");
      return;
    }
    show_info(this, QStringLiteral("TAP file loaded (%1 bytes).\n%2").arg(zx_.tape.tape_end + 1).arg(path));
    show_tape(TapeCaption::loading);
  }
}

void ZxSpectrumWindow::flash_clicked() {
  // Flips between 1 and 0, and the choice is stored at once for the next opening.
  zx_.tape.tape_mode = 1 - zx_.tape.tape_mode;
  store().save_setting_num(peripherals_settings::zx_flash_load, zx_.tape.tape_mode);
  lab_flash->setText(zx_.tape.tape_mode ? "Flash Load: On" : "Flash Load: Off");
}

void ZxSpectrumWindow::change_period() {
  const QString answer = my_input_box(
      "Please enter the new interrupts period (allowed range 5000-100000 T states):\n\nRealistic value is 69888.\n"
      "The default value is 10000.\nAutomatic interrupts are simulated only when HALT instruction is encountered.",
      "ZX Spectrum ROM Interface", QString::number(zx_.zx_int_period));
  // No answer, as when the box is cancelled, leaves the period alone.
  if (answer.isEmpty()) return;
  const int32_t value = round_half_even(leading_number(answer));
  // Both limits are allowed: 5000 is accepted and 4999 refused. The check comes before the period
  // and the stored setting are touched, so a refused value changes neither.
  if (value < 5000 || value > 100000) {
    show_info(this, "Allowed range 5000-100000.");
    return;
  }
  zx_.zx_int_period = value;
  store().save_setting_num(peripherals_settings::zx_interrupts_period, value);
}

void ZxSpectrumWindow::show_information() {
  my_msgbox(
      "ZX Spectrum ROM Interface simulation tool is designed to make it easy to communicate with original "
      "ZX Spectrum ROM code during the simulation of its execution. Using the tool is completely intuitive.\n\n"
      "The ROM code can be assembled with integrated assembler. Simulation with Ultimate simulation rate is "
      "strongly suggested. The system welcome message is displayed on the screen after around 650000 simulated "
      "instructions.\n\nTechnical notes:\n"
      "The content of discrete graphics RAM is accurately displayed on the screen.\n"
      "Automatic interrupts are simulated only when HALT instruction is encountered. Interrupts period can be "
      "changed. Realistic value is 69888 (T states). The default value is 10000.\n"
      "PC keyboard can be used to access the main keys.\n"
      "Main keyboard matrix decoding through port FEh reads is accurately simulated. However, for easier access to "
      "the complete ZX Spectrum character set, pressing a character/token key directly loads the correct code into "
      "the LAST-K system variable and sets bit 5 in FLAGS, bypassing the need for regular automatic interrupts.\n\n"
      "The simulation of LOAD and SAVE statements is implemented using the Tape Buffer. Execution of LD-BYTES and "
      "SA-BYTES subroutines is carefully monitored. For process acceleration certain register/flag values are "
      "adjusted at appropriate PC locations.\n"
      "Byte to be saved on tape is transferred from L register to Tape Buffer at location 050Bh. Byte loaded from "
      "tape is transferred from Tape Buffer to L register at location 05D8h.\n"
      "When Flash Load is turned on the LD-BYTES subroutine is almost completely bypassed.\n"
      "TAP files support is implemented for Tape Buffer data operations.\n",
      64, "");
}

}  // namespace corvanta
