/*
 * Builds the panel's widgets in code and ties them to state held elsewhere: three boxes write
 * straight into the compiler's diagnostics, and the first one into a stored setting. The boxes
 * keep no state of their own, so bulk changes write the values first and then read every box back
 * through Form_Load. The log buttons empty the text box, switch the log mode on, rebuild a keyword
 * table, and move its log into the box. Each also records a file suffix, and saving needs both
 * that suffix and the text in the box.
 */
#include "maker_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPlainTextEdit>

#include "assembler/keyword_table.h"
#include "compiler/settings_catalogue.h"
#include "compiler_core/basic_keywords.h"
#include "compiler_core/compiler_host.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/click_label.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "load_log_file.h"

namespace corvanta {
namespace {

ClickLabel* label_button(const char* name, const char* caption) {
  auto* label = new ClickLabel(QString::fromLatin1(caption));
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  label->setMargin(3);
  return label;
}

QCheckBox* check_box(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

MakerPanel::MakerPanel(SettingsStore& store, MakerPanelSwitches switches, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), switches_(std::move(switches)) {
  setObjectName(QLatin1String(kStoredName));
  setWindowTitle(QStringLiteral("Quillmoor Panel"));
  check_print_debug = check_box("check_print_debug", QString::fromUtf8(compiler_settings::print_debug_comments.name));
  check_print_append = check_box("check_print_append", QStringLiteral("Print Append Code Lines in Compiler Listing"));
  check_disable_crypt = check_box("check_disable_crypt", QStringLiteral("Disable Lines Crypting in Compiler Listing"));
  check_debug_files = check_box("check_debug_files", QStringLiteral("Generate Compiler Debug Txt Files"));
  lab_on = label_button("lab_on", "All On");
  lab_off = label_button("lab_off", "All Off");
  lab_hide = label_button("lab_hide", "Hide QM Panel button");
  lab_cfgloadlog = label_button("lab_cfgloadlog", "Show CFG Load Log");
  lab_asmloadlog = label_button("lab_asmloadlog", "Show ASM Load Log");
  lab_comploadlog = label_button("lab_comploadlog", "Show COMP Load Log");
  lab_save = label_button("lab_save", "Save Log File");
  tabla = new QPlainTextEdit;
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->setLineWrapMode(QPlainTextEdit::NoWrap);
  tabla->setTabChangesFocus(true);  // Tab goes on round the panel's buttons
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (QCheckBox* box : {check_print_debug, check_print_append, check_disable_crypt, check_debug_files})
    grid->addWidget(box, row++, 0, 1, 4);
  grid->addWidget(lab_on, row, 0);
  grid->addWidget(lab_off, row, 1);
  grid->addWidget(lab_hide, row++, 2, 1, 2);
  grid->addWidget(lab_cfgloadlog, row, 0);
  grid->addWidget(lab_asmloadlog, row, 1);
  grid->addWidget(lab_comploadlog, row, 2);
  grid->addWidget(lab_save, row++, 3);
  grid->addWidget(tabla, row, 0, 1, 4);
  grid->setRowStretch(row, 1);
  resize(560, 460);
  tabla->setFont(code_font());
  // The handlers use clicked and not toggled, because Form_Load calls setChecked, which would emit
  // toggled and write the values straight back. Only a click reaches the switches or the setting.
  for (QCheckBox* box : {check_print_debug, check_print_append, check_disable_crypt, check_debug_files}) {
    connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
      const int32_t value = checked ? 1 : 0;
      // A null pointer here stands for the first box alone: without a compiler, Form_Load disables
      // the other three, and a disabled box emits no click.
      if (int32_t* variable = compiler_switch(box)) *variable = value;
      else store_.save_setting_num(compiler_settings::print_debug_comments, value);
    });
  }
  connect(lab_on, &ClickLabel::clicked, this, &MakerPanel::lab_on_Click);
  connect(lab_off, &ClickLabel::clicked, this, &MakerPanel::lab_off_Click);
  connect(lab_hide, &ClickLabel::clicked, this, [this] {
    // The callback is optional, and calling an empty std::function would throw.
    if (switches_.hide_panel_button) switches_.hide_panel_button();
  });
  connect(lab_asmloadlog, &ClickLabel::clicked, this, &MakerPanel::lab_asmloadlog_Click);
  connect(lab_comploadlog, &ClickLabel::clicked, this, &MakerPanel::lab_comploadlog_Click);
  connect(lab_save, &ClickLabel::clicked, this, &MakerPanel::lab_save_Click);
  // Comes last because it sets fonts and check marks on the widgets made above.
  Form_Load();
}

// Returns a pointer into the compiler's own diagnostics, which the panel does not own, so writing
// through it takes effect there directly. Null means either that there is no compiler or that the
// box is the one backed by the stored setting. A box not tested by name ends at write_debug_files,
// so a further box needs its own test before the last line.
int32_t* MakerPanel::compiler_switch(const QCheckBox* box) const {
  CompilerDiagnostics* compiler = switches_.compiler;
  if (!compiler || box == check_print_debug) return nullptr;
  if (box == check_print_append) return &compiler->print_append;
  if (box == check_disable_crypt) return &compiler->disable_crypt;
  return &compiler->write_debug_files;
}

void MakerPanel::Form_Load() {
  apply_main_font(this);
  // Follows apply_main_font so that the log box ends up with the code font whatever the panel's
  // font is.
  tabla->setFont(code_font());
  check_print_debug->setChecked(store_.get_setting_num(compiler_settings::print_debug_comments) == 1);
  for (QCheckBox* box : {check_print_append, check_disable_crypt, check_debug_files}) {
    const int32_t* variable = compiler_switch(box);
    // Only the exact value 1 shows as checked; a switch holding 2 would appear off. Without a
    // compiler the box is unchecked and disabled.
    box->setChecked(variable && *variable == 1);
    box->setEnabled(variable != nullptr);
  }
}

// Without a compiler only the stored setting changes. Form_Load must follow the writes, since it
// takes the check marks from the values just set.
void MakerPanel::set_all(int32_t value) {
  for (QCheckBox* box : {check_print_append, check_disable_crypt, check_debug_files})
    if (int32_t* variable = compiler_switch(box)) *variable = value;
  store_.save_setting_num(compiler_settings::print_debug_comments, value);
  Form_Load();
}

// The rebuild that follows runs on the interface thread, so pending events are handled here to let
// the emptied box be painted first. User input is left out, which keeps a second click from
// starting another rebuild inside this one.
void MakerPanel::clear_log_box() {
  tabla->clear();
  tabla->setFocus();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MakerPanel::show_log(const std::string& log) {
  tabla->setPlainText(QString::fromStdString(log));
  tabla->setFocus();
}

// Rebuilding a table here hands no keywords to the open editors.
void MakerPanel::lab_asmloadlog_Click() {
  // The log mode is set before the table is loaded, so that it is already on while the keywords
  // are taken in.
  clear_log_box();
  *switches_.log_mode = 1;
  // lab_save_Click uses the suffix of the log last asked for, giving "z80_asm_log.txt" here.
  log_file_suffix = QStringLiteral("_asm_log.txt");
  AsmKeywordTable& table = *switches_.asm_keywords;
  table.load_asm_main_keywords(switches_.unofficial_instructions);
  table.close_asm_main_keywords(true);
  show_log(table.asm_keyword_log);
  // The text has been copied into the box by now, and saving reads it from there, so the table
  // need not keep it.
  table.asm_keyword_log.clear();
}

void MakerPanel::lab_comploadlog_Click() {
  clear_log_box();
  *switches_.log_mode = 1;
  log_file_suffix = QStringLiteral("_comp_log.txt");
  BasicKeywordTable& table = *switches_.basic_keywords;
  // Same order as for the assembler: build, finish the log with the checkpoint, show it, and only
  // then empty it.
  table.build_basic_keyword_table();
  table.keyword_log_checkpoint(true);
  show_log(table.keyword_blocked_log);
  table.keyword_blocked_log.clear();
}

void MakerPanel::lab_save_Click() {
  // The text box hands out bare line feeds, so "a" and "b" on two lines go from "a\nb" to "a\r\nb"
  // for the file.
  const QString text = tabla->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  // The suffix stays empty until a log button has been used, so text typed into a fresh panel has
  // no file name and is not saved.
  if (text.isEmpty() || log_file_suffix.isEmpty()) {
    my_msgbox(QStringLiteral("Nothing to save..."), 64, product_caption());
    return;
  }
  const LoadLogSave saved = save_load_log(switches_.log_folder, log_file_suffix, text);
  if (!saved.ok) {
    my_msgbox(
        QStringLiteral("The log file could not be saved:\r\n") + saved.path + QStringLiteral("\r\n") + saved.error, 16,
        product_caption());
    return;
  }
  my_msgbox(QStringLiteral("File saved:\r\n") + saved.path, kPlainMessage, product_caption());
}

}  // namespace corvanta
