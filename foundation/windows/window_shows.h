// Watching every window of the program as it comes up, for the rules that hold for all of them
// (where they lie, how they stack) whoever opens them.
#pragma once

#include <QWidget>
#include <functional>

namespace corvanta {

// A window the user moves and stacks: not a popup menu, a tooltip or the desktop.
bool is_user_window(const QWidget* widget);

// From now on calls `shown` with every such window as it shows, before the window system maps it.
void watch_window_shows(std::function<void(QWidget*)> shown);

}  // namespace corvanta
