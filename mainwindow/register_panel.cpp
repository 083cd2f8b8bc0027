/*
 * Builds the register display from tables and refreshes it from a Machine. Each table row names a
 * value label, its caption and a reader function; the constructor turns the rows into labels
 * inside group boxes and keeps label and reader together in `fields_`, so show_machine() only has
 * to run through that list. Caption and value pairs are kept as well, for settheme() to colour and
 * for arrange_registers() to lay out the 8-bit registers again. The object names given here are
 * the keys by which label(), caption_of() and the register editor find a value.
 */
#include "register_panel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <iterator>
#include <string_view>

#include "foundation/number_texts.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/theme_colors.h"

namespace corvanta {

namespace {

QString h2(uint32_t v) { return QString::fromStdString(hex2(v)); }
QString h4(uint32_t v) { return QString::fromStdString(hex4(v)); }
QString digit(int v) { return QString::number(v); }

// A value is taller than its text by the focus frame above and below it: the rows give up as
// much of their spacing, so that they keep their pitch and the panel its size.
void keep_row_pitch(QGroupBox* box) {
  // The spacing shrinks by twice the frame width but not below 0: a spacing of 6 with a frame of 2
  // would leave 6 - 2 * 2 = 2. The box must have its final layout by now, because the spacing
  // belongs to the layout and is lost with it.
  if (auto* form = qobject_cast<QFormLayout*>(box->layout()))
    form->setVerticalSpacing(std::max(0, form->verticalSpacing() - 2 * focus_frame_width));
  else if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->setVerticalSpacing(std::max(0, grid->verticalSpacing() - 2 * focus_frame_width));
}

// Each box starts with a form layout, which add() relies on; the flag boxes swap it for a grid
// later. Adding the box to the grid also gives it the panel as its parent and owner.
QGroupBox* frame(QGridLayout* grid, const QString& caption, int row, int column, int column_span = 1) {
  auto* box = new QGroupBox(caption);
  box->setLayout(new QFormLayout);
  grid->addWidget(box, row, column, 1, column_span);
  return box;
}

using Reader = QString (*)(const Machine&);

// `read` is a plain function pointer, so a reader can't capture anything and has to take all it
// shows from the Machine passed in.
struct Field {
  const char* name;
  const char* caption;
  Reader read;
};

}  // namespace

RegisterPanel::RegisterPanel(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  static const Field texts[] = {
      {"qinstrukcija", "Last instruction", [](const Machine& m) { return QString::fromStdString(m.last_instruction); }},
      {"qinstrukcijanext", "Next", [](const Machine& m) { return QString::fromStdString(m.next_instruction); }},
      {"qinst", "Instructions counter", [](const Machine& m) { return QString::number(m.instruction_count); }},
      {"qtaktvreme", "Clock cycles counter", [](const Machine& m) { return QString::number(m.clock_cycles); }}};
  // The order matters beyond the looks: arrange_registers() takes A from the first row and then
  // pairs the following rows as B and C, D and E, H and L. The alternate registers need the same
  // order.
  static const Field main_registers[] = {{"qa", "A", [](const Machine& m) { return h2(m.reg_a); }},
                                         {"qb", "B", [](const Machine& m) { return h2(m.reg_b); }},
                                         {"qc", "C", [](const Machine& m) { return h2(m.reg_c); }},
                                         {"qd", "D", [](const Machine& m) { return h2(m.reg_d); }},
                                         {"qe", "E", [](const Machine& m) { return h2(m.reg_e); }},
                                         {"qh", "H", [](const Machine& m) { return h2(m.reg_h); }},
                                         {"ql", "L", [](const Machine& m) { return h2(m.reg_l); }}};
  // The rows run from bit 7 down to bit 0, because add_flag_row() derives the bit number from the
  // row alone. A row moved here would stand under the wrong number; the same holds for the
  // alternate flags.
  static const Field main_flags[] = {{"qfs", "SF", [](const Machine& m) { return digit(m.flag_s()); }},
                                     {"qfz", "ZF", [](const Machine& m) { return digit(m.flag_z()); }},
                                     {"qfy", "YF", [](const Machine& m) { return digit(m.flag_y()); }},
                                     {"qfh", "HF", [](const Machine& m) { return digit(m.flag_h()); }},
                                     {"qfx", "XF", [](const Machine& m) { return digit(m.flag_x()); }},
                                     {"qfp", "PF", [](const Machine& m) { return digit(m.flag_p()); }},
                                     {"qfn", "NF", [](const Machine& m) { return digit(m.flag_n()); }},
                                     {"qfc", "CF", [](const Machine& m) { return digit(m.flag_c()); }}};
  static const Field alternate_registers[] = {{"qqa", "A'", [](const Machine& m) { return h2(m.reg_a_alt); }},
                                              {"qqb", "B'", [](const Machine& m) { return h2(m.reg_b_alt); }},
                                              {"qqc", "C'", [](const Machine& m) { return h2(m.reg_c_alt); }},
                                              {"qqd", "D'", [](const Machine& m) { return h2(m.reg_d_alt); }},
                                              {"qqe", "E'", [](const Machine& m) { return h2(m.reg_e_alt); }},
                                              {"qqh", "H'", [](const Machine& m) { return h2(m.reg_h_alt); }},
                                              {"qql", "L'", [](const Machine& m) { return h2(m.reg_l_alt); }}};
  static const Field alternate_flags[] = {{"qqfs", "SF'", [](const Machine& m) { return digit(m.flag_s_alt()); }},
                                          {"qqfz", "ZF'", [](const Machine& m) { return digit(m.flag_z_alt()); }},
                                          {"qqfy", "YF'", [](const Machine& m) { return digit(m.flag_y_alt()); }},
                                          {"qqfh", "HF'", [](const Machine& m) { return digit(m.flag_h_alt()); }},
                                          {"qqfx", "XF'", [](const Machine& m) { return digit(m.flag_x_alt()); }},
                                          {"qqfp", "PF'", [](const Machine& m) { return digit(m.flag_p_alt()); }},
                                          {"qqfn", "NF'", [](const Machine& m) { return digit(m.flag_n_alt()); }},
                                          {"qqfc", "CF'", [](const Machine& m) { return digit(m.flag_c_alt()); }}};
  static const Field wide_registers[] = {{"qix", "IX", [](const Machine& m) { return h4(m.reg_ix); }},
                                         {"qiy", "IY", [](const Machine& m) { return h4(m.reg_iy); }},
                                         {"qsp", "SP", [](const Machine& m) { return h4(m.reg_sp); }},
                                         {"qpc", "PC", [](const Machine& m) { return h4(m.reg_pc); }}};
  static const Field special_registers[] = {{"qi", "I", [](const Machine& m) { return h2(m.reg_i); }},
                                            {"qr", "R", [](const Machine& m) { return h2(m.reg_r); }}};
  static const Field interrupt_state[] = {{"qiff1", "IFF1", [](const Machine& m) { return digit(m.iff1); }},
                                          {"qiff2", "IFF2", [](const Machine& m) { return digit(m.iff2); }},
                                          {"qimode", "IM", [](const Machine& m) { return digit(m.interrupt_mode); }}};

  struct Group {
    const char* caption;
    const Field* fields;
    size_t count;
    int row, column, span;
  };
  // The texts span all four columns of row 0; row 1 holds four boxes and row 2 three. The main
  // flags must come before the alternate ones for the bit headings to keep their object names.
  const Group groups[] = {{"", texts, std::size(texts), 0, 0, 4},
                          {"Main registers", main_registers, std::size(main_registers), 1, 0, 1},
                          {"Main F register", main_flags, std::size(main_flags), 1, 1, 1},
                          {"Alternate registers", alternate_registers, std::size(alternate_registers), 1, 2, 1},
                          {"Alternate F reg.", alternate_flags, std::size(alternate_flags), 1, 3, 1},
                          {"16-bit registers", wide_registers, std::size(wide_registers), 2, 0, 1},
                          {"Special registers", special_registers, std::size(special_registers), 2, 1, 1},
                          {"Interrupt control", interrupt_state, std::size(interrupt_state), 2, 2, 1}};
  QGroupBox* texts_frame = nullptr;
  for (const Group& g : groups) {
    QGroupBox* box = frame(grid, QString::fromUtf8(g.caption), g.row, g.column, g.span);
    // The box is recognised by its caption, so a change of the text in the table has to be made
    // here too.
    if (std::string_view(g.caption) == "Interrupt control") interrupt_frame_ = box;
    // The tables are told apart by address: entry 0 of `eight_bit_` is for the main registers,
    // entry 1 for the alternate ones, and other groups get null and record no rows.
    RegisterRows* eight_bit = g.fields == main_registers        ? &eight_bit_[0]
                              : g.fields == alternate_registers ? &eight_bit_[1]
                                                                : nullptr;
    if (eight_bit) eight_bit->frame = box;
    if (g.caption[0] != '\0') frames_.push_back(box);
    else texts_frame = box;  // its texts and counters take no focus
    if (g.fields == main_flags || g.fields == alternate_flags) {
      // A widget holds only one layout, so the form from frame() has to go before the grid can be
      // installed.
      delete box->layout();
      auto* flag_grid = new QGridLayout(box);
      for (size_t i = 0; i < g.count; ++i) {
        const int row = static_cast<int>(i);
        QLabel* value =
            add_flag_row(flag_grid, row, QString::fromLatin1(g.fields[i].name), QString::fromUtf8(g.fields[i].caption));
        fields_.emplace_back(value, g.fields[i].read);
      }
      keep_row_pitch(box);
      continue;
    }
    for (size_t i = 0; i < g.count; ++i) {
      QLabel* value = add(box, QString::fromLatin1(g.fields[i].name), QString::fromUtf8(g.fields[i].caption));
      fields_.emplace_back(value, g.fields[i].read);
      // The form made the caption label itself from the text passed to addRow(), so it has to be
      // asked for it.
      auto* caption = qobject_cast<QLabel*>(static_cast<QFormLayout*>(box->layout())->labelForField(value));
      captions_.emplace_back(caption, value);
      // Kept in table order, so that arrange_registers() can place the same labels again without
      // creating new ones.
      if (eight_bit) eight_bit->rows.emplace_back(caption, value);
    }
    if (box != texts_frame) keep_row_pitch(box);
  }
}

// Lays out both 8-bit register boxes again: mode 0 puts one register on each line, mode 1 puts A
// on top and the others in pairs side by side. Another mode changes nothing.
void RegisterPanel::arrange_registers(int32_t mode) {
  if (mode != 0 && mode != 1) return;
  for (RegisterRows& r : eight_bit_) {
    // Deleting a layout leaves its widgets alive as children of the box, so the labels keep their
    // names, texts and event filters and only need placing again.
    delete r.frame->layout();
    if (mode == 0) {
      auto* form = new QFormLayout(r.frame);
      for (auto [caption, value] : r.rows) form->addRow(caption, value);
      keep_row_pitch(r.frame);
      continue;
    }
    auto* grid = new QGridLayout(r.frame);
    grid->addWidget(r.rows[0].first, 0, 0);
    grid->addWidget(r.rows[0].second, 0, 1);
    for (int pair = 0; pair < 3; ++pair) {
      for (int side = 0; side < 2; ++side) {
        // Row 0 is A; after it each pair takes two entries. For pair 1, side 0 gives 1 + 2 + 0 =
        // 3, which is D, and side 1 gives 4, which is E. Their captions go to grid row 3 and their
        // values to row 4 below.
        const auto [caption, value] = r.rows[1 + pair * 2 + side];
        grid->addWidget(caption, 1 + pair * 2, side);
        grid->addWidget(value, 2 + pair * 2, side);
      }
    }
    keep_row_pitch(r.frame);
  }
}

// A flag row under its bit number (row 0 is bit 7, S): heading, caption, value.
QLabel* RegisterPanel::add_flag_row(QGridLayout* grid, int row, const QString& name, const QString& caption_text) {
  auto* heading = new QLabel(QString::number(7 - row));
  // The number counts on across both flag boxes: the main flags get b0 to b7 and the alternate
  // ones b8 to b15. It is not the bit number, as b0 is the heading that shows 7.
  heading->setObjectName(QStringLiteral("b%1").arg(bit_headings_.size()));
  bit_headings_.push_back(heading);
  auto* caption = new QLabel(caption_text);
  auto* value = new QLabel;
  value->setObjectName(name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(heading, row, 0);
  grid->addWidget(caption, row, 1);
  grid->addWidget(value, row, 2);
  captions_.emplace_back(caption, value);
  return value;
}

// The cast is unchecked, so `frame` must still have its form layout; a flag box, which has a grid
// by then, must go through add_flag_row() instead.
QLabel* RegisterPanel::add(QWidget* frame, const QString& name, const QString& caption) {
  auto* value = new QLabel;
  value->setObjectName(name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  static_cast<QFormLayout*>(frame->layout())->addRow(caption, value);
  return value;
}

// Every value is read afresh from the Machine, with no record of what was shown before, so a call
// after any change is enough to bring the whole panel up to date.
void RegisterPanel::show_machine(const Machine& m) {
  for (const auto& [label, read] : fields_) label->setText(read(m));
}

// Searches nested children as well, since the values sit inside group boxes. The result is null
// when no label has the name, which callers have to check.
QLabel* RegisterPanel::label(const QString& name) const { return findChild<QLabel*>(name); }

// Captions have no object name of their own, so they are found through the value next to them; an
// unknown name gives null.
QLabel* RegisterPanel::caption_of(const QString& name) const {
  for (const auto& [caption, value] : captions_)
    if (value->objectName() == name) return caption;
  return nullptr;
}

// Colours the boxes, captions, values and bit headings, and draws the boxes flat when borders are
// off. The box with the texts and counters is not in `frames_` and is left as it is, but its
// captions and values are in `captions_` and get their colours.
void RegisterPanel::settheme(bool frame_borders) {
  for (QGroupBox* box : frames_) {
    paint_with_theme(box, 1, 2);
    box->setFlat(!frame_borders);
  }
  for (const auto& [caption, value] : captions_) {
    // The endings match qfy, qqfy, qfx and qqfx, the Y and X flags of both sets. The "f" is
    // needed: with "y" or "x" alone, the index registers qiy and qix would match too.
    const bool undocumented =
        value->objectName().endsWith(QLatin1String("fy")) || value->objectName().endsWith(QLatin1String("fx"));
    paint_with_theme(caption, undocumented ? 13 : 5, undocumented ? 14 : 6);
    paint_with_theme(value, undocumented ? 11 : 7, undocumented ? 12 : 8);
  }
  for (QLabel* heading : bit_headings_) paint_with_theme(heading, 1, 2);
}

}  // namespace corvanta
