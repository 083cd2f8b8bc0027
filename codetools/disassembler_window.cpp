/*
 * Runs the window that loads a program file into its own 64K image and shows it as a disassembly
 * listing. The load commands and the automatic load fill image_ and pass the outcome to show_load;
 * the listing commands go through disassemble_to_viewer, which puts the text in RichTextBox1,
 * where printing and saving pick it up. Label1's text is the shared mark that a program is loaded.
 * Loading and listing keep the menus off while they work, because a listing lets window events
 * run. Options come from the settings store when the window loads and are saved as they change.
 */
#include "disassembler_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "disassembler/disassembly_listing.h"
#include "disassembler/settings_catalogue.h"
#include "foundation/character_cut.h"
#include "foundation/file_helpers.h"
#include "foundation/number_texts.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/focus_frame.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/theme_colors.h"
#include "programfiles/file_bytes.h"
#include "services/print_command.h"
#include "settings_catalogue.h"

namespace corvanta {
namespace {

const QString product = product_caption();
constexpr qint64 progress_interval_ms = 50;
constexpr int long_path = 56;

SettingsStore& store() { return SettingsStore::instance(); }

// The initial value of choose_file. It cuts the ";;" separated filters into the list that
// run_file_dialog takes.
FileDialogAnswer platform_dialog(QWidget* owner, const DisassemblerDialog& request) {
  return run_file_dialog(owner, request.title, request.folder, request.filter.split(QStringLiteral(";;")),
                         request.filter_index, request.save);
}

// The slash is added because the host keeps its dialog folder with one at the end.
QString folder_of(const QString& path) { return QFileInfo(path).absolutePath() + QLatin1Char('/'); }

// 1 for ".obj", 2 for ".hex" in any case, else the index as it was.
int32_t filter_for(const QString& path, int32_t index) {
  if (path.endsWith(QStringLiteral(".obj"), Qt::CaseInsensitive)) return 1;
  if (path.endsWith(QStringLiteral(".hex"), Qt::CaseInsensitive)) return 2;
  // A name such as "game.bin" keeps the chosen filter, so under the HEX filter it still goes to
  // the HEX reader, and under "All files" it is loaded as binary.
  return index;
}

QString address_prompt(const char* use) {
  return QStringLiteral("Enter offset address that will be used %1 [0000-FFFF]:").arg(QString::fromLatin1(use));
}

}  // namespace

// The host is kept as a reference and must outlive the window. The order of the body matters:
// build_menus makes the menubar that the layout takes, and set_loaded_path needs both path labels
// and the viewer to exist.
DisassemblerWindow::DisassemblerWindow(DisassemblerHost& host, QWidget* parent)
    : ToolWindowFrame({.number = ToolWindow::disassembler, .stores_size = true}, parent),
      choose_file(platform_dialog),
      host_(host) {
  setWindowTitle(QStringLiteral("Disassembler"));
  build_menus();
  // These labels start without a parent; adding their row to the window's layout makes them
  // children of the window, which then owns them.
  Label2 = new QLabel(QStringLiteral("Loaded program"));
  Label1 = new QLabel;
  Label1a = new QLabel;
  Label1a->hide();
  for (QLabel* label : {Label2, Label1, Label1a}) label->setAutoFillBackground(true);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1a->setObjectName(QStringLiteral("Label1a"));
  RichTextBox1 = new QPlainTextEdit;
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setReadOnly(true);
  // The keys move a caret through the listing and select from it, and the pane shows the focus.
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  show_focus_frame(RichTextBox1);
  RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichTextBox1->setFont(code_font());
  // Tabs are eight spaces wide as measured in the viewer's font, so this has to follow setFont.
  RichTextBox1->setTabStopDistance(RichTextBox1->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menubar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* path_row = new QHBoxLayout;
  path_row->setContentsMargins(4, 2, 4, 2);
  path_row->setSpacing(8);
  path_row->addWidget(Label2);
  path_row->addWidget(Label1, 1);
  path_row->addWidget(Label1a, 1);
  layout->addLayout(path_row);
  layout->addWidget(RichTextBox1, 1);
  // The progress box is a child of the window but is in no layout, so it can float over the
  // listing. resizeEvent keeps it centred.
  Frame1 = new QGroupBox(QStringLiteral("Disassembling in progress..."), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setAutoFillBackground(true);
  poruka1 = new QLabel;
  poruka2 = new QLabel;
  auto* progress = new QVBoxLayout(Frame1);
  for (QLabel* label : {poruka1, poruka2}) {
    label->setAutoFillBackground(true);
    label->setMinimumWidth(220);
    progress->addWidget(label);
  }
  // With no layout to size the box, it takes its size from its labels here; resizeEvent uses that
  // size to centre it.
  Frame1->adjustSize();
  Frame1->hide();
  set_loaded_path(QString());
  resize(720, 480);
  setMinimumSize(360, 240);
}

void DisassemblerWindow::build_menus() {
  menubar = new QMenuBar(this);
  // Makes a menu item, gives it an object name by which it can be found, and connects its click to
  // a method of this window. A null slot leaves the item unconnected.
  auto item = [this](QMenu* menu, const char* name, const QString& text, void (DisassemblerWindow::*slot)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
  };
  menu1 = menubar->addMenu(QStringLiteral("&File"));
  menu1->setObjectName(QStringLiteral("menu1"));
  menuclear = item(menu1, "menuclear", "&Clear Memory", &DisassemblerWindow::menuclear_Click);
  menuopen = item(menu1, "menuopen", "&Load Program", &DisassemblerWindow::menuopen_Click);
  menuload = item(menu1, "menuload", "Load Program File With Offset", &DisassemblerWindow::menuload_Click);
  menusave = item(menu1, "menusave", "&Save Listing", &DisassemblerWindow::menusave_Click);
  menuprint = item(menu1, "menuprint", "&Print", &DisassemblerWindow::menuprint_Click);
  menu2 = menubar->addMenu(QStringLiteral("&Tools"));
  menu2->setObjectName(QStringLiteral("menu2"));
  menudisassemble = item(menu2, "menudisassemble", "&Disassemble", &DisassemblerWindow::menudisassemble_Click);
  menudisassembleadr =
      item(menu2, "menudisassembleadr", "Disassemble From Address", &DisassemblerWindow::menudisassembleadr_Click);
  menu3 = menubar->addMenu(QStringLiteral("&Options"));
  menu3->setObjectName(QStringLiteral("menu3"));
  menunoopcodes = item(menu3, "menunoopcodes", QString::fromUtf8(codetools_settings::listing_without_opcodes.name),
                       &DisassemblerWindow::menunoopcodes_Click);
  menuautoload =
      item(menu3, "menuautoload", "Auto Load Program Loaded in the Simulator", &DisassemblerWindow::menuautoload_Click);
  menuskipempty = item(menu3, "menuskipempty", "Skip Empty Memory Ranges", &DisassemblerWindow::menuskipempty_Click);
  // Qt flips a checkable item before it emits triggered, so the click methods read the new state
  // from isChecked.
  for (QAction* check : {menunoopcodes, menuautoload, menuskipempty}) check->setCheckable(true);
  // This item sits directly on the menu bar and belongs to none of the three menus, so
  // set_menus_enabled has to switch it separately.
  menudisassemble2 = menubar->addAction(QStringLiteral("Disassemble"));
  menudisassemble2->setObjectName(QStringLiteral("menudisassemble2"));
  connect(menudisassemble2, &QAction::triggered, this, &DisassemblerWindow::menudisassemble2_Click);
}

void DisassemblerWindow::theme_window() {
  paint_with_theme(Frame1, 1, 2);
  paint_with_theme(Label2, 5, 6);
  for (QWidget* label : std::initializer_list<QWidget*>{Label1, Label1a, poruka1, poruka2})
    paint_with_theme(label, 7, 8);
}

// The options are read before show, so the window appears with the right check marks. Running the
// events then lets it be drawn before the automatic load starts. The loading object lives until
// the method returns, so it spans both the event run and the load.
void DisassemblerWindow::load_window() {
  const HeldClose::Command loading(held_close_);
  load_disassembler_options();
  show();
  QApplication::processEvents();
  auto_load();
}

void DisassemblerWindow::load_disassembler_options() {
  listing_without_opcodes = store().get_setting(codetools_settings::listing_without_opcodes);
  disasm_auto_load = store().get_setting_num(codetools_settings::disassembler_auto_load);
  disasm_skip_empty = store().get_setting_num(disassembler_settings::skip_empty_ranges);
  // setChecked emits toggled but not triggered, so restoring the marks runs none of the click
  // methods: nothing is saved back and no listing starts.
  menunoopcodes->setChecked(listing_without_opcodes == QStringLiteral("ON"));
  menuautoload->setChecked(disasm_auto_load != 0);
  menuskipempty->setChecked(disasm_skip_empty != 0);
  disasm_load_offset = store().get_setting_num(codetools_settings::disassembler_load_offset);
  // Unlike the load offset, the start address is not stored; a newly loaded window lists from 0.
  disasm_start_address = 0;
  // A fresh buffer holds zeros, so an offset load lists nothing of an earlier window's files.
  image_.clear();
}

// Takes over the simulator's program if the option is on and there is one. The folder and the
// filter index are saved as if the user had picked the file, so the next Load Program dialog opens
// there: "game.hex" saves index 2 and goes to the HEX reader.
void DisassemblerWindow::auto_load() {
  const QString program = host_.program_file();
  if (disasm_auto_load == 0 || program.isEmpty()) return;
  host_.set_last_path(folder_of(program));
  const int32_t index = filter_for(program, store().get_setting_num(codetools_settings::file_load_filter_index));
  store().save_setting_num(codetools_settings::file_load_filter_index, index);
  load_program_into_buffer(program, index);
}

// Loads and listings call this in pairs, off at the start and on at the end. A new return between
// the two calls would leave the window without usable menus.
void DisassemblerWindow::set_menus_enabled(bool enabled) {
  for (QMenu* menu : {menu1, menu2, menu3}) menu->setEnabled(enabled);
  menudisassemble2->setEnabled(enabled);
}

// Label1 holds the full path even while it is hidden, because other methods read it to learn
// whether a program is loaded and where it lies. Label1a is just the shortened display. An empty
// path means that nothing is loaded.
void DisassemblerWindow::set_loaded_path(const QString& path) {
  Label1->setText(path);
  const bool long_text = character_count(path) >= long_path;
  // A path of 55 characters is shown whole; one of 56 is shown as "... " and its last 55
  // characters.
  Label1a->setText(long_text ? QStringLiteral("... ") + last_characters(path, long_path - 1) : QString());
  Label1a->setVisible(long_text);
  Label1->setVisible(!long_text);
  // The empty viewer names the step that is missing.
  RichTextBox1->setPlaceholderText(
      path.isEmpty() ? QStringLiteral("Load a program first (File, Load Program, or Options, Auto Load Program Loaded "
                                      "in the Simulator), then choose Disassemble.")
                     : QStringLiteral("Choose Disassemble to list the loaded program."));
  // The viewer repaints only what its document changed, never a new hint over an old one.
  RichTextBox1->viewport()->update();
}

// A refused load just gives its message, so the earlier path and listing stay and still match the
// unchanged image. After a successful one the old listing is cleared, since it no longer shows
// what the image holds.
void DisassemblerWindow::show_load(const DisassemblerLoad& load, const QString& path) {
  if (!load.loaded) {
    if (load.critical) {
      my_msgbox(QString::fromStdString(load.message), 16, product);
    } else {
      show_info(this, QString::fromStdString(load.message));
    }
    return;
  }
  set_loaded_path(path);
  RichTextBox1->clear();
  show_note(this, QString::fromStdString(load.message));
}

// Filter index 2 selects the HEX reader, and any other index loads the file as binary from address
// 0. Callers pass the index through filter_for first, so that a known extension wins over the
// filter chosen in the dialog.
void DisassemblerWindow::load_program_into_buffer(const QString& path, int32_t filter_index) {
  set_menus_enabled(false);
  DisassemblerLoad load;
  if (filter_index == 2) {
    load = load_hex_image(image_, path.toStdString());
  } else {
    const InputFile file = read_input_file_head(path.toStdString(), program_file_head_limit);
    // A file that can't be read becomes a refused load with critical left false, so show_load
    // reports it with show_info and not with the error box.
    load = file.ok() ? load_binary_image(image_, file.bytes) : DisassemblerLoad{false, program_file_failure(file)};
  }
  show_load(load, path);
  set_menus_enabled(true);
}

void DisassemblerWindow::load_binary_at_offset(const QString& path) {
  set_menus_enabled(false);
  const InputFile file = read_input_file_head(path.toStdString(), program_file_head_limit);
  // The namespace is spelled out because this method has the same name as the free function and
  // would hide it.
  const DisassemblerLoad load = file.ok() ? corvanta::load_binary_at_offset(image_, file.bytes, disasm_load_offset)
                                          : DisassemblerLoad{false, program_file_failure(file)};
  // The path shown is that of the latest file, even when the image also holds files loaded earlier
  // at other offsets.
  show_load(load, path);
  set_menus_enabled(true);
}

void DisassemblerWindow::remember_folder(const QString& path) { host_.set_last_path(folder_of(path)); }

// Emptying the path makes loaded_or_told refuse listings until the next load. The load offset and
// the start address keep their values.
void DisassemblerWindow::menuclear_Click() {
  set_loaded_path(QString());
  image_.clear();
  RichTextBox1->clear();
  show_info(this, QStringLiteral("Disassembler memory buffer cleared."));
}

void DisassemblerWindow::menuopen_Click() {
  const FileDialogAnswer choice = choose_file(
      this, {QStringLiteral("Select Program File"),
             QStringLiteral("Binary OBJ files (*.obj);;Intel HEX files (*.hex);;All files (*)"), host_.last_path(),
             store().get_setting_num(codetools_settings::file_load_filter_index), false});
  if (choice.path.isEmpty()) return;
  // The folder and the filter are saved before the load, so they are kept even if the file is then
  // refused.
  remember_folder(choice.path);
  const int32_t index = filter_for(choice.path, choice.filter_index);
  store().save_setting_num(codetools_settings::file_load_filter_index, index);
  load_program_into_buffer(choice.path, index);
}

// Asks for the file first and the offset second; giving up at the offset loads nothing, but the
// folder is already remembered. The dialog starts on its own first filter and leaves the saved
// index alone, as that index counts the filters of Load Program.
void DisassemblerWindow::menuload_Click() {
  const FileDialogAnswer choice = choose_file(
      this, {QStringLiteral("Select OBJ/ROM Program File"),
             QStringLiteral("Binary OBJ/ROM files (*.obj *.rom);;All files (*)"), host_.last_path(), 1, false});
  if (choice.path.isEmpty()) return;
  remember_folder(choice.path);
  const auto offset = ask_address(
      address_prompt("for this OBJ/ROM file loading") +
      QStringLiteral("\r\n\r\nNote:\r\nThis command can be used to load multiple program files into the "
                     "disassembler memory buffer at different offset addresses. Disassembler memory buffer can be "
                     "cleared with Clear Memory command."));
  // This tests whether there is an answer, not its value, so offset 0000 goes through.
  if (!offset) return;
  // The offset is stored before the load and is offered again at the next question, even when the
  // file turns out not to fit.
  disasm_load_offset = *offset;
  store().save_setting_num(codetools_settings::disassembler_load_offset, disasm_load_offset);
  load_binary_at_offset(choice.path);
}

// Both address questions start from the load offset as four hex digits, so 8192 is offered as
// 2000. An empty answer ends the command silently, while a wrong one is reported; the caller gets
// nothing in either case and must stop.
std::optional<int32_t> DisassemblerWindow::ask_address(const QString& prompt) {
  const QString answer = my_input_box(prompt, product, QString::fromStdString(hex4(disasm_load_offset)));
  if (answer.isEmpty()) return std::nullopt;
  const auto address = entered_disassembler_address(answer.toStdString());
  if (!address) show_info(this, QStringLiteral("Wrong offset address entry!"));
  return address;
}

bool DisassemblerWindow::loaded_or_told() {
  if (!Label1->text().isEmpty()) return true;
  show_info(this, QStringLiteral("Please load program file first."));
  return false;
}

void DisassemblerWindow::menudisassemble_Click() {
  if (!loaded_or_told()) return;
  // Resets what an earlier Disassemble From Address left, so that the menu bar's Disassemble also
  // goes back to 0.
  disasm_start_address = 0;
  disassemble_to_viewer();
}

void DisassemblerWindow::menudisassembleadr_Click() {
  if (!loaded_or_told()) return;
  const auto start = ask_address(address_prompt("as the starting address for the disassembler"));
  if (!start) return;
  // The address stays in force for later listings: after 8000 is entered here, the menu bar's
  // Disassemble and a change of layout list from 8000 again.
  disasm_start_address = *start;
  disassemble_to_viewer();
}

// Repeats the listing from the current disasm_start_address, where menudisassemble_Click would
// first set it to 0.
void DisassemblerWindow::menudisassemble2_Click() {
  if (loaded_or_told()) disassemble_to_viewer();
}

void DisassemblerWindow::menunoopcodes_Click() {
  listing_without_opcodes = menunoopcodes->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF");
  store().save_setting(codetools_settings::listing_without_opcodes, listing_without_opcodes);
  // The shown listing has the old layout, so it is made again at once. This also keeps the viewer
  // in step with the option, from which menusave_Click picks the extension.
  if (!Label1->text().isEmpty()) disassemble_to_viewer();
}

// Changes just the stored option; auto_load reads it the next time the window loads.
void DisassemblerWindow::menuautoload_Click() {
  disasm_auto_load = menuautoload->isChecked() ? 1 : 0;
  store().save_setting_num(codetools_settings::disassembler_auto_load, disasm_auto_load);
}

// The viewer is left as it is, and the new choice counts from the next listing on.
void DisassemblerWindow::menuskipempty_Click() {
  disasm_skip_empty = menuskipempty->isChecked() ? 1 : 0;
  store().save_setting_num(disassembler_settings::skip_empty_ranges, disasm_skip_empty);
}

// Builds the listing on the calling thread and runs window events now and then to keep the window
// drawn. Those events could start another command in the middle of the work, so the menus must be
// off before the first processEvents.
void DisassemblerWindow::disassemble_to_viewer() {
  const HeldClose::Command listing(held_close_);
  set_menus_enabled(false);
  RichTextBox1->clear();
  Frame1->show();
  Frame1->raise();
  // Lets the progress box and the emptied viewer be drawn before the long work begins.
  QApplication::processEvents();
  QElapsedTimer since_events;
  since_events.start();
  // Progress texts and window events at most every 50 ms: a listing of 64K runs to 50,000 lines.
  const ListingProgress progress = [&](int32_t line) {
    // The listing code calls this with a line number; calls less than 50 ms after the last update
    // return at once, so drawing does not slow the listing down.
    if (since_events.elapsed() < progress_interval_ms) return;
    poruka1->setText(QStringLiteral("Performing pass 1."));
    poruka2->setText(QStringLiteral("Line  %1").arg(line));
    QApplication::processEvents();
    // Restarting after the events have run keeps the time they took out of the next interval.
    since_events.restart();
  };
  const ListingOptions options{.skip_empty = disasm_skip_empty,
                               .unofficial_instructions = host_.unofficial_instructions() ? 1 : 0,
                               .relative_branch_hex = host_.relative_branch_hex() ? 1 : 0};
  const bool source = listing_without_opcodes == QStringLiteral("ON");
  const std::string text =
      disassembly_listing(image_.disasm_memory, image_.disasm_size, disasm_start_address,
                          source ? ListingLayout::source : ListingLayout::listing, options, progress);
  poruka1->setText(QStringLiteral("Preparing listing."));
  poruka2->clear();
  // Filling the viewer runs no events of its own here, so the "Preparing listing." text has to be
  // drawn first.
  QApplication::processEvents();
  // The listing's lines end in CR LF; the viewer gets plain line feeds, and menusave_Click puts
  // the CR back.
  RichTextBox1->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Frame1->hide();
  poruka1->clear();
  poruka2->clear();
  set_menus_enabled(true);
}

void DisassemblerWindow::menuprint_Click() {
  if (RichTextBox1->document()->isEmpty()) {
    show_info(this, QStringLiteral("The viewer is empty."));
    return;
  }
  // Titled with the loaded file's name, without its folder; a PDF file goes beside it.
  const QFileInfo loaded(Label1->text());
  // Prints the text as the viewer holds it, without making the listing again. With no loaded path
  // the folder argument is left empty.
  print_command(this, loaded.fileName(), RichTextBox1->toPlainText(), store(), print_context(), dialog_context(),
                Label1->text().isEmpty() ? QString() : loaded.absolutePath());
}

void DisassemblerWindow::menusave_Click() {
  if (RichTextBox1->document()->isEmpty()) {
    show_info(this, QStringLiteral("There is no listing to save."));
    return;
  }
  // The layout option decides the dialog's title, its filter and the extension: ".asm" for the
  // source layout, ".lst" for the other.
  const bool source = listing_without_opcodes == QStringLiteral("ON");
  const DisassemblerDialog dialog =
      source
          ? DisassemblerDialog{QStringLiteral("Save Disassembler Listing As Assembler Source"),
                               QStringLiteral("Assembler ASM files (*.asm);;All files (*)"), host_.last_path(), 1, true}
          : DisassemblerDialog{QStringLiteral("Save Disassembler Listing As"),
                               QStringLiteral("Listing LST files (*.lst);;All files (*)"), host_.last_path(), 1, true};
  const FileDialogAnswer choice = choose_file(this, dialog);
  if (choice.path.isEmpty()) return;
  // The final name can differ from the chosen one: "game" becomes "game.lst". The checks and the
  // write below must therefore use target and not choice.path; the folder is the same for both.
  const auto target = listing_save_path(choice.path.toStdString(), source);
  if (!target) {
    host_.set_last_path_unsaved(folder_of(choice.path));
    show_info(this, QStringLiteral("Bad filename."));
    return;
  }
  remember_folder(choice.path);
  const QString path = QString::fromStdString(target->string());
  // The question is asked for the final name, since the dialog saw just the typed one: typing
  // "game" may hit an existing "game.lst". Any answer but yes ends the command with nothing
  // written.
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes(QStringLiteral("Do you want to overwrite existing file ") + path + QStringLiteral("?"), product))
    return;
  // The viewer's text has bare line feeds, so the file's CR LF endings are restored here. toLatin1
  // writes one byte for each character.
  const QByteArray text = RichTextBox1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
  // An empty result means the file was written; otherwise the text is the reason, and the listing
  // stays in the viewer for another try.
  if (const QString failure = write_file_atomically(path, text); !failure.isEmpty()) {
    my_msgbox(failure, 16, product);
    return;
  }
  show_note(this, QStringLiteral("File ") + path + QStringLiteral(" saved."));
}

void DisassemblerWindow::resizeEvent(QResizeEvent* event) {
  ToolWindowFrame::resizeEvent(event);
  // Half of the space left over goes on each side: in a window 720 wide, a box 260 wide starts at
  // 230. The base class handles the event first.
  Frame1->move((width() - Frame1->width()) / 2, (height() - Frame1->height()) / 2);
}

}  // namespace corvanta
