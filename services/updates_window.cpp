/*
 * Fetches the version history page, shows its text and offers the downloads page when another
 * release is out. The button and the automatic check share one path: Command1_Click starts the
 * request, HttpClient's signals report progress, and finish_update_response shows the result and
 * leaves a new version in update_new_version. The automatic check drives this from Timer1 while
 * the window is hidden, then posts announce_new_version, which reads that field, may ask the user,
 * and closes the window. The held callback can pause the ticks and the question.
 */
#include "updates_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "foundation/identity.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/theme_colors.h"
#include "maker_server.h"
#include "settings_catalogue.h"
#include "version_history.h"

namespace corvanta {
namespace {

// These labels keep their fixed colours, as settheme does not repaint them, and stay hidden until
// an answer decides which one to show.
QLabel* status_label(QWidget* parent, const char* name, const QString& text, QRgb background) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  paint_fixed_colors(label, background, Qt::black);
  label->hide();
  return label;
}

}  // namespace

UpdatesWindow::UpdatesWindow(SettingsStore& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Check For Updates"));
  setAttribute(Qt::WA_DeleteOnClose);
  open_url = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  Command1 = new QPushButton(QStringLiteral("Go Online!"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Visit Downloads Page"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setToolTip(QStringLiteral("The command will start your default browser..."));
  Check1 = new QCheckBox(QStringLiteral("Check for updates automatically"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setToolTip(QStringLiteral("Automatic check for updates is performed on application start..."));
  mystatus2 =
      status_label(this, "mystatus2", QStringLiteral("There is a new release available for download!"), 0xFF8080);
  mystatus3 = status_label(this, "mystatus3", QStringLiteral("There are no new releases of the software"), 0xC0FFC0);
  mystatus = new QLabel(this);
  mystatus->setObjectName(QStringLiteral("mystatus"));
  mystatus->setAutoFillBackground(true);
  mystatus->setWordWrap(true);
  mystatus->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the settings file's path can be copied
  tabla = new QPlainTextEdit(this);
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->setReadOnly(true);
  tabla->setTabChangesFocus(true);
  show_focus_frame(tabla);  // read-only: no caret shows the focus
  place_in_twips(Command1, 60, 60, 1755, 315);
  place_in_twips(Command2, 3360, 360, 2115, 315);
  // Two pixels taller above and below than its text, where the focus frame goes.
  place_in_twips(Check1, 60, 390, 2775, 315);
  // The two result labels share one place, so at most one may be visible; hide_results clears both
  // before a new request. Their right edge, 2040 + 3435 = 5475 twips, is also that of Command2,
  // mystatus and tabla, and fit_captions keeps these edges together.
  place_in_twips(mystatus2, 2040, 60, 3435, 255);
  place_in_twips(mystatus3, 2040, 60, 3435, 255);
  place_in_twips(mystatus, 60, 3300, 5415, 255);
  place_in_twips(tabla, 60, 720, 5415, 2535);
  resize(twips_to_pixels(5520), twips_to_pixels(3600));
  give_dialog_keys(this);
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &UpdatesWindow::Timer1_Timer);
  connect(Command1, &QPushButton::clicked, this, &UpdatesWindow::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &UpdatesWindow::Command2_Click);
  // clicked comes from the user only. setChecked does not emit it, so loading the stored value at
  // the end of the constructor writes nothing back.
  connect(Check1, &QCheckBox::clicked, this,
          [this](bool on) { store_.save_setting_num(services_settings::check_updates_automatically, on ? 1 : 0); });
  connect(&http, &HttpClient::request_sent, this,
          [this] { show_status(QStringLiteral("Sending request to Quillmoor...")); });
  connect(&http, &HttpClient::bytes_received, this, [this](qint64 total) {
    show_status(QStringLiteral("Receiving response from Quillmoor (%1 bytes received).").arg(total));
  });
  connect(&http, &HttpClient::finished, this, &UpdatesWindow::finish_update_response);

  scale_on_load(this, &ScaleFactors::scale_3, 1);
  fit_captions();
  // Taken after scaling and widening, because show_status works out every later geometry from
  // these two rectangles. A layout change made after this point would be undone by the next status
  // text.
  status_line = mystatus->geometry();
  text_box = tabla->geometry();
  hide_results();
  settheme();
  Check1->setChecked(store_.get_setting_num(services_settings::check_updates_automatically) == 1);
}

// A main font wider than the design font widens the window by what the result labels lack; the
// check box may then grow up to the downloads button.
void UpdatesWindow::fit_captions() {
  // Both labels have the same width, so measuring mystatus2 is enough. With labels 229 wide and
  // hints of 240 and 220, 11 pixels are lacking: labels, status and text box grow by 11, Command2
  // moves right by 11 and the window widens by 11.
  const int lacking =
      std::max(0, std::max(mystatus2->sizeHint().width(), mystatus3->sizeHint().width()) - mystatus2->width());
  if (lacking > 0) {
    for (QWidget* w : {static_cast<QWidget*>(mystatus2), static_cast<QWidget*>(mystatus3),
                       static_cast<QWidget*>(mystatus), static_cast<QWidget*>(tabla)})
      w->resize(w->width() + lacking, w->height());
    Command2->move(Command2->x() + lacking, Command2->y());
    resize(width() + lacking, height());
  }
  // Leaves a gap of 4 pixels before the button. With Check1 at 4 and Command2 at 224 there is room
  // for 216, so a box 185 wide with a hint of 200 becomes 200, and one with a hint of 250 stops at
  // 216. It never gets narrower than it was.
  const int room = Command2->x() - Check1->x() - 4;
  Check1->resize(std::max(Check1->width(), std::min(Check1->sizeHint().width(), room)), Check1->height());
}

// A text longer than the status line grows it upwards over the text box, which is empty then;
// the next text gives the box its room back.
void UpdatesWindow::show_status(const QString& text) {
  mystatus->setText(text);
  // Measured from the stored one-line place, not the present one, so repeated calls do not add up.
  // If the line is 17 high and the text needs 51, grown is 34: the label's top and the text box's
  // bottom both move up by 34.
  const int grown = std::max(0, mystatus->heightForWidth(status_line.width()) - status_line.height());
  mystatus->setGeometry(status_line.adjusted(0, -grown, 0, 0));
  tabla->setGeometry(text_box.adjusted(0, 0, 0, -grown));
}

void UpdatesWindow::settheme() {
  paint_background(this, 0);
  paint_with_theme(tabla, 1, 2);
  paint_with_theme(mystatus, 7, 8);
}

void UpdatesWindow::hide_results() {
  mystatus2->hide();
  mystatus3->hide();
  Command2->hide();
  tabla->clear();
}

// The button stays disabled while a request runs, so a second click cannot start another. Each way
// out must enable it again: start_update_request when there is no address, finish_update_response
// otherwise.
void UpdatesWindow::Command1_Click() {
  Command1->setEnabled(false);
  hide_results();
  start_update_request();
}

void UpdatesWindow::start_update_request() {
  const std::optional<QUrl> url =
      maker_page_url(store_, version_history_path(QString::fromStdString(product_full_name())));
  if (!url) {
    show_status(server_address_problem_text(store_));
    Command1->setEnabled(true);
    return;
  }
  show_status(QStringLiteral("Connecting to Quillmoor..."));
  http.get(*url);
}

void UpdatesWindow::finish_update_response(const HttpResult& result) {
  Command1->setEnabled(true);
  if (!result.ok) {
    hide_results();
    show_status(request_failure_text(result));
    return;
  }
  show_status(QStringLiteral("Response from Quillmoor completed (%1 bytes received total).").arg(result.body.size()));
  const VersionHistory history =
      parse_version_history(QString::fromUtf8(result.body), product_caption(), QString::fromStdString(app_version));
  // Cleared before the history is judged, so an answer without one, or one naming the installed
  // version, leaves nothing to announce.
  update_new_version.clear();
  // A request can succeed and still bring a page without a usable heading, such as "Not Found";
  // neither result label is shown then.
  if (!history.has_history) {
    show_status(QStringLiteral("The answer held no version history."));
    return;
  }
  if (history.is_new) {
    mystatus2->show();
    Command2->show();
    update_new_version = history.latest;
  } else {
    mystatus3->show();
  }
  tabla->setPlainText(history.text);
}

void UpdatesWindow::Command2_Click() { open_downloads_page(); }

void UpdatesWindow::open_downloads_page() {
  if (const std::optional<QUrl> url = maker_page_url(store_, downloads_page)) open_url(*url);
}

// Without a server address there is nothing to ask, so the window closes at once. As it deletes
// itself on close, the caller must not keep using it after this call.
void UpdatesWindow::check_for_updates() {
  if (!maker_page_url(store_, downloads_page)) {
    close();
    return;
  }
  hide();
  update_tick_count = 0;
  update_new_version.clear();
  Timer1->start();
}

void UpdatesWindow::Timer1_Timer() {
  // Held ticks are not counted, so the whole schedule shifts by the time spent waiting.
  if (held && held()) return;
  ++update_tick_count;
  if (update_tick_count == 2) Command1_Click();
  // At 500 ms a tick, the query leaves after 1 second and the result is read after 10, which gives
  // the answer about 9 seconds. If none has come by then, update_new_version is still empty and
  // the window closes without a question.
  if (update_tick_count < 20) return;
  Timer1->stop();
  announce_call_.post();
}

void UpdatesWindow::announce_new_version() {
  // An exit that began since the tick holds the question until the ticks go on.
  if (held && held()) {
    // The count stays at 20, so the next tick that is not held makes it 21, passes the test for 20
    // and posts this call again. The query is not repeated, since it runs only when the count
    // equals 2.
    Timer1->start();
    return;
  }
  const QString announced = store_.get_setting(services_settings::announced_version);
  // A version already stored as announced is not asked about again; a different one is.
  if (!update_new_version.isEmpty() && update_new_version != announced) {
    const QString question = QStringLiteral("There is a new software release available for download:\r\n") +
                             product_caption() + QStringLiteral(" v") + update_new_version +
                             QStringLiteral("\r\nWould you like to visit Quillmoor downloads page?");
    const int32_t answer = my_msgbox(question, 4, product_caption());
    // Only answer 6 opens the page, but every answer other than 0 stores the version below, so
    // declining also ends the question for this release.
    if (answer == 6) open_downloads_page();
    // A question that could not show, another dialog being up, is asked at the next start.
    if (answer != 0) store_.save_setting(services_settings::announced_version, update_new_version);
  }
  close();
}

// Stops both sources of later calls, the ticks and the running request, before the window is
// deleted.
void UpdatesWindow::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  http.cancel();
  event->accept();
}

}  // namespace corvanta
