#include "tool_window_frame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QScreen>

#include "foundation/settings_store.h"
#include "leading_number.h"
#include "main_font.h"
#include "scaling.h"
#include "settings_catalogue.h"
#include "theme_colors.h"
#include "window_place.h"

namespace corvanta {

ToolWindowFrame::ToolWindowFrame(ToolWindowTraits traits, QWidget* parent)
    : QWidget(parent, Qt::Window), traits_(traits) {
  setObjectName(QLatin1String(stored_name_of(traits.number)));
  setAttribute(Qt::WA_DeleteOnClose);
  if (!in_order(traits.number, &WindowRow::on_top)) return;
  Check1 = new QCheckBox(QStringLiteral("Always On Top"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  connect(Check1, &QCheckBox::clicked, this, &ToolWindowFrame::Check1_Click);
}

ToolWindowFrame::~ToolWindowFrame() {
  if (window_registry().window(traits_.number) == this) window_registry().closed(traits_.number);
  mouse_wheel_hook().unhook_mouse_wheel_of(this);
}

void ToolWindowFrame::Form_Load() {
  // A first opening writes back dozens of defaults: the file once, not once each.
  const SettingsBatch batch;
  if (in_order(traits_.number, &WindowRow::rescaled)) {
    scale_on_load(this, &ScaleFactors::scale_2, 1);
    layout_scale_ = scale_factors().applied_scale;
  } else {
    apply_main_font(this);
  }
  settheme();
  const bool placed_before = has_stored_place(traits_.number);
  take_place();
  window_registry().opened(traits_.number, this);
  SettingsStore& store = SettingsStore::instance();
  const int32_t save_on_top = round_half_even(leading_number(store.get_setting(window_settings::save_always_on_top)));
  if (Check1 && restores_on_top(traits_.number, save_on_top)) {
    Check1->setChecked(stored_on_top(traits_.number, store));
    Check1_Click();
  }
  load_window();
  settle_place(placed_before);
  // A window loaded again while shown may have grown past the screen's edge.
  if (isVisible()) keep_on_screen(this);
}

bool ToolWindowFrame::saves_positions() {
  return SettingsStore::instance().get_setting(window_settings::save_positions) != QStringLiteral("OFF");
}

// Only where the window goes: whether its place fits the screen is known once its own load has
// given it its size.
void ToolWindowFrame::take_place() {
  if (saves_positions()) {
    take_stored_place(this, traits_.number, traits_.stores_size);
    return;
  }
  const QRect area = screen()->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// The place checked against the size the window took as it loaded (the terminal's fixed size,
// not the 640x480 it had before): a first place is chosen for that size, a stored one is kept
// wherever the window fits, and moved (and so stored) only where it does not.
void ToolWindowFrame::settle_place(bool placed_before) {
  if (!saves_positions()) return;
  if (!placed_before && !isVisible()) take_first_place(this, traits_.number, traits_.stores_size);
  else restore_window_place(this, traits_.number, traits_.stores_size);
}

void ToolWindowFrame::settheme() {
  paint_background(this, 0);
  theme_window();
}

void ToolWindowFrame::MouseWheel(int32_t keys, int32_t delta, int32_t x, int32_t y) {
  wheel_turned({keys, delta, x, y});
}

void ToolWindowFrame::Check1_Click() { on_top_box_clicked(this, traits_.number, Check1->isChecked()); }

void ToolWindowFrame::closeEvent(QCloseEvent* event) {
  if (held_close_.hold(event)) return;
  window_registry().closed(traits_.number);
  save_place_at_close(this, traits_.number, traits_.stores_size);
  mouse_wheel_hook().unhook_mouse_wheel_of(this);
  event->accept();
}

void ToolWindowFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    const std::array<QWidget*, 3> children = wheel_controls();
    mouse_wheel_hook().hook_mouse_wheel(this, children[0], children[1], children[2]);
  } else {
    mouse_wheel_hook().unhook_mouse_wheel_of(this);
  }
}

}  // namespace corvanta
