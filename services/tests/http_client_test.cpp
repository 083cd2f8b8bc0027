// A form posted to a loopback server: the receiver's strict decoding gives back every name and
// value byte for byte, whatever "%", "&", "=", "+", line ends or non-ASCII letters they hold.
#include <QNetworkProxy>
#include <QTest>
#include <optional>

#include "scripted_http_server.h"
#include "services/http_client.h"

namespace corvanta {

using FormFields = QList<QPair<QString, QString>>;

// application/x-www-form-urlencoded read as a server reads it: "&" between fields, "=" after
// the name, "+" a blank, %XX one byte, the bytes UTF-8.
FormFields decoded_form(const QByteArray& body) {
  const auto decoded = [](QByteArray part) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
  };
  FormFields fields;
  for (const QByteArray& field : body.split('&')) {
    const qsizetype equals = field.indexOf('=');
    fields.append({decoded(field.left(equals)), decoded(field.mid(equals + 1))});
  }
  return fields;
}

class HttpClientTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

  void formFieldsArriveAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    const struct {
      const char* tag;
      const char* name;
      const char* value;
    } rows[] = {
        {"escape-like", "%41", "%41"},
        {"lone percent", "%", "%"},
        {"two percents", "%%", "%%"},
        {"ampersand", "&", "&"},
        {"equals", "=", "a=b"},
        {"plus", "+", "1+1"},
        {"binary beside ampersand", "x&y%41z", "; Q&A demo\r\n\tld a,%10101010\r\n"},
        {"non-ASCII", "Größe", "naïve € Ω 日本 😀"},
        {"line ends and blanks", "a b", "one\r\ntwo\rthree\n four  "},
        {"empty value", "empty", ""},
    };
    for (const auto& row : rows) QTest::newRow(row.tag) << QString::fromUtf8(row.name) << QString::fromUtf8(row.value);
  }
  void formFieldsArriveAsWritten() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    ScriptedHttpServer server;
    server.answer(200, "ok");
    std::optional<HttpResult> result;
    HttpClient client;
    client.set_timeout_ms(5000);
    connect(&client, &HttpClient::finished, &client, [&result](const HttpResult& r) { result = r; });
    const FormFields fields{{QStringLiteral("before"), QStringLiteral("1")}, {name, value}, {value, name}};
    client.post_form(QUrl(server.address() + "/form"), fields);
    QTRY_VERIFY(result);
    QVERIFY2(result->ok, qPrintable(result->error));
    QCOMPARE(server.bodies.size(), 1);
    QCOMPARE(decoded_form(server.bodies[0]), fields);
  }
};

}  // namespace corvanta

QTEST_MAIN(corvanta::HttpClientTest)
#include "http_client_test.moc"
