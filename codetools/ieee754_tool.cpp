/*
 * Converts both ways between a real number and its four binary32 bytes, asking for each input in a
 * dialog. One command sends the answer through convert_answer_to_ieee754 and spreads the result's
 * five texts over the read-only boxes; the other sends typed bytes through ieee754_bytes_to_real
 * and shows the real in a message box, leaving the boxes as they were. The constructor routes the
 * events of the boxes and of the label that serves as a button through eventFilter, which turns
 * clicks into calls of copy_box or lab_getreal_Click.
 */
#include "ieee754_tool.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "foundation/product_caption.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/entry_bound.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/theme_colors.h"
#include "ieee754_conversion.h"

namespace corvanta {
namespace {

template <typename Box>
Box* result_box(const char* name) {
  // Created without a parent; the layout in the constructor hands the box to the window, which
  // then owns it.
  auto* box = new Box;
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setToolTip(QStringLiteral("Click to copy to clipboard"));
  return box;
}

QLabel* caption(const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text));
  label->setObjectName(QString::fromLatin1(name));
  // A label otherwise leaves its background to its parent, and a background colour in its palette
  // would not show.
  label->setAutoFillBackground(true);
  return label;
}

// The box's text as the conversion gave it: the bit row's two lines end in CR LF.
QString box_text(QWidget* box) {
  // The cast below is unchecked, so the caller must pass either a line edit or the bit row's box;
  // eventFilter does so by testing against the five boxes first.
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return static_cast<QPlainTextEdit*>(box)->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

Ieee754Tool::Ieee754Tool(QWidget* parent) : ToolWindowFrame({.number = ToolWindow::ieee754_tool}, parent) {
  setWindowTitle(QStringLiteral("IEEE 754 Conversion Tool"));
  Label1 = caption("Label1", "Entered real number:");
  Label2 = caption("Label2", "IEEE 754 representation (binary values):");
  Label3 = caption("Label3", "IEEE 754 representation (hex values):");
  Label4 = caption("Label4", "Exact value of the representation:");
  Label5 = caption("Label5", "Resolution:");
  Text1 = result_box<QLineEdit>("Text1");
  // The number as entered, as long as the input box took it.
  bound_entry_with_notice(Text1);
  Text2 = result_box<QPlainTextEdit>("Text2");
  Text3 = result_box<QLineEdit>("Text3");
  Text4 = result_box<QLineEdit>("Text4");
  Text5 = result_box<QLineEdit>("Text5");
  const QFont fixed = code_font();
  Text2->setFont(fixed);
  Text3->setFont(fixed);
  // With the fixed-width font, an unwrapped row keeps each bit under its letter in the header.
  Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The boxes are read-only Tab stops on the way to the buttons; Tab leaves the bit row too.
  Text2->setTabChangesFocus(true);
  Text2->setFocusPolicy(Qt::StrongFocus);
  show_focus_frame(Text2);
  // Two lines, the header and the bits, plus 14 pixels to spare. The font must be set before this,
  // since the metrics are those of the current font.
  Text2->setFixedHeight(Text2->fontMetrics().lineSpacing() * 2 + 14);
  Command1 = new QPushButton(QStringLiteral("Four-byte IEEE 754 single precision floating point representation"));
  Command1->setObjectName(QStringLiteral("Command1"));
  lab_getreal = caption("lab_getreal", "Calculate exact real number from the four FP hex bytes");
  lab_getreal->setAlignment(Qt::AlignCenter);
  lab_getreal->setCursor(Qt::PointingHandCursor);
  lab_getreal->setFrameShape(QFrame::Panel);
  lab_getreal->setFrameShadow(QFrame::Raised);
  take_keyboard_clicks(lab_getreal);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1, Label2, Text2, Label3, Text3, Label4, Text4, Label5,
                                                    Text5, Command1, lab_getreal})
    layout->addWidget(w);
  for (QWidget* box : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5}) {
    box->installEventFilter(this);
    // Mouse events in a plain text edit arrive at its viewport but keys arrive at the edit itself,
    // so the bit row needs the filter on both.
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->viewport()->installEventFilter(this);
  }
  lab_getreal->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &Ieee754Tool::Command1_Click);
  give_dialog_keys(this, {.escape_closes = false});
  // The window opens at the command that fills the boxes; Tab reaches the boxes from there.
  Command1->setFocus();
  resize(520, sizeHint().height());
}

void Ieee754Tool::theme_window() {
  for (QWidget* label : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, lab_getreal})
    paint_with_theme(label, 5, 6);
  for (QWidget* box : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5}) paint_with_theme(box, 7, 8);
}

// Returning true keeps the event from the widget. For the copy key this matters: the box's own
// handling would put only its selection on the clipboard.
bool Ieee754Tool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lab_getreal && event->type() == QEvent::MouseButtonRelease) {
    lab_getreal_Click();
    return true;
  }
  // An object that is no widget becomes null and matches none of the boxes; the viewport stands
  // for Text2, so that a click on the bit row copies like one on the other boxes.
  QWidget* box = qobject_cast<QWidget*>(watched);
  if (box == Text2->viewport()) box = Text2;
  const bool result_box = box == Text1 || box == Text2 || box == Text3 || box == Text4 || box == Text5;
  // A click, or the copy key on the box Tab reached, copies the whole box as a click does.
  const bool copy_key =
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
  if (result_box && (event->type() == QEvent::MouseButtonRelease || copy_key)) {
    copy_box(box, box_text(box));
    return true;
  }
  return ToolWindowFrame::eventFilter(watched, event);
}

// The text comes as an argument because box_text has already restored its line ends; the box
// itself only tells which window the notice belongs to.
void Ieee754Tool::copy_box(QWidget* box, const QString& text) {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  show_info(box->window(), QStringLiteral("Copied to clipboard."));
}

// An empty answer, or one that does not begin with a number, converts as 0 and fills the boxes
// with the zero pattern. For 0.1 the hex box shows 3D CC CC CD and the resolution is 2^-27, the
// weight of the last mantissa bit there.
void Ieee754Tool::Command1_Click() {
  const QString answer =
      my_input_box(QStringLiteral("Enter a real number to make its four-byte IEEE 754 single precision floating point "
                                  "representation used in the integrated basic compiler."),
                   product_caption(), QString());
  const Ieee754Conversion conversion = convert_answer_to_ieee754(answer.toStdString());
  Text1->setText(QString::fromStdString(conversion.entered));
  // The box gets a bare LF between its two lines; box_text turns it back into CR LF for the
  // clipboard.
  Text2->setPlainText(QString::fromStdString(conversion.bits).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Text3->setText(QString::fromStdString(conversion.hex));
  Text4->setText(QString::fromStdString(conversion.exact));
  Text5->setText(QString::fromStdString(conversion.resolution));
}

void Ieee754Tool::lab_getreal_Click() {
  const QString answer = my_input_box(
      QStringLiteral("Enter four FP hex bytes (IEEE 754 format) to calculate the exact represented real number."),
      product_caption(), QStringLiteral("3F 80 00 00"));
  const auto value = ieee754_bytes_to_real(answer.toStdString());
  // An answer without exactly eight hex digits once its blanks are dropped, an empty one included,
  // ends without a message. The proposed 3F 80 00 00 gives 1: sign 0, exponent field 127 for 2^0,
  // mantissa 0.
  if (!value) return;
  my_msgbox(QString::fromStdString(ieee754_exact_notice(*value)), 64, product_caption());
}

}  // namespace corvanta
