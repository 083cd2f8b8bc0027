/*
 * Scales windows from design values in the settings store instead of from their present size, so
 * that rounding and earlier factors do not add up. current_geometry() gathers a window's values in
 * twips, and apply_scaling() reads them back under the same keys and multiplies them by one factor
 * for the window, its controls and their fonts. scale_on_load() runs the steps in the order they
 * need, with the factors held in one shared ScaleFactors. The remaining helpers place controls and
 * fit them to their captions.
 */
#include "scaling.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "focus_frame.h"
#include "foundation/checked_number.h"
#include "foundation/settings_store.h"
#include "main_font.h"
#include "scaling_math.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// The exact class is compared, not the inheritance: a QLabel is also a QFrame, and a slider also a
// QWidget, but their children are not to be searched. A subclass without Q_OBJECT reports its
// base's meta object and so still counts as a container.
bool is_container(const QWidget* w) {
  const QMetaObject* meta = w->metaObject();
  return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
         meta == &QGroupBox::staticMetaObject;
}

bool is_scaled(const QWidget* w) {
  if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return false;
  return !qobject_cast<const QMenu*>(w) && !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QStatusBar*>(w);
}

void collect(QWidget* parent, std::vector<QWidget*>& out) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // A container without a name is skipped together with everything inside it, so its named
    // children would not scale either.
    if (!w || !is_scaled(w)) continue;
    out.push_back(w);
    if (is_container(w)) collect(w, out);
  }
}

int font_points(const QWidget* w) { return round_half_even(w->font().pointSizeF()); }

QString prefix(const QWidget* window, const QString& name) { return window->objectName() + u'\\' + name; }

// One design value of the window or control that `prefix` names: "Form2\Command1" and "_top".
SettingKey design_key(const QString& prefix, const Setting& family) {
  return SettingKey::member(family, prefix.toStdString() + std::string(family.name));
}

// Every design value of the window as it stands now.
std::vector<NumberSetting> current_geometry(QWidget* window) {
  std::vector<NumberSetting> values;
  auto add = [&](const QString& p, const Setting& family, int32_t value) {
    values.push_back({design_key(p, family), value});
  };
  // The window's own size goes under its name twice, as in "Form08\Form08" before the value's
  // name, so a control must not bear its window's name.
  const QString own = prefix(window, window->objectName());
  add(own, window_settings::design_height, pixels_to_twips(window->height()));
  add(own, window_settings::design_width, pixels_to_twips(window->width()));
  for (QWidget* control : scaled_controls(window)) {
    const QString p = prefix(window, control_key(control));
    add(p, window_settings::design_height, pixels_to_twips(control->height()));
    add(p, window_settings::design_width, pixels_to_twips(control->width()));
    add(p, window_settings::design_top, pixels_to_twips(control->y()));
    add(p, window_settings::design_left, pixels_to_twips(control->x()));
    if (control_has_font_size(control)) add(p, window_settings::design_font_size, font_points(control));
  }
  return values;
}

}  // namespace

ScaleFactors& scale_factors() {
  static ScaleFactors factors;
  return factors;
}

void init_scaling(ScaleFactors& factors) {
  SettingsStore& store = SettingsStore::instance();
  // scale_on_load() leaves out apply_scaling() at a factor of 1, so without this reset the
  // previous window's applied factor would remain.
  factors.applied_scale = 1.0f;
  factors.scale_x = percent_to_scale(store.get_setting_num(window_settings::scale_x));
  factors.scale_1 = percent_to_scale(store.get_setting_num(window_settings::scale_1));
  factors.scale_2 = percent_to_scale(store.get_setting_num(window_settings::scale_2));
  factors.scale_3 = percent_to_scale(store.get_setting_num(window_settings::scale_3));
}

std::vector<QWidget*> scaled_controls(QWidget* window) {
  std::vector<QWidget*> controls;
  collect(window, controls);
  return controls;
}

bool control_has_index(const QWidget* control) { return control->property("index").isValid(); }

// The digits are simply appended, so "box" with index 1 and a control named "box1" in the same
// window would share their design values.
QString control_key(const QWidget* control) {
  if (!control_has_index(control)) return control->objectName();
  return control->objectName() + QString::number(control->property("index").toInt());
}

// A font set in pixels reports a point size of -1; it has no design size and is not scaled.
bool control_has_font_size(const QWidget* control) { return control->font().pointSizeF() > 0; }

// A window has up to a few hundred design values: each call writes the file once at most.
void record_design_geometry(QWidget* window) { SettingsStore::instance().keep_settings_num(current_geometry(window)); }

// Call this only while the window stands at its unscaled size. After a scaling by 1.5 it would
// store the grown size as the design, and the next scaling by 1.5 would give 2.25 times the
// original.
void rewrite_design_geometry(QWidget* window) { SettingsStore::instance().save_settings_num(current_geometry(window)); }

void apply_scaling(QWidget* window, float s, int mode, ScaleFactors& factors) {
  SettingsStore& store = SettingsStore::instance();
  const QString own = prefix(window, window->objectName());
  auto design = [&](const QString& p, const Setting& family, int current_pixels) {
    return store.get_setting_num(design_key(p, family), pixels_to_twips(current_pixels));
  };
  // The window's own design size stays within twice the screen: the main window is not limited
  // below, and a hand-written size would ask for a window larger than any image can be. A size
  // brought within is stored so.
  const QRect screen = window->screen()->geometry();
  // The lower bound of 1 also keeps the divisors in screen_limited_scale() above zero.
  auto own_design = [&](const Setting& family, int current_pixels, int screen_pixels) {
    return store.get_setting_num_in_range(design_key(own, family), pixels_to_twips(current_pixels), 1,
                                          2 * pixels_to_twips(screen_pixels));
  };
  const int32_t design_height = own_design(window_settings::design_height, window->height(), screen.height());
  const int32_t design_width = own_design(window_settings::design_width, window->width(), screen.width());
  double factor = s;
  if (window->objectName() != QLatin1String(kMainWindowName)) {
    // On a screen 1080 pixels high, 16200 twips, 90 percent is 14580. A design height of 12000
    // with s = 1.5 is therefore held to 14580 / 12000 = 1.215, and the controls below use that
    // factor too.
    factor = screen_limited_scale(s, design_width, design_height, pixels_to_twips(screen.width()),
                                  pixels_to_twips(screen.height()));
  }
  factors.applied_scale = static_cast<float>(factor);

  // Qt's window size is the inner size, so the frame never scales and needs no allowance. A
  // window of a fixed size is fixed at the new size (a pixel at least, whatever a hand-written
  // design says): resized, it would stay as it was while its controls grow out of it.
  const QSize size(twips_to_pixels(design_width * factor), twips_to_pixels(design_height * factor));
  if (window->minimumSize() == window->maximumSize()) window->setFixedSize(size.expandedTo(QSize(1, 1)));
  else window->resize(size);
  // Positions are relative to the parent, so a container and the controls inside it each take the
  // same factor once.
  for (QWidget* control : scaled_controls(window)) {
    const QString p = prefix(window, control_key(control));
    if (control_has_font_size(control)) {
      QFont font = control->font();
      const int32_t points =
          store.get_setting_num(design_key(p, window_settings::design_font_size), font_points(control));
      // Eight points at 1.5 give 12, or 12.4 in menu_window mode. The font is set before the
      // geometry because adjustSize() below measures the label with it.
      font.setPointSizeF(scaled_font_size(factor, mode, points));
      control->setFont(font);
    }
    int height = control->height();
    // A combo box keeps its present height; only its place, width and font scale.
    if (!qobject_cast<QComboBox*>(control))
      height = twips_to_pixels(design(p, window_settings::design_height, control->height()) * factor);
    const int width = twips_to_pixels(design(p, window_settings::design_width, control->width()) * factor);
    const int top = twips_to_pixels(design(p, window_settings::design_top, control->y()) * factor);
    const int left = twips_to_pixels(design(p, window_settings::design_left, control->x()) * factor);
    control->setGeometry(left, top, width, height);
    auto* label = qobject_cast<QLabel*>(control);
    if (label && label->property("auto_size").toBool()) label->adjustSize();
  }
}

// A null window falls back to the primary screen, and no screen at all gives 1.0. 120 dots per
// inch give 1.25.
double dpi_factor_of(const QWidget* window) {
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

void place_in_twips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
  control->setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height));
}

void widen_to_caption(QWidget* control) {
  control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
  // A control that now runs past its window's right edge moves left to end inside it.
  if (const QWidget* window = control->parentWidget()) {
    // The 60 twips are a margin of 4 pixels. A control at x 100 and 120 wide ends at pixel 219; in
    // a parent 200 wide the spill is 219 + 4 - 200 = 23, so it moves to 77. One too wide for the
    // parent starts at 0 and still runs over.
    const int spill = control->geometry().right() + twips_to_pixels(60) - window->width();
    if (spill > 0) control->move(std::max(0, control->x() - spill), control->y());
  }
}

void place_caption_row(const QList<QLabel*>& row, int right) {
  if (row.isEmpty()) return;
  const int designed_gap = row.size() > 1 ? row[1]->x() - row[0]->geometry().right() - 1 : 0;
  std::vector<int> widths;
  int total = 0;
  for (const QLabel* label : row) total += widths.emplace_back(std::max(label->width(), framed_caption_width(label)));
  const int gaps = static_cast<int>(row.size()) - 1;
  // With right at 400, the first label at 10 and three widths totalling 360, each gap gets (400 -
  // 10 - 360) / 2 = 15, unless the designed gap is smaller. Too little room gives 0, and the row
  // then passes right. The inner max keeps the bounds of clamp in order when designed labels
  // overlap.
  const int gap = gaps > 0 ? std::clamp((right - row[0]->x() - total) / gaps, 0, std::max(designed_gap, 0)) : 0;
  int left = row[0]->x();
  for (qsizetype i = 0; i < row.size(); ++i) {
    row[i]->setGeometry(left, row[i]->y(), widths[static_cast<size_t>(i)], row[i]->height());
    left += widths[static_cast<size_t>(i)] + gap;
  }
}

// The window needs its name, size and controls before this call, since a control added later is
// neither recorded nor scaled. The group's factor is read only after init_scaling() has refreshed
// it.
void scale_on_load(QWidget* window, float ScaleFactors::*group, int mode, ScaleFactors& factors) {
  init_scaling(factors);
  record_design_geometry(window);
  const float s = factors.*group;
  if (s != 1.0f) apply_scaling(window, s, mode, factors);
  apply_main_font(window);
}

}  // namespace corvanta
