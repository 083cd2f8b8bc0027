/*
 * Runs the assembler window: a source editor above a listing editor, with a draggable splitter
 * between them. The constructor makes the controls and connects their events, and Form_Load then
 * reads the settings, registers the window and fills the editors. The splitter position travels
 * through the settings store: a drag writes it there and layout_window reads it back. The keyword
 * state in the shared context decides whether the opening unlocks the menus and loads the
 * remembered source itself or leaves both to rebuild_asm_keywords. Closing asks for this window
 * and for the quick editor before either goes.
 */
#include "assembler_window.h"
#include "quick_assembler_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "asm_keyword_handover.h"
#include "assembler/output_guard.h"
#include "assembler/settings_catalogue.h"
#include "find_panel.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/editor_settings.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/settings_store.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/scaling_math.h"
#include "foundation/windows/settings_catalogue.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "help_panel.h"
#include "services/settings_catalogue.h"
#include "settings_catalogue.h"
#include "tracking_rules.h"

namespace corvanta {

namespace {

constexpr int kDesignWidth = 405;  // pixels at 100 %
constexpr int kDesignHeight = 413;
constexpr int kEditorTop = 4;

// The texts and setting keys that the general SourceEditorWindow needs to act as the assembler's
// editor; the auto-save keys are listed as switch, interval and number of copies.
SourceEditorNames assembler_names() {
  return {.caption_prefix = "Assembler - ",
          .modified_question = "Assembler source has been modified.\r\nDo you want to save it?",
          .file_filter = "Assembler ASM files (*.asm);;All files (*)",
          .auto_start_setting = &services_settings::auto_start_asm_file,
          .show_recent_setting = &asm_window_settings::show_recent_files,
          .recent_files = &asm_window_settings::recent_files,
          .focus_setting = &asm_window_settings::focus_with_mouse_move,
          .auto_save_settings = {&asm_window_settings::auto_save, &asm_window_settings::auto_save_interval,
                                 &asm_window_settings::auto_save_copies}};
}

}  // namespace

// The source editor and the help panel are used here without being made, so the base constructor
// must have provided them.
AssemblerWindow::AssemblerWindow(AsmWindowContext& context, QWidget* parent)
    : SourceEditorWindow(assembler_names(), context, parent), context_(context) {
  setObjectName(QLatin1String(kStoredName));
  QWidget* client = centralWidget();
  client->installEventFilter(this);  // the layout follows the client area's size
  QuillmoorSci2 = new EditorControl(client);
  razdelnik = new QLabel(client);
  razdelnik->setCursor(Qt::SplitVCursor);
  razdelnik->installEventFilter(this);
  Frame1 = new QGroupBox("Assembling in progress...", client);
  auto* frame_layout = new QVBoxLayout(Frame1);
  Label1 = new QLabel(Frame1);
  Label2 = new QLabel(Frame1);
  frame_layout->addWidget(Label1);
  frame_layout->addWidget(Label2);
  // The size is fixed, so layout_window only has to centre the box and never stretches it.
  Frame1->setFixedSize(260, 80);
  Frame1->hide();
  findbox = new FindPanel(*QuillmoorSci1, context.store, context.dialogs, held_close_, " - Assembler", client);
  connect(hpanelbox, &HelpPanel::navigate, this, [this](int line) { QuillmoorSci1->goto_line(line); });
  Timer1 = new QTimer(this);
  // Single shot: each start of this timer, or of Timer2 below, runs its menu command once, from
  // the event loop, after the code that started it has returned.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &AssemblerWindow::menuassembleload_Click);
  Timer2 = new QTimer(this);
  Timer2->setSingleShot(true);
  connect(Timer2, &QTimer::timeout, this, &AssemblerWindow::menutasmload_Click);
  mark_timer_ = new QTimer(this);
  mark_timer_->setSingleShot(true);
  // One start of this timer leads to one flush_pending_marks, a tracking frame later.
  mark_timer_->setInterval(kTrackingFrameMs);
  connect(mark_timer_, &QTimer::timeout, this, &AssemblerWindow::flush_pending_marks);

  choose_tasm_path = [this](const QString& title, const QString& folder) { return ask_open_file(this, title, folder); };
  build_menus();
  connect_editor_events();
  // Comes last because a resize of the client area leads to layout_window, which uses the
  // splitter, both editors and the progress box.
  resize(kDesignWidth, kDesignHeight);
}

AssemblerWindow::~AssemblerWindow() {
  // Deleted by hand, while the members of this window still exist. The context is only borrowed
  // and can outlive the window, so its status sink is emptied as well.
  delete quick_editor_;
  context_.assembler_host.status_sink = nullptr;
  // After a normal close closeEvent has already taken the window off the registry; the comparison
  // avoids a second report and leaves the entry of another assembler window alone.
  if (window_registry().window(ToolWindow::assembler) == this) window_registry().closed(ToolWindow::assembler);
}

// Brings a constructed window into use. The order matters: the output and tracking options are
// read first, then the window is registered, and only then are the editors filled.
void AssemblerWindow::Form_Load() {
  // The opening reads a hundred settings and stores those missing: one write of the file.
  const SettingsBatch batch(context_.store);
  apply_main_font(this);
  settheme();
  SettingsStore& store = context_.store;
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  if (store.get_setting(window_settings::save_positions) == "OFF") {
    resize(kDesignWidth, kDesignHeight);
    // Centres within the available area of the primary screen: with 1920 pixels from x = 0 and a
    // width of 405, the left edge lands at (1920 - 405) / 2 = 757.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  } else {
    restore_window_place(this, ToolWindow::assembler, true);
  }
  read_output_settings();
  read_tracking_settings();
  tasm_options = store.get_setting(asm_window_settings::tasm_options);
  // Must come before apply_asm_window_settings, whose call of rebuild_asm_keywords finds the
  // editors through this registration.
  window_registry().opened(ToolWindow::assembler, this);
  // apply_asm_window_settings processes events while the window is half set up; with this flag on,
  // ask_close_questions refuses a close that arrives in between.
  window_loading = true;
  apply_asm_window_settings();
  const bool auto_start = store.get_setting(asm_window_settings::auto_start_asm).toInt() == 1;
  // With a rebuild requested the source is not loaded here: the rebuild branch of
  // rebuild_asm_keywords loads it once the new table is in place, so it is not loaded twice.
  if (context_.asm_keyword_state != kKeywordsRebuild && auto_start) autostartload();
  window_loading = false;
}

void AssemblerWindow::read_output_settings() {
  SettingsStore& store = context_.store;
  // A stored value other than 0 or 1 leaves the menu's check mark as it was, though the member
  // still takes that value.
  const auto check = [](QAction* item, int32_t value) {
    if (value == 1 || value == 0) item->setChecked(value == 1);
  };
  no_operator_precedence = store.get_setting_num(assembler_settings::no_operator_precedence);
  check(menunoopprecedence, no_operator_precedence);
  generate_hex = store.get_setting(assembler_settings::generate_hex);
  if (generate_hex == "ON" || generate_hex == "OFF") menusavehex->setChecked(generate_hex == "ON");
  obj_copy_on = store.get_setting_num(assembler_settings::obj_copy);
  check(menuobjcopy, obj_copy_on);
  // Shown as stored, even one the question would refuse: the build says why it writes no copy.
  const QString extension = QString::fromStdString(
      copy_extension_from_setting(store.get_setting(assembler_settings::obj_copy_extension).toStdString()));
  // Switching the copy off also resets the stored extension to "bin", so a custom one is not
  // remembered for the next time. With the copy on and the extension "hex", the menu reads "(HEX
  // Extension)" while obj_copy_ext keeps the spelling "hex". Other values of the switch change
  // neither the menu text nor obj_copy_ext.
  if (obj_copy_on == 0) {
    menuobjcopy->setText("Generate OBJ File Copy (Set Extension)");
    store.save_setting(assembler_settings::obj_copy_extension, "bin");
    obj_copy_ext = "bin";
  } else if (obj_copy_on == 1) {
    menuobjcopy->setText("Generate OBJ File Copy (" + extension.toUpper() + " Extension)");
    obj_copy_ext = extension;
  }
  obj_fill_value = store.get_setting_num(assembler_settings::obj_fill_value);
  obj_start_address = store.get_setting_num(assembler_settings::obj_start_address);
}

// Shows the window and prepares both editors, the marks and the menus. Old keywords are cleared
// from the editors before rebuild_asm_keywords hands over the current ones.
void AssemblerWindow::apply_asm_window_settings() {
  SettingsStore& store = context_.store;
  for (EditorControl* editor : {QuillmoorSci1, QuillmoorSci2}) {
    editor->set_language(EditorLanguage::kAssembler);
  }
  show();
  QCoreApplication::processEvents();
  apply_asm_editor_settings(*QuillmoorSci1, store, dpi_factor());
  QuillmoorSci1->clear();
  QuillmoorSci1->clear_keywords();
  apply_asm_editor_settings(*QuillmoorSci2, store, dpi_factor());
  QuillmoorSci2->clear();
  QuillmoorSci2->set_read_only(true);
  // The listing gets a higher bound than the general line limit, leaving listing_line_room on top
  // of a line of full length.
  QuillmoorSci2->set_longest_line(line_length_limit + listing_line_room);
  QuillmoorSci2->clear_keywords();
  QuillmoorSci1->setFocus();
  clear_error_marks();
  start_autosave();
  read_focus_with_mouse_move();
  bookmarks_enabled = store.get_setting_num(asm_window_settings::enable_bookmarks);
  breakpoints_enabled = store.get_setting_num(asm_window_settings::enable_breakpoints);
  save_marks = store.get_setting_num(asm_window_settings::save_bookmarks);
  apply_mark_options();
  read_help_panel_settings();
  prepare_assembler_edit_menu();
  apply_show_recent();
  // The menus stay locked until the keywords are there. If a rebuild is requested, the function
  // ends with them still locked, and the rebuild branch of rebuild_asm_keywords unlocks them.
  disable_assembler_menus();
  const bool keywords_ready = context_.asm_keyword_state != kKeywordsRebuild;
  if (keywords_ready) rebuild_asm_keywords(context_);
  QuillmoorSci1->clear();
  QuillmoorSci2->clear();
  QuillmoorSci1->setFocus();
  if (keywords_ready) enable_assembler_menus();
}

// The lock leaves "&Go To Next Error" alone: moving between errors starts nothing.
void AssemblerWindow::disable_assembler_menus() {
  for (QAction* menu : menuBar()->actions())
    if (menu != go_to_next_error_item) menu->setEnabled(false);
}

void AssemblerWindow::enable_assembler_menus() {
  for (QAction* menu : menuBar()->actions())
    if (menu != go_to_next_error_item) menu->setEnabled(true);
}

void AssemblerWindow::settheme() {
  paint_background(centralWidget(), 0);
  paint_background(razdelnik, 5);
  paint_with_theme(Frame1, 1, 2);
  paint_with_theme(Label1, 7, 8);
  paint_with_theme(Label2, 7, 8);
  findbox->apply_theme(dpi_factor());
}

void AssemblerWindow::apply_editor_settings() {
  apply_asm_editor_settings(*QuillmoorSci1, context_.store, dpi_factor());
  apply_asm_editor_settings(*QuillmoorSci2, context_.store, dpi_factor());
  findbox->apply_theme(dpi_factor());
}

// Places everything from the stored splitter position, which counts ten-thousandths of the client
// height. At 400 pixels, scale 1 and position 5000 the splitter's top is 200 and its height 3; the
// source editor runs from 4 for 190 pixels, and the listing starts at 205 with the remaining 195.
void AssemblerWindow::layout_window() {
  layout_busy = true;
  const double d = dpi_factor();
  const int min_height = twips_to_pixels(6000 * d);
  const int min_width = twips_to_pixels(5000 * d);
  if (height() < min_height || width() < min_width) {
    resize(std::max(width(), min_width), std::max(height(), min_height));
  }
  const int32_t stored = context_.store.get_setting_num(asm_window_settings::line_position);
  // Keeps the splitter between a quarter and three quarters of the height; a stored 9000 becomes
  // 7500 and is written back.
  const int32_t p = std::clamp(stored, 2500, 7500);
  if (p != stored) context_.store.save_setting_num(asm_window_settings::line_position, p);
  const int w = centralWidget()->width();
  const int h = centralWidget()->height();
  const int y = round_half_even(h * p / 10000.0);
  const int bar = static_cast<int>(3 * d);
  razdelnik->setGeometry(0, y, w, bar);
  // The subtraction can fall below zero in a very low client area, so the height is held at 0 or
  // more.
  QuillmoorSci1->setGeometry(0, kEditorTop, w, std::max(0, y - static_cast<int>(6 * d) - kEditorTop));
  const int listing_top = y + static_cast<int>(5 * d);
  QuillmoorSci2->setGeometry(0, listing_top, w, std::max(0, h - listing_top));
  Frame1->move((w - Frame1->width()) / 2, (h - Frame1->height()) / 2);
  layout_busy = false;
}

// Watches two widgets. Client area events are only observed and passed on, while the splitter's
// press, move and release are consumed here.
bool AssemblerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget()) {
    // A minimized window is skipped, so the layout is not worked out from a size nobody sees.
    if (event->type() == QEvent::Resize && !isMinimized()) layout_window();
    return false;
  }
  if (watched != razdelnik) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      splitter_dragging = true;
      // Remembers where inside the bar it was grabbed, so that it does not jump to the pointer on
      // the first move.
      splitter_grab = round_half_even(mouse->position().y());
      return true;
    }
    case QEvent::MouseMove: {
      // The layout moves the splitter itself, so moves that arrive while it is running are
      // ignored.
      if (!splitter_dragging || layout_busy) return true;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int h = centralWidget()->height();
      // Guards the division by the height below.
      if (h <= 0) return true;
      // The mouse position is relative to the splitter, so its top is added. With the top at 200,
      // a grab at 1 and the mouse at 41 in a height of 400, the new top is 240 and the position
      // 6000.
      const int32_t p = std::clamp(
          round_half_even(10000.0 * (razdelnik->y() + mouse->position().y() - splitter_grab) / h), 2500, 7500);
      // Has to be stored before the layout, which takes the position from the settings and not
      // from an argument.
      context_.store.save_setting_num(asm_window_settings::line_position, p);
      layout_window();
      return true;
    }
    case QEvent::MouseButtonRelease: splitter_dragging = false; return true;
    default: return false;
  }
}

// Refuses outright while the window loads or work is under way. Otherwise the quick editor is
// asked only after this window's own source is settled; without a quick editor that part counts as
// agreed.
bool AssemblerWindow::ask_close_questions() {
  if (window_loading || busy()) return false;
  return ask_to_save() && (!quick_editor_ || quick_editor_->may_close());
}

void AssemblerWindow::closeEvent(QCloseEvent* event) {
  if (held_close_.hold(event)) return;
  // Every question is answered before anything closes: a Cancel keeps both windows as they are.
  if (!close_agreed() || (quick_editor_ && !quick_editor_->close())) {
    event->ignore();
    return;
  }
  window_registry().closed(ToolWindow::assembler);
  // The place is read from the window itself, so it is stored before the close is accepted.
  store_position();
  event->accept();
}

void AssemblerWindow::store_position() { save_place_at_close(this, ToolWindow::assembler, true); }

// The wheel hook follows activation: the window takes it when it becomes active and gives up only
// its own hook when it stops being so.
void AssemblerWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    mouse_wheel_hook().hook_mouse_wheel(this);
  } else {
    mouse_wheel_hook().unhook_mouse_wheel_of(this);
  }
}

// Scrolls the editor that last gained the focus. Only the sign of delta counts, so -120 scrolls
// down one call just as -1 does, and zero scrolls up. Before either editor has had the focus there
// may be no target, and nothing happens.
void AssemblerWindow::MouseWheel(int32_t, int32_t delta, int32_t, int32_t) {
  EditorControl* target = wheel_target == 1 ? QuillmoorSci1 : wheel_target == 2 ? QuillmoorSci2 : nullptr;
  if (!target) return;
  if (delta < 0) {
    target->scroll_down();
  } else {
    target->scroll_up();
  }
}

void AssemblerWindow::apply_focus_with_mouse_move() {
  // A value other than 0 or 1 leaves the check mark alone but turns the feature off in both
  // editors; the quick editor receives the value unchanged.
  if (focus_with_mouse_move == 1 || focus_with_mouse_move == 0) {
    menufocusmousemove->setChecked(focus_with_mouse_move == 1);
  }
  QuillmoorSci1->set_focus_on_mouse_move(focus_with_mouse_move == 1);
  QuillmoorSci2->set_focus_on_mouse_move(focus_with_mouse_move == 1);
  if (quick_editor_) quick_editor_->apply_focus_with_mouse_move(focus_with_mouse_move);
}

// Wires both editors to the window. The focus signals choose the target for MouseWheel, and the
// source editor's own wheel signals go through the same method, with -1 for down and 1 for up.
void AssemblerWindow::connect_editor_events() {
  EditorControl* source = QuillmoorSci1;
  connect(source, &EditorControl::focus_gained, this, [this] { wheel_target = 1; });
  connect(QuillmoorSci2, &EditorControl::focus_gained, this, [this] { wheel_target = 2; });
  connect(source, &EditorControl::new_line, this, [this, source] {
    hpanelbox->hide_help_panel();
    // The new line starts with the indent text the editor supplies.
    source->insert_text(source->indent_text());
  });
  connect(source, &EditorControl::mouse_down, this, [this](int button, int, int, int) {
    // Button 2 opens the context menu at the pointer; other buttons are ignored here.
    if (button != 2) return;
    hpanelbox->hide_help_panel();
    menu2->popup(QCursor::pos());
  });
  // Backspace, Page Up, Page Down, Up and Down close the help panel.
  connect(source, &EditorControl::key_pressed, this, [this](int key, int) {
    if (key == 8 || key == 33 || key == 34 || key == 38 || key == 40) hpanelbox->hide_help_panel();
  });
  connect(source, &EditorControl::wheel_down, this, [this, source] {
    if (source->wheel_events()) MouseWheel(0, -1, 0, 0);
  });
  connect(source, &EditorControl::wheel_up, this, [this, source] {
    if (source->wheel_events()) MouseWheel(0, 1, 0, 0);
  });
  connect(source, &EditorControl::margin_clicked, this, &AssemblerWindow::marks_column_click);
  connect(QuillmoorSci2, &EditorControl::margin_clicked, this,
          [this](int, int line) { QuillmoorSci2->note_marks_column_click(line); });
  // Once the event that ended the load is over: its block was taken on a timer, where no message
  // box or long read belongs.
  connect(QuillmoorSci2, &EditorControl::loaded, this, &AssemblerWindow::listing_loaded, Qt::QueuedConnection);
}

}  // namespace corvanta
