/*
 * Collects a user's problem report, joins it with a report on the system, and posts both as a form
 * once the user agrees. The constructor builds the widgets and the system report; Command3_Click
 * then runs the checks and the consent step in turn, and start_bug_report hands the form to the
 * HTTP client. The client's signals drive the rest: request_sent changes the status line and
 * finished leads to report_finished. The status line qstatus carries the outcome of each stage,
 * and report_sent limits a window to one successful report.
 */
#include "bug_report_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bug_report_info_dialog.h"
#include "bug_report_message.h"
#include "foundation/identity.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/theme_colors.h"
#include "maker_server.h"
#include "settings_catalogue.h"
#include "system_report.h"

namespace corvanta {
namespace {

// Shared by the status line and the closing message, so that both say the same.
const QString sent_text = QStringLiteral("Bug report sent successfully.");

// Hands back the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Reads the store at the moment of the call; a setting changed later does not show in a report
// already built.
QString system_report(SettingsStore& store) {
  SystemReportInputs in;
  in.product_name = product_caption();
  in.app_version = QString::fromStdString(app_version);
  in.hex_file = store.get_setting(services_settings::auto_start_hex_file);
  in.bas_file = store.get_setting(services_settings::auto_start_bas_file);
  in.asm_file = store.get_setting(services_settings::auto_start_asm_file);
  in.settings_dump = store.dump_settings();
  return build_system_report(in);
}

void put_on_clipboard(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace

// Blocks until the user answers. Only accept() gives true: No, Esc and closing the box all count
// as a refusal. The widgets end up as children of the stack-allocated dialog through its layout,
// so they go when it does.
bool confirm_report_payload(QWidget* owner, const QString& payload) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("ReportConsent"));
  dialog.setWindowTitle(product_caption());
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("This is everything the report sends to the maker's server. Send it?")));
  auto* text = new QPlainTextEdit(payload);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
  // A default of No keeps a stray Enter from agreeing to the sending.
  buttons->button(QDialogButtonBox::No)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(640, 480);
  return show_modal(dialog) == QDialog::Accepted;
}

BugReportWindow::BugReportWindow(SettingsStore& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Bug Report Interface"));
  // The window deletes itself once closed, so it must be created with new and no pointer to it may
  // be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // The default answer comes from the dialog; replacing this member changes who is asked without
  // touching Command3_Click.
  confirm_sending = [this](const QString& payload) { return confirm_report_payload(this, payload); };
  Label1 = named(new QLabel(QStringLiteral("User name:")), "Label1");
  Label2 = named(new QLabel(QStringLiteral("Email address:")), "Label2");
  Label3 = named(new QLabel(QStringLiteral("User report editor:")), "Label3");
  Label4 = named(new QLabel(QStringLiteral("System report viewer:")), "Label4");
  qname = named(new QLineEdit, "qname");
  qemail = named(new QLineEdit, "qemail");
  for (QLineEdit* field : {qname, qemail}) bound_entry_with_notice(field);
  qusrreport = named(new QPlainTextEdit, "qusrreport");
  qsysreport = named(new QPlainTextEdit, "qsysreport");
  qsysreport->setReadOnly(true);
  qsysreport->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab goes on to the buttons, as in every box of a dialog; the report viewer shows no caret,
  // so a frame shows which box has the focus.
  for (QPlainTextEdit* box : {qusrreport, qsysreport}) {
    box->setTabChangesFocus(true);
    show_focus_frame(box);
  }
  qstatus = named(new QLabel, "qstatus");
  Command3 = named(new QPushButton(QStringLiteral("Send Report!")), "Command3");
  Command1 = named(new QPushButton(QStringLiteral("Close")), "Command1");
  Command2 = named(new QPushButton(QStringLiteral("Info")), "Command2");
  for (QLabel* label : {Label1, Label2, Label3, Label4, qstatus}) label->setAutoFillBackground(true);
  qstatus->setWordWrap(true);
  qstatus->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the settings file's path can be copied

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(qname, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(qemail, 1, 1);
  grid->addWidget(Label3, 2, 0, 1, 2);
  grid->addWidget(qusrreport, 3, 0, 1, 2);
  grid->addWidget(Label4, 4, 0, 1, 2);
  grid->addWidget(qsysreport, 5, 0, 1, 2);
  grid->addWidget(qstatus, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command3);
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  grid->addLayout(buttons, 7, 0, 1, 2);
  resize(560, 560);
  give_dialog_keys(this);

  connect(Command3, &QPushButton::clicked, this, &BugReportWindow::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Lives on the stack because show_modal returns only after the dialog has closed.
    BugReportInfoDialog dialog(this);
    show_modal(dialog);
  });
  connect(&http, &HttpClient::finished, this, &BugReportWindow::report_finished);
  connect(&http, &HttpClient::request_sent, this,
          [this] { qstatus->setText(QStringLiteral("Sending bug report to Quillmoor...")); });

  apply_main_font(this);
  settheme();
  // Built once, at opening, and kept beside the viewer: toPlainText() would give the text back
  // with bare LF line ends, while the message needs the CR LF of the original string.
  system_report_text = system_report(store_);
  qsysreport->setPlainText(system_report_text);
}

void BugReportWindow::settheme() {
  paint_background(this, 0);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) paint_with_theme(w, 11, 12);
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)}) paint_with_theme(w, 5, 6);
  paint_with_theme(qstatus, 7, 8);
  paint_with_theme(qusrreport, 7, 8);
  paint_with_theme(qname, 15, 16);
  paint_with_theme(qemail, 15, 16);
  paint_with_theme(qsysreport, 1, 2);
}

// Each check that fails writes its reason to qstatus and returns, leaving the entries as they are
// for another try. Nothing is posted before confirm_sending answers true.
void BugReportWindow::Command3_Click() {
  if (report_sent) {
    qstatus->setText(QStringLiteral("This report has been already sent."));
    return;
  }
  if (const QString problem = report_fields_problem(qname->text(), qemail->text(), qusrreport->toPlainText());
      !problem.isEmpty()) {
    qstatus->setText(problem);
    return;
  }
  // Settled before the consent question, so that the user is not asked to approve a report that
  // has no address to go to.
  const std::optional<QUrl> url = maker_page_url(store_, bug_report_page);
  if (!url) {
    qstatus->setText(server_address_problem_text(store_));
    return;
  }
  const QString message = full_report_message(qusrreport->toPlainText(), system_report_text);
  // Mirrors the four form fields posted by start_bug_report: a name "Ann" shows here as "xname:
  // Ann" and is posted as xname with the value Ann. A field added or changed there must change
  // here too, or the user approves something other than what is sent.
  const QString payload = QStringLiteral("xpackage: ") + product_caption() + QStringLiteral("\r\nxname: ") +
                          qname->text() + QStringLiteral("\r\nxemail: ") + qemail->text() +
                          QStringLiteral("\r\nxmessage:\r\n") + message;
  if (!confirm_sending(payload)) return;
  start_bug_report(*url, message);
}

// Runs only after consent. The clipboard copy comes first, so the user still has the text if the
// request fails. The button stays disabled until report_finished, which keeps a second click from
// starting another request meanwhile.
void BugReportWindow::start_bug_report(const QUrl& url, const QString& message) {
  put_on_clipboard(message);
  Command3->setEnabled(false);
  qstatus->setText(QStringLiteral("Connecting to Quillmoor..."));
  http.post_form(url, {{QStringLiteral("xpackage"), product_caption()},
                       {QStringLiteral("xname"), qname->text()},
                       {QStringLiteral("xemail"), qemail->text()},
                       {QStringLiteral("xmessage"), message}});
}

// After a failure report_sent stays false and the button works again, so the user can retry with
// the same text. After a success the button is enabled as well, but a further click only answers
// that the report was already sent.
void BugReportWindow::report_finished(const HttpResult& result) {
  Command3->setEnabled(true);
  if (!result.ok) {
    qstatus->setText(request_failure_text(result));
    return;
  }
  report_sent = true;
  qstatus->setText(sent_text);
  // Exactly "ON" brings the message box; any other stored value, an empty one included, takes
  // showmessage.
  if (dialog_context().show_confirmations != QStringLiteral("ON")) showmessage(this, sent_text);
  else my_msgbox(sent_text, 64, product_caption());
}

// Drops a request still under way, since the window that would receive its result is about to be
// deleted.
void BugReportWindow::closeEvent(QCloseEvent* event) {
  http.cancel();
  event->accept();
}

}  // namespace corvanta
