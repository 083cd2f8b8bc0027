/*
 * Shows a notice in a frameless window and closes it after a counted number of half-second ticks.
 * Each showmessage reads the settings again through load_steps, measures the text, takes both
 * rectangles from info_popup_layout and restarts the countdown, so an open window is reused. A
 * press on the text reaches the event filter, which asks for a new duration or mode with the timer
 * stopped. Closing deletes the window, and the destructor clears the open mark that load_steps set
 * in the context.
 */
#include "info_popup_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <limits>

#include "dialog_text.h"
#include "foundation/product_caption.h"
#include "foundation/setting.h"
#include "foundation/settings_store.h"
#include "info_popup_layout.h"
#include "input_box.h"
#include "leading_number.h"
#include "main_font.h"
#include "scaling.h"
#include "scaling_math.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

TwipsRect to_twips(const QRect& r) {
  return {pixels_to_twips(r.x()), pixels_to_twips(r.y()), pixels_to_twips(r.width()), pixels_to_twips(r.height())};
}

QRect to_pixels(const TwipsRect& r) {
  return QRect(twips_to_pixels(r.left), twips_to_pixels(r.top), twips_to_pixels(r.width), twips_to_pixels(r.height));
}

// The typed answer's number, rounded; 0 (nothing usable) changes nothing.
int32_t answer_number(const QString& answer) { return round_half_even(leading_number(answer)); }

}  // namespace

InfoPopupWindow::InfoPopupWindow(DialogContext& context)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      context_(context) {
  setObjectName(QLatin1String(kStoredName));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  Text1 = new QTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setFrameShape(QFrame::NoFrame);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setFocusPolicy(Qt::NoFocus);
  // A QTextEdit gets its mouse events through its viewport; a filter on Text1 itself would miss
  // the clicks.
  Text1->viewport()->installEventFilter(this);
  Command1 = new QPushButton(this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &InfoPopupWindow::timer_tick);
  load_steps();
}

InfoPopupWindow::~InfoPopupWindow() { context_.info_popup_open = 0; }

// Run by the constructor and again by each showmessage, so changed settings reach a popup that is
// already open.
void InfoPopupWindow::load_steps() {
  init_scaling();
  apply_main_font(this);
  SettingsStore& store = SettingsStore::instance();
  tick_count = 0;
  // As stored: 0 or less closes the popup at its first tick.
  tick_limit = clamped(int64_t{store.get_setting_num(window_settings::messages_duration)} * 2,
                       std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  display_mode = store.get_setting_num(window_settings::messages_mode);
  Text1->setToolTip(
      QStringLiteral("Left-click to change info message display duration... Right-click to change info "
                     "message display mode..."));
  context_.info_popup_open = 1;
}

void InfoPopupWindow::showmessage(QWidget* owner, const QString& text, PopupFocus focus) {
  load_steps();
  const double s = scale_factors().scale_3;
  tick_count = 0;
  QFont popup_font = font();
  popup_font.setPointSizeF(8 * s);
  setFont(popup_font);
  Text1->setFont(popup_font);
  const QString shown = display_text(text);
  // With no flags the text breaks only at its own line breaks, so the width is that of its longest
  // line and the height covers them all.
  const QRect text_size = QFontMetrics(popup_font).boundingRect(QRect(), 0, shown);

  // Without an owner the primary screen's available area stands in for it; inner and outer width
  // are then equal and the docked border comes out as 0.
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect owner_outer = owner ? owner->frameGeometry() : screen->availableGeometry();
  const int owner_inner_width = owner ? owner->width() : owner_outer.width();
  const PopupLayout layout = info_popup_layout({to_twips(owner_outer), pixels_to_twips(owner_inner_width),
                                                pixels_to_twips(text_size.width()), pixels_to_twips(text_size.height()),
                                                pixels_to_twips(screen->geometry().height()), s, display_mode});

  // The text pane paints its own background from Base, so Base and Window take the same colour to
  // make one field.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(layout.background));
  palette.setColor(QPalette::Base, QColor(layout.background));
  palette.setColor(QPalette::Text, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  Text1->setPalette(palette);
  setGeometry(to_pixels(layout.popup));
  Text1->setGeometry(to_pixels(layout.text));
  Command1->move(0, height() + 8);  // outside the visible area; it takes the focus
  Text1->setPlainText(shown);
  // setAlignment works on the selected paragraphs: without selecting all, only the first line of a
  // longer message would be centred. The selection is dropped afterwards so that the text does not
  // show highlighted.
  Text1->selectAll();
  Text1->setAlignment(Qt::AlignHCenter);
  QTextCursor cursor = Text1->textCursor();
  cursor.clearSelection();
  Text1->setTextCursor(cursor);

  show();
  raise();
  Timer1->start();
  // The popup's stay-on-top flag keeps it above the owner raised after it.
  if (owner && focus == PopupFocus::to_owner) {
    owner->raise();
    owner->activateWindow();
  }
}

// A duration of 3 seconds gives a limit of 6, reached by the sixth tick, 3 seconds after the
// start.
void InfoPopupWindow::timer_tick() {
  ++tick_count;
  if (tick_count >= tick_limit) {
    tick_count = 0;
    Timer1->stop();
    close();
  }
}

void InfoPopupWindow::ask_duration() {
  // The input box runs events while it waits; a running timer could close the popup, and so delete
  // this object, before the answer is used.
  Timer1->stop();
  const QString answer = my_input_box(QStringLiteral("Enter new info message display duration\r\n[1-10 seconds]."),
                                      product_caption(), QString::number(tick_limit / 2), context_);
  // Restarted before the answer is looked at, so that an unusable one resumes the countdown too.
  // Ticks already counted stay: with 5 counted and a new limit of 4, the next tick closes the
  // popup.
  Timer1->start(500);
  const int32_t v = answer_number(answer);
  if (v == 0) return;
  // An answer of 12 is taken as 10 seconds, a limit of 20 ticks. The seconds are saved, not the
  // ticks, since load_steps doubles what it reads.
  const int32_t seconds = std::clamp(v, 1, 10);
  tick_limit = 2 * seconds;
  SettingsStore::instance().save_setting_num(window_settings::messages_duration, seconds);
}

void InfoPopupWindow::ask_mode() {
  Timer1->stop();
  const QString answer = my_input_box(QStringLiteral("Enter new info message display mode [1-2].\r\n"
                                                     "1 - Original 'centered below' mode\r\n"
                                                     "2 - New 'docked in the corner' mode"),
                                      product_caption(), QString::number(display_mode), context_);
  Timer1->start(500);
  const int32_t v = answer_number(answer);
  if (v == 0) return;
  // The popup on screen stays where it is; the new mode places it at the next showmessage, which
  // reads it back from the settings.
  display_mode = std::clamp(v, 1, 2);
  SettingsStore::instance().save_setting_num(window_settings::messages_mode, display_mode);
}

bool InfoPopupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton) ask_duration();
    if (button == Qt::RightButton) ask_mode();
    // Presses of other buttons are swallowed as well, so the text pane never starts a selection
    // from them.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvanta
