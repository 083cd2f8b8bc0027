#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace corvanta {

namespace {

bool owner_readable(const QLockFile& lock) {
  qint64 pid = 0;
  QString host, application;
  return lock.getLockInfo(&pid, &host, &application);
}

// Held while a left-over lock is replaced, so that two starts at once cannot both take it: the
// second finds the first one's lock, whose owner it can read.
class FolderGuard {
 public:
  explicit FolderGuard(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;

 private:
  int fd_;
};

// A start writes the owner right after making the file: still none a moment later, and nobody
// answering, means the start that made it is gone.
bool take_over_left_over(QLockFile& lock, const QString& socket) {
  QThread::msleep(250);
  if (owner_readable(lock) || socket_answers(socket)) return false;
  const FolderGuard guard(QFileInfo(lock.fileName()).absolutePath());
  if (owner_readable(lock)) return false;
  return lock.removeStaleLockFile() && lock.tryLock(0);
}

}  // namespace

bool socket_answers(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A full backlog (EAGAIN) is still a program that listens.
  const bool answers =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
  ::close(fd);
  return answers;
}

LockTaking take_instance_lock(QLockFile& lock, const QString& socket, int wait_ms) {
  if (lock.tryLock(0)) return LockTaking::taken;
  // A folder of the lock's name reads as a lock that is there, but nothing can ever take it.
  if (lock.error() != QLockFile::LockFailedError || QFileInfo(lock.fileName()).isDir())
    return LockTaking::cannot_be_made;
  if (!owner_readable(lock) && take_over_left_over(lock, socket)) return LockTaking::taken;
  return wait_ms > 0 && lock.tryLock(wait_ms) ? LockTaking::taken : LockTaking::held;
}

QString lock_not_made_text(const QString& lock_file) {
  if (QFileInfo(lock_file).isDir())
    return QStringLiteral(
               "The program cannot start: a folder has the name of its lock, \"%1\". Remove or rename "
               "that folder, then start the program again.")
        .arg(lock_file);
  return QStringLiteral("The program cannot start: its lock \"%1\" cannot be made.").arg(lock_file);
}

}  // namespace corvanta
