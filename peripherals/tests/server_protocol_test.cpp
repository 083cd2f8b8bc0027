// The line protocol of `server` for outside programs: how a request line is read (names,
// blanks, whole 32-bit numbers, argument counts), what each kind of answer looks like, the
// arrays' edges and where the socket is. Every method through a real socket is in
// server_socket_test.cpp.
#include "peripherals/server_protocol.h"

#include "foundation/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bare_server_host.h"
#include "foundation/tests/runtime_folder_variables.h"

namespace corvanta {
namespace {

class Protocol : public ::testing::Test, public BareServerHost {
 protected:
  Protocol() {
    m->memory[0x4000] = 201;
    for (int a = 0xFFFA; a <= 0xFFFF; ++a) m->memory[a] = static_cast<uint8_t>(a & 0xFF);
  }
  std::string answer(std::string_view request) { return answer_request(api, request); }
};

struct Exchange {
  const char* request;
  const char* answer;
};
void PrintTo(const Exchange& e, std::ostream* os) { *os << '"' << e.request << '"'; }

class Exchanges : public Protocol, public ::testing::WithParamInterface<Exchange> {};

TEST_P(Exchanges, AnswerAsTheProtocolSays) { EXPECT_EQ(answer(GetParam().request), GetParam().answer); }

INSTANTIATE_TEST_SUITE_P(Protocol, Exchanges,
                         ::testing::Values(
                             // Names in any letter case, words between blanks and tabs.
                             Exchange{"getmem 16384", "ok 201"}, Exchange{"GetMem 16384", "ok 201"},
                             Exchange{" \tgetmem \t 16384\t ", "ok 201"},
                             // Numbers: whole, decimal, 32 bits signed, with a sign or leading zeros.
                             Exchange{"getmem +16384", "ok 201"}, Exchange{"getmem 0016384", "ok 201"},
                             Exchange{"getmem -1", "ok -1"}, Exchange{"getmem 2147483647", "ok -1"},
                             Exchange{"getmem -2147483648", "ok -1"},
                             Exchange{"getmem 2147483648", "error not a whole 32-bit number: 2147483648"},
                             Exchange{"getmem -2147483649", "error not a whole 32-bit number: -2147483649"},
                             Exchange{"getmem 1.5", "error not a whole 32-bit number: 1.5"},
                             Exchange{"getmem 0x10", "error not a whole 32-bit number: 0x10"},
                             Exchange{"getmem 1e3", "error not a whole 32-bit number: 1e3"},
                             Exchange{"getmem +-5", "error not a whole 32-bit number: +-5"},
                             Exchange{"getmem -+5", "error not a whole 32-bit number: -+5"},
                             Exchange{"getmem ++5", "error not a whole 32-bit number: ++5"},
                             Exchange{"getmem -", "error not a whole 32-bit number: -"},
                             Exchange{"getmem 5-", "error not a whole 32-bit number: 5-"},
                             Exchange{"getmem 12,5", "error not a whole 32-bit number: 12,5"},
                             // Requests that are not calls.
                             Exchange{"", "error empty request"}, Exchange{" \t ", "error empty request"},
                             Exchange{"frobnicate 1", "error unknown method: frobnicate"},
                             Exchange{"getmem\r", "error unknown method: getmem?"},
                             Exchange{"g\xC3\xA9tmem 1", "error unknown method: g??tmem"},
                             Exchange{"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                                      "error unknown method: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
                             // Argument counts.
                             Exchange{"getmem", "error getmem takes 1 number, not 0"},
                             Exchange{"getmem 1 2", "error getmem takes 1 number, not 2"},
                             Exchange{"setio 1", "error setio takes 2 numbers, not 1"},
                             Exchange{"geta 1", "error geta takes no numbers, not 1"},
                             Exchange{"setmem_arr", "error setmem_arr takes an address and its values, not 0"},
                             // Arrays: only the cells copied are answered.
                             Exchange{"getmem_arr 65530 16", "ok 250 251 252 253 254 255"},
                             Exchange{"getmem_arr 65536 4", "ok"}, Exchange{"getmem_arr -1 4", "ok"},
                             Exchange{"getmem_arr 0 0", "ok"},
                             Exchange{"getmem_arr 0 -1", "error getmem_arr gives 0 to 16383 cells, not -1"},
                             Exchange{"getmem_arr 0 16384", "error getmem_arr gives 0 to 16383 cells, not 16384"},
                             // Texts run to the end of the line.
                             Exchange{"getcrystal", "ok 4.0"}));

TEST_F(Protocol, TheLargestArrayAnswerFitsInALine) {
  std::fill(m->memory.begin(), m->memory.end(), 255);
  const std::string reply = answer("getmem_arr 0 16383");
  EXPECT_LE(reply.size() + 1, server_line_limit);  // with its newline
  EXPECT_EQ(std::count(reply.begin(), reply.end(), ' '), 16383);
}

TEST_F(Protocol, SetmemArrWritesWithinMemoryAndSkipsWhatIsNoByte) {
  EXPECT_EQ(answer("setmem_arr 65534 1 2 3 4"), "ok");
  EXPECT_EQ(m->memory[0xFFFE], 1);
  EXPECT_EQ(m->memory[0xFFFF], 2);
  EXPECT_EQ(m->memory[0], 0);
  EXPECT_EQ(answer("setmem_arr 4096 1 300 3"), "ok");
  EXPECT_EQ(m->memory[0x1000], 1);
  EXPECT_EQ(m->memory[0x1001], 0);
  EXPECT_EQ(m->memory[0x1002], 3);
  EXPECT_EQ(answer("setmem_arr 4096"), "ok");
  EXPECT_EQ(memory_redraws, 3);  // once per call, also for no values
  EXPECT_EQ(answer("setmem_arr 4096 1 x"), "error not a whole 32-bit number: x");
  EXPECT_EQ(memory_redraws, 3);  // a refused request does nothing
}

TEST_F(Protocol, ATextAnswerStaysOneLine) {
  m->last_instruction = "LD A,\r\n\x7F(HL)";
  EXPECT_EQ(answer("getinst"), "ok LD A,   (HL)");
  m->last_instruction.clear();
  EXPECT_EQ(answer("getinst"), "ok");
}

// The variables that choose the socket's folder, set for a test and restored after it.
using SocketFolderVariables = RuntimeFolderVariables;

struct Folders {
  const char* runtime;  // XDG_RUNTIME_DIR, nullptr = unset
  const char* temp;     // TMPDIR, nullptr = unset
  std::string socket;   // with <uid> for the user id
};

TEST_F(SocketFolderVariables, TheSocketIsInTheRuntimeFolderElseInAFolderOfTheUserUnderTheTemporaryOne) {
  const std::string uid = std::to_string(geteuid());
  // Not there yet: made with the folders above it, in a folder of the test's own in the
  // temporary folder, which goes with all it holds at the end.
  const std::string own = (std::filesystem::temp_directory_path() / "corvanta-socket-folder-XXXXXX").string();
  std::vector<char> made(own.begin(), own.end());
  made.push_back('\0');
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  const std::string missing = std::string(made.data()) + "/not/there";
  const std::string missing_slash = missing + "/";
  // The user's own under /tmp is made as it is chosen; one the test made goes too.
  const std::string in_tmp = "/tmp/corvanta-" + uid;
  struct stat status {};
  const bool in_tmp_was_there = ::lstat(in_tmp.c_str(), &status) == 0;
  const Folders cases[] = {
      {"/run/user/7", nullptr, "/run/user/7/corvanta/server"},
      {"/run/user/7//", "/var/tmp", "/run/user/7/corvanta/server"},
      {nullptr, nullptr, "/tmp/corvanta-" + uid + "/server"},
      {nullptr, missing_slash.c_str(), missing + "/corvanta-" + uid + "/server"},
      {"relative/run", "relative/tmp", "/tmp/corvanta-" + uid + "/server"},
  };
  for (const Folders& c : cases) {
    set("XDG_RUNTIME_DIR", c.runtime);
    set("TMPDIR", c.temp);
    EXPECT_EQ(server_socket_path(), c.socket) << (c.runtime ? c.runtime : "(unset)");
  }
  std::filesystem::remove_all(made.data());
  if (!in_tmp_was_there) ::rmdir(in_tmp.c_str());
}

// Anyone may make "corvanta-<uid>" in the temporary folder first; then the socket goes to the
// user's own cache folder.
TEST_F(SocketFolderVariables, ANameTakenInTheTemporaryFolderSendsTheSocketToTheUsersCacheFolder) {
  char made[] = "/tmp/corvanta-socket-folder-XXXXXX";
  ASSERT_NE(::mkdtemp(made), nullptr);
  const std::string temp = made;
  const std::string shared = temp + "/corvanta-" + std::to_string(geteuid());
  set("XDG_RUNTIME_DIR", nullptr);
  set("TMPDIR", temp.c_str());
  set("XDG_CACHE_HOME", "/home/someone/.cache-elsewhere/");
  set("HOME", "/home/someone");
  const std::string in_cache = "/home/someone/.cache-elsewhere/corvanta";

  EXPECT_EQ(user_runtime_folder(), shared);  // nothing there yet: made as it is chosen
  struct stat made_there {};
  ASSERT_EQ(::lstat(shared.c_str(), &made_there), 0);
  EXPECT_TRUE(S_ISDIR(made_there.st_mode) && (made_there.st_mode & 07777) == 0700);
  EXPECT_EQ(user_runtime_folder(), shared);  // the user's own
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(shared.c_str(), 4242, 4242), 0);
    EXPECT_EQ(user_runtime_folder(), in_cache) << "another user's folder";
  }
  ASSERT_EQ(::rmdir(shared.c_str()), 0);
  ASSERT_EQ(::symlink(temp.c_str(), shared.c_str()), 0);
  EXPECT_EQ(user_runtime_folder(), in_cache) << "a link";
  set("XDG_CACHE_HOME", nullptr);
  EXPECT_EQ(user_runtime_folder(), "/home/someone/.cache/corvanta");
  set("HOME", nullptr);
  EXPECT_EQ(user_runtime_folder(), shared);  // nowhere else to go: listening there fails
  ASSERT_EQ(::unlink(shared.c_str()), 0);
  ASSERT_EQ(::rmdir(made), 0);
}

// A temporary folder the user may not write (another user's, mode 755) sent the start away
// with "cannot make .../corvanta-<uid>": the user's cache folder takes the socket and the locks.
TEST_F(SocketFolderVariables, ATemporaryFolderTheUserMayNotWriteSendsTheSocketToTheCacheFolder) {
  char made[] = "/tmp/corvanta-socket-folder-XXXXXX";
  ASSERT_NE(::mkdtemp(made), nullptr);
  ASSERT_EQ(::chmod(made, 0755), 0);
  set("XDG_RUNTIME_DIR", nullptr);
  set("TMPDIR", made);
  set("XDG_CACHE_HOME", nullptr);
  set("HOME", "/home/someone");
  const std::string folder = as_one_who_may_not_write_in(made);
  ::rmdir(made);
  EXPECT_EQ(folder, "/home/someone/.cache/corvanta");
}

}  // namespace
}  // namespace corvanta
