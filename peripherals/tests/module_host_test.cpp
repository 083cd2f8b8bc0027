// The external modules end to end on a bare machine with the test module: order and chaining
// across slots, answers and changed addresses, failing calls, `server` inside the calls, what
// is not reported, the interrupt buttons from a call, and every way a connection can fail.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "foundation/tests/scoped_locale.h"
#include "module_rig.h"

namespace corvanta {
namespace {

class Modules : public ::testing::Test, public ModuleRig {};

TEST_F(Modules, LaterSlotSeesWhatAnEarlierSlotAnswered) {
  connect({"TestModule.Answer11", "OFF", "TestModule.Answer22"});
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(take_log(), "Answer11.create;Answer22.create;");
  load({0x7E});  // LD A,(HL)
  m->set_hl(0x8000);
  z80_step(*m);
  EXPECT_EQ(take_log(), "Answer11.readmem 8000 -1;Answer22.readmem 8000 17;");
  EXPECT_EQ(m->reg_a, 0x22);
  EXPECT_EQ(m->memory[0x8000], 0x22);  // the answer stays in memory
}

TEST_F(Modules, AnswersAndChangedAddressesAreKeptInRange) {
  connect({"TestModule.Mover", "TestModule.AnswerBig"});
  take_log();
  load({0x7E, 0xDB, 0x20});  // LD A,(HL); IN A,(20h)
  m->set_hl(0x8000);
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0xC3);
  EXPECT_EQ(m->memory[0x9000], 0xC3);  // 19000h read as 9000h
  EXPECT_EQ(m->memory[0x8000], 0x00);
  EXPECT_EQ(m->last_read_address, 0x9000);
  m->io_ports[0x31] = 0x3C;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x3C);  // port 131h read as 31h, unanswered
  EXPECT_EQ(take_log(), "Mover.readmem 8000 -1;AnswerBig.readmem 19000 -1;Mover.readio 20 -1;AnswerBig.readio 131 -1;");
}

TEST_F(Modules, FailingCallLeavesTheVariablesAsBefore) {
  connect({"TestModule.Failing", "TestModule.Recorder", "TestModule.RefreshOnly"});
  take_log();
  load({0x7E});
  m->set_hl(0x8000);
  m->memory[0x8000] = 0x41;
  z80_step(*m);
  host.call_modules(ModuleMethod::objectrefresh);
  EXPECT_EQ(take_log(),
            "Failing.readmem 8000 -1;Recorder.readmem 8000 -1;Failing.objectrefresh;Recorder.objectrefresh;"
            "RefreshOnly.objectrefresh;");
  EXPECT_EQ(m->reg_a, 0x41);
  EXPECT_EQ(m->memory[0x1234], 0x00);
}

TEST_F(Modules, ServerInsideReadSeesOldByteAndInsideWriteTheNewOne) {
  connect({"TestModule.ServerProbe"});
  take_log();
  load({0x34});  // INC (HL)
  m->set_hl(0x8000);
  m->memory[0x8000] = 0x41;
  z80_step(*m);
  EXPECT_EQ(take_log(), "ServerProbe.readmem 8000 -1;seen 65;ServerProbe.writemem 8000 66;seen 66;");
}

TEST_F(Modules, FetchesAndStackTransfersAreNotReported) {
  connect({"TestModule.Recorder"});
  take_log();
  // PUSH BC; CALL 0008h; (at 8) POP DE; NOP; LD (HL),A; RET
  load({0xC5, 0xCD, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD1, 0x00, 0x77, 0xC9});
  m->reg_sp = 0xF000;
  m->set_hl(0x8000);
  m->reg_a = 0x5A;
  for (int i = 0; i < 6; ++i) z80_step(*m);
  EXPECT_EQ(take_log(), "Recorder.writemem 8000 90;");
}

// "board.panel" names the same object as "Board.Panel": both parts count without regard to case.
TEST_F(Modules, NamesMatchWithoutRegardToCase) {
  connect({"testmodule.recorder", "TESTMODULE.RECORDER"});
  EXPECT_TRUE(failures.empty()) << failures[0].second;
  EXPECT_EQ(take_log(), "Recorder.create;Recorder.create;");
}

// The program runs in the user's locale, where the C library's letter case is not ASCII's (a
// Turkish one pairs no 'I' with 'i'); the names are ASCII and match the same in every locale.
TEST_F(Modules, NamesMatchWithoutRegardToCaseInEveryLocale) {
  registry.paths["Lights"] = TEST_MODULE_LIGHTS_PATH;
  for (const char* locale : {"C.UTF-8", "tr_TR.UTF-8", "de_DE.ISO-8859-1"}) {
    const ScopedLocale in_locale(locale);
    for (const std::string progid : {"LIGHTS.Recorder", "TestModule.QUIET"}) {
      connect({progid});
      EXPECT_TRUE(failures.empty()) << locale << ", " << progid << ": " << failures[0].second;
    }
  }
}

TEST_F(Modules, AReleasedObjectIsDestroyedWithoutObjectterm) {
  connect({"TestModule.Recorder", "TestModule.Recorder"});
  EXPECT_EQ(take_log(), "Recorder.create;Recorder.create;");  // one object per slot
  connect({"OFF", "TestModule.Recorder"});
  EXPECT_EQ(take_log(), "Recorder.destroy;Recorder.create;Recorder.destroy;");
  host.call_modules(ModuleMethod::objectterm);
  EXPECT_EQ(take_log(), "Recorder.objectterm;");
}

// SET and DEL change which slots are called at once; the objects stay until the next connection.
TEST_F(Modules, EditedSlotsTakePartAtOnceWithTheObjectsTheyHold) {
  connect({"TestModule.Recorder", "OFF"});
  take_log();
  host.set_progid(1, module_off);
  host.set_progid(2, "TestModule.Answer11");
  EXPECT_TRUE(host.any_on());  // slot 2 in use, with no object yet
  host.call_modules(ModuleMethod::objectinit);
  EXPECT_EQ(take_log(), "");
  host.set_progid(1, "Other.Thing");
  host.call_modules(ModuleMethod::objectinit);
  EXPECT_EQ(take_log(), "Recorder.objectinit;");
}

// The buttons from inside a bus access are filed for after the instruction; from anywhere else
// they act at once.
TEST_F(Modules, ButtonsPressedFromACallAreFiledDuringTheInstruction) {
  connect({"TestModule.Interrupter"});
  load({0xD3, 0x10, 0xD3, 0x10, 0xD3, 0x10});  // OUT (10h),A three times
  for (int32_t a : {1, 2, 3}) {
    m->reg_a = static_cast<uint8_t>(a);
    z80_step(*m);
  }
  api.z80nmi();
  EXPECT_EQ(presses,
            (std::vector<Press>{
                {RunButton::nmi, true}, {RunButton::intr, true}, {RunButton::reset, true}, {RunButton::nmi, false}}));
}

struct ConnectionCase {
  const char* what;
  std::string progid;
  std::string registered_path;  // under "TestModule"; "" = the test module
  std::string reason;           // a part of the message
};
void PrintTo(const ConnectionCase& c, std::ostream* os) { *os << c.what; }

class ConnectionErrors : public Modules, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionErrors, FailedSlotStaysInUseWithoutObjectAndTheNextIsServed) {
  const ConnectionCase& c = GetParam();
  QTemporaryDir folder;
  const std::string text_file = folder.filePath("notes.so").toStdString();
  QFile notes(QString::fromStdString(text_file));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a library\n");
  notes.close();
  std::string path = c.registered_path == "<text file>" ? text_file : c.registered_path;
  if (!path.empty()) registry.paths["TestModule"] = path;
  connect({c.progid, "OFF", "OFF", "OFF", "TestModule.Recorder"});
  ASSERT_EQ(failures.size(), c.registered_path.empty() ? 1u : 2u) << c.what;
  EXPECT_EQ(failures[0].first, 1);
  EXPECT_NE(failures[0].second.find(c.reason), std::string::npos) << c.what << ": " << failures[0].second;
  EXPECT_EQ(host.slot(1).ext_module_on, 1);
  EXPECT_EQ(host.slot(1).ext_module_object, nullptr);
  if (c.registered_path.empty()) {
    EXPECT_NE(host.slot(5).ext_module_object, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ConnectionErrors,
    ::testing::Values(
        ConnectionCase{"missing file", "TestModule.Recorder", "/nonexistent/libnothing.so", "could not be loaded"},
        ConnectionCase{"not a library", "TestModule.Recorder", "<text file>", "could not be loaded"},
        ConnectionCase{"wrong interface", "TestModule.Recorder", TEST_MODULE_OLD_ABI_PATH, "interface version 99"},
        ConnectionCase{"missing export", "TestModule.Recorder", TEST_MODULE_NO_CREATE_PATH,
                       "does not export z80mod_create"},
        ConnectionCase{"relative path", "TestModule.Recorder", "libtest.so", "not an absolute path"},
        ConnectionCase{"unknown name", "Nobody.Recorder", "",
                       "No module library is registered under the name \"Nobody\""},
        ConnectionCase{"unknown object", "TestModule.Nothing", "", "has no object \"Nothing\""},
        ConnectionCase{"refused object", "TestModule.Refused", "", "could not create the object"},
        ConnectionCase{"lower-case off", "off", "", "not of the form Name.Object"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(Modules, RegisteringRecordsOnlyACheckedLibraryUnderItsOwnName) {
  registry.paths.clear();
  std::string error;
  EXPECT_EQ(libraries.register_library(TEST_MODULE_OLD_ABI_PATH, error), "");
  EXPECT_NE(error.find("interface version 99"), std::string::npos);
  EXPECT_EQ(libraries.register_library("/nonexistent/libnothing.so", error), "");
  EXPECT_TRUE(registry.paths.empty());
  EXPECT_EQ(libraries.register_library(TEST_MODULE_PATH, error), "TestModule");
  EXPECT_EQ(registry.paths, (decltype(registry.paths){{"TestModule", TEST_MODULE_PATH}}));
}

TEST_F(Modules, ExampleBoardAnswersInWithItsSwitchesAndShowsOutOnItsLeds) {
  registry.paths.clear();
  std::string error;
  ASSERT_EQ(libraries.register_library(EXAMPLE_MODULE_PATH, error), "Board") << error;
  connect({"Board.Panel"});
  ASSERT_TRUE(failures.empty()) << failures[0].second;
  void* board = dlopen(EXAMPLE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(board, nullptr);
  reinterpret_cast<void (*)(int32_t)>(dlsym(board, "board_set_switches"))(0xA5);
  load({0xDB, 0x01, 0x2F, 0xD3, 0x02});  // IN A,(01h); CPL; OUT (02h),A
  for (int i = 0; i < 3; ++i) z80_step(*m);
  EXPECT_EQ(m->io_ports[0x01], 0xA5);
  EXPECT_EQ(m->io_ports[0x02], 0x5A);
  dlclose(board);
}

TEST_F(Modules, ServerTableAnswersOnlyOnItsOwnThreadAndChecksItsArguments) {
  const z80mod_server* s = table.table();
  m->clock_cycles = 0x123456789;
  m->last_instruction = "LD A,(IX+05H)";
  int64_t cycles = 0;
  EXPECT_EQ(s->getclockcycles(s->context, &cycles), Z80MOD_OK);
  EXPECT_EQ(cycles, 0x123456789);
  char text[8];
  EXPECT_EQ(s->getinst(s->context, text, sizeof text), Z80MOD_E_BUFFER);
  EXPECT_STREQ(text, "LD A,(I");
  EXPECT_EQ(s->getcrystal(s->context, text, sizeof text), Z80MOD_OK);
  EXPECT_STREQ(text, "4.0");
  EXPECT_EQ(s->geta(s->context, nullptr), Z80MOD_E_ARGUMENT);
  EXPECT_EQ(s->getmem_arr(s->context, 0, nullptr, 4), Z80MOD_E_ARGUMENT);
  const int32_t bytes[] = {1, 2};
  EXPECT_EQ(s->setmem_arr(s->context, 0, bytes, -1), Z80MOD_E_ARGUMENT);
  EXPECT_EQ(memory_redraws, 0);  // nothing copied, nothing redrawn
  int status = -1;
  std::thread([&] { status = s->setmem(s->context, 0x100, 1); }).join();
  EXPECT_EQ(status, Z80MOD_E_WRONG_THREAD);
  EXPECT_EQ(m->memory[0x100], 0);
}

}  // namespace
}  // namespace corvanta
