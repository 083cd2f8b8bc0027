/*
 * Turns two tables of rows into clickable labels that edit one settings record held in memory.
 * Colour and switch rows keep a pointer straight into that record, while font rows find their
 * values through the basic flag. A mouse press reaches the event filter, which hands it to a
 * handler that changes the record and redraws the labels from it. The pointers are taken before
 * the stored settings are read, so later code must assign into settings_ and not move the record
 * elsewhere.
 */
#include "editor_setup_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/settings_store.h"
#include "foundation/windows/dialog_keys.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/label_button_keys.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/theme_colors.h"

namespace corvanta {

namespace {

// The record keeps red in the lowest byte and blue in the third, the reverse of QRgb, so colours
// are converted on the way out and back. A stored 0x0000FF gives red 255, green 0, blue 0.
QRgb rgb_of(int32_t bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The inverse of rgb_of, with the alpha byte left out: opaque blue, 0xFF0000FF as a QRgb, is
// stored as 0xFF0000.
int32_t bgr_of(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

}  // namespace

EditorSetupDialog::EditorSetupDialog(SettingsStore& store, double dpi_factor, EditorSetupDialogs dialogs,
                                     QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(std::move(dialogs)) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Editor Setup"));
  // The rows below store addresses of members of these two records. They stay valid for the
  // dialog's life because settings_ is a member and a QDialog cannot be copied; loading, Defaults
  // and schemes write into the same objects.
  BasicEditorSettings& b = settings_.ec_settings;
  AsmEditorSettings& a = settings_.ea_settings;
  // The basic flag has no effect on colour and switch rows, since their pointer already selects
  // the record. It matters for the font rows, which carry no pointer.
  const auto color = [](const char* name, bool basic, int32_t& field) {
    return Field{QString::fromLatin1(name), Kind::color, basic, &field};
  };
  // Field is an aggregate filled by position, so the nullptr stands in for the colour pointer and
  // lets the address land in flag. Reordering the members of Field would break both helpers.
  const auto on_off = [](const char* name, bool basic, bool& field) {
    return Field{QString::fromLatin1(name), Kind::on_off, basic, nullptr, &field};
  };
  // Value labels are looked up by object name across the whole dialog, so names must differ
  // between the frames: "cback" here, "aback" in the other. The pointer given to a row must belong
  // to the record its basic flag names.
  Frame1 = new QGroupBox(QStringLiteral("Basic Compiler Editor"));
  selectthemeC = build_frame(Frame1,
                             {{"Font Name", {"cfontname", Kind::font_name, true}},
                              {"Font Size", {"cfontsize", Kind::font_size, true}},
                              {"Background Color", color("cback", true, b.color_back)},
                              {"Text Color", color("ctext", true, b.color_text)},
                              {"Line Numbers Background Color", color("clinback", true, b.color_lin_back)},
                              {"Line Numbers Text Color", color("clintext", true, b.color_lin_text)},
                              {"Margin Color", color("cmargin", true, b.color_margin)},
                              {"Caret Line Color", color("ccaretline", true, b.color_caret_line)},
                              {"Keyword Color", color("ckeyword", true, b.color_keyword)},
                              {"Keyword 2 (User) Color", color("ckeyword2", true, b.color_keyword2)},
                              {"Comment Color", color("ccomment", true, b.color_comment)},
                              {"String Color", color("cstring", true, b.color_string)},
                              {"ASM Line Color", color("casm", true, b.color_asm)},
                              {"Bookmark Marker Color", color("cbookmark", true, b.color_bookmark)},
                              {"Breakpoint Marker Color", color("cbreakpoint", true, b.color_breakpoint)},
                              {"Error Marker Color", color("cerror", true, b.color_error)},
                              {"Tracking Marker Color", color("ctrack", true, b.color_track)},
                              {"Separator Color", color("cannotation", true, b.color_annotation)},
                              {"Auto Case Control", on_off("cautocasecontrol", true, b.auto_case)},
                              {"Auto Format Text", on_off("cautoformattext", true, b.auto_format)},
                              {"Line Wrapping", on_off("clinewrapping", true, b.line_wrapping)}},
                             QStringLiteral("selectthemeC"));
  Frame2 = new QGroupBox(QStringLiteral("Assembler Editor"));
  selectthemeA = build_frame(Frame2,
                             {{"Font Name", {"afontname", Kind::font_name, false}},
                              {"Font Size", {"afontsize", Kind::font_size, false}},
                              {"Background Color", color("aback", false, a.color_back)},
                              {"Text Color", color("atext", false, a.color_text)},
                              {"Line Numbers Background Color", color("alinback", false, a.color_lin_back)},
                              {"Line Numbers Text Color", color("alintext", false, a.color_lin_text)},
                              {"Margin Color", color("amargin", false, a.color_margin)},
                              {"Caret Line Color", color("acaretline", false, a.color_caret_line)},
                              {"Keyword Color", color("akeyword", false, a.color_keyword)},
                              {"Keyword 2 (Register) Color", color("akeyword2", false, a.color_keyword2)},
                              {"Keyword 3 (Directive) Color", color("akeyword3", false, a.color_keyword3)},
                              {"Comment Color", color("acomment", false, a.color_comment)},
                              {"String Color", color("astring", false, a.color_string)},
                              {"Bookmark Marker Color", color("abookmark", false, a.color_bookmark)},
                              {"Breakpoint Marker Color", color("abreakpoint", false, a.color_breakpoint)},
                              {"Error Marker Color", color("aerror", false, a.color_error)},
                              {"Tracking Marker Color", color("amark", false, a.color_mark)},
                              {"Tracking Marker 2 Color", color("amark2", false, a.color_mark2)},
                              {"Line Wrapping", on_off("alinewrapping", false, a.line_wrapping)}},
                             QStringLiteral("selectthemeA"));

  Command1 = new QPushButton(QStringLiteral("Save"));
  Command2 = new QPushButton(QStringLiteral("Cancel"));
  Command3 = new QPushButton(QStringLiteral("Defaults"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3->setObjectName(QStringLiteral("Command3"));
  connect(Command1, &QPushButton::clicked, this, &EditorSetupDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command3, &QPushButton::clicked, this, &EditorSetupDialog::Command3_Click);
  give_dialog_keys(this, {.default_button = Command1, .cancel_button = Command2});
  auto* frames = new QHBoxLayout;
  frames->addWidget(Frame1, 0, Qt::AlignTop);
  frames->addWidget(Frame2, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command3);
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  // The dialog follows its size hint and cannot be resized by hand, so a longer font name in a
  // value label can widen it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  apply_main_font(this);
  // Loading comes after the rows are built, which works because the assignment overwrites the
  // members the rows already point to. The value labels of the font and switch rows are still
  // empty here, so the redraw has to follow.
  settings_ = load_editor_settings(store_, dpi_factor);
  show_editor_settings();
}

// Called once for each frame, and both calls append to the same fields_, so one loop can later
// redraw or search all the rows. The scheme label is returned instead of being added there,
// because it has no value to show and is matched separately in eventFilter.
QLabel* EditorSetupDialog::build_frame(QGroupBox* frame, const std::vector<Row>& rows, const QString& scheme_label) {
  auto* grid = new QGridLayout(frame);
  grid->setVerticalSpacing(2);
  int line = 0;
  for (const Row& row : rows) {
    auto* caption = new QLabel(QString::fromLatin1(row.caption));
    if (row.field.name == QLatin1String("cautoformattext"))
      caption->setToolTip(QStringLiteral("Includes Auto Case Control..."));
    // The row table is const, so its Field is copied and the copy receives the label. The copy
    // must go into fields_ after the label is set, as the redraw and the click search both depend
    // on it.
    Field field = row.field;
    field.value = new QLabel;
    field.value->setObjectName(field.name);
    field.value->setMinimumWidth(110);
    field.value->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the dialog watches the label's events itself.
    field.value->installEventFilter(this);
    take_keyboard_clicks(field.value);
    if (field.kind == Kind::color) {
      // This text is set once, since show_editor_settings gives colour rows new colours but no new
      // text.
      field.value->setText(QStringLiteral("Click to change!"));
      field.value->setAutoFillBackground(true);
      field.value->setFrameShape(QFrame::Box);
    }
    grid->addWidget(caption, line, 0);
    grid->addWidget(field.value, line, 1);
    fields_.push_back(field);
    ++line;
  }
  auto* scheme = new QLabel(QStringLiteral("Select Predefined Color Theme"));
  scheme->setObjectName(scheme_label);
  scheme->setCursor(Qt::PointingHandCursor);
  QFont underlined = scheme->font();
  underlined.setUnderline(true);
  scheme->setFont(underlined);
  scheme->installEventFilter(this);
  take_keyboard_clicks(scheme);
  // After the loop line equals the number of rows, so the label lands just below the last one,
  // across both columns: grid row 21 under the 21 rows of the BASIC frame.
  grid->addWidget(scheme, line, 0, 1, 2);
  return scheme;
}

// The search goes through the frames too and so also finds the two scheme labels. An unknown name
// gives null.
QLabel* EditorSetupDialog::value_label(const QString& name) const { return findChild<QLabel*>(name); }

// Redraws every row and not just the one clicked, because a scheme or Defaults can change many
// values at once. It reads the record and writes only to the labels.
void EditorSetupDialog::show_editor_settings() {
  for (const Field& field : fields_) {
    switch (field.kind) {
      case Kind::font_name:
        // The label shows what installed_family returns for the stored name, which may be a
        // different family; the stored name is not assigned here.
        field.value->setText(installed_family(
            field.basic ? settings_.ec_settings.font_name : settings_.ea_settings.font_name, FontRole::monospace));
        break;
      case Kind::font_size:
        field.value->setText(
            QString::number(field.basic ? settings_.ec_settings.font_size : settings_.ea_settings.font_size));
        break;
      case Kind::color: {
        const QColor swatch(rgb_of(*field.color));
        paint_fixed_colors(field.value, swatch, black_or_white(swatch));
        break;
      }
      case Kind::on_off: field.value->setText(*field.flag ? QStringLiteral("True") : QStringLiteral("False")); break;
    }
  }
}

// Acts on the press itself, whichever mouse button it is, and passes other event types on.
// Returning true stops the press there, so neither the label nor its parents handle it as well.
bool EditorSetupDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  if (watched == selectthemeC || watched == selectthemeA) {
    choose_scheme(watched == selectthemeC);
    return true;
  }
  for (const Field& field : fields_) {
    if (field.value != watched) continue;
    // The handler may keep a modal dialog open while it holds this reference into fields_. That
    // works because fields_ is not changed after the constructor; adding rows later could move the
    // elements under it.
    click(field);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void EditorSetupDialog::click(const Field& field) {
  switch (field.kind) {
    case Kind::font_name:
    // These return without the redraw below because choose_font redraws by itself, and only when a
    // font was chosen.
    case Kind::font_size: choose_font(field.basic); return;
    case Kind::color:
      // The preset is converted to QRgb and the answer back to the stored byte order. A cancelled
      // dialog gives an empty optional, and the field keeps its colour.
      if (const auto chosen = dialogs_.choose_color(this, rgb_of(*field.color))) *field.color = bgr_of(*chosen);
      break;
    case Kind::on_off: *field.flag = !*field.flag; break;
  }
  show_editor_settings();
}

void EditorSetupDialog::choose_font(bool basic) {
  // References, so the assignments below write straight into the record of the chosen editor.
  QString& name = basic ? settings_.ec_settings.font_name : settings_.ea_settings.font_name;
  int32_t& size = basic ? settings_.ec_settings.font_size : settings_.ea_settings.font_size;
  // The dialog starts on the family the editors draw with; handed back unchanged, the stored name
  // stays, so that changing only the size keeps the family.
  const QString drawn = installed_family(name, FontRole::monospace);
  const auto chosen = dialogs_.choose_font(this, FontChoice{drawn, static_cast<double>(size)});
  if (!chosen) return;
  // A blank family leaves the stored name alone as well. The size below is taken in either case.
  if (!chosen->name.trimmed().isEmpty() && chosen->name.trimmed() != drawn) name = chosen->name.trimmed();
  // The picker can return a fractional size while the record holds a whole number, so 11.6 is
  // stored as 12.
  size = round_half_even(chosen->size);
  show_editor_settings();
}

// The position in this list is passed on unchanged as the scheme number, so editor_scheme_names
// must keep the order that both scheme functions count in. The same names are offered for both
// frames, but only the record of the frame that was clicked is handed over.
void EditorSetupDialog::choose_scheme(bool basic) {
  QStringList names;
  for (const QString& name : editor_scheme_names()) names << name;
  const auto index = dialogs_.choose_option(QStringLiteral("Select Predefined Color Theme:"), names);
  // Tests whether there is an answer, not its value: index 0 is the first scheme and goes on.
  if (!index) return;
  if (basic) {
    basic_editor_scheme(settings_.ec_settings, *index);
  } else {
    asm_editor_scheme(settings_.ea_settings, *index);
  }
  show_editor_settings();
}

// Saving comes before accept, so the store already holds the new values when show_modal returns
// and run_editor_setup updates the open editors.
void EditorSetupDialog::Command1_Click() {
  save_editor_settings(store_, settings_);
  accept();
}

// Replaces both records, including any member that has no row here. The store is untouched until
// Save, so Cancel still drops the defaults.
void EditorSetupDialog::Command3_Click() {
  settings_ = editor_settings_defaults();
  show_editor_settings();
}

}  // namespace corvanta
