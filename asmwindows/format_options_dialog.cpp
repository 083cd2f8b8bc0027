/*
 * Shows the stored formatting options as rows of caption and value and writes each accepted change
 * straight to the settings store, so no edit waits for OK, which only closes the dialog. A mouse
 * release on a row goes through eventFilter to label_val_click, which asks for a number, then
 * stores or refuses it. After that show_values reads the store again, so the labels follow what is
 * stored and not what was typed.
 */
#include "format_options_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"

namespace corvanta {

FormatOptionsDialog::FormatOptionsDialog(SettingsStore& store, DialogContext& dialogs, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle("Assembler Format Code Options");
  auto* grid = new QGridLayout(this);
  // The row number is also the option's index in format_option_infos() and in FormatOptions, so
  // the order of the rows must stay that of the FormatOption enum.
  for (int i = 0; i < kFormatOptionCount; ++i) {
    const FormatOptionInfo& option = format_option_infos()[i];
    Label_cap[i] = new QLabel(option.caption, this);
    Label_cap[i]->setToolTip(option.help);
    Label_val[i] = new QLabel(this);
    Label_val[i]->setMinimumWidth(40);
    Label_val[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {Label_cap[i], Label_val[i]}) {
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(this);
      // Captions go to column 0 and values to column 2; column 1 holds only the Defaults button in
      // the last row.
      grid->addWidget(label, i, label == Label_cap[i] ? 0 : 2);
    }
    take_keyboard_clicks(Label_val[i]);  // the caption clicks alike: one stop per option
  }
  lab_message = new QLabel("Not changed...", this);
  lab_message->hide();
  Command2 = new QPushButton("Defaults", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  grid->addWidget(lab_message, kFormatOptionCount, 0);
  grid->addWidget(Command2, kFormatOptionCount, 1);
  grid->addWidget(Command1, kFormatOptionCount, 2);
  Timer1 = new QTimer(this);
  // Five ticks of the 200 ms set in refuse() make 1000 ms, then the notice goes and the timer
  // rests until the next refusal.
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (++notice_ticks_ >= 5) {
      Timer1->stop();
      lab_message->hide();
    }
  });
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &FormatOptionsDialog::command2_click);
  give_dialog_keys(this, {.default_button = Command1});
  scale_on_load(this, &ScaleFactors::scale_3, tool_window);
  apply_main_font(this);
  // settheme and show_values go through the labels and lab_message, so they may run only after all
  // of these exist.
  settheme();
  show_values();
  set_topmost(this);
}

void FormatOptionsDialog::settheme() {
  paint_background(this, 0);
  for (int i = 0; i < kFormatOptionCount; ++i) {
    paint_with_theme(Label_cap[i], 15, 16);
    paint_with_theme(Label_val[i], 7, 8);
  }
  paint_with_theme(lab_message, 13, 14);
}

void FormatOptionsDialog::show_values() {
  const FormatOptions values = read_format_options(store_);
  for (int i = 0; i < kFormatOptionCount; ++i) Label_val[i]->setText(QString::number(values[i]));
}

// Starting a running timer again restarts its interval, and the tick count goes back to 0, so a
// second refusal gets its full second too.
void FormatOptionsDialog::refuse() {
  notice_ticks_ = 0;
  Timer1->start(200);
  lab_message->show();
}

void FormatOptionsDialog::label_val_click(int i) {
  if (i >= 0 && i < kFormatOptionCount) {
    const FormatOptionInfo& option = format_option_infos()[i];
    const SettingKey setting = format_option_setting(i);
    const int32_t current = store_.get_setting_num(setting, option.default_value);
    const QString answer =
        my_input_box(QString("Enter new value (%1) [%2-%3]:").arg(option.caption).arg(option.low).arg(option.high), "",
                     QString::number(current), dialogs_);
    // Halves go to the even neighbour before the range test: for Comment Start Column, 0 to 80, an
    // entry of 80.5 becomes 80 and is stored, while 81 is refused.
    const int32_t value = round_half_even(leading_number(answer));
    if (dialogs_.input_cancelled || value < option.low || value > option.high) {
      refuse();
    } else {
      store_.save_setting_num(setting, value);
    }
  }
  show_values();
}

// Overwrites every option at once without asking; the former values are not kept.
void FormatOptionsDialog::command2_click() {
  for (int i = 0; i < kFormatOptionCount; ++i) {
    store_.save_setting_num(format_option_setting(i), format_option_infos()[i].default_value);
  }
  show_values();
  Command1->setFocus();
}

bool FormatOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Other events return false, so the labels still handle them as usual. A release on a row is
  // used up here.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  for (int i = 0; i < kFormatOptionCount; ++i) {
    if (watched == Label_cap[i] || watched == Label_val[i]) {
      label_val_click(i);
      return true;
    }
  }
  return false;
}

}  // namespace corvanta
