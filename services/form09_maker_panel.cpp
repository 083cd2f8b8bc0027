/*
 * Rebuilds the assembler keyword table on request, shows the log of that run in a text box and
 * saves the box to a file. The two steps are joined by log_file_suffix, which showing a log sets
 * and saving requires. Saving takes the text from the box and not from the table, so anything
 * typed there goes into the file.
 */
#include "form09_maker_panel.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>

#include "click_label.h"
#include "identity.h"
#include "keyword_table.h"
#include "load_log_file.h"
#include "main_font.h"
#include "message_box.h"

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

QString product() { return QString::fromStdString(product_name); }

}  // namespace

// The panel copies the switches but not what they point to, so the table and the log mode must be
// set before an ASM log is asked for and must outlive the panel. The hide callback may be empty.
Form09::Form09(SettingsStore& store, MakerPanelSwitches switches, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), switches_(std::move(switches)) {
  setObjectName(QStringLiteral("Form09"));
  setWindowTitle(QStringLiteral("Quillmoor Panel"));
  lab_hide = label_button("lab_hide", "Hide QM Panel button");
  lab_cfgloadlog = label_button("lab_cfgloadlog", "Show CFG Load Log");
  lab_asmloadlog = label_button("lab_asmloadlog", "Show ASM Load Log");
  lab_save = label_button("lab_save", "Save Log File");
  tabla = new QPlainTextEdit;
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* grid = new QGridLayout(this);
  grid->addWidget(lab_hide, 0, 0);
  grid->addWidget(lab_cfgloadlog, 0, 1);
  grid->addWidget(lab_asmloadlog, 0, 2);
  grid->addWidget(lab_save, 0, 3);
  grid->addWidget(tabla, 1, 0, 1, 4);
  resize(520, 360);
  apply_main_font(this);
  // Set after apply_main_font so that the log box ends up with the fixed-pitch font.
  tabla->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(lab_hide, &ClickLabel::clicked, this, [this] {
    if (switches_.hide_panel_button) switches_.hide_panel_button();
  });
  connect(lab_asmloadlog, &ClickLabel::clicked, this, &Form09::lab_asmloadlog_Click);
  connect(lab_save, &ClickLabel::clicked, this, &Form09::lab_save_Click);
}

void Form09::clear_log_box() {
  tabla->clear();
  tabla->setFocus();
  // Lets the emptied box repaint before the rebuild blocks the thread. User input is held back
  // meanwhile, so a second click cannot start another rebuild inside this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Rebuilding the table here hands no keywords to the open editors.
void Form09::lab_asmloadlog_Click() {
  clear_log_box();
  *switches_.log_mode = 1;
  log_file_suffix = QStringLiteral("_asm_log.txt");
  AsmKeywordTable& table = *switches_.asm_keywords;
  table.load_asm_main_keywords(switches_.unofficial_instructions);
  table.close_asm_main_keywords(true);
  tabla->setPlainText(QString::fromStdString(table.asm_keyword_log));
  // The box has its own copy by now; emptying the table's log keeps this run out of the next one.
  table.asm_keyword_log.clear();
  tabla->setFocus();
}

void Form09::lab_save_Click() {
  // The text box separates lines with LF and the file gets CR LF, so "a\nb" is saved as "a\r\nb".
  const QString text = tabla->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  if (text.isEmpty() || log_file_suffix.isEmpty()) {
    my_msgbox(QStringLiteral("Nothing to save..."), 64, product());
    return;
  }
  const LoadLogSave saved = save_load_log(switches_.log_folder, log_file_suffix, text);
  if (!saved.ok) {
    my_msgbox(
        QStringLiteral("The log file could not be saved:\r\n") + saved.path + QStringLiteral("\r\n") + saved.error, 16,
        product());
    return;
  }
  my_msgbox(QStringLiteral("File saved:\r\n") + saved.path, 0, product());
}

}  // namespace corvanta
