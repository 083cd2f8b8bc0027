/*
 * Builds a dialog of four percentage sliders and turns their values into shared scale factors,
 * stored settings and new sizes of open windows. The constructor records its own unscaled layout
 * as the design, scales itself, and only then loads the stored percentages into the sliders.
 * Moving a slider changes just the percentages shown. Apply takes the first three sliders,
 * releasing the fourth rescales this dialog, and OK does both before closing.
 */
#include "resize_windows_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "dialog_keys.h"
#include "focus_frame.h"
#include "foundation/checked_number.h"
#include "foundation/settings_store.h"
#include "main_font.h"
#include "scaling.h"
#include "scaling_math.h"
#include "settings_catalogue.h"
#include "theme_colors.h"
#include "window_calls.h"
#include "window_manager.h"

namespace corvanta {

namespace {

// An index of 0 or more marks a member of a control array: control_key() appends it, so the three
// "lab_form" labels keep separate design values as lab_form0 to lab_form2. With -1 the name stands
// alone.
QLabel* make_label(QWidget* parent, const char* name, int index, const QString& text, int32_t left, int32_t top,
                   int32_t width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (index >= 0) label->setProperty("index", index);
  place_in_twips(label, left, top, width, 255);
  return label;
}

QSlider* make_slider(QWidget* parent, const char* name, int index, int32_t top) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QString::fromLatin1(name));
  if (index >= 0) slider->setProperty("index", index);
  slider->setRange(100, 200);
  // An arrow key moves one step of five either way; a step of one would snap straight back.
  slider->setSingleStep(5);
  slider->setTickInterval(10);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setValue(100);
  place_in_twips(slider, 2220, top - 60, 2100, 420);
  show_focus_frame(slider);
  return slider;
}

// Sliders move in steps of 5.
void snap(QSlider* slider) { slider->setValue(5 * (slider->value() / 5)); }

// Stores a slider's percentage and returns its factor.
float store_percentage(const QSlider* slider, const Setting& percentage) {
  // The float factor of 115 lies slightly below 1.15, so times 100 it gives about 114.999998;
  // rounding stores 115 where cutting off would store 114.
  const float factor = percent_to_scale(slider->value());
  SettingsStore::instance().save_setting_num(percentage, round_half_even(factor * 100.0));
  return factor;
}

}  // namespace

ResizeWindowsDialog::ResizeWindowsDialog(WindowRegistry& registry) : registry_(registry) {
  const SettingsBatch batch;  // its design values and percentages: one write of the file at most
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Resize Windows"));
  setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 8));
  resize(twips_to_pixels(5220), twips_to_pixels(2760));
  const std::array<QString, 3> captions = {QStringLiteral("Main Simulator Window"),
                                           QStringLiteral("Memory Editor Window"),
                                           QStringLiteral("Info Message Frames")};
  for (int i = 0; i < 3; ++i) {
    const int32_t top = 180 + 480 * i;
    lab_form[i] = make_label(this, "lab_form", i, captions[i], 120, top, 2040);
    sld_form[i] = make_slider(this, "sld_form", i, top);
    val_form[i] = make_label(this, "val_form", i, QStringLiteral("100%"), 4380, top, 720);
  }
  lab_form[1]->setToolTip(
      QStringLiteral("Including windows: Memory Editor 2, Memory Editor 3, I/O Ports Editor, Peripheral "
                     "Devices, ASCII Keyboard..."));
  lab_form[2]->setToolTip(QStringLiteral("Including: Pop-up Info Message Boxes, Input Boxes..."));
  lab_formx = make_label(this, "lab_formx", -1, QStringLiteral("Me"), 120, 1620, 2040);
  lab_formx->setToolTip(QStringLiteral("This window..."));
  sld_formx = make_slider(this, "sld_formx", -1, 1620);
  val_formx = make_label(this, "val_formx", -1, QStringLiteral("100%"), 4380, 1620, 720);
  Command2 = new QPushButton(QStringLiteral("Apply"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  place_in_twips(Command2, 2820, 2220, 1080, 375);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  place_in_twips(Command1, 4020, 2220, 1080, 375);

  for (QSlider* slider : {sld_form[0], sld_form[1], sld_form[2], sld_formx}) {
    connect(slider, &QSlider::valueChanged, this, [this, slider] {
      // This sets the value from inside its own change signal: 113 becomes 110, which signals once
      // more, and there 110 stays 110, so the nesting ends. The connection is made before the
      // stored values are loaded below, so a stored 113 shows as 110 too.
      snap(slider);
      show_scale_percentages();
    });
  }
  for (QSlider* slider : sld_form) connect(slider, &QSlider::sliderReleased, this, [this] { Command1->setFocus(); });
  // Scaling waits for the release because it moves and resizes this very slider, which would shift
  // under the mouse during a drag.
  connect(sld_formx, &QSlider::sliderReleased, this, &ResizeWindowsDialog::apply_dialog_scale);
  connect(Command2, &QPushButton::clicked, this, &ResizeWindowsDialog::apply_click);
  connect(Command1, &QPushButton::clicked, this, &ResizeWindowsDialog::ok_click);
  give_dialog_keys(this, {.default_button = Command1});

  ScaleFactors& factors = scale_factors();
  init_scaling(factors);
  record_design_geometry(this);
  // The layout just built replaces the stored design values, so changed positions above take
  // effect. It has to come before apply_scaling(): recorded afterwards, a size already grown by
  // 1.5 would become the design and grow again.
  rewrite_design_geometry(this);
  if (factors.scale_x != 1.0f) apply_scaling(this, factors.scale_x, tool_window, factors);
  apply_main_font(this);
  settheme();
  // Stored percentages outside 100..200 show at the nearest end of the slider.
  init_scaling(factors);
  sld_formx->setValue(round_half_even(factors.scale_x * 100.0));
  sld_form[0]->setValue(round_half_even(factors.scale_1 * 100.0));
  sld_form[1]->setValue(round_half_even(factors.scale_2 * 100.0));
  sld_form[2]->setValue(round_half_even(factors.scale_3 * 100.0));
  show_scale_percentages();
  set_topmost(this);
}

void ResizeWindowsDialog::show_scale_percentages() {
  for (int i = 0; i < 3; ++i) val_form[i]->setText(QString::number(sld_form[i]->value()) + u'%');
  val_formx->setText(QString::number(sld_formx->value()) + u'%');
}

void ResizeWindowsDialog::apply_dialog_scale() {
  ScaleFactors& factors = scale_factors();
  factors.scale_x = store_percentage(sld_formx, window_settings::scale_x);
  // Scaling starts from the recorded design, so going from 150 to 120 percent gives 1.2 times the
  // design, not 1.2 times the present size.
  apply_scaling(this, factors.scale_x, tool_window, factors);
  Command1->setFocus();
}

void ResizeWindowsDialog::apply_click() {
  ScaleFactors& factors = scale_factors();
  factors.scale_1 = store_percentage(sld_form[0], window_settings::scale_1);
  // A main window laid out by Qt layouts scales itself; one placed by design geometry is scaled here.
  if (QWidget* main = registry_.main_window) {
    if (auto* self_scaling = dynamic_cast<SelfScalingMainWindow*>(main)) self_scaling->apply_main_window_scale();
    else apply_scaling(main, factors.scale_1, menu_window, factors);
  }
  factors.scale_2 = store_percentage(sld_form[1], window_settings::scale_2);
  // A null window is skipped, and the dynamic_cast of null below gives null as well, so the reload
  // needs no check of its own.
  for (ToolWindow n : rescaled_window_order) {
    if (QWidget* window = registry_.window(n)) apply_scaling(window, factors.scale_2, caption_window, factors);
    // Reloading restores the window's contents, position and on-top state at the new size.
    if (auto* reloaded = dynamic_cast<ReloadedWindow*>(registry_.window(n))) reloaded->Form_Load();
  }
  // No open window is rescaled for this factor: a dialog loaded through scale_on_load() reads the
  // stored percentage again and takes it up then.
  factors.scale_3 = store_percentage(sld_form[2], window_settings::scale_3);
  Command1->setFocus();
  set_topmost(this);
}

void ResizeWindowsDialog::ok_click() {
  // apply_click() leaves the fourth slider out, so it is applied separately here. That also covers
  // a change made with the keyboard, which emits no sliderReleased and so has not been stored yet.
  apply_click();
  apply_dialog_scale();
  accept();
}

void ResizeWindowsDialog::settheme() {
  paint_background(this, 0);
  for (QLabel* label : {lab_form[0], lab_form[1], lab_form[2], lab_formx}) paint_with_theme(label, 15, 16);
  for (QLabel* label : {val_form[0], val_form[1], val_form[2], val_formx}) paint_with_theme(label, 7, 8);
}

}  // namespace corvanta
