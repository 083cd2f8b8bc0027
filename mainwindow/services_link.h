// The main window's side of the service windows: one modeless Check For Updates and one Bug
// Report Interface at a time, the automatic update check at load, and the maker's panel.
#pragma once

#include <QPointer>

#include "services/form09_maker_panel.h"
#include "services/form60_updates.h"
#include "services/form61_bug_report.h"

namespace corvanta {

class Form1;
class SettingsStore;

class ServicesLink {
 public:
  ServicesLink(Form1& main_window, SettingsStore& store);
  ~ServicesLink();

  void menuupdates_Click();
  void menubugreport_Click();
  // At load, when "Check For Updates Automatically" is 1; nothing without a server address.
  void check_for_updates();
  void cmd_quillmoor_panel_Click();

  Form60* updates_window() const { return updates_; }
  Form61* bug_report_window() const { return bug_report_; }
  Form09* maker_panel() const { return maker_panel_; }

 private:
  Form60* updates();

  Form1& main_window_;
  SettingsStore& store_;
  QPointer<Form60> updates_;
  QPointer<Form61> bug_report_;
  QPointer<Form09> maker_panel_;
};

}  // namespace corvanta
