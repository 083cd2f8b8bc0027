// A loopback HTTP server for the network tests: it listens on 127.0.0.1 only, records each
// request (request line and body) and answers it as the test scripted: a raw answer, a chunked
// body, or silence.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvanta {

class ScriptedHttpServer : public QObject {
 public:
  enum class Mode { raw, chunked, silent };

  ScriptedHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
      }
    });
  }

  QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

  // A full answer with status and body; the connection closes after it.
  void answer(int status, const QByteArray& body) {
    mode = Mode::raw;
    reply = "HTTP/1.1 " + QByteArray::number(status) +
            " Scripted\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
  }
  void answer_chunked(const QByteArray& body) {
    mode = Mode::chunked;
    reply = body;
  }

  Mode mode = Mode::raw;
  QByteArray reply;
  int connections = 0;
  QList<QByteArray> request_lines;
  QList<QByteArray> bodies;

 private:
  void read(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    qsizetype length = 0;
    for (const QByteArray& line : buffer.left(end).split('\n'))
      if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    if (buffer.size() < end + 4 + length) return;
    request_lines << buffer.left(buffer.indexOf("\r\n"));
    bodies << buffer.mid(end + 4, length);
    pending_.remove(socket);
    respond(socket);
  }

  void respond(QTcpSocket* socket) {
    if (mode == Mode::silent) return;
    if (mode == Mode::chunked) {
      QByteArray out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
      for (qsizetype at = 0; at < reply.size(); at += 7) {
        const QByteArray chunk = reply.mid(at, 7);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
      }
      socket->write(out + "0\r\n\r\n");
    } else {
      socket->write(reply);
    }
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

// A loopback port that refuses connections: a server's port, closed again.
inline QString refused_address() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const quint16 port = server.serverPort();
  server.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace corvanta
