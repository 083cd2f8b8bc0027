// The menu bar of the BASIC Compiler window, with the captions and shortcut keys its users
// know. Items whose commands come with later tools are shown but not usable yet.
#include <QAction>
#include <QMenuBar>

#include "editor_control.h"
#include "form16.h"
#include "menu_items.h"
#include "settings_store.h"

namespace corvanta {

// Menus stand in the bar in the order they are added: File, Edit, Tools, Options. The pointers
// kept here are used by other methods: disable_compiler_menus greys menu1 to menu4 and
// read_settings checks the option items, so this must have run before either of them.
void Form16::build_menus() {
  menu1 = menuBar()->addMenu("&File");
  menunew = item(menu1, "&New", Qt::CTRL | Qt::Key_N, [this] { menunew_Click(); });
  // The number tells open_basic_file which command called it: 1 for the plain Open, 2 for Open
  // ANSI File.
  menuopen = item(menu1, "&Open", Qt::CTRL | Qt::Key_O, [this] { open_basic_file(1); });
  menuopenansi = item(menu1, "Open ANSI File", {}, [this] { open_basic_file(2); });
  menusave = item(menu1, "&Save", Qt::CTRL | Qt::Key_S, [this] { menusave_Click(); });
  menusaveas = item(menu1, "Save &As", {}, [this] { menusaveas_Click(); });
  menuprint = later_item(menu1, "&Print", Qt::CTRL | Qt::Key_P);
  menu1->addSeparator();
  menuanothereditor = later_item(menu1, "&Quick Basic Editor", Qt::CTRL | Qt::Key_Q);

  build_edit_menu();

  menu3 = menuBar()->addMenu("&Tools");
  // The three compile commands run the same methods as the window's buttons, and Timer1 uses the
  // last of them too, so a change there reaches each of these ways in.
  menucompile = item(menu3, "&Compile", Qt::Key_F7, [this] { menucompile_Click(); });
  // In a caption "&&" shows one "&", while a single "&" marks the access key: this one reads
  // "Compile & Assemble" with A as its key.
  menucompileassemble = item(menu3, "Compile && &Assemble", Qt::Key_F8, [this] { menucompileassemble_Click(); });
  menucompileassembleload =
      item(menu3, "Compile && Assemble && &Load", Qt::Key_F9, [this] { menucompileassembleload_Click(); });
  menu3->addSeparator();
  menuassembler = item(menu3, "Open Assembler Editor", {}, [this] { menuassembler_Click(); });

  build_options_menu();
}

void Form16::build_edit_menu() {
  menu2 = menuBar()->addMenu("&Edit");
  build_simulation_items();
  // Entries appear in the order they are added, so Bookmarks stands above Undo and the clipboard
  // commands; moving a block of calls moves it on screen.
  QMenu* bookmarks = menu2->addMenu("Bookmarks");
  later_item(bookmarks, "Toggle Bookmark", Qt::CTRL | Qt::Key_B);
  later_item(bookmarks, "Clear All Bookmarks");
  later_item(bookmarks, "Previous Bookmark", Qt::CTRL | Qt::Key_F11);
  later_item(bookmarks, "Next Bookmark", Qt::CTRL | Qt::Key_F12);
  build_breakpoints_menu();
  // The handlers below capture this copy of the pointer and not the member, so they would go on
  // calling the first editor if QuillmoorSci1 were ever set to another one.
  EditorControl* source = QuillmoorSci1;
  menuundo = item(menu2, "&Undo", Qt::CTRL | Qt::Key_Z, [source] { source->undo(); });
  menuredo = item(menu2, "Re&do", Qt::CTRL | Qt::Key_Y, [source] { source->redo(); });
  menucopy = item(menu2, "&Copy", Qt::CTRL | Qt::Key_C, [source] { source->copy(); });
  menucut = item(menu2, "Cu&t", Qt::CTRL | Qt::Key_X, [source] { source->cut(); });
  menupaste = item(menu2, "&Paste", Qt::CTRL | Qt::Key_V, [source] { source->paste(); });
  later_item(menu2, "&Find", Qt::CTRL | Qt::Key_F);
  later_item(menu2, "Find &Next", Qt::Key_F3);
  later_item(menu2, "R&eplace All", Qt::CTRL | Qt::Key_H);
  later_item(menu2, "Auto Case Control");
  later_item(menu2, "Auto Format Text", Qt::Key_F12);
  later_item(menu2, "Co&mment/Uncomment");
}

void Form16::build_options_menu() {
  menu4 = menuBar()->addMenu("&Options");
  later_item(menu4, "BASIC Compiler Reference Manual", Qt::Key_F1);
  menu4->addSeparator();
  later_item(menu4, "User Variables");
  later_item(menu4, "Instructions Usage Statistics");
  menu4->addSeparator();
  // Makes an option item whose click flips the stored setting between 1 and 0. A setting not
  // stored yet counts as 1, so the first click stores 0. When a field is given it gets the new
  // value as well, so the window follows the change without calling read_settings again.
  const auto toggle = [this](const char* caption, const char* setting, int32_t* field) {
    // The handler outlives this method, so it holds its own copies of both pointers: the setting's
    // name is a string literal and the field is a member of the window, and both last as long as
    // the window does.
    return check_item(menu4, caption, [this, setting, field] {
      const int32_t value = 1 - context_.store.get_setting_num(setting, 1);
      context_.store.save_setting_num(setting, value);
      if (field) *field = value;
    });
  };
  // No field is passed because the window keeps none for warnings; the state lives in the store
  // and in the item's check mark.
  menuwarnings = toggle("Show Warnings", "Show Warnings", nullptr);
  // The items these calls return are not kept, so no other method can reach them by a member.
  for (const char* caption :
       {"Do Not Compile Unused Code", "Initialize Variables On Declaration", "Optimize Variables Declaration",
        "Dynamic Temporary Variables Management", "Reference Manual Assistant", "Generate TASM Compatible Listing"}) {
    later_item(menu4, caption);
  }
  // Caption and setting name are equal here but do different jobs. The second text is the key
  // read_settings loads by, so a new caption must leave it alone, or the click and the next start
  // would use different settings.
  menuprogress = toggle("Show Compile Progress", "Show Compile Progress", &show_compile_progress);
  menuautoasm = toggle("Automatically Select Compiled ASM File", "Automatically Select Compiled ASM File",
                       &auto_select_compiled_asm);
  later_item(menu4, "Advanced Compiler Options");
  menu4->addSeparator();
  for (const char* caption : {"Editor Setup", "Show Recent Files", "Auto Save", "Focus With MouseMove"}) {
    later_item(menu4, caption);
  }
  build_tracking_items();
  menu4->addSeparator();
  for (const char* caption :
       {"Show Source Explorer", "Change Source Explorer Width", "Change Source Explorer Font Size"}) {
    later_item(menu4, caption);
  }
  menu4->addSeparator();
  // The captions are spread over several loops because separators and the items of other build
  // methods stand between them; joining the loops would change the order of the menu.
  for (const char* caption : {"Show Compile Buttons", "Show Help Panel", "Help Panel Options", "Enable Bookmarks"}) {
    later_item(menu4, caption);
  }
  build_breakpoints_switch();
  for (const char* caption : {"Save Bookmarks And Breakpoints In BAS File", "Info On Bookmarks And Breakpoints"}) {
    later_item(menu4, caption);
  }
}

}  // namespace corvanta
