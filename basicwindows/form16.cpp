/*
 * Builds the BASIC Compiler window and joins its editor, buttons, menus and status box to the
 * compiler. The constructor creates the widgets, then the menus, then the callbacks through which
 * the compiler host reports back. Form_Load comes afterwards: it needs those widgets and items to
 * apply the font, place, settings and keywords, and it registers the window. closeEvent takes the
 * registration back and stores the place.
 */
#include "form16.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "editor_control.h"
#include "editor_settings.h"
#include "info_popup.h"
#include "main_font.h"
#include "settings_store.h"
#include "simulator_link.h"
#include "window_manager.h"
#include "window_place.h"

namespace corvanta {

namespace {

constexpr int kDesignWidth = 900;
constexpr int kDesignHeight = 640;

// Hands the keyword table to the editor as one list, so the text is recoloured once.
class EditorKeywordSink : public KeywordSink {
 public:
  void add_keyword(const std::string& word, int32_t keyword_class) override {
    words.emplace_back(QString::fromStdString(word), keyword_class);
  }
  std::vector<std::pair<QString, int32_t>> words;
};

}  // namespace

Form16::Form16(BasicWindowContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      compiler_host_(context.store, context.dialogs, context.basic_keywords, context.diagnostics) {
  setObjectName("Form16");
  // Closing deletes the object, so closeEvent is the last chance to save its state, and a pointer
  // kept elsewhere dangles after an accepted close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("BASIC Compiler - UNTITLED");
  compile_ = std::make_unique<CompileContext>(compiler_host_);
  auto* client = new QWidget(this);
  setCentralWidget(client);
  QuillmoorSci1 = new EditorControl(client);
  QuillmoorSci1->set_language(EditorLanguage::kBasic);
  const auto button = [client](const char* text, const char* tip) {
    auto* b = new QPushButton(text, client);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);  // the editor keeps the focus
    return b;
  };
  Text1 = button("Compile", "Compile");
  // "&&" shows one "&" on a button.
  Text2 = button("Compile && A", "Compile & Assemble");
  Text3 = button("Compile && AL", "Compile & Assemble & Load");
  Text4 = button("Assembler", "Open Assembler Editor");
  Text4->setEnabled(false);  // the assembler hand-over is not part of this window yet
  text_warnings = new QLabel("Warnings!", client);
  text_warnings->hide();
  // A child of the window and not of the client area, and left out of the grid, so showing it does
  // not shift the editor or the buttons.
  compilestatus = new QGroupBox(this);
  auto* status_layout = new QVBoxLayout(compilestatus);
  compilestatustxt = new QLabel(compilestatus);
  compilestatusbar = new QProgressBar(compilestatus);
  compilestatusbar->setRange(0, 100);
  compilestatusbar->setTextVisible(false);
  status_layout->addWidget(compilestatustxt);
  status_layout->addWidget(compilestatusbar);
  compilestatus->setFixedSize(300, 70);
  compilestatus->hide();
  Timer1 = new QTimer(this);
  // One start of the timer gives one compile, assemble and load; a repeating timer would run it
  // again at each interval.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &Form16::menucompileassembleload_Click);
  connect(Text1, &QPushButton::clicked, this, &Form16::menucompile_Click);
  connect(Text2, &QPushButton::clicked, this, &Form16::menucompileassemble_Click);
  connect(Text3, &QPushButton::clicked, this, &Form16::menucompileassembleload_Click);
  layout_window();
  // Needs the editor made above, because the Edit items take its pointer while they are built.
  build_menus();

  // These callbacks look up widgets and menu items when called, not now, so they work with the
  // window as it stands at that moment.
  compiler_host_.status = [this](const QString& text) { compilestatus_msg(text); };
  compiler_host_.warnings_box = [this](bool shown) { update_warnings_button(shown); };
  compiler_host_.show_warnings_check = [this](bool checked) { menuwarnings->setChecked(checked); };
  // Without a simulator the clock counts as 4 MHz.
  compiler_host_.clock_mhz = [this] { return context_.simulator ? context_.simulator->clock_mhz() : 4.0f; };
}

Form16::~Form16() = default;

void Form16::layout_window() {
  auto* grid = new QGridLayout(centralWidget());
  grid->setContentsMargins(4, 4, 4, 4);
  grid->addWidget(QuillmoorSci1, 0, 0, 6, 1);
  grid->addWidget(Text1, 0, 1);
  grid->addWidget(Text2, 1, 1);
  grid->addWidget(Text3, 2, 1);
  grid->addWidget(Text4, 3, 1);
  grid->addWidget(text_warnings, 4, 1, Qt::AlignTop);
  // Row 5 of the second column is empty and takes the spare height, which keeps the buttons and
  // the warnings label packed at the top while the editor spans all six rows.
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(0, 1);
}

void Form16::notify(const QString& text) { show_info(this, text, context_.dialogs); }

// The result keeps its closing slash: "src/prog.bas" gives "src/". A path without a slash, or an
// empty one, gives an empty text, since -1 + 1 takes no characters.
QString Form16::folder() const { return source_path_.left(source_path_.lastIndexOf(u'/') + 1); }

void Form16::Form_Load() {
  apply_main_font(this);
  SettingsStore& store = context_.store;
  // The resize must come before the move, which centres by the window's current size. In an
  // available area of 1920 by 1040 at the origin, a 900 by 640 window lands at (510, 200).
  if (store.get_setting("Save Positions", "ON") == "OFF") {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    resize(kDesignWidth, kDesignHeight);
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  } else {
    restore_window_place(this, 16, true);
  }
  read_settings();
  apply_basic_editor_settings(*QuillmoorSci1, store, 1.0);
  // While the start-up timer builds the table, it hands the words over and opens the
  // auto-start file itself.
  BasicKeywordTable& keywords = context_.basic_keywords;
  const bool keywords_ready = keywords.basic_keyword_state != kBasicKeywordsRebuild;
  QuillmoorSci1->clear_keywords();
  if (keywords_ready) {
    EditorKeywordSink sink;
    keywords.load_keywords(sink);
    QuillmoorSci1->add_keywords(sink.words);
    keywords.basic_keyword_state = kBasicKeywordsBuilt;
  }
  window_registry().opened(16, this);
  // Done last, with settings and keywords in place. A stored value that is not a number reads as 0
  // and so turns the auto start off.
  if (keywords_ready && store.get_setting("Auto Start Bas", "1").toInt() == 1) autostartload();
}

void Form16::read_settings() {
  SettingsStore& store = context_.store;
  // A setting not stored yet counts as 1, which is on. The field takes the stored number as it is,
  // while the item is checked for exactly 1; a null item means the setting has no entry to check.
  const auto read = [&store](QAction* item, const char* name, int32_t& field) {
    field = store.get_setting_num(name, 1);
    if (item) item->setChecked(field == 1);
  };
  // Show Warnings has no field in the window; this local just gives read a place to write, and the
  // item's check mark carries the state.
  int32_t show_warnings = 1;
  read(menuwarnings, "Show Warnings", show_warnings);
  read(menuprogress, "Show Compile Progress", show_compile_progress);
  read(menuautoasm, "Automatically Select Compiled ASM File", auto_select_compiled_asm);
  read(nullptr, "Compiler Save Bookmarks And Breakpoints", save_marks_in_file);
}

void Form16::disable_compiler_menus() {
  for (QMenu* menu : {menu1, menu2, menu3, menu4}) menu->setEnabled(false);
  // Runs pending events so the greyed menus show at once, not when control returns to the event
  // loop. Other handlers can therefore run inside this call. The second round can pick up events
  // the first one posted.
  for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
}

void Form16::enable_compiler_menus() {
  for (QMenu* menu : {menu1, menu2, menu3, menu4}) menu->setEnabled(true);
  for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
}

void Form16::closeEvent(QCloseEvent* event) {
  // While busy_ is set the close is refused before the user is asked about saving.
  if (busy_ || !ask_to_save()) {
    event->ignore();
    return;
  }
  // Stopped so that a pending compile cannot start in a window that is closing.
  Timer1->stop();
  window_registry().closed(16);
  // Restored first, so the place that is saved belongs to the normal window and not to its
  // maximized or minimized state.
  if (isMinimized() || isMaximized()) showNormal();
  save_window_place(this, 16, true);
  event->accept();
}

}  // namespace corvanta
