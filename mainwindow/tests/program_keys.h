// Keys typed into the program itself, started on Qt's VNC platform: the one way a test reaches
// a modal box of the real program. The VNC server takes the RFB 3.3 handshake without a
// password; a key event then goes to the window that has the focus, and a mouse click to the
// window under the pointer, which it does not bring forward (there is no window manager). The
// screen is read back as a user sees it, so that a test can wait for what its click opened.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <utility>
#include <vector>

namespace corvanta {

// X key codes of the keys the tests press.
inline constexpr quint32 key_return = 0xff0d;
inline constexpr quint32 key_tab = 0xff09;
inline constexpr quint32 key_control = 0xffe3;
inline constexpr quint32 key_f1 = 0xffbe;
inline constexpr quint32 key_f2 = 0xffbf;
inline constexpr quint32 key_f7 = 0xffc4;

// A port on which nothing listens now, for the program's VNC server.
inline quint16 free_port() {
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

class ProgramKeys {
 public:
  // Connects to the program's VNC server, which listens once the program has made its
  // application object; false when it did not within `most_ms`.
  bool connect(quint16 port, int most_ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < most_ms) {
      socket_.connectToHost(QHostAddress::LocalHost, port);
      if (socket_.waitForConnected(1000)) return handshake();
      socket_.abort();
      QTest::qWait(100);
    }
    return false;
  }

  // Presses and lets go of the key.
  void press(quint32 key) {
    send_key(key, true);
    send_key(key, false);
    socket_.waitForBytesWritten(1000);
  }

  // Presses the key while the modifier is held.
  void press_with(quint32 modifier, quint32 key) {
    send_key(modifier, true);
    press(key);
    send_key(modifier, false);
    socket_.waitForBytesWritten(1000);
  }

  // Presses and lets go of the left button at that point of the screen.
  void click(quint16 x, quint16 y) {
    for (const char buttons : {'\1', '\0'}) {
      char event[6] = {5, buttons};  // PointerEvent, button mask
      qToBigEndian(x, event + 2);
      qToBigEndian(y, event + 4);
      socket_.write(event, sizeof event);
    }
    socket_.waitForBytesWritten(1000);
  }

  // The screen as the updates that came so far show it. The first call waits for the whole
  // screen; each later one takes in what changed meanwhile, and asks for the next change.
  const QImage& screen() {
    if (screen_.isNull()) {
      screen_ = QImage(screen_size_, QImage::Format_RGB32);
      ask_for_update(false);
      while (!take_update())
        if (!socket_.waitForReadyRead(60'000)) return screen_;
      ask_for_update(true);
    }
    socket_.waitForReadyRead(0);
    while (take_update()) ask_for_update(true);
    return screen_;
  }

 private:
  void send_key(quint32 key, bool down) {
    char event[8] = {4, down ? '\1' : '\0', 0, 0};  // KeyEvent, down flag, padding
    qToBigEndian(key, event + 4);
    socket_.write(event, sizeof event);
  }

  // The server answers once the program's start lets its events run, which a loaded machine
  // puts off by many seconds.
  bool read(qint64 count, QByteArray& bytes) {
    bytes.clear();
    while (bytes.size() < count) {
      if (!socket_.bytesAvailable() && !socket_.waitForReadyRead(60'000)) return false;
      bytes += socket_.read(count - bytes.size());
    }
    return true;
  }

  bool handshake() {
    QByteArray bytes;
    if (!read(12, bytes) || !bytes.startsWith("RFB ")) return false;
    socket_.write("RFB 003.003\n");
    if (!read(4, bytes) || qFromBigEndian<quint32>(bytes.constData()) != 1) return false;  // no password
    socket_.write("\1", 1);                                                                // shared
    if (!read(24, bytes)) return false;  // the screen's size and pixel format, the name's length
    screen_size_ = QSize(qFromBigEndian<quint16>(bytes.constData()), qFromBigEndian<quint16>(bytes.constData() + 2));
    if (!read(qFromBigEndian<quint32>(bytes.constData() + 20), bytes)) return false;
    // Pixels as the screen holds them, 32 bits little-endian, sent whole (the raw encoding).
    const char pixel_format[20] = {0, 0, 0, 0, 32, 24, 0, 1, 0, char(255), 0, char(255), 0, char(255), 16, 8, 0};
    socket_.write(pixel_format, sizeof pixel_format);
    const char raw_encoding[8] = {2, 0, 0, 1, 0, 0, 0, 0};
    socket_.write(raw_encoding, sizeof raw_encoding);
    return socket_.waitForBytesWritten(1000);
  }

  void ask_for_update(bool changes_only) {
    char request[10] = {3, changes_only ? '\1' : '\0', 0, 0, 0, 0};
    qToBigEndian(quint16(screen_size_.width()), request + 6);
    qToBigEndian(quint16(screen_size_.height()), request + 8);
    socket_.write(request, sizeof request);
    socket_.waitForBytesWritten(1000);
  }

  // Puts one complete update that came into the screen; false while none has come whole. An
  // update is its type and a pad byte, the count of rectangles, and each rectangle's place, size
  // and encoding before its pixels.
  bool take_update() {
    updates_ += socket_.readAll();
    if (updates_.size() < 4) return false;
    std::vector<std::pair<QRect, qsizetype>> areas;  // each with where its pixels begin
    qsizetype at = 4;
    for (quint16 n = qFromBigEndian<quint16>(updates_.constData() + 2); n > 0; --n) {
      if (updates_.size() < at + 12) return false;
      const char* place = updates_.constData() + at;
      const QRect area(qFromBigEndian<quint16>(place), qFromBigEndian<quint16>(place + 2),
                       qFromBigEndian<quint16>(place + 4), qFromBigEndian<quint16>(place + 6));
      areas.emplace_back(area, at + 12);
      at += 12 + qsizetype(area.width()) * area.height() * 4;
      if (updates_.size() < at) return false;
    }
    for (const auto& [area, pixels] : areas) {
      const qsizetype row_bytes = qsizetype(area.width()) * 4;
      for (int row = 0; row < area.height(); ++row)
        memcpy(screen_.scanLine(area.y() + row) + area.x() * 4, updates_.constData() + pixels + row * row_bytes,
               row_bytes);
    }
    updates_.remove(0, at);
    return true;
  }

  QTcpSocket socket_;
  QSize screen_size_;
  QImage screen_;
  QByteArray updates_;  // what came of the updates and is not yet in the screen
};

}  // namespace corvanta
