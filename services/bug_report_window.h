// "Bug Report Interface": the user's name, address and report, and the system report built
// from the settings and the files used last. Send Report! shows everything that would leave
// the machine and posts it to the maker's server only after an explicit Yes.
#pragma once

#include <QWidget>
#include <functional>

#include "foundation/windows/window_calls.h"
#include "http_client.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvanta {

class SettingsStore;

class BugReportWindow : public QWidget, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form61";

  explicit BugReportWindow(SettingsStore& store, QWidget* parent = nullptr);

  void settheme() override;
  void Command3_Click();  // "Send Report!"

  bool report_sent = false;
  // The system report as built (CR LF line ends), sent as shown in qsysreport.
  QString system_report_text;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* qname;
  QLineEdit* qemail;
  QPlainTextEdit* qusrreport;
  QPlainTextEdit* qsysreport;
  QLabel* qstatus;
  QPushButton* Command1;  // "Close"
  QPushButton* Command2;  // "Info"
  QPushButton* Command3;  // "Send Report!"
  HttpClient http;
  // Shows the whole payload and answers whether to send it; tests answer it themselves.
  std::function<bool(const QString& payload)> confirm_sending;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void start_bug_report(const QUrl& url, const QString& message);
  void report_finished(const HttpResult& result);

  SettingsStore& store_;
};

// The consent dialog: the payload in full, read-only, with Yes and No.
bool confirm_report_payload(QWidget* owner, const QString& payload);

}  // namespace corvanta
