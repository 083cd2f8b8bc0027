// How often a call wrote a file: a save puts a new file in the place of the old one, so a test
// counts the saves, even of the same bytes again.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace corvanta {

// Counts, from its making, the saves that put a new file in the place of the one at `path` (a
// rename onto its name); the first save of a file not there yet is not counted. The moves away
// from the saves' temporary names are watched too: they keep the kernel from merging the moves
// onto the name into one event.
class FileWrites {
 public:
  explicit FileWrites(const QString& path) : name_(QFile::encodeName(QFileInfo(path).fileName())) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(fd_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~FileWrites() { ::close(fd_); }
  FileWrites(const FileWrites&) = delete;
  FileWrites& operator=(const FileWrites&) = delete;

  int count() {
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count_;
  }

 private:
  QByteArray name_;
  int fd_;
  int count_ = 0;
};

}  // namespace corvanta
