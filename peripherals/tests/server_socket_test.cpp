// The socket on which outside programs call `server`: the modes of its folder and file, every
// method through a local client, bad lines, a line too long, clients of another user, two
// clients at once, calls held while another call runs, a client that takes its answers late, a
// second server and a stale socket file, and the command-line client corvanta-call.
#include "peripherals/server_socket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

#include "bare_server_host.h"
#include "peripherals/server_protocol.h"

namespace corvanta {
namespace {

// The notifiers need the application's event dispatcher.
class QtApplication : public ::testing::Environment {
 public:
  // Made here rather than when the environment object is constructed, which happens during static
  // initialisation, before main runs.
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // members, declared before app_ and thus destroyed after it.
  int argc_ = 1;
  char name_[16] = "server_socket";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};
// GoogleTest takes ownership of the environment and deletes it. The variable exists so that its
// initialiser registers the environment before main; nothing reads it.
[[maybe_unused]] ::testing::Environment* const qt_application = ::testing::AddGlobalTestEnvironment(new QtApplication);

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
// Upper bound for one wait. The loops stop as soon as they have what they wait for, so only a
// failing test takes this long.
constexpr milliseconds patience{10000};

// Lets the server run its events, then waits up to a millisecond for `fd` to become readable.
void serve_a_while(int fd = -1) {
  // Server and client share this thread, so the server gets nothing done while a test waits in any
  // other way.
  QCoreApplication::processEvents();
  // With no descriptor, poll gets a count of 0 and is just a sleep of one millisecond, which keeps
  // the waiting loops from spinning.
  pollfd wait{fd, POLLIN, 0};
  ::poll(&wait, fd >= 0 ? 1 : 0, 1);
}

// For waits with no answer to look for, such as showing that something does not happen. It takes
// the full time even when the server is idle.
void serve_for(milliseconds time) {
  const auto end = Clock::now() + time;
  while (Clock::now() < end) serve_a_while();
}

sockaddr_un address_of(const std::string& path) {
  // Zeroed first, so the path, copied up to one byte short of the array, is followed by a null
  // byte.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// A client on the test's own thread: it lets the server run while it waits.
class Client {
 public:
  // Non-blocking, because a send or recv that blocked would also stop the server that has to end
  // the wait. The kernel completes a connect on a listening Unix socket before the server accepts
  // it, so connected() does not mean that the server agreed to serve this client.
  explicit Client(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const sockaddr_un address = address_of(path);
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { ::close(fd_); }
  bool connected() const { return connected_; }

  // The bytes that went out before the server ended the connection.
  size_t send(std::string_view data) {
    size_t sent = 0;
    // One deadline covers the whole text, not each piece of it.
    for (const auto end = Clock::now() + patience; sent < data.size() && Clock::now() < end;) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
      // would end the test program.
      const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n > 0) sent += static_cast<size_t>(n);
      else if (errno == EAGAIN || errno == EINTR) serve_a_while();
      else break;
    }
    return sent;
  }
  // Closes the sending half only: the server sees the end of the input while its answers can still
  // be read.
  void stop_sending() { ::shutdown(fd_, SHUT_WR); }

  // The next answer line; nothing when the connection ended or nothing came in time.
  std::optional<std::string> line(milliseconds wait = patience) {
    for (const auto end = Clock::now() + wait;;) {
      // The buffer is searched before the socket is read, since one recv may bring several
      // answers. With "ok\nok 2\n" buffered, this call returns "ok" and the next one "ok 2"
      // without touching the socket.
      if (const size_t newline = buffer_.find('\n'); newline != std::string::npos) {
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
      }
      char chunk[65536];
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n > 0) {
        buffer_.append(chunk, static_cast<size_t>(n));
        continue;
      }
      // recv gives 0 at the end of the connection and leaves errno alone, so n is tested first.
      // Bytes without a newline at that point are not returned as a line.
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        ended_ = true;
        return std::nullopt;
      }
      // Running out of time leaves ended_ false, which is how ended() tells a silent server from
      // one that hung up.
      if (Clock::now() > end) return std::nullopt;
      serve_a_while(fd_);
    }
  }
  // Returns the oldest unread answer, so it fits its request only when no earlier answer is still
  // outstanding.
  std::string call(const std::string& request) {
    send(request + "\n");
    return line().value_or("(no answer)");
  }
  // Whether the server ends the connection, once every answer has been read.
  bool ended() {
    // Discards the answers left. A connection that stays open makes this take the full patience
    // and give false.
    while (line()) {}
    return ended_;
  }

 private:
  int fd_;
  bool connected_ = false;
  bool ended_ = false;
  std::string buffer_;
};

class Socket : public ::testing::Test, public BareServerHost {
 protected:
  // A fatal failure in SetUp keeps the test body from running, which one in a constructor would
  // not do.
  void SetUp() override { ASSERT_TRUE(runtime_.isValid()); }
  std::string folder() const { return runtime_.filePath("corvanta").toStdString(); }
  std::string path() const { return folder() + "/server"; }
  // The second argument is the user id whose clients are served. EXPECT is used because ASSERT
  // returns without a value and does not compile in a function that returns one.
  std::unique_ptr<ServerSocket> listening(uid_t clients = geteuid()) {
    auto server = std::make_unique<ServerSocket>(api);
    EXPECT_TRUE(server->listen(path(), clients)) << server->error();
    return server;
  }
  // lstat reports a link as a link instead of following it. 0 stands for no such file, as a real
  // mode has its file type bits set.
  mode_t mode_of(const std::string& file) const {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mode : 0;
  }

  // Removes its folder and what is in it when the fixture goes, after the servers and clients
  // local to the test body.
  QTemporaryDir runtime_;
};

TEST_F(Socket, TheFolderAndTheSocketAreTheUsersAlone) {
  auto server = listening();
  // The whole mode is compared, file type and permissions together.
  EXPECT_EQ(mode_of(folder()), S_IFDIR | 0700);
  EXPECT_EQ(mode_of(path()), S_IFSOCK | 0600);
  server.reset();
  EXPECT_EQ(mode_of(path()), 0u) << "the socket file goes with its server";

  ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);  // opened up by someone since
  // Listening again must bring an existing folder back to 0700, not only create new ones that way.
  server = listening();
  EXPECT_EQ(mode_of(folder()), S_IFDIR | 0700);
}

TEST_F(Socket, AFolderThatIsALinkOrAnotherUsersIsRefused) {
  QTemporaryDir elsewhere;
  ASSERT_EQ(::symlink(elsewhere.path().toUtf8().constData(), folder().c_str()), 0);
  ServerSocket server(api);
  EXPECT_FALSE(server.listen(path()));
  // rfind with position 0 can match only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(server.error().rfind(folder() + " is not a folder: ", 0), 0u) << server.error();
  // Nothing may have been created through the link in the folder it points to.
  EXPECT_EQ(mode_of(elsewhere.filePath("server").toStdString()), 0u);
  // Skipping returns from the test here; the checks above have already run and still count.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  // Takes away the link itself, not its target, so that a real folder can have the name.
  ASSERT_EQ(::unlink(folder().c_str()), 0);
  ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
  ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
  EXPECT_FALSE(server.listen(path()));
  EXPECT_EQ(server.error(), folder() + " belongs to another user");
}

struct Exchange {
  const char* request;
  const char* answer;
};

TEST_F(Socket, EveryMethodAnswersThroughTheSocket) {
  Machine& r = *m;
  r.memory[0x4000] = 201;
  r.memory[0x4001] = 202;
  r.memory[0x4002] = 203;
  r.halt_state = 1;
  r.last_instruction = "LD A,(HL)";
  // Above 4294967296, so a count cut to 32 bits would show.
  r.clock_cycles = 5'000'000'000;
  // The registers hold distinct values, so a method that reads the wrong one fails. Hexadecimal
  // ones come back in decimal: 0xBEEF is answered as 48879.
  r.reg_a = 1, r.reg_f = 0xAA, r.reg_b = 3, r.reg_c = 4, r.reg_d = 5, r.reg_e = 6, r.reg_h = 7, r.reg_l = 8;
  r.reg_ix = 0x1234, r.reg_iy = 0xBEEF, r.reg_sp = 0xFFF0, r.reg_pc = 0x0100, r.reg_i = 9, r.reg_r = 10;
  r.reg_a_alt = 11, r.reg_f_alt = 0x41, r.reg_b_alt = 13, r.reg_c_alt = 14;
  r.reg_d_alt = 15, r.reg_e_alt = 16, r.reg_h_alt = 17, r.reg_l_alt = 18;
  // Order matters: the cells are read before they are overwritten, and port 16 is set before it is
  // read. The registers are expected unchanged after z80reset, as the host only records the
  // presses.
  const Exchange exchanges[] = {
      {"getmem 16384", "ok 201"},
      {"getmem_arr 16384 3", "ok 201 202 203"},
      {"setmem 16384 7", "ok"},
      {"setmem_arr 16385 8 9", "ok"},
      {"getmem_arr 16384 3", "ok 7 8 9"},
      {"setio 16 85", "ok"},
      {"getio 16", "ok 85"},
      {"z80nmi", "ok"},
      {"z80int", "ok"},
      {"z80reset", "ok"},
      {"gethalt", "ok 1"},
      {"getinst", "ok LD A,(HL)"},
      {"getcrystal", "ok 4.0"},
      {"getclockcycles", "ok 5000000000"},
      {"geta", "ok 1"},
      {"getf", "ok 170"},
      {"getb", "ok 3"},
      {"getc", "ok 4"},
      {"getd", "ok 5"},
      {"gete", "ok 6"},
      {"geth", "ok 7"},
      {"getl", "ok 8"},
      {"getix", "ok 4660"},
      {"getiy", "ok 48879"},
      {"getsp", "ok 65520"},
      {"getpc", "ok 256"},
      {"geti", "ok 9"},
      {"getr", "ok 10"},
      {"geta1", "ok 11"},
      {"getf1", "ok 65"},
      {"getb1", "ok 13"},
      {"getc1", "ok 14"},
      {"getd1", "ok 15"},
      {"gete1", "ok 16"},
      {"geth1", "ok 17"},
      {"getl1", "ok 18"},
  };
  auto server = listening();
  Client client(path());
  std::set<std::string> methods;
  for (const Exchange& e : exchanges) {
    EXPECT_EQ(client.call(e.request), e.answer) << e.request;
    // Without a blank, find gives npos and substr keeps the whole request.
    methods.insert(std::string(e.request).substr(0, std::string(e.request).find(' ')));
  }
  // The table has 36 rows, but getmem_arr stands in it twice, before and after the writes.
  EXPECT_EQ(methods.size(), 35u);
  EXPECT_EQ(presses, (std::vector<RunButton>{RunButton::nmi, RunButton::intr, RunButton::reset}));
  // One redraw for setmem and one for setmem_arr, although the latter wrote two cells.
  EXPECT_EQ(memory_redraws, 2);
  EXPECT_EQ(port_redraws, 1);
  EXPECT_EQ(r.io_ports[16], 85);
}

TEST_F(Socket, BadLinesAreAnsweredAndTheConnectionGoesOn) {
  m->reg_a = 1;
  m->reg_b = 3;
  auto server = listening();
  Client client(path());
  EXPECT_EQ(client.call("frobnicate 1"), "error unknown method: frobnicate");
  EXPECT_EQ(client.call("getmem 1.5"), "error not a whole 32-bit number: 1.5");
  // This is 2 to the power 32, which would become 0 if it were cut to 32 bits instead of refused.
  EXPECT_EQ(client.call("getmem 4294967296"), "error not a whole 32-bit number: 4294967296");
  EXPECT_EQ(client.call("setmem 1"), "error setmem takes 2 numbers, not 1");
  EXPECT_EQ(client.call(""), "error empty request");
  // The carriage return has to be dropped before the request is interpreted, since answer_request
  // takes it as part of the method's name.
  EXPECT_EQ(client.call("geta\r"), "ok 1");  // CR LF line ends
  // A client that stops sending still gets the answer of its last line without a newline.
  client.send("getb");
  client.stop_sending();
  EXPECT_EQ(client.line(), "ok 3");
  EXPECT_TRUE(client.ended());
}

TEST_F(Socket, ALineLongerThanTheLimitIsRefusedWithoutReadingItWhole) {
  auto server = listening();
  std::string longest = "setmem_arr 0";
  while (longest.size() + 2 < server_line_limit) longest += " 1";
  // For a limit of 65536: the loop starts at 12 characters, adds two at a time and stops at 65534.
  // One blank makes it 65535, and the newline that call() adds brings it to exactly the limit.
  longest.resize(server_line_limit - 1, ' ');  // and its newline
  Client fits(path());
  EXPECT_EQ(fits.call(longest), "ok");
  Client one_too_many(path());
  EXPECT_EQ(one_too_many.call(longest + " "), "error line longer than 65536 bytes");
  EXPECT_TRUE(one_too_many.ended());

  const std::string mebibyte(1 << 20, '7');
  Client huge(path());
  // No newline is sent, so the server has to refuse on length alone. The send can end early only
  // because the connection was closed on it.
  EXPECT_LT(huge.send("getmem " + mebibyte), mebibyte.size()) << "the server stopped reading and hung up";
  EXPECT_EQ(huge.line(), "error line longer than 65536 bytes");
  EXPECT_TRUE(huge.ended());
  // Gives the server time to notice the closed connections before they are counted.
  serve_for(milliseconds(20));
  EXPECT_EQ(server->connection_count(), 1u);  // `fits` only
}

TEST_F(Socket, AClientOfAnotherUserIsRefused) {
  // The kernel reports the real user id of the connecting process, so changing the expected one
  // makes this client a stranger without needing root.
  auto server = listening(geteuid() + 1);  // the test's own client is someone else now
  Client client(path());
  ASSERT_TRUE(client.connected());
  client.send("geta\n");
  EXPECT_EQ(client.line(), std::nullopt);
  EXPECT_TRUE(client.ended());
  EXPECT_EQ(server->connection_count(), 0u);
}

// In a child process of user `nobody`: 0 when it could connect but got no answer, 1 when it
// got one, 2 when it could not connect.
int as_nobody(const std::string& path) {
  // The child leaves by _exit on each path, so it does not run the exit handlers and destructors
  // copied from the test program. Its socket may block, because the server runs on in the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user id is no longer root's, the process may not change its
    // group. Status 3 means that the switch failed.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = address_of(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(2);
    // The server may already have closed on us: no SIGPIPE for the write, the read tells.
    (void)!::send(fd, "geta\n", 5, MSG_NOSIGNAL);
    char answer[16];
    ::_exit(::read(fd, answer, sizeof answer) > 0 ? 1 : 0);
  }
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child runs, so the parent can go on serving it; a
  // blocking wait would leave the child without its server.
  for (const auto end = Clock::now() + patience; ::waitpid(child, &status, WNOHANG) == 0 && Clock::now() < end;)
    serve_a_while();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Socket, AnotherUserCanNeitherReachTheSocketNorBeServed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run a client as another user";
  auto server = listening();
  // Opens the temporary folder around the socket's own, so that the refusal below comes from the
  // folder the server made.
  ASSERT_EQ(::chmod(runtime_.path().toUtf8().constData(), 0755), 0);
  EXPECT_EQ(as_nobody(path()), 2) << "the folder keeps others out";
  // Opened up by mistake, the peer check still refuses.
  ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
  // Connecting to a Unix socket needs write permission on its file, so the folder and the file are
  // both opened to get as far as the peer check.
  ASSERT_EQ(::chmod(path().c_str(), 0777), 0);
  EXPECT_EQ(as_nobody(path()), 0);
}

TEST_F(Socket, TwoClientsAreServedAtOnceEachInItsOwnOrder) {
  auto server = listening();
  Client first(path());
  Client second(path());
  // Two requests in one write: the server has to split them at the newlines and answer them in
  // order.
  first.send("setmem 100 1\ngetmem 100\n");
  second.send("setmem 200 2\ngetmem 200\ngetmem 100\n");
  EXPECT_EQ(first.line(), "ok");
  EXPECT_EQ(second.line(), "ok");
  EXPECT_EQ(second.line(), "ok 2");
  EXPECT_EQ(first.line(), "ok 1");
  // The value comes from the other client's setmem, so both connections work on the same memory.
  EXPECT_EQ(second.line(), "ok 1");
  EXPECT_EQ(server->connection_count(), 2u);
}

TEST_F(Socket, ACallThatLetsEventsRunHoldsTheOthers) {
  auto server = listening();
  Client pressing(path());
  Client other(path());
  bool other_waited = false;
  // Runs inside the z80int call, before its answer. The events served here make the other client's
  // request readable while the first call is unfinished.
  while_pressing = [&] {
    other.send("setmem 1 5\n");
    serve_for(milliseconds(50));  // as the INT button's question does
    // The cell still being 0 shows that the request was held back; the checks below show that it
    // was run later and not lost.
    other_waited = m->memory[1] == 0;
  };
  EXPECT_EQ(pressing.call("z80int"), "ok");
  EXPECT_TRUE(other_waited);
  EXPECT_EQ(other.line(), "ok");
  EXPECT_EQ(m->memory[1], 5);
}

TEST_F(Socket, AClientThatTakesItsAnswersLateGetsThemAllInOrder) {
  // Neighbouring cells differ, so each answer can be told from the next by its first value: cell
  // 37 holds 259 modulo 256, which is 3.
  for (int a = 0; a < 0x10000; ++a) m->memory[a] = static_cast<uint8_t>(a * 7);
  auto server = listening();
  Client client(path());
  constexpr int calls = 300;  // about 19 MB of answers
  std::string requests;
  for (int i = 0; i < calls; ++i) requests += "getmem_arr " + std::to_string(i) + " 16383\n";
  client.send(requests);
  serve_for(milliseconds(100));  // the server fills the client's socket and waits
  for (int i = 0; i < calls; ++i) {
    const std::optional<std::string> answer = client.line();
    // Fatal, since the lines below dereference the answer.
    ASSERT_TRUE(answer) << i;
    // Searching from position 3 skips the blank after "ok", so the first value is kept: "ok 7 14
    // 21" gives "ok 7".
    EXPECT_EQ(answer->substr(0, answer->find(' ', 3)), "ok " + std::to_string(m->memory[i])) << i;
    EXPECT_EQ(std::count(answer->begin(), answer->end(), ' '), 16383) << i;
  }
}

TEST_F(Socket, ASecondServerLeavesARunningOneAloneAndReplacesAStaleSocket) {
  auto first = listening();
  ServerSocket second(api);
  EXPECT_FALSE(second.listen(path()));
  EXPECT_EQ(second.error(), "another program already serves " + path());
  // The temporary client lives until the end of the full expression, long enough for its answer,
  // and then disconnects.
  EXPECT_EQ(Client(path()).call("getcrystal"), "ok 4.0");

  first.reset();
  // A program that ended without removing its socket.
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = address_of(path());
  // bind creates the socket file, and closing the descriptor leaves it there with nobody listening
  // behind it.
  ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(stale);
  // The same object that was refused above must be able to listen once the path is free to take.
  EXPECT_TRUE(second.listen(path())) << second.error();
  EXPECT_EQ(Client(path()).call("getcrystal"), "ok 4.0");
}

TEST_F(Socket, AServerRemovesOnlyItsOwnSocketFile) {
  auto replaced = listening();
  ASSERT_EQ(::unlink(path().c_str()), 0);
  auto serving = listening();
  // The path now names the socket of the other server, so a removal by path alone would cut that
  // one off.
  replaced.reset();
  EXPECT_EQ(Client(path()).call("getcrystal"), "ok 4.0");
}

TEST_F(Socket, AFileInTheWayThatIsNoSocketIsLeftAlone) {
  // Made with the mode the server wants, so that only the file can be the reason for refusal.
  ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
  // The temporary stream is flushed and closed at the end of this statement, before the server
  // looks at the file.
  std::ofstream(path()) << "notes";
  ServerSocket server(api);
  EXPECT_FALSE(server.listen(path()));
  EXPECT_EQ(server.error(), path() + " is in the way and is not a socket");
  std::string kept;
  std::ifstream(path()) >> kept;
  EXPECT_EQ(kept, "notes");
}

// corvanta-call as a script runs it, against this test's server.
struct ProgramRun {
  // Stays -1 for a program that crashed or did not end in time, which no expected status matches.
  int exit_code = -1;
  std::string out;
  std::string err;
};

class CallProgram : public Socket {
 protected:
  ProgramRun run(const QStringList& arguments, const QByteArray& input = {}, const QString& runtime = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program finds the socket through this variable: with the fixture's folder it arrives at
    // the same file as path().
    environment.insert("XDG_RUNTIME_DIR", runtime.isEmpty() ? runtime_.path() : runtime);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANTA_CALL_PATH), arguments);
    EXPECT_TRUE(program.waitForStarted());
    program.write(input);
    // Ends the program's input; without this a run that reads requests from standard input would
    // wait for more.
    program.closeWriteChannel();
    for (const auto end = Clock::now() + patience; program.state() != QProcess::NotRunning && Clock::now() < end;) {
      serve_a_while();
      // Waits a millisecond at a time, since the program may itself be waiting for the server on
      // this thread.
      program.waitForFinished(1);
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(), program.readAllStandardError().toStdString()};
  }
};

TEST_F(CallProgram, PrintsResultsAndReasonsAndEndsWithTheirCode) {
  m->memory[0x4000] = 201;
  m->memory[0x4001] = 202;
  m->reg_a = 1;
  auto server = listening();
  ProgramRun r = run({"getmem_arr", "16384", "2"});
  // A call given as arguments prints the bare values, while requests from standard input, further
  // down, print the answer lines with their "ok" or "error".
  EXPECT_EQ(r.out, "201 202\n");
  EXPECT_EQ(r.exit_code, 0);
  r = run({"setmem", "16384", "9"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(m->memory[0x4000], 9);
  r = run({"getmem", "1.5"});
  EXPECT_EQ(r.err, "corvanta-call: not a whole 32-bit number: 1.5\n");
  EXPECT_EQ(r.exit_code, 1);
  // Sent as it is, this argument would make two requests, and the second answer would belong to no
  // call.
  r = run({"getmem", "16384\ngeta"});
  EXPECT_EQ(r.err, "corvanta-call: the method and its numbers must not hold a line break\n");
  EXPECT_EQ(r.exit_code, 1);
  // Comments and empty lines get no answer. The bad line does not stop the one after it, but it
  // does decide the exit code.
  r = run({}, "# a comment\n\n  geta\nbogus\ngetmem 16384\n");
  EXPECT_EQ(r.out, "ok 1\nerror unknown method: bogus\nok 9\n");
  EXPECT_EQ(r.exit_code, 1);
}

TEST_F(CallProgram, HelpListsEveryMethodWithItsNumbers) {
  // No server is started: the help must not depend on one.
  const ProgramRun r = run({"--help"});
  EXPECT_EQ(r.out.rfind("Usage: corvanta-call [--timeout SECONDS] METHOD [NUMBER...]\n", 0), 0u) << r.out;
  EXPECT_EQ(r.exit_code, 0);
  // Cut from the heading on, whose newline lets the first method match a pattern that begins with
  // one.
  const std::string methods = r.out.substr(r.out.find("Methods, with the numbers each takes:\n"));
  for (const char* line : {"\n  getmem ADDRESS\n", "\n  getmem_arr ADDRESS COUNT\n", "\n  setmem ADDRESS VALUE\n",
                           "\n  setmem_arr ADDRESS VALUE...\n", "\n  getio PORT\n", "\n  setio PORT VALUE\n",
                           "\n  z80nmi\n", "\n  getclockcycles\n", "\n  getl1\n"})
    EXPECT_NE(methods.find(line), std::string::npos) << line;
  // One line for the heading and one for each of the 35 methods, so a method added to the program
  // needs this number changed.
  EXPECT_EQ(std::count(methods.begin(), methods.end(), '\n'), 1 + 35) << methods;
}

// A socket that takes connections and never answers: a program that is stuck.
class SilentServer {
 public:
  explicit SilentServer(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    ::mkdir(path.substr(0, path.rfind('/')).c_str(), 0700);
    const sockaddr_un address = address_of(path);
    // The kernel completes connections up to the backlog without accept being called, so a client
    // connects, sends its request and then waits in vain.
    listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 4) == 0;
  }
  ~SilentServer() { ::close(fd_); }
  bool listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

TEST_F(CallProgram, AnAnswerThatDoesNotComeInTimeEndsItWithStatus3) {
  SilentServer stuck(path());
  ASSERT_TRUE(stuck.listening());
  ProgramRun r = run({"--timeout", "0.2", "geta"});
  EXPECT_EQ(r.err, "corvanta-call: Corvanta did not answer within 0.2 seconds\n");
  EXPECT_EQ(r.exit_code, 3);
  // The time limit must also hold for requests read from standard input.
  r = run({"--timeout", "0.2"}, "geta\n");
  EXPECT_EQ(r.err, "corvanta-call: Corvanta did not answer within 0.2 seconds\n");
  EXPECT_EQ(r.exit_code, 3);
}

TEST_F(CallProgram, ATimeoutThatIsNoNumberOfSecondsIsRefused) {
  // A server is listening, so the refusals can come only from the option. They cover a missing
  // value, zero, a negative number, a trailing letter, a non-number and a value above 86400.
  auto server = listening();
  for (const QStringList& arguments :
       {QStringList{"--timeout"}, QStringList{"--timeout", "0", "geta"}, QStringList{"--timeout", "-1", "geta"},
        QStringList{"--timeout", "5s", "geta"}, QStringList{"--timeout", "nan", "geta"},
        QStringList{"--timeout", "1e9", "geta"}}) {
    const ProgramRun r = run(arguments);
    EXPECT_EQ(r.err, "corvanta-call: --timeout takes a number of seconds above 0, up to 86400\n")
        << arguments.join(' ').toStdString();
    EXPECT_EQ(r.exit_code, 1);
  }
  m->reg_a = 7;
  // A fraction is accepted, and the option leaves the result as it is without it.
  const ProgramRun r = run({"--timeout", "2.5", "geta"});
  EXPECT_EQ(r.out, "7\n");
  EXPECT_EQ(r.exit_code, 0);
}

TEST_F(CallProgram, SaysSoWhenNoProgramServes) {
  QTemporaryDir empty;
  const ProgramRun r = run({"geta"}, {}, empty.path());
  // Status 2 is for no server at all, apart from 1 for a refused request and 3 for an answer that
  // came too late.
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.rfind("corvanta-call: Corvanta is not running, or does not serve " + empty.path().toStdString() +
                            "/corvanta/server",
                        0),
            0u)
      << r.err;
}

}  // namespace
}  // namespace corvanta
