// "Check For Updates": asks the maker's server for its version history, shows it as plain
// text and offers the downloads page when the latest release differs from this one. Opened
// from the Help menu, or hidden by check_for_updates at start, which announces a new release
// once and closes the window after ten seconds.
#pragma once

#include <QRect>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "foundation/windows/posted_call.h"
#include "foundation/windows/window_calls.h"
#include "http_client.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace corvanta {

class SettingsStore;

class UpdatesWindow : public QWidget, public ThemedWindow {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form60";

  explicit UpdatesWindow(SettingsStore& store, QWidget* parent = nullptr);

  // The automatic check: hidden, one query one second after the start, the question at tick 20.
  void check_for_updates();
  void settheme() override;

  void Command1_Click();  // "Go Online!"
  void Command2_Click();  // "Visit Downloads Page"
  void Timer1_Timer();

  int32_t update_tick_count = 0;
  QString update_new_version;

  QPushButton* Command1;
  QPushButton* Command2;
  QCheckBox* Check1;
  QLabel* mystatus;
  QLabel* mystatus2;
  QLabel* mystatus3;
  QPlainTextEdit* tabla;
  QTimer* Timer1;  // 500 ms; tests may shorten it
  HttpClient http;
  // Opens the downloads page in the user's browser; tests record the address instead.
  std::function<void(const QUrl&)> open_url;
  // While it says so the automatic check's ticks wait: the program's exit is under way, and the
  // question would come up over the closing program.
  std::function<bool()> held;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void fit_captions();
  void show_status(const QString& text);
  void start_update_request();
  void finish_update_response(const HttpResult& result);
  void open_downloads_page();
  void hide_results();
  void announce_new_version();

  SettingsStore& store_;
  // mystatus's and tabla's places as laid out, the status one line high.
  QRect status_line;
  QRect text_box;
  // The question lets events run, so the tick that finds it due posts it.
  PostedCall announce_call_{*this, [this] { announce_new_version(); }};
};

}  // namespace corvanta
