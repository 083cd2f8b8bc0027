#include "window_place.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <string>

#include "leading_number.h"
#include "scaling_math.h"
#include "settings_catalogue.h"
#include "window_placement.h"
#include "window_shows.h"

namespace corvanta {

namespace {

QString twips_text(int pixels) { return QString::number(pixels_to_twips(pixels)); }

// "Window" and "On Top " with the window's number and what follows it.
SettingKey numbered_member(const Setting& family, ToolWindow n, const std::string& after) {
  return SettingKey::after_beginning(family, std::to_string(window_number_of(n)) + after);
}

SettingKey on_top_setting(ToolWindow n) { return numbered_member(window_settings::on_top_boxes, n, {}); }

// The stored number of twips; `current`, in pixels, when none is stored.
int32_t stored_twips(ToolWindow n, const char* what, int current) {
  return round_half_even(
      leading_number(SettingsStore::instance().get_setting(window_place_setting(n, what), twips_text(current))));
}

QList<QRect> screen_areas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas;
}

QMargins margins_of(const QWidget* window) {
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// The window's frame, or before the window manager has framed it that of the main window, or
// else room for a usual title bar, so that no title bar is placed above the screen.
QMargins frame_margins(const QWidget* window) {
  if (window->isVisible() && !margins_of(window).isNull()) return margins_of(window);
  const QWidget* main = window_registry().main_window;
  if (main && main != window && main->isVisible() && !margins_of(main).isNull()) return margins_of(main);
  return {4, 30, 4, 4};
}

// The screen a new window opens on: the main window's.
QRect first_area() {
  const QWidget* main = window_registry().main_window;
  const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QRect frame_of(const QWidget* window, const QMargins& margins) {
  return margins_of(window).isNull() ? window->geometry().marginsAdded(margins) : window->frameGeometry();
}

// The frames of the open windows, those not yet framed by the window manager estimated as the
// new window's is.
QList<QRect> open_frames(const QWidget* except, const QMargins& margins) {
  QList<QRect> frames;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != except && window->isVisible() && !window->isMinimized() && is_user_window(window))
      frames << frame_of(window, margins);
  return frames;
}

// The main window's frame, whose title and menu bars the other windows' first places keep clear of.
QRect main_frame_beside(const QWidget* window, const QMargins& margins) {
  const QWidget* main = window_registry().main_window;
  if (!main || main == window || !main->isVisible()) return {};
  return frame_of(main, margins);
}

// A window outside the table (none) cascades.
void place_first(QWidget* window, std::optional<ToolWindow> n) {
  const QMargins margins = frame_margins(window);
  const QRect frame = first_frame(n, window->size().grownBy(margins), first_area(), open_frames(window, margins),
                                  main_frame_beside(window, margins));
  window->setGeometry(frame.marginsRemoved(margins));
}

// The window's inner geometry moved, and where it is larger shrunk, so that its frame lies wholly
// on a screen. A window that cannot shrink that far keeps its top-left corner, and so its title
// bar, on the screen.
QRect on_screen(const QWidget* window, const QRect& inner) {
  const QMargins margins = frame_margins(window);
  const QRect frame = inner.marginsAdded(margins);
  const QRect fitted = fit_on_screen(frame, screen_areas());
  if (fitted == frame) return inner;
  const QRect moved = fitted.marginsRemoved(margins);
  return QRect(moved.topLeft(), moved.size().expandedTo(window->minimumSize()));
}

}  // namespace

SettingKey window_place_setting(ToolWindow n, const char* what) {
  return numbered_member(window_settings::window_places, n, std::string(" ") + what);
}

bool has_stored_place(ToolWindow n) {
  SettingsStore& store = SettingsStore::instance();
  return store.find_setting(window_place_setting(n, "Left")) && store.find_setting(window_place_setting(n, "Top"));
}

void take_first_place(QWidget* window, ToolWindow n, bool with_size) {
  place_first(window, n);
  save_window_place(window, n, with_size);
}

// The place is the inner geometry both ways: a frame position read back as an inner one would
// move the window by its title bar at every start, as the window manager adds the frame late.
// The normal geometry is Qt's record of it, kept also while the window manager maximizes: the
// geometry read after showNormal would still be the maximized one, as the window manager
// restores the window only later.
void save_window_place(const QWidget* window, ToolWindow n, bool with_size) {
  SettingsStore& store = SettingsStore::instance();
  const QRect normal = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
  store.save_setting(window_place_setting(n, "Left"), twips_text(normal.x()));
  store.save_setting(window_place_setting(n, "Top"), twips_text(normal.y()));
  if (!with_size) return;
  store.save_setting(window_place_setting(n, "Width"), twips_text(normal.width()));
  store.save_setting(window_place_setting(n, "Height"), twips_text(normal.height()));
}

void save_place_at_close(QWidget* window, ToolWindow n, bool with_size) {
  save_window_place(window, n, with_size);
  window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// A place or size that does not fit the screens (a hand-edited 1e308 would put the window 143
// million pixels away, 2147483647 twips have it paint an image 27 GB wide) is brought onto them
// before the window takes it. Returns whether the stored place had to be changed for that.
bool take_stored_place(QWidget* window, ToolWindow n, bool with_size) {
  if (!has_stored_place(n)) place_first(window, n);
  const QRect inner = window->geometry();
  QRect stored(
      QPoint(twips_to_pixels(stored_twips(n, "Left", inner.x())), twips_to_pixels(stored_twips(n, "Top", inner.y()))),
      inner.size());
  if (with_size) {
    stored.setSize(QSize(twips_to_pixels(stored_twips(n, "Width", inner.width())),
                         twips_to_pixels(stored_twips(n, "Height", inner.height())))
                       .expandedTo(QSize(1, 1)));
  }
  const QRect placed = on_screen(window, stored);
  window->setGeometry(placed);
  return placed != stored;
}

// Stored back, so that the next start reads it sane.
void restore_window_place(QWidget* window, ToolWindow n, bool with_size) {
  if (take_stored_place(window, n, with_size)) save_window_place(window, n, with_size);
}

void keep_on_screen(QWidget* window) {
  const QRect placed = on_screen(window, window->geometry());
  if (placed != window->geometry()) window->setGeometry(placed);
}

void keep_windows_on_screen() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  watch_window_shows([](QWidget* window) {
    // A dialog is centred by its own show handler, which runs after this one and only while it
    // was not moved: it is kept on the screen once that is done.
    if (qobject_cast<QDialog*>(window)) {
      QTimer::singleShot(0, window, [window] { keep_on_screen(window); });
      return;
    }
    // One never placed by the program takes the first free cascade step.
    if (!window->testAttribute(Qt::WA_Moved)) place_first(window, std::nullopt);
    keep_on_screen(window);
  });
}

bool stored_on_top(ToolWindow n, SettingsStore& store) {
  // The help viewer opens on top until the user clears its box.
  const SettingKey key = on_top_setting(n);
  const QString stored =
      n == ToolWindow::help_viewer ? store.get_setting(key, QStringLiteral("1")) : store.get_setting(key);
  return round_half_even(leading_number(stored)) != 0;
}

void store_on_top(ToolWindow n, bool on, SettingsStore& store) {
  store.save_setting(on_top_setting(n), on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool restores_on_top(ToolWindow n, int32_t save_always_on_top) {
  return n == ToolWindow::quick_basic_editor || n == ToolWindow::help_viewer ||
         n == ToolWindow::quick_assembler_editor || save_always_on_top == 1;
}

void on_top_box_clicked(QWidget* window, ToolWindow n, bool checked, const WindowRegistry& registry) {
  if (checked) set_topmost(window);
  else clear_topmost(window, registry);
  store_on_top(n, checked);
}

}  // namespace corvanta
