/*
 * Runs one request at a time and reports its end in a single finished signal. get and post_form
 * hand a new reply to start, which drops the former request and sets the deadline. A reply that
 * ends goes through reply_finished, a broken time or size limit through fail, and both lead to
 * finish. That cancels before it emits, so a slot can start the next request at once.
 */
#include "http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include "maker_server.h"

namespace corvanta {
namespace {

// A request for url that keeps https from falling back to http on a redirect.
QNetworkRequest safe_request(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  return request;
}

}  // namespace

// An answer too large has a status, so its own error shows; a time-out before any status came
// gives the general text.
QString request_failure_text(const HttpResult& result) {
  return result.status != 0 && !result.error.isEmpty() ? result.error : server_request_failed_text;
}

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] { fail(QStringLiteral("The server did not answer in time.")); });
}

HttpClient::~HttpClient() { cancel(); }

void HttpClient::get(const QUrl& url) { start(manager_.get(safe_request(url))); }

void HttpClient::post_form(const QUrl& url, const QList<QPair<QString, QString>>& fields) {
  // Every UTF-8 byte but the unreserved ones as %XX, the blank too: a "%" of the user's text is
  // sent as "%25", never taken for an escape already made.
  QByteArray encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.isEmpty()) encoded += '&';
    encoded += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
  }
  QNetworkRequest request = safe_request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  start(manager_.post(request, encoded));
}

void HttpClient::start(QNetworkReply* reply) {
  // Must come before reply_ is set, since it drops whatever reply_ holds.
  cancel();
  body_.clear();
  reply_ = reply;
  connect(reply, &QNetworkReply::requestSent, this, &HttpClient::request_sent);
  connect(reply, &QIODevice::readyRead, this, &HttpClient::read_body);
  connect(reply, &QNetworkReply::finished, this, &HttpClient::reply_finished);
  deadline_.start(timeout_ms_);
}

void HttpClient::cancel() {
  deadline_.stop();
  if (QNetworkReply* reply = reply_) {
    // Cleared and disconnected first, because abort emits finished at once and would lead back
    // into reply_finished.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

void HttpClient::read_body() {
  if (!reply_) return;
  // Asks for one byte more than the limit allows: that extra byte is how a body over 1 MiB is
  // noticed.
  body_ += reply_->read(max_body_bytes + 1 - body_.size());
  if (body_.size() > max_body_bytes) {
    fail(QStringLiteral("The answer is larger than 1 MiB."));
    return;
  }
  emit bytes_received(body_.size());
}

void HttpClient::reply_finished() {
  if (!reply_) return;
  read_body();
  // The last read can pass the size limit; fail has then reported the end and cleared reply_.
  if (!reply_) return;
  HttpResult result;
  result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  result.body = body_;
  result.ok = result.status >= 200 && result.status <= 299 && reply_->error() == QNetworkReply::NoError;
  if (!result.ok)
    result.error = result.status != 0 ? QStringLiteral("The server answered with status %1.").arg(result.status)
                                      : reply_->errorString();
  finish(result);
}

void HttpClient::fail(const QString& error) {
  HttpResult result;
  result.error = error;
  if (reply_) result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  finish(result);
}

void HttpClient::finish(HttpResult result) {
  cancel();
  emit finished(result);
}

}  // namespace corvanta
