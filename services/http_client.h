// One HTTP request at a time for the update check and the bug report. A request fails on a
// network error, on a status outside 2xx, when it runs past its time limit (10 s unless set)
// or when the body grows past 1 MiB. Redirects never go from https to http.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace corvanta {

struct HttpResult {
  bool ok = false;
  int status = 0;   // the HTTP status, 0 when none arrived
  QByteArray body;  // what arrived, up to the size limit
  QString error;    // why it failed; empty on success
};

// The status of a failed request as the update check and the bug report show it: what the server
// answered (a status outside 2xx, an answer too large), or, when none came, that the connection
// might be down.
QString request_failure_text(const HttpResult& result);

class HttpClient : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 max_body_bytes = 1024 * 1024;

  explicit HttpClient(QObject* parent = nullptr);
  ~HttpClient() override;

  void set_timeout_ms(int milliseconds) { timeout_ms_ = milliseconds; }
  void get(const QUrl& url);
  // An application/x-www-form-urlencoded POST of the fields, in their order.
  void post_form(const QUrl& url, const QList<QPair<QString, QString>>& fields);
  // Drops the request in flight without a finished signal.
  void cancel();

 signals:
  void request_sent();
  void bytes_received(qint64 total);
  void finished(const corvanta::HttpResult& result);

 private:
  void start(QNetworkReply* reply);
  void read_body();
  void reply_finished();
  void fail(const QString& error);
  void finish(HttpResult result);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  QTimer deadline_;
  QByteArray body_;
  int timeout_ms_ = 10000;
};

}  // namespace corvanta
