/*
 * Builds an assembler listing from templates by clicks and keys. A group chosen in Combo1 opens
 * its panel, a template from it goes into lininst, and next_operand opens the choice panel or the
 * keypad for each open placeholder in turn until Append or Update can take the finished line.
 * Delete, Insert and Update only set a pending flag; the click on a row then carries them out. The
 * rows on screen are a view of listing_, so each change to it is followed by refresh_rows.
 */
#include "interactive_assembler_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>

#include "disassembler_image.h"
#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/theme_colors.h"
#include "instruction_templates.h"

namespace corvanta {
namespace {

// Besides prompting in the empty combo box, this text stands for "no group" in Combo1_Click: no
// panel has it as a title, so all of them hide.
const QString select_group = QStringLiteral("Select Group");
const QString row_prompt = QStringLiteral(
    "Please select a line in the listing by clicking on the\r\ncorresponding 'Label' or 'Instuction' field!\r\n");
constexpr int wheel_rows = 3;

// The dialog leaves the overwrite question to command_save_Click, which asks it once
// listing_save_path has given the path to write.
QString platform_save_dialog(QWidget* owner, const QString& folder) {
  return ask_save_file(owner, QStringLiteral("Save Assembler Source As"), folder,
                       QStringLiteral("Assembler ASM files (*.asm);;All files (*)"), OverwriteQuestion::by_command);
}

QPushButton* command(const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The length is passed along because a string_view need not end in a zero byte.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A key in its designed colour; the palette says it too, so that the focus frame reads on it.
void paint_key(QPushButton* key, const char* background) {
  const QString colour = QString::fromLatin1(background);
  key->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; }").arg(colour));
  QPalette palette = key->palette();
  palette.setColor(QPalette::Button, QColor::fromString(colour));
  key->setPalette(palette);
}

}  // namespace

InteractiveAssemblerEditor::InteractiveAssemblerEditor(DisassemblerHost& host, QWidget* parent)
    : ToolWindowFrame({.number = ToolWindow::interactive_assembler}, parent),
      choose_save_path(platform_save_dialog),
      host_(host) {
  setWindowTitle(QStringLiteral("Interactive Assembler Editor"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(build_listing(), 0, 0, 3, 1);
  layout->addWidget(build_commands(), 0, 1);
  layout->addWidget(build_builder(), 1, 1);
  Text1 = new QLabel(row_prompt.trimmed());
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setStyleSheet(QStringLiteral("QLabel { background: #FFC0C0; color: black; padding: 4px; }"));
  Text1->hide();
  layout->addWidget(Text1, 2, 1);
  layout->addWidget(Check1, 3, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  // Escape gives up what is under way as Cancel does (Cancel shows while something is), and
  // with nothing under way closes the window.
  give_dialog_keys(this, {.cancel_button = command_cancel});
}

QWidget* InteractiveAssemblerEditor::build_listing() {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(1);
  Label1 = new QLabel(QStringLiteral("Label"));
  Label2 = new QLabel(QStringLiteral("Instruction"));
  for (QLabel* heading : {Label1, Label2}) heading->setAutoFillBackground(true);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Label2, 0, 1);
  for (int i = 0; i < visible_rows; ++i) {
    adr[i] = new QLabel;
    inst[i] = new QLabel;
    paint_row(i, false);
    adr[i]->setMinimumWidth(60);
    inst[i]->setMinimumWidth(200);
    for (QLabel* field : {adr[i], inst[i]}) field->installEventFilter(this);
    // A row is reached with Tab at its label field, and Space or Enter there picks it as a click does.
    take_keyboard_clicks(adr[i]);
    // Grid row 0 holds the headings, so the fields sit one row lower than their index.
    grid->addWidget(adr[i], i + 1, 0);
    grid->addWidget(inst[i], i + 1, 1);
  }
  pozicijav = new ListScrollBar;
  pozicijav->setObjectName(QStringLiteral("pozicijav"));
  for (QLabel* row : adr) pozicijav->take_list_keys_of(row);
  pozicijav->setPageStep(visible_rows);
  // Listing rows are numbered from 1, and the bar's value is the number of the row shown in the
  // topmost field.
  pozicijav->setMinimum(1);
  grid->addWidget(pozicijav, 1, 2, visible_rows, 1);
  connect(pozicijav, &QScrollBar::valueChanged, this, [this] { refresh_rows(); });
  grid->setColumnStretch(1, 1);
  return box;
}

QWidget* InteractiveAssemblerEditor::build_commands() {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  command_clear = command("command_clear", "Clear Listing");
  command_save = command("command_save", "Save Listing");
  command_delete = command("command_delete", "Delete Line");
  command_insert = command("command_insert", "Insert Line");
  command_add = command("command_add", "Add Lines");
  command_append = command("command_append", "Append");
  command_update = command("command_update", "Update");
  command_cancel = command("command_cancel", "Cancel");
  // A button's place in this table is its place in the grid, and the member function beside it
  // handles its click. The null pair leaves a cell empty.
  const std::pair<QPushButton*, void (InteractiveAssemblerEditor::*)()> lines[3][3] = {
      {{command_clear, &InteractiveAssemblerEditor::command_clear_Click},
       {command_save, &InteractiveAssemblerEditor::command_save_Click},
       {nullptr, nullptr}},
      {{command_delete, &InteractiveAssemblerEditor::command_delete_Click},
       {command_insert, &InteractiveAssemblerEditor::command_insert_Click},
       {command_add, &InteractiveAssemblerEditor::command_add_Click}},
      {{command_append, &InteractiveAssemblerEditor::command_append_Click},
       {command_update, &InteractiveAssemblerEditor::command_update_Click},
       {command_cancel, &InteractiveAssemblerEditor::command_cancel_Click}},
  };
  for (int line = 0; line < 3; ++line) {
    for (int column = 0; column < 3; ++column) {
      const auto [button, slot] = lines[line][column];
      if (!button) continue;
      grid->addWidget(button, line, column);
      connect(button, &QPushButton::clicked, this, slot);
    }
  }
  return box;
}

QWidget* InteractiveAssemblerEditor::build_builder() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  lininst = new QLabel;
  lininst->setObjectName(QStringLiteral("lininst"));
  lininst->setStyleSheet(QStringLiteral("QLabel { background: #FFE0C0; color: #800000; padding: 3px; }"));
  // Keeps the line one text row high while it is empty, so the widgets below do not jump when a
  // template arrives.
  lininst->setMinimumHeight(lininst->fontMetrics().height() + 8);
  Combo1 = new QComboBox;
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setPlaceholderText(select_group);
  for (const TemplateGroup& group : template_groups()) Combo1->addItem(qtext(group.name));
  // This signal comes only from the user's choice, not from setCurrentIndex, so code that resets
  // the index must call Combo1_Click itself to hide the panels.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  column->addWidget(lininst);
  column->addWidget(Combo1);
  // The twelve group panels, the choice panel and the keypad share one place.
  auto* place = new QGridLayout;
  for (size_t g = 0; g < template_groups().size(); ++g) {
    auto* frame = new QGroupBox(qtext(template_groups()[g].name));
    frame->setObjectName(QStringLiteral("Frame%1").arg(g));
    auto* grid = new QGridLayout(frame);
    // polje runs parallel to template_groups(): field i of group g shows template i of that group,
    // and its click passes the same two numbers to polje_Click.
    polje.emplace_back();
    const auto& templates = template_groups()[g].templates;
    for (size_t i = 0; i < templates.size(); ++i) {
      auto* field = new QPushButton(qtext(templates[i]));
      field->setFlat(true);
      show_focus_frame(field);
      // Three templates to a line: number 4 lands in row 1, column 1.
      grid->addWidget(field, static_cast<int>(i / 3), static_cast<int>(i % 3));
      connect(field, &QPushButton::clicked, this,
              [this, g, i] { polje_Click(static_cast<int>(g), static_cast<int>(i)); });
      polje.back().push_back(field);
    }
    frame->hide();
    group_frames.push_back(frame);
    place->addWidget(frame, 0, 0, Qt::AlignTop);
  }
  Frame12 = new QGroupBox(QStringLiteral("Please make your selection for argument"));
  Frame12->setObjectName(QStringLiteral("Frame12"));
  auto* choices = new QGridLayout(Frame12);
  arg = new QLabel;
  choices->addWidget(arg, 0, 0, 1, 2);
  for (int i = 0; i < 8; ++i) {
    sel[i] = new QPushButton;
    // Two columns below the heading row: button 5 goes to row 3, column 1.
    choices->addWidget(sel[i], 1 + i / 2, i % 2);
    connect(sel[i], &QPushButton::clicked, this, [this, i] { sel_Click(i); });
  }
  Frame12->hide();
  place->addWidget(Frame12, 0, 0, Qt::AlignTop);
  // Creates Frame13, so it has to run before the panel is placed.
  build_keypad();
  place->addWidget(Frame13, 0, 0, Qt::AlignTop);
  // The place is as large as its largest panel, so the window keeps its size between panels.
  auto* shared = new QWidget;
  shared->setLayout(place);
  place->setContentsMargins(0, 0, 0, 0);
  QSize largest;
  // The widgets are asked directly because a layout counts hidden ones as empty, and the panels
  // are hidden by now. The loop must follow the last addWidget, or a panel would be left out of
  // the size.
  for (int i = 0; i < place->count(); ++i) largest = largest.expandedTo(place->itemAt(i)->widget()->sizeHint());
  shared->setMinimumSize(largest);
  column->addWidget(shared);
  column->addStretch(1);
  return box;
}

void InteractiveAssemblerEditor::build_keypad() {
  Frame13 = new QGroupBox(QStringLiteral("Please make your selection for argument"));
  Frame13->setObjectName(QStringLiteral("Frame13"));
  auto* grid = new QGridLayout(Frame13);
  arg2 = new QLabel;
  arg3 = new QLabel;
  arg3->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; padding: 2px; }"));
  grid->addWidget(arg2, 0, 0, 1, 6);
  // A caption's index is the key number that keypad_press receives, and for the keys 0 to F it
  // equals the digit's value. Changing the order changes what the keys do.
  const char* captions[] = {"0", "1", "2", "3", "4", "5", "6",   "7",   "8",   "9",   "A",     "B",
                            "C", "D", "E", "F", "-", "L", "HEX", "DEC", "LAB", "CLR", "ACCEPT"};
  for (int16_t i = 0; i < 23; ++i) {
    but[i] = new QPushButton(QString::fromLatin1(captions[i]));
    paint_key(but[i], i <= 9 ? "#FFFFC0" : i <= 15 ? "#C0C0FF" : i == 17 ? "#C0FFC0" : "white");
    connect(but[i], &QPushButton::clicked, this, [this, i] { keypad_press(i); });
    // Keys 0 to 17 fill three rows of six below the heading: key 13, "D", goes to row 3, column 1.
    // The keys from HEX to CLR follow in row 4, and ACCEPT stands in row 5 beside the typed value.
    if (i < 18) grid->addWidget(but[i], 1 + i / 6, i % 6);
  }
  for (int i = 18; i < 22; ++i) grid->addWidget(but[i], 4, i - 18);
  grid->addWidget(arg3, 5, 0, 1, 4);
  grid->addWidget(but[key_accept], 5, 4, 1, 2);
  Frame13->hide();
}

// The constructor leaves Cancel, Append and Update unhidden; the reset hides them, so that the
// window starts with no instruction under way.
void InteractiveAssemblerEditor::load_window() {
  show();
  reset_listing();
}

// The listing rows, lininst, Text1 and arg3 are left out because they carry fixed colours in their
// style sheets.
void InteractiveAssemblerEditor::theme_window() {
  paint_with_theme(Label1, 7, 8);
  paint_with_theme(Label2, 7, 8);
  for (QGroupBox* frame : group_frames) paint_with_theme(frame, 1, 2);
  paint_with_theme(Frame12, 1, 2);
  paint_with_theme(Frame13, 1, 2);
}

// Empties the listing and drops the instruction or row command under way. The combo index goes to
// -1 before Combo1_Click, which would otherwise open the selected group's panel again.
void InteractiveAssemblerEditor::reset_listing() {
  listing_.reset_listing();
  keypad_.keypad_mode = KeypadMode::hex;
  delete_pending = insert_pending = update_pending = false;
  Combo1->show();
  Combo1->setCurrentIndex(-1);
  Combo1_Click();
  lininst->clear();
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{command_cancel, command_append, command_update, Frame12, Frame13, Text1})
    hidden->hide();
  scroll_to_end = false;
  pozicijav->setValue(1);
  // Needed besides setValue, which sends no signal when the bar already stands at 1.
  refresh_rows();
}

// Brings the scroll range and the fields in line with listing_. The highest first row is the one
// that puts the last listing row in the bottom field: with ten rows more than fit, the bar runs
// from 1 to 11.
void InteractiveAssemblerEditor::refresh_rows() {
  const int32_t rows = listing_.row_count();
  pozicijav->setEnabled(rows > visible_rows);
  const int highest = rows <= visible_rows ? 1 : rows - (visible_rows - 1);
  // The range and value changes below would otherwise send valueChanged and enter this method
  // again.
  const QSignalBlocker quiet(pozicijav);
  pozicijav->setRange(1, highest);
  // The range has to be set first, because the bar clamps a value to its range. The request holds
  // for one refresh only.
  if (scroll_to_end) {
    pozicijav->setValue(highest);
    scroll_to_end = false;
  }
  const int first = pozicijav->value();
  for (int r = 0; r < visible_rows; ++r) {
    const int n = first + r;
    // Fields past the end of the listing are blanked, and row() is asked only for numbers that
    // exist.
    const bool exists = n <= rows;
    adr[r]->setText(exists ? QString::fromStdString(listing_.row(n).label) : QString());
    inst[r]->setText(exists ? QString::fromStdString(listing_.row(n).instruction) : QString());
  }
}

// Moves three rows per event whatever the size of the delta, a negative one towards the end of the
// listing. The bar clamps at both ends, and its signal redraws the rows.
void InteractiveAssemblerEditor::wheel_turned(const WheelArguments& wheel) {
  pozicijav->setValue(pozicijav->value() + (wheel.delta < 0 ? wheel_rows : -wheel_rows));
}

// Rows white, labels in dark teal, instructions in dark blue; the row whose label field has the
// keyboard focus is tinted across both fields.
void InteractiveAssemblerEditor::paint_row(int index, bool focused) {
  // The first arg fills %1 with the background and leaves %2 open, so the two lines below can give
  // each field its own text colour.
  const QString style = QStringLiteral("QLabel { background: %1; color: %2; }").arg(focused ? "#CCE0FF" : "white");
  adr[static_cast<size_t>(index)]->setStyleSheet(style.arg(QLatin1String("#006060")));
  inst[static_cast<size_t>(index)]->setStyleSheet(style.arg(QLatin1String("#000080")));
}

// A press on either field of a row picks it and goes no further. Focus changes only repaint the
// row and then travel on, since the label still has to handle them.
bool InteractiveAssemblerEditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::FocusIn || type == QEvent::FocusOut) {
    for (int i = 0; i < visible_rows; ++i) {
      if (type == QEvent::MouseButtonPress && (watched == adr[i] || watched == inst[i])) {
        listing_row_click(i);
        return true;
      }
      if (type != QEvent::MouseButtonPress && watched == adr[i]) paint_row(i, type == QEvent::FocusIn);
    }
  }
  return ToolWindowFrame::eventFilter(watched, event);
}

// Shows the panel whose title equals the chosen group and hides the others; both texts come from
// the same group name. While a group is open, Insert and Delete are off and Cancel shows, until
// end_instruction reverses this.
void InteractiveAssemblerEditor::Combo1_Click() {
  const QString group = Combo1->currentIndex() < 0 ? select_group : Combo1->currentText();
  bool shown = false;
  for (QGroupBox* frame : group_frames) {
    frame->setVisible(frame->title() == group);
    shown = shown || frame->title() == group;
  }
  if (shown) {
    command_cancel->show();
    command_insert->setEnabled(false);
    command_delete->setEnabled(false);
  }
}

// With the index at -1 Combo1_Click hides the group panel but leaves Cancel showing. The combo box
// stays hidden until the instruction is appended, used for an update or cancelled, so no second
// template can replace this one midway.
void InteractiveAssemblerEditor::polje_Click(int group, int index) {
  Combo1->setCurrentIndex(-1);
  Combo1_Click();
  Combo1->hide();
  lininst->setText(qtext(template_groups()[static_cast<size_t>(group)].templates[static_cast<size_t>(index)]));
  next_operand();
}

// Opens the panel for the first open placeholder and returns; sel_Click or keypad_press fills it
// in and calls this again. For "ADD A, s" the choice (IX+d) gives "ADD A, (IX+d)", so the next
// call opens the keypad for d. When nothing is left, Append shows, and Update too if there is a
// row to update.
void InteractiveAssemblerEditor::next_operand() {
  const std::string placeholder = next_placeholder(lininst->text().toStdString());
  if (placeholder.empty()) {
    command_append->show();
    if (listing_.row_count() >= 1) command_update->show();
    command_append->setFocus();
    return;
  }
  const QString text = QString::fromStdString(placeholder);
  switch (placeholder_family(placeholder)) {
    case PlaceholderFamily::choice: {
      Frame12->show();
      current_arg_ = text;
      arg->setText(text);
      const auto choices = placeholder_choices(placeholder);
      for (int i = 0; i < 8; ++i) {
        sel[i]->setText(qtext(choices[static_cast<size_t>(i)]));
        // A blank choice does nothing: Tab passes it.
        sel[i]->setFocusPolicy(sel[i]->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
      }
      sel[0]->setFocus();
      break;
    }
    case PlaceholderFamily::numeric:
      Frame13->show();
      current_arg2_ = text;
      arg2->setText(text);
      // Each operand starts with a fresh keypad, so neither digits nor the mode carry over from
      // the one before.
      keypad_ = OperandKeypad{};
      arg3->clear();
      show_keypad_mode();
      // The value is typed or clicked in, and Enter accepts it.
      but[key_accept]->setFocus();
      break;
    case PlaceholderFamily::none: break;
  }
}

void InteractiveAssemblerEditor::sel_Click(int index) {
  const QString choice = sel[index]->text();
  if (choice.isEmpty()) return;
  Frame12->hide();
  // The replacement is case-sensitive and takes every occurrence, so a placeholder must not recur
  // in an operand meant to differ. In "BIT b, r" the choice 3 gives "BIT 3, r" and leaves the B of
  // BIT alone.
  lininst->setText(lininst->text().replace(current_arg_, choice));
  next_operand();
}

// Every key but ACCEPT only changes keypad_ and the display. ACCEPT puts the value into the
// instruction and moves on to the next operand.
void InteractiveAssemblerEditor::keypad_press(int16_t index) {
  if (index < 0 || index > key_accept) return;
  if (index != key_accept) {
    keypad_.press(index);
    arg3->setText(QString::fromStdString(keypad_.typed));
    show_keypad_mode();
    return;
  }
  const auto accepted = accept_operand(keypad_, current_arg2_.toStdString(), listing_);
  // The typed text is shown again even when the operand is refused; the panel then stays open for
  // another try.
  arg3->setText(QString::fromStdString(keypad_.typed));
  if (!accepted) return;
  // The text to replace is taken from the result, not from the placeholder that was asked for, so
  // this has to come before the replacement below.
  current_arg2_ = QString::fromStdString(accepted->target);
  arg2->setText(current_arg2_);
  Frame13->hide();
  lininst->setText(lininst->text().replace(current_arg2_, QString::fromStdString(accepted->value)));
  next_operand();
}

// While the keypad shows, a typed character clicks the key with the same caption, lower case
// counting as upper: "a" presses A. Shift and the numeric pad are allowed; with Ctrl or Alt the
// key goes to the frame instead.
void InteractiveAssemblerEditor::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text().toUpper();
  const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
  if (Frame13->isVisible() && plain && typed.size() == 1) {
    for (int16_t i = 0; i < key_hex; ++i) {
      if (but[static_cast<size_t>(i)]->text() != typed) continue;
      but[static_cast<size_t>(i)]->click();
      return;
    }
  }
  ToolWindowFrame::keyPressEvent(event);
}

void InteractiveAssemblerEditor::show_keypad_mode() {
  for (int key : {key_hex, key_dec, key_lab}) {
    // This relies on KeypadMode listing its modes in the order of the keys HEX, DEC, LAB: a key's
    // distance from key_hex is the number of its mode.
    const bool current = key - key_hex == static_cast<int>(keypad_.keypad_mode);
    paint_key(but[key], current ? "#C0FFFF" : "white");
  }
}

// Undoes what Combo1_Click and polje_Click changed for an instruction. It does not close operand
// panels: at Append none is open, and Cancel hides them itself.
void InteractiveAssemblerEditor::end_instruction() {
  for (QWidget* hidden : std::initializer_list<QWidget*>{command_cancel, command_append, command_update})
    hidden->hide();
  command_delete->setEnabled(true);
  command_insert->setEnabled(true);
  Combo1->show();
  Combo1->setFocus();
  lininst->clear();
}

void InteractiveAssemblerEditor::command_cancel_Click() {
  // A row command waiting for its row is given up too; the listing stays as it was.
  if (delete_pending || insert_pending || update_pending) {
    delete_pending = insert_pending = update_pending = false;
    Text1->hide();
    set_row_commands_enabled(true);
  }
  end_instruction();
  // The index must be cleared before the call, or an open group would be shown again and switch
  // Insert and Delete off once more.
  Combo1->setCurrentIndex(-1);
  Combo1_Click();
  Frame12->hide();
  Frame13->hide();
}

void InteractiveAssemblerEditor::command_append_Click() {
  // The flag is set before the refresh that uses it, and only when the listing took the line, so a
  // refused line leaves the view where it is.
  if (listing_.append(lininst->text().toStdString())) scroll_to_end = true;
  refresh_rows();
  end_instruction();
}

void InteractiveAssemblerEditor::set_row_commands_enabled(bool enabled) {
  for (QPushButton* button : {command_delete, command_insert, command_clear, command_save, command_add})
    button->setEnabled(enabled);
}

// Puts the window into waiting for a row and sets the flag passed in. With all five listing
// buttons off, the listing can be neither changed nor saved by them until a row is clicked or
// Cancel is pressed.
void InteractiveAssemblerEditor::arm_row_command(bool& pending) {
  Combo1->hide();
  set_row_commands_enabled(false);
  pending = true;
  Text1->show();
  command_cancel->show();
  adr[0]->setFocus();  // the rows, where the command waits for its row
}

void InteractiveAssemblerEditor::command_delete_Click() { arm_row_command(delete_pending); }
void InteractiveAssemblerEditor::command_insert_Click() { arm_row_command(insert_pending); }

// The finished instruction stays in lininst, from where listing_row_click copies it into the
// chosen row.
void InteractiveAssemblerEditor::command_update_Click() {
  command_append->hide();
  command_update->hide();
  arm_row_command(update_pending);
}

void InteractiveAssemblerEditor::listing_row_click(int index) {
  if (!delete_pending && !insert_pending && !update_pending) return;
  // The field's index plus the first visible row number: with row 5 on top, field 2 is row 7. A
  // click on a blank field past the end is ignored, and the command goes on waiting.
  const int32_t n = index + pozicijav->value();
  if (n > listing_.row_count()) return;
  Text1->hide();
  command_cancel->hide();
  Combo1->show();
  set_row_commands_enabled(true);
  if (delete_pending) listing_.delete_row(n);
  if (insert_pending) listing_.insert_row(n);
  if (update_pending) {
    listing_.update_row(n, lininst->text().toStdString());
    lininst->clear();
  }
  delete_pending = insert_pending = update_pending = false;
  refresh_rows();
}

void InteractiveAssemblerEditor::command_add_Click() {
  // Adding lines keeps the view in place instead of moving it to the end.
  scroll_to_end = false;
  listing_.add_lines();
  refresh_rows();
}

// The listing is dropped without a question, together with any instruction under way.
void InteractiveAssemblerEditor::command_clear_Click() {
  reset_listing();
  command_clear->setFocus();
}

void InteractiveAssemblerEditor::command_save_Click() {
  // Taken before the dialog opens, so that an empty listing is reported without asking for a file
  // name first.
  const auto text = listing_.saved_text();
  if (!text) {
    show_info(this, QStringLiteral("Interactive Assembler Editor is empty."));
    return;
  }
  const QString chosen = choose_save_path(this, host_.last_path());
  if (chosen.isEmpty()) return;
  const QString folder = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
  // A name that gives no usable path ends the save, but the chosen folder is still passed to the
  // host.
  const auto target = listing_save_path(chosen.toStdString(), true);
  if (!target) {
    host_.set_last_path_unsaved(folder);
    show_info(this, QStringLiteral("Bad filename."));
    return;
  }
  host_.set_last_path(folder);
  const QString path = QString::fromStdString(target->string());
  const QString product = product_caption();
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes(QStringLiteral("Do you want to overwrite existing file ") + path + QStringLiteral("?"), product))
    return;
  // The button is off while waiting events are handled, so a second click already queued cannot
  // start another save inside this one.
  command_save->setEnabled(false);
  QApplication::processEvents();
  // The file is written one byte per character; a character outside Latin-1 does not survive the
  // conversion.
  const QString failure = write_file_atomically(path, QString::fromStdString(*text).toLatin1());
  command_save->setEnabled(true);
  // A disabled widget loses the keyboard focus, so it is given back before a failure is reported.
  command_save->setFocus();
  if (!failure.isEmpty()) my_msgbox(failure, 16, product);
}

}  // namespace corvanta
