/*
 * Holds the windows behind the service menu commands: each is built at its first use, and later
 * clicks raise the same one. A QPointer turns null when its window is destroyed, so the next
 * request builds a new window.
 */
#include "services_link.h"

#include "foundation/settings_store.h"
#include "foundation/windows/show_raised.h"
#include "main_window.h"

namespace corvanta {

ServicesLink::ServicesLink(MainWindow& main_window, SettingsStore& store) : main_window_(main_window), store_(store) {}

ServicesLink::~ServicesLink() {
  // Deleting a null QPointer does nothing, so a window never opened needs no test here.
  delete updates_;
  delete bug_report_;
  delete maker_panel_;
}

UpdatesWindow* ServicesLink::updates() {
  if (!updates_) {
    updates_ = new UpdatesWindow(store_);
    updates_->held = [this] { return main_window_.main_window_closing == 1; };
  }
  return updates_;
}

void ServicesLink::menuupdates_Click() { show_raised(updates()); }

void ServicesLink::menubugreport_Click() {
  if (!bug_report_) bug_report_ = new BugReportWindow(store_);
  show_raised(bug_report_);
}

// Builds the window if needed but does not raise it here, unlike the menu command.
void ServicesLink::check_for_updates() { updates()->check_for_updates(); }

void ServicesLink::cmd_quillmoor_panel_Click() {
  if (!maker_panel_) maker_panel_ = new MakerPanel(store_, main_window_.maker_panel_switches());
  show_raised(maker_panel_);
}

}  // namespace corvanta
