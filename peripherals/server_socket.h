// The local socket through which outside programs call the automation class `server` while
// the program runs: a Unix stream socket (never TCP) of mode 0600 in a folder of mode 0700,
// that takes connections from the program's own user only (SO_PEERCRED). Each connection
// sends request lines and gets answer lines (server_protocol.h). The calls run on the window
// thread whenever its events run, one at a time: between window events, and also inside an
// instruction that lets events run (the IN prompt, a module call), where they see the machine
// as it stands at that moment.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "server_api.h"

namespace corvanta {

class ServerConnection;

class ServerSocket : public QObject {
 public:
  explicit ServerSocket(ServerApi& api, QObject* parent = nullptr);
  ~ServerSocket() override;
  ServerSocket(const ServerSocket&) = delete;
  ServerSocket& operator=(const ServerSocket&) = delete;

  // Listens at `path`, for connections of the user `clients` (the program's own but in tests).
  // The folder is made (with the folders above it that are missing), or must be a folder of
  // the program's user and not a link; its mode becomes 0700. A socket file left by a program that ended is replaced;
  // one that still answers is another running server and is left alone. False, with the reason in error(), when nothing
  // listens.
  bool listen(const std::string& path, uid_t clients = geteuid());
  const std::string& error() const { return error_; }
  size_t connection_count() const { return connections_.size(); }

 private:
  friend class ServerConnection;

  bool fail(const std::string& reason);
  void accept_all();
  // No call is running (a call may let events run).
  bool may_serve() const { return !serving_; }
  // The connections stop reading until the hold timer finds the calls free again.
  void hold();
  void resume();
  void forget(ServerConnection* connection);

  ServerApi& api_;
  uid_t clients_ = 0;
  int listen_fd_ = -1;
  std::string path_;
  dev_t socket_device_ = 0;
  ino_t socket_inode_ = 0;
  std::unique_ptr<QSocketNotifier> accept_notifier_;
  std::vector<ServerConnection*> connections_;
  QTimer hold_timer_;
  QTimer accept_retry_timer_;
  bool serving_ = false;
  std::string error_;
};

}  // namespace corvanta
