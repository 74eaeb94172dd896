#include "framework/HTTPSocket.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

namespace {

// Qt reports an HTTP error status as an error of its own, once the whole reply has arrived.
// That is the server's answer, not a failed transfer: the page is still delivered.
QNetworkReply::NetworkError ErrorOfStatus(int status) {
  switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default: return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
  }
}

bool TransferFailed(const QNetworkReply& reply, const QVariant& status) {
  // An interim status (1xx) is never the last word of a complete reply.
  if (status.isValid() && status.toInt() < 200) return true;
  const QNetworkReply::NetworkError error = reply.error();
  if (error == QNetworkReply::NoError) return false;
  return !(status.isValid() && status.toInt() >= 400 && error == ErrorOfStatus(status.toInt()));
}

bool SamePlace(const QUrl& a, const QUrl& b) {
  const int defaultPort = a.scheme().compare("https", Qt::CaseInsensitive) == 0 ? 443 : 80;
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort) == b.port(defaultPort);
}

// Whether the body came as it is, as asked for, not compressed or otherwise encoded.
bool Unencoded(const QNetworkReply& reply) {
  const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
  return encoding.isEmpty() || encoding == "identity";
}

// The body as text, by the charset the reply names; UTF-8 when it names none or one unknown.
std::string Decode(const QByteArray& body, const QNetworkReply& reply) {
  const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString();
  QString charset;
  for (const QString& part : type.split(';')) {
    const QString field = part.trimmed();
    if (field.startsWith("charset=", Qt::CaseInsensitive)) charset = field.mid(8).remove('"').remove('\'').trimmed();
  }
  const QByteArray name = charset.isEmpty() ? QByteArray("UTF-8") : charset.toLatin1();
  QStringDecoder decoder(name.constData());
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(body);
  return FromQt(text);
}

}  // namespace

// Owns the toolkit's client and watches the window: closing it drops the request, so a late
// answer can never reach a window that is gone or about to go.
struct HTTPSocket::Client : QObject {
  explicit Client(HTTPSocket& socket) : socket(socket) {
    if (QMainWindow* frame = socket.Owner().Frame()) frame->installEventFilter(this);
    idle.setSingleShot(true);
    idle.setInterval(30000);
    QObject::connect(&idle, &QTimer::timeout, this, [this] { Fail(TimeLimitError); });
  }
  ~Client() override { Drop(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) Drop();
    return QObject::eventFilter(watched, event);
  }

  void Start(const QUrl& url) {
    Drop();
    origin = url;
    redirects = 0;
    Send(url);
  }

  // One GET of the request, the first or one after a redirect. Redirects are followed here,
  // not by the toolkit, so that each is looked at before it is followed.
  void Send(const QUrl& url) {
    body.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The body as it was sent: a compressed body cut short would pass the toolkit's
    // decompression unnoticed, while a plain one is checked against its stated length.
    request.setRawHeader("Accept-Encoding", "identity");
    reply = manager.get(request);
    // The toolkit reads ahead only this far, so an endless body is never gathered in memory.
    reply->setReadBufferSize(16 * 1024);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { MetaData(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { Read(); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this] { Progress(); });
    QNetworkReply* started = reply;
    connect(reply, &QNetworkReply::finished, this, [this, started] { Finished(started); });
    idle.start();
  }

  void Drop() {
    idle.stop();
    body.clear();
    if (!reply) return;
    QNetworkReply* gone = reply;
    reply = nullptr;
    gone->disconnect(this);  // abort() reports finished at once; that must reach nobody
    gone->abort();
    gone->deleteLater();
  }

  // Ends the request under way as a failed transfer.
  void Fail(int code) {
    Drop();
    Dispatch([&] {
      if (socket.Error) socket.Error(socket, code);
    });
  }

  void Progress() {
    if (reply) idle.start();
  }

  void MetaData() {
    Progress();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > bodyLimit) Fail(BodyLimitError);
  }

  void Read() {
    Progress();
    body += reply->readAll();
    if (body.size() > bodyLimit) Fail(BodyLimitError);
  }

  // Follows a redirect that stays with the scheme, host and port first asked for; any other
  // ends the request. Returns whether the reply was a redirect.
  bool Redirect(const QNetworkReply& done, const QVariant& status) {
    const int code = status.toInt();
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) return false;
    const QVariant target = done.attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!target.isValid()) return false;
    const QUrl to = done.url().resolved(target.toUrl());
    if (!SamePlace(origin, to)) {
      Fail(RedirectRefusedError);
    } else if (++redirects > MaximumRedirects) {
      Fail(RedirectLimitError);
    } else {
      Send(to);
    }
    return true;
  }

  void Finished(QNetworkReply* done) {
    if (done != reply) return;
    Read();
    if (done != reply) return;  // the last of the body passed the limit
    reply = nullptr;
    idle.stop();
    done->deleteLater();
    const QVariant status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (TransferFailed(*done, status)) {
      const int code = done->error() != QNetworkReply::NoError ? static_cast<int>(done->error())
                                                                : static_cast<int>(QNetworkReply::ProtocolFailure);
      Fail(code);
      return;
    }
    if (Redirect(*done, status)) return;
    if (!Unencoded(*done)) {
      Fail(QNetworkReply::UnknownContentError);
      return;
    }
    // Any complete HTTP answer is a page, whatever its status: the caller decides what a
    // status means.
    const std::string url = FromQt(done->url().toString());
    InternetHeaders headers;
    for (const auto& [name, value] : done->rawHeaderPairs())
      headers.emplace_back(name.toStdString(), value.toStdString());
    const std::string text = Decode(body, *done);
    body.clear();
    const int code = status.toInt();
    Dispatch([&] {
      if (socket.PageReceived) socket.PageReceived(socket, url, code, headers, text);
    });
  }

  HTTPSocket& socket;
  QNetworkAccessManager manager;
  QNetworkReply* reply = nullptr;
  QUrl origin;
  int redirects = 0;
  static constexpr int MaximumRedirects = 10;
  QByteArray body;
  QTimer idle;
  static constexpr long long bodyLimit = 64 * 1024;
};

HTTPSocket::HTTPSocket(Window& owner) : Control(owner), client_(std::make_unique<Client>(*this)) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const std::string& url) { client_->Start(QUrl(ToQt(url))); }

int HTTPSocket::TimeLimit() const { return client_->idle.interval(); }

void HTTPSocket::SetTimeLimit(int milliseconds) {
  client_->idle.setInterval(milliseconds);
  if (client_->reply) client_->idle.start();
}

long long HTTPSocket::BodyLimit() const { return client_->bodyLimit; }

}  // namespace fw
