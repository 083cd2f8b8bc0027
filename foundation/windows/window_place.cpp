#include "window_place.h"

#include <QScreen>

#include "leading_number.h"
#include "scaling_math.h"
#include "setting_ranges.h"
#include "settings_store.h"

namespace corvanta {

namespace {

QString place_name(window_number n, const char* what) {
  return QStringLiteral("Window%1 %2").arg(n).arg(QLatin1String(what));
}

QString twips_text(int pixels) { return QString::number(pixels_to_twips(pixels)); }

// A stored place or size brought into the screens' area before the window obeys it: a size
// of 2147483647 twips would have the window paint an image 27 GB wide, a place of 1e308 put
// it 143 million pixels away. A value out of range is stored back as brought into it.
int stored_pixels(window_number n, const char* what, int current, int low_pixels, int high_pixels) {
  SettingsStore& store = SettingsStore::instance();
  const QString name = place_name(n, what);
  const int32_t twips = round_half_even(leading_number(store.get_setting(name, twips_text(current))));
  const int32_t repaired = clamped(twips, pixels_to_twips(low_pixels), pixels_to_twips(high_pixels));
  if (repaired != twips) store.save_setting(name, QString::number(repaired));
  return twips_to_pixels(repaired);
}

}  // namespace

// The place is the inner geometry both ways: a frame position read back as an inner one would
// move the window by its title bar at every start, as the window manager adds the frame late.
void save_window_place(const QWidget* window, window_number n, bool with_size) {
  SettingsStore& store = SettingsStore::instance();
  const QPoint at = window->geometry().topLeft();
  store.save_setting(place_name(n, "Left"), twips_text(at.x()));
  store.save_setting(place_name(n, "Top"), twips_text(at.y()));
  if (!with_size) return;
  store.save_setting(place_name(n, "Width"), twips_text(window->width()));
  store.save_setting(place_name(n, "Height"), twips_text(window->height()));
}

void restore_window_place(QWidget* window, window_number n, bool with_size) {
  const QRect inner = window->geometry();
  const QRect area = window->screen()->availableVirtualGeometry();
  const int left = stored_pixels(n, "Left", inner.x(), area.left(), area.right());
  const int top = stored_pixels(n, "Top", inner.y(), area.top(), area.bottom());
  QSize size = inner.size();
  if (with_size) {
    size = QSize(stored_pixels(n, "Width", inner.width(), 1, area.width()),
                 stored_pixels(n, "Height", inner.height(), 1, area.height()));
  }
  window->setGeometry(QRect(QPoint(left, top), size));
}

bool stored_on_top(window_number n) {
  const QString fallback = n == 67 ? QStringLiteral("1") : QStringLiteral("0");
  return SettingsStore::instance().get_setting(QStringLiteral("On Top %1").arg(n), fallback) == QStringLiteral("1");
}

bool restores_on_top(window_number n, int32_t save_always_on_top) {
  return n == 65 || n == 67 || n == 68 || save_always_on_top == 1;
}

void on_top_box_clicked(QWidget* window, window_number n, bool checked, const WindowRegistry& registry) {
  if (checked) set_topmost(window);
  else clear_topmost(window, registry);
  SettingsStore::instance().save_setting(QStringLiteral("On Top %1").arg(n),
                                         checked ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace corvanta
