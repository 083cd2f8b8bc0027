// The main window's side of the service windows: one modeless Check For Updates and one Bug
// Report Interface at a time, the automatic update check at load, and the maker's panel.
#pragma once

#include <QPointer>

#include "services/bug_report_window.h"
#include "services/maker_panel.h"
#include "services/updates_window.h"

namespace corvanta {

class MainWindow;
class SettingsStore;

class ServicesLink {
 public:
  ServicesLink(MainWindow& main_window, SettingsStore& store);
  ~ServicesLink();

  void menuupdates_Click();
  void menubugreport_Click();
  // At load, when "Check For Updates Automatically" is 1; nothing without a server address.
  void check_for_updates();
  void cmd_quillmoor_panel_Click();

  UpdatesWindow* updates_window() const { return updates_; }
  BugReportWindow* bug_report_window() const { return bug_report_; }
  MakerPanel* maker_panel() const { return maker_panel_; }

 private:
  UpdatesWindow* updates();

  MainWindow& main_window_;
  SettingsStore& store_;
  QPointer<UpdatesWindow> updates_;
  QPointer<BugReportWindow> bug_report_;
  QPointer<MakerPanel> maker_panel_;
};

}  // namespace corvanta
