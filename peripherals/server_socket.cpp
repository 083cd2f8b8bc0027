#include "server_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <QPointer>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/runtime_folder.h"
#include "server_protocol.h"

namespace corvanta {

namespace {

constexpr size_t read_chunk = 16384;
constexpr int hold_retry_ms = 10;
constexpr int accept_retry_ms = 100;

std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

bool socket_address(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Whether a server answers at `path`. Only a refused connection proves the socket file
// stale; a full backlog (EAGAIN) is a server that is busy.
bool server_answers(const sockaddr_un& address) {
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return true;
  const bool answers = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                       (errno != ECONNREFUSED && errno != ENOENT);
  ::close(probe);
  return answers;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

// One client: the bytes of its unfinished request lines and of its answers not yet sent.
// Reading stops while answers wait to be sent, while calls wait and once a line is too long,
// so neither buffer grows past about one line.
class ServerConnection : public QObject {
 public:
  ServerConnection(ServerSocket& server, int fd)
      : QObject(&server),
        server_(server),
        fd_(fd),
        read_(fd, QSocketNotifier::Read),
        write_(fd, QSocketNotifier::Write) {
    write_.setEnabled(false);
    connect(&read_, &QSocketNotifier::activated, this, [this] {
      Entry entry(*this);
      read_input();
    });
    connect(&write_, &QSocketNotifier::activated, this, [this] {
      Entry entry(*this);
      flush();
      serve_lines();
    });
  }
  ~ServerConnection() override {
    if (fd_ >= 0) ::close(fd_);
    server_.forget(this);
  }

  // The calls may run again: requests already read go first.
  void resume() {
    Entry entry(*this);
    held_ = false;
    serve_lines();
  }

 private:
  // A call can let events run, and those can end this connection: it is deleted only once no
  // handler of its own is under way.
  struct Entry {
    explicit Entry(ServerConnection& c) : c(c) { ++c.depth_; }
    ~Entry() {
      if (--c.depth_ == 0 && c.fd_ < 0 && !c.deleting_) {
        c.deleting_ = true;
        c.deleteLater();
      }
    }
    ServerConnection& c;
  };

  void read_input() {
    if (!server_.may_serve()) return hold();
    char chunk[read_chunk];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got < 0) {
      if (errno != EAGAIN && errno != EINTR) close_now();
      return;
    }
    at_end_ = got == 0;
    input_.append(chunk, static_cast<size_t>(got));
    serve_lines();
  }

  // Runs the complete lines read so far, one call at a time, while the calls are free and the
  // answers are being taken.
  void serve_lines() {
    do {
      size_t start = 0;
      while (fd_ >= 0 && !ending_ && !held_ && output_.size() < server_line_limit) {
        size_t end = input_.find('\n', start);
        // With its newline, or with the newline still to come.
        const size_t length = (end == std::string::npos ? input_.size() : end) + 1 - start;
        if (length > server_line_limit) {
          refuse_long_line();
          break;
        }
        if (end == std::string::npos) {
          // The last line of a client that stopped sending counts without its newline.
          if (!at_end_ || start == input_.size()) break;
          end = input_.size();
        }
        if (!server_.may_serve()) {
          hold();
          break;
        }
        std::string_view line(input_.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        server_.serving_ = true;
        std::string answer = answer_request(server_.api_, line);
        server_.serving_ = false;
        output_ += answer;
        output_ += '\n';
        start = std::min(end + 1, input_.size());
      }
      input_.erase(0, start);
      flush();
      // Answers that went out at once leave room for the lines still waiting.
    } while (fd_ >= 0 && !ending_ && !held_ && output_.empty() && has_a_line());
  }

  bool has_a_line() const { return input_.find('\n') != std::string::npos || (at_end_ && !input_.empty()); }

  void hold() {
    held_ = true;
    update_notifiers();
    server_.hold();
  }

  // The line is refused before it has been read whole: the client learns why, and the
  // connection ends once that answer is sent.
  void refuse_long_line() {
    output_ += "error line longer than " + std::to_string(server_line_limit) + " bytes\n";
    input_.clear();
    ending_ = true;
  }

  void flush() {
    while (fd_ >= 0 && !output_.empty()) {
      const ssize_t sent = ::send(fd_, output_.data(), output_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN) break;  // the client is not taking its answers yet
        return close_now();
      }
      output_.erase(0, static_cast<size_t>(sent));
    }
    if (fd_ >= 0 && output_.empty() && (ending_ || (at_end_ && input_.empty()))) return close_now();
    update_notifiers();
  }

  // Input is read only while nothing waits to be sent and the calls are free; a client that
  // does not take its answers gets no more.
  void update_notifiers() {
    read_.setEnabled(fd_ >= 0 && !ending_ && !at_end_ && !held_ && output_.empty());
    write_.setEnabled(fd_ >= 0 && !output_.empty());
  }

  void close_now() {
    read_.setEnabled(false);
    write_.setEnabled(false);
    ::close(fd_);
    fd_ = -1;
  }

  ServerSocket& server_;
  int fd_;
  QSocketNotifier read_;
  QSocketNotifier write_;
  std::string input_;
  std::string output_;
  bool at_end_ = false;  // the client sends no more
  bool ending_ = false;  // close once the answers are sent
  bool held_ = false;    // calls wait until the server resumes this connection
  int depth_ = 0;
  bool deleting_ = false;
};

ServerSocket::ServerSocket(ServerApi& api, QObject* parent) : QObject(parent), api_(api) {
  hold_timer_.setSingleShot(true);
  hold_timer_.setInterval(hold_retry_ms);
  connect(&hold_timer_, &QTimer::timeout, this, [this] { resume(); });
  accept_retry_timer_.setSingleShot(true);
  accept_retry_timer_.setInterval(accept_retry_ms);
  connect(&accept_retry_timer_, &QTimer::timeout, this, [this] { accept_notifier_->setEnabled(true); });
}

ServerSocket::~ServerSocket() {
  for (ServerConnection* connection : std::vector(connections_)) delete connection;
  if (listen_fd_ < 0) return;
  accept_notifier_.reset();
  ::close(listen_fd_);
  // Only our own socket file goes: another server may have replaced it since.
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == socket_device_ && st.st_ino == socket_inode_)
    ::unlink(path_.c_str());
}

bool ServerSocket::fail(const std::string& reason) {
  error_ = reason;
  return false;
}

bool ServerSocket::listen(const std::string& path, uid_t clients) {
  if (listen_fd_ >= 0) return fail("already listening at " + path_);
  error_.clear();
  clients_ = clients;
  sockaddr_un address;
  if (!socket_address(path, address)) return fail("the socket path is too long: " + path);

  if (std::string refusal = make_private_folder(folder_of(path)); !refusal.empty()) return fail(refusal);
  struct stat st {};

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(system_error("cannot make a socket"));
  const auto give_up = [this, fd](const std::string& reason) {
    ::close(fd);
    return fail(reason);
  };
  const auto bind_path = [&] { return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
  if (!bind_path()) {
    if (errno != EADDRINUSE) return give_up(system_error("cannot listen at " + path));
    if (server_answers(address)) return give_up("another program already serves " + path);
    if (::lstat(path.c_str(), &st) == 0 && !S_ISSOCK(st.st_mode))
      return give_up(path + " is in the way and is not a socket");
    ::unlink(path.c_str());
    if (!bind_path()) return give_up(system_error("cannot listen at " + path));
  }
  if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &st) != 0) {
    const std::string reason = system_error("cannot make " + path + " private");
    ::unlink(path.c_str());
    return give_up(reason);
  }
  if (::listen(fd, SOMAXCONN) != 0) {
    const std::string reason = system_error("cannot listen at " + path);
    ::unlink(path.c_str());
    return give_up(reason);
  }
  listen_fd_ = fd;
  path_ = path;
  socket_device_ = st.st_dev;
  socket_inode_ = st.st_ino;
  accept_notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(accept_notifier_.get(), &QSocketNotifier::activated, this, [this] { accept_all(); });
  return true;
}

void ServerSocket::accept_all() {
  for (;;) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // Out of descriptors or memory: the waiting client stays queued, and the notifier
      // would fire at once again, so look again a little later.
      if (errno != EAGAIN) {
        accept_notifier_->setEnabled(false);
        accept_retry_timer_.start();
      }
      return;
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != clients_) {
      ::close(fd);
      continue;
    }
    connections_.push_back(new ServerConnection(*this, fd));
  }
}

void ServerSocket::hold() {
  if (!hold_timer_.isActive()) hold_timer_.start();
}

void ServerSocket::resume() {
  if (!may_serve()) {
    hold();
    return;
  }
  // Serving may end connections, and a call may let events run.
  std::vector<QPointer<ServerConnection>> waiting(connections_.begin(), connections_.end());
  for (const QPointer<ServerConnection>& connection : waiting)
    if (connection) connection->resume();
}

void ServerSocket::forget(ServerConnection* connection) { std::erase(connections_, connection); }

}  // namespace corvanta
