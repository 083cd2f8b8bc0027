#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "basic_map_loader.h"
#include "debugging/settings_catalogue.h"
#include "foundation/identity.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/info_popup_window.h"
#include "foundation/windows/input_under_way.h"
#include "foundation/windows/leading_number.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/mouse_wheel_hook.h"
#include "foundation/windows/resize_windows_dialog.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/settings_catalogue.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/startup.h"
#include "foundation/windows/termination.h"
#include "foundation/windows/theme_colors.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_place.h"
#include "foundation/windows/work_under_way.h"
#include "services/color_theme.h"
#include "services/settings_catalogue.h"
#include "settings_catalogue.h"

namespace corvanta {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), recent_(SettingsStore::instance()) {
  setObjectName(QLatin1String(kMainWindowName));
  // The shortcuts panel runs along the top edge, outside the margins of the rest.
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  shortframe = new ShortcutPanel;
  shortframe->setToolTip(QStringLiteral("Click to start Shortcuts Panel Configuration!"));
  outer->addWidget(shortframe);
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  outer->addWidget(body);
  program_label_ = new ProgramLabel;
  layout->addWidget(program_label_);
  panel_ = new RegisterPanel;
  layout->addWidget(panel_);
  cmd_quillmoor_panel = new QPushButton(QStringLiteral("QM Panel"));
  cmd_quillmoor_panel->setObjectName(QStringLiteral("cmd_quillmoor_panel"));
  cmd_quillmoor_panel->hide();
  layout->addWidget(cmd_quillmoor_panel, 0, Qt::AlignLeft);
  setCentralWidget(central);
  menus_ = build_main_menus(menuBar());
  build_buttons();
  run_ = std::make_unique<RunController>(context_, *this, SettingsStore::instance());
  // Values change only while a run waits in step mode.
  register_editor_ = new RegisterEditor(
      *panel_, context_.machine,
      [this] { return context_.run.sim_rate == rate_step_by_step && !menus_.menustart->isEnabled(); },
      [this] { ekran(); });
  for (QMenu* menu : menus_.top)
    connect(menu, &QMenu::aboutToShow, register_editor_, &RegisterEditor::hide_register_editor);
  connect_menus();
  endtimer_.setSingleShot(true);
  endtimer_.setInterval(50);
  connect(&endtimer_, &QTimer::timeout, this, &MainWindow::endtimer_Timer);
  // Read now for its default: stored with the start's other writes, it does not rewrite the
  // whole settings file on its own at the tips timer's first tick.
  SettingsStore::instance().get_setting_num(main_window_settings::tips_shown);
  tipstimer_.setInterval(1000);
  connect(&tipstimer_, &QTimer::timeout, this, &MainWindow::tipstimer_Timer);
  tipstimer_.start();
  connect(&asyncloadtimer_, &QTimer::timeout, this, [this] { keyword_load_call_.post(); });
  form_load();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_buttons() {
  QGroupBox* frame = panel_->interrupt_frame();
  auto* form = static_cast<QFormLayout*>(frame->layout());
  auto* row = new QHBoxLayout;
  // The frame's rows are closer than its columns: the buttons keep the columns' spacing.
  row->setSpacing(form->horizontalSpacing());
  Command1 = new QPushButton(QStringLiteral("&NMI"));
  Command2 = new QPushButton(QStringLiteral("&INT"));
  Command3 = new QPushButton(QStringLiteral("RESET"));
  for (auto [button, name] : {std::pair{Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}}) {
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    row->addWidget(button);
  }
  form->addRow(row);
  // RESET acts on press and release of any mouse button; it has no click, so the keyboard
  // cannot trigger it.
  Command3->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] { run_->raise_nmi(); });
  connect(Command2, &QPushButton::clicked, this, [this] { run_->raise_int(); });
}

void MainWindow::connect_menus() {
  connect(menus_.menustart, &QAction::triggered, this, [this] { run_->start_run(); });
  connect(menus_.menustep, &QAction::triggered, this, [this] { run_->step_instruction(); });
  connect(menus_.step_on_bar, &QAction::triggered, this, [this] { run_->step_instruction(); });
  connect(menus_.menustop, &QAction::triggered, this, [this] { run_->stop_run(); });
  connect(menus_.run_to_next_basic_statement, &QAction::triggered, this, &MainWindow::run_to_next_basic_statement);
  connect(menus_.next_basic_statement_on_bar, &QAction::triggered, this, &MainWindow::run_to_next_basic_statement);
  for (int rate = 1; rate <= 6; ++rate)
    connect(menus_.menuspeed[rate], &QAction::triggered, this, [this, rate] { run_->select_rate(rate); });
  connect(menus_.menuexit, &QAction::triggered, this, &QWidget::close);
  assembler_link_ = std::make_unique<AssemblerWindowLink>(*this);
  add_tool_windows(assembler_link_.get());
  peripheral_link_ = std::make_unique<PeripheralWindowsLink>(*this);
  run_->set_devices(&peripheral_link_->windows());
  add_tool_windows(&peripheral_link_->windows());
  debug_link_ = std::make_unique<DebugWindowsLink>(*this);
  add_tool_windows(debug_link_.get());
  services_ = std::make_unique<ServicesLink>(*this, SettingsStore::instance());
  connect_shortcut_panel();
  codetools_link_ = std::make_unique<CodetoolsWindowsLink>(*this);
  add_tool_windows(codetools_link_.get());
  basic_link_ = std::make_unique<BasicWindowLink>(*this, *assembler_link_);
  add_tool_windows(basic_link_.get());
  connect_tool_and_help_commands();
  connect_file_commands();
  connect_option_commands();
  connect_maintenance_commands();
  connect_help_commands();
  const OptionsItems& options = menus_.options;
  QAction* show_recent = options.show_recent;
  show_recent->setCheckable(true);
  show_recent->setEnabled(true);
  connect(show_recent, &QAction::triggered, this, &MainWindow::menushowrecent_Click);
  QAction* tips_item = menus_.help.tips;
  tips_item->setEnabled(true);
  connect(tips_item, &QAction::triggered, this, &MainWindow::show_tips);
  QAction* arrange = options.arrange_registers;
  arrange->setEnabled(true);
  connect(arrange, &QAction::triggered, this, &MainWindow::menuarrange_Click);
  QAction* resize = options.resize;
  resize->setEnabled(true);
  connect(resize, &QAction::triggered, this, [] {
    ResizeWindowsDialog dialog(window_registry());
    show_modal(dialog);
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command3 && Command3->isEnabled()) {
    if (event->type() == QEvent::MouseButtonPress) run_->press_reset();
    if (event->type() == QEvent::MouseButtonRelease) run_->release_reset();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::form_load() {
  init_scaling();
  apply_main_font(this);
  shortcuts_.commands = shortcut_command_list();
  shortcuts_.shortcut_main_frame_height = 0;
  apply_main_window_scale();
  check_window_positions();
  load_color_theme();
  settheme();
  load_settings();
  place_window();
  setWindowTitle(QString::fromStdString(main_window_title()));
  menus_.help.about->setText(QStringLiteral("About ") + QString::fromStdString(product_full_name()));
  if (SettingsStore::instance().get_setting_num(services_settings::check_updates_automatically) == 1)
    services_->check_for_updates();
  asyncloadtimer_.start(100);
}

// The main window lays its panel out with Qt layouts, so the user's "Scale 1" percentage
// scales the panel's font, the layouts follow and the window takes their size; Qt has already
// scaled for the screen. The shortcut buttons are placed by hand and follow the font at once.
void MainWindow::apply_main_window_scale() {
  if (design_point_size_ <= 0) design_point_size_ = centralWidget()->font().pointSizeF();
  QFont font = centralWidget()->font();
  font.setPointSizeF(design_point_size_ * scale_factors().scale_1);
  centralWidget()->setFont(font);
  adjustSize();
  layout_main_shortcut_frame();
}

void MainWindow::settheme() {
  paint_background(this, 0);
  panel_->settheme(color_theme_border() == 1);
  paint_with_theme(program_label_->fix1, 5, 6);
  for (QLabel* path : {program_label_->qprogram, program_label_->qprogram2}) paint_with_theme(path, 7, 8);
}

void MainWindow::load_settings() {
  SettingsStore& store = SettingsStore::instance();
  context_.last_path = store.get_setting(debugging_settings::last_path, app_state().data_folder);
  show_option_marks();
  dialog_context().show_confirmations = store.get_setting(main_window_settings::show_confirmations);
  SimulatorOptions& o = context_.options;
  o = load_simulator_options(store);
  context_.machine.settings = o.engine;
  context_.machine.devices.log_in_out = o.log_in_out;
  context_.machine.devices.prompt_before_in = o.prompt_before_in == 1;
  context_.run.basic_tracking = o.basic_tracking;
  peripheral_link_->windows().kreirajobjekte();
  run_->clean();
  context_.run.controls = RunControls{};
  controls_changed(context_.run.controls);
  if (o.sim_rate >= rate_step_by_step && o.sim_rate <= rate_ultimate) run_->select_rate(o.sim_rate);
  // As stored: a load at an offset the file does not fit refuses with its message.
  loader_.obj_offset = store.get_setting_num(main_window_settings::obj_offset);
  arrange_registers();
  recent_.init();
  menus_.options.show_recent->setChecked(recent_.show_recent() == 1);
  recent_files_menu();
}

void MainWindow::arrange_registers() { panel_->arrange_registers(arrange_mode()); }

int32_t MainWindow::arrange_mode() {
  return round_half_even(leading_number(SettingsStore::instance().get_setting(main_window_settings::arrange_mode)));
}

void MainWindow::menuarrange_Click() {
  SettingsStore::instance().save_setting(main_window_settings::arrange_mode, QString::number(1 - arrange_mode()));
  arrange_registers();
  layout_main_shortcut_frame();
}

void MainWindow::place_window() {
  if (SettingsStore::instance().get_setting(window_settings::save_positions) == QStringLiteral("OFF")) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    return;
  }
  restore_window_place(this, ToolWindow::main_window, false);
}

// Saved at every close, of the window in its normal state.
void MainWindow::save_position() { save_place_at_close(this, ToolWindow::main_window, false); }

// Every request stops a run and is refused; the timer carries the exit out 50 ms later, once no
// command is under way.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!exit_due_) {
    main_window_closing = 1;
    mouse_wheel_hook().unhook_mouse_wheel();
    if (context_.run.loop_active) run_->stop_run();
    else context_.machine.stop_request = true;
    if (!endtimer_.isActive()) endtimer_.start();
    event->ignore();
    return;
  }
  // What the closing writes (the windows' places, the session to come back to) reaches the
  // settings file in one write: a file of 1 MB, rewritten whole at each, held the exit 13 s.
  const SettingsBatch closing_writes;
  stop_run_before_exit();
  // The session is taken while the tool windows are open; a window that refuses to close (its
  // user kept unsaved text) calls the whole exit off before anything is written.
  const std::optional<AutostartFlags> session = settings_cleared ? std::nullopt : autostart_session();
  if (!ask_exit_questions([] { return unload_all_windows(); })) {
    // The exit is off, and waits end as usual meanwhile.
    main_window_closing = 0;
    event->ignore();
    return;
  }
  if (!settings_cleared) {
    save_position();
    save_autostart_hex_file(session);
  }
  if (tools_) tools_->modules_term();
  if (InfoPopupWindow* popup = info_popup()) popup->close();
  close_other_windows(this);
  event->accept();
}

// A run still active, also one waiting in step mode, after a Step or at a breakpoint, ends with
// Stop before the program does: its logs get their last rows and closing lines.
void MainWindow::stop_run_before_exit() {
  if (!context_.run.sim_running) return;
  context_.machine.stop_request = true;
  run_->stop_run();
}

// A command that let this tick run (an assembly, a compile, a load, a question it shows) would
// find its window closed under it when it goes on: the exit waits until it has ended.
void MainWindow::endtimer_Timer() {
  if (let_run_by_other_work()) {
    endtimer_.start();
    return;
  }
  exit_due_ = true;
  close();
  exit_due_ = false;
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) minimize_all_windows(this);
  QMainWindow::changeEvent(event);
}

bool MainWindow::event(QEvent* event) {
  // The exit's request let the wheel go; an activation arriving after it does not take it again.
  if (event->type() == QEvent::WindowActivate && main_window_closing == 0) mouse_wheel_hook().hook_mouse_wheel(this);
  if (event->type() == QEvent::WindowDeactivate) mouse_wheel_hook().unhook_mouse_wheel_of(this);
  return QMainWindow::event(event);
}

void MainWindow::add_tool_windows(ToolWindows* link) {
  tool_links_.add(link);
  set_tool_windows(&tool_links_);
}

void MainWindow::set_tool_windows(ToolWindows* tools) {
  tools_ = tools;
  run_->set_tool_windows(tools);
}

QString MainWindow::loadbasicstepbystep(const QString& program_path) {
  const QString basic_file = SettingsStore::instance().get_setting(services_settings::auto_start_bas_file);
  QString refusal;
  context_.run.basic_map_ready =
      corvanta::loadbasicstepbystep(program_path, basic_file, context_.basic_map, context_.directives, &refusal);
  return refusal;
}

void MainWindow::disable_main_menus() {
  for (QMenu* menu : menus_.top) menu->setEnabled(false);
}

void MainWindow::enable_main_menus() {
  for (QMenu* menu : menus_.top) menu->setEnabled(true);
}

void MainWindow::run_to_next_basic_statement() {
  SettingsStore& store = SettingsStore::instance();
  if (store.get_setting_num(main_window_settings::next_basic_rate_info_shown) == 0) {
    my_msgbox(QStringLiteral("Be sure to customize this command performace using the 'Run To Next BASIC "
                             "Statement Simulation Rate' option (Options menu)."),
              64, product_caption());
    store.save_setting_num(main_window_settings::next_basic_rate_info_shown, 1);
  }
  run_->run_to_next_basic_statement();
}

void MainWindow::ekran() { panel_->show_machine(context_.machine); }

void MainWindow::controls_changed(const RunControls& c) {
  menus_.menustart->setEnabled(c.start);
  menus_.menustop->setEnabled(c.stop);
  menus_.menustep->setEnabled(c.step);
  menus_.run_to_next_basic_statement->setEnabled(c.run_to_next_basic_statement);
  menus_.step_on_bar->setVisible(c.step_on_bar_visible);
  menus_.next_basic_statement_on_bar->setVisible(c.next_basic_statement_on_bar_visible);
  Command1->setEnabled(c.nmi);
  Command2->setEnabled(c.intr);
  const bool reset_was_enabled = Command3->isEnabled();
  Command3->setEnabled(c.reset);
  if (c.reset && !reset_was_enabled && !c.start) {
    // The focus moves there unasked: drawn as after a Tab, so that the keyboard's user sees it go.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Command3->setFocus();
  }
}

void MainWindow::rate_checked(int32_t rate) { menus_.menuspeed[rate]->setChecked(true); }

void MainWindow::show_summary(const QString& text) { notify(text, 0); }

void MainWindow::show_notice(const QString& text) { show_info(this, text); }

std::optional<QString> MainWindow::ask(const QString& question) { return ask_value(question, QString()); }

bool MainWindow::command_dialog_open() const { return QApplication::activeModalWidget() != nullptr; }

std::optional<std::chrono::steady_clock::time_point> MainWindow::command_pressed_at() const { return input_made_at(); }

}  // namespace corvanta
