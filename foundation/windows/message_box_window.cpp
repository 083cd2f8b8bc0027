#include "message_box_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>

#include "dialog_keys.h"
#include "dialog_text.h"
#include "message_box_text.h"
#include "scaling.h"
#include "scaling_math.h"
#include "theme_colors.h"
#include "window_manager.h"
#include "word_wrap.h"

namespace corvanta {

namespace {

// A picture of the style; the OK picture (`which` none) is no icon, as a plain message, a
// warning to be careful or a welcome wears none.
QLabel* make_icon(QWidget* parent, const char* name, std::optional<QStyle::StandardPixmap> which) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(QString::fromLatin1(name));
  icon->setGeometry(12, 14, 32, 32);
  if (which) icon->setPixmap(parent->style()->standardIcon(*which).pixmap(32, 32));
  icon->hide();
  return icon;
}

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 66, 80, 26);
  return button;
}

// The height of the text as the text box on top lays it out at this width: lines break at
// blanks, and a word too long for a line anywhere, so a short word before a long one stands
// on a line of its own.
int wrapped_height(const QString& text, const QFont& font, int width) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setPlainText(text);
  document.setTextWidth(width);
  document.size();  // lays the lines out
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) lines += block.layout()->lineCount();
  return lines * QFontMetrics(font).lineSpacing();
}

}  // namespace

int message_wrap_width(int screen_width) { return screen_width * 2 / 3; }

int message_height_limit(int screen_height) { return screen_height * 9 / 10; }

MessageBoxWindow::MessageBoxWindow(DialogContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("My Msg Box"));
  setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 8));
  resize(340, 104);
  img_ok = make_icon(this, "img_ok", std::nullopt);
  img_info = make_icon(this, "img_info", QStyle::SP_MessageBoxInformation);
  img_ask = make_icon(this, "img_ask", QStyle::SP_MessageBoxQuestion);
  img_err = make_icon(this, "img_err", QStyle::SP_MessageBoxCritical);
  img_warn = make_icon(this, "img_warn", QStyle::SP_MessageBoxWarning);

  lab_title = new QLabel(this);
  lab_title->setObjectName(QStringLiteral("lab_title"));
  lab_title->setTextFormat(Qt::PlainText);
  lab_title->setGeometry(56, 16, 264, 30);
  lab_title->setProperty("auto_size", true);

  txt_title = new QPlainTextEdit(this);
  txt_title->setObjectName(QStringLiteral("txt_title"));
  txt_title->setReadOnly(true);
  txt_title->setFrameShape(QFrame::NoFrame);
  txt_title->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txt_title->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txt_title->document()->setDocumentMargin(0);
  txt_title->setToolTip(QStringLiteral("Click to copy to Clipboard..."));
  txt_title->setGeometry(lab_title->geometry());

  Command3 = make_button(this, "Command3", QStringLiteral("Cancel"), 72);
  Command3->hide();
  Command2 = make_button(this, "Command2", QStringLiteral("No"), 160);
  Command2->hide();
  Command1 = make_button(this, "Command1", QStringLiteral("OK"), 248);
  connect(Command1, &QPushButton::clicked, this, &MessageBoxWindow::command1_click);
  connect(Command2, &QPushButton::clicked, this, &MessageBoxWindow::command2_click);
  connect(Command3, &QPushButton::clicked, this, &MessageBoxWindow::command3_click);

  // The window sees every key before its controls do.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  installEventFilter(this);

  default_button_ = Command1;
  give_dialog_keys(this, {.default_button = Command1});  // Escape: reject() below
  scale_on_load(this, &ScaleFactors::scale_3, tool_window);
  settheme();
  set_topmost(this);
}

void MessageBoxWindow::prepare_display() {
  const float s = scale_factors().scale_3;
  const int bottom = height() - Command1->y();
  const int right = width() - (Command1->x() + Command1->width());
  const int d1 = width() - Command1->x();
  const int d2 = width() - Command2->x();
  const int d3 = width() - Command3->x();

  shown_text_ = message_box_text(context_.dialog_text);
  const QString wrapped = wrap_long_words(shown_text_);
  lab_title->setWordWrap(false);
  lab_title->setText(display_text(wrapped));
  lab_title->adjustSize();
  if (!shown_text_.contains(QStringLiteral("\r\n"))) lab_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  txt_title->setPlainText(display_text(wrapped));
  QTextOption option = txt_title->document()->defaultTextOption();
  option.setAlignment(lab_title->alignment());
  txt_title->document()->setDefaultTextOption(option);
  // A line longer than the screen allows is wrapped; the box grows in height instead.
  const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
  const int room = message_wrap_width(on->availableGeometry().width()) - lab_title->x() - right;
  if (lab_title->width() > room) {
    lab_title->setWordWrap(true);
    lab_title->resize(room, wrapped_height(lab_title->text(), txt_title->font(), room));
  }
  lab_title->resize(lab_title->width(), lab_title->height() + qRound(4 * s));
  // A message taller than the screen allows scrolls in its text box, so the buttons stay in view.
  const int gap = qRound(7 * s);
  const int highest_label = message_height_limit(on->availableGeometry().height()) - bottom - gap - lab_title->y();
  const bool scrolls = lab_title->height() > highest_label;
  const int scroll_bar = scrolls ? txt_title->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  if (scrolls) {
    lab_title->resize(lab_title->width(), std::max(highest_label, lab_title->fontMetrics().height()));
    txt_title->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  // The text box lies over the label; a hair wider, it never breaks a line earlier than the
  // measure did (its layout leaves room for the caret), and wider by its scroll bar if it has one.
  txt_title->setGeometry(lab_title->geometry().adjusted(0, 0, 2 + scroll_bar, 0));

  const int button_top = lab_title->y() + lab_title->height() + gap;
  Command1->move(Command1->x(), button_top);
  Command2->move(Command2->x(), button_top);
  // Keep the buttons inside the window even for a very short message.
  const int buttons = context_.msgbox_style == 3 ? d3 : d2;
  const int window_width = std::max(lab_title->x() + lab_title->width() + scroll_bar + right, buttons + right);
  resize(window_width, bottom + button_top);
  Command1->move(window_width - d1, button_top);
  Command2->move(window_width - d2, button_top);
  Command3->move(window_width - d3, button_top);

  switch (context_.msgbox_style) {
    case 0: img_ok->show(); break;
    case 4: {
      img_ask->show();
      Command2->show();
      Command1->setText(QStringLiteral("Yes"));
      const int yes_left = Command2->x();
      Command2->move(Command1->x(), button_top);
      Command1->move(yes_left, button_top);
      break;
    }
    case 3: {
      // Yes, No, Cancel from left to right.
      img_ask->show();
      Command2->show();
      Command3->show();
      Command1->setText(QStringLiteral("Yes"));
      Command2->setText(QStringLiteral("No"));
      Command3->setText(QStringLiteral("Cancel"));
      const int yes_left = Command3->x();
      const int cancel_left = Command1->x();
      Command1->move(yes_left, button_top);
      Command3->move(cancel_left, button_top);
      break;
    }
    case 16: img_err->show(); break;
    case 48: img_warn->show(); break;
    case 64: img_info->show(); break;
    default: break;
  }
}

void MessageBoxWindow::make_second_button_default() {
  default_button_ = Command2;
  Command1->setDefault(false);
  Command2->setDefault(true);
  Command2->setFocus();
  installEventFilter(this);  // again: now before the dialog keys, which press the first button
}

void MessageBoxWindow::settheme() {
  paint_background(this, 0);
  paint_with_theme(lab_title, 15, 16);
  paint_with_theme(txt_title, 15, 16);
}

void MessageBoxWindow::command1_click() {
  const bool question = context_.msgbox_style == 4 || context_.msgbox_style == 3;
  context_.msgbox_result = question ? 6 : 1;
  done(QDialog::Accepted);
}

void MessageBoxWindow::command2_click() {
  context_.msgbox_result = 7;
  done(QDialog::Rejected);
}

void MessageBoxWindow::command3_click() {
  context_.msgbox_result = 2;
  done(QDialog::Rejected);
}

// Esc and the window's own close command: Cancel when offered, No for a question, OK
// otherwise. A question closed this way must never come back as the answer of an earlier box.
void MessageBoxWindow::reject() {
  if (context_.msgbox_style == 3) command3_click();
  else if (context_.msgbox_style == 4) command2_click();
  else command1_click();
}

void MessageBoxWindow::copy_text() { QApplication::clipboard()->setText(display_text(wrap_long_words(shown_text_))); }

bool MessageBoxWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_N: command2_click(); return true;
      case Qt::Key_Y:
      case Qt::Key_Z: command1_click(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A button the user went to takes Enter itself.
        if (default_button_ == Command1 || qobject_cast<QPushButton*>(QApplication::focusWidget())) break;
        default_button_->click();
        return true;
      default: break;
    }
  }
  if (event->type() == QEvent::MouseButtonPress && (watched == lab_title || watched == txt_title->viewport())) {
    copy_text();
    return true;
  }
  if (event->type() == QEvent::FocusIn && watched == txt_title) default_button_->setFocus();
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvanta
