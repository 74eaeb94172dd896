/*
 * Runs a loopback HTTP server that reads each connection up to the end of the request header and
 * then answers as the current mode says. The public setters only change the shared Impl state
 * (mode, status, body, pieces, per-path replies), which applies to requests whose header completes
 * afterwards. Paths and Heads record each request in arrival order. Impl's first member, NoProxy,
 * clears the proxy variables before the QTcpServer starts listening and, because members are
 * destroyed in reverse order, puts them back only after the server has closed.
 */
#include "support/HttpTestServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace harness {

namespace {
// Every variable of the environment through which libcurl may be told of a proxy.
const char* const ProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                      "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

// Clears the proxy variables while it lives and then puts back the ones there were.
class NoProxy {
 public:
  NoProxy() {
    for (const char* name : ProxyVariables) {
      const char* value = std::getenv(name);
      // An absent variable is stored as nullopt, so the destructor unsets it instead of setting it
      // to an empty value.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
  }
  ~NoProxy() {
    for (const auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }
  NoProxy(const NoProxy&) = delete;
  NoProxy& operator=(const NoProxy&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};
}  // namespace

struct HttpTestServer::Impl {
  NoProxy noProxy;
  enum class Mode { Respond, Raw, Pieces, Close, Hold, Endless, EndlessHeaders };
  QTcpServer server;
  Mode mode = Mode::Respond;
  int status = 200;
  std::string body;
  std::string contentType = "text/xml";
  std::string raw;
  std::vector<std::string> pieces;
  int pause = 0;
  std::map<std::string, std::string> rawAt;
  std::vector<std::string> paths;
  std::vector<std::string> heads;
  std::vector<QPointer<QTcpSocket>> held;

  void Answer(QTcpSocket* socket) const {
    // The reason phrase is " OK" below 400 and " Error" from 400 up, so Respond(404, ...) sends
    // "HTTP/1.1 404 Error".
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: " + QByteArray::fromStdString(contentType) +
             "\r\nContent-Length: " + QByteArray::number(qsizetype(body.size())) + "\r\nConnection: close\r\n\r\n";
    reply += QByteArray::fromStdString(body);
    socket->write(reply);
    // Queued bytes are still sent before the connection closes, so the reply is not cut short.
    socket->disconnectFromHost();
  }

  void AnswerRaw(QTcpSocket* socket, const std::string& bytes) const {
    socket->write(QByteArray::fromStdString(bytes));
    socket->disconnectFromHost();
  }

  // Writes the pieces from the next on, each after the pause, then closes; a connection the
  // client has closed meanwhile gets nothing more.
  void SendPieces(QPointer<QTcpSocket> socket, std::vector<std::string> rest, size_t next, int gap) const {
    // The QPointer reads as null once the socket has been deleted after a disconnect.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
    // With three pieces, next runs 0, 1, 2; at 3 it equals the size and the connection closes.
    if (next == rest.size()) return socket->disconnectFromHost();
    socket->write(QByteArray::fromStdString(rest[next]));
    socket->flush();
    // The first piece goes out at once and the pause falls between pieces. The socket is the
    // timer's context, so a deleted socket drops the pending step.
    QTimer::singleShot(gap, socket, [this, socket, rest = std::move(rest), next, gap]() mutable {
      SendPieces(socket, std::move(rest), next + 1, gap);
    });
  }

  // Keeps a little ahead of the client: more is written each time the last piece has gone.
  // A 200 status line, then a body without end, or header lines without end.
  void Stream(QTcpSocket* socket, bool headers) {
    socket->write(headers ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n");
    // In headers mode each piece is one 1012-byte header line and no blank line is ever sent, so
    // the header never ends; otherwise each piece is 16 KiB of body.
    const QByteArray piece = headers ? QByteArray("X-Filler: ") + QByteArray(1000, 'x') + "\r\n" : QByteArray(16 * 1024, 'x');
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, piece] {
      // A new piece is written only when the buffer has fully drained, so at most one piece waits
      // at a time.
      if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState) return;
      socket->write(piece);
    });
    socket->write(piece);
  }

  // Reads until the end of the request's header, then answers as the mode says.
  void Serve(QTcpSocket* socket) {
    // Sockets delete themselves on disconnect, which is why held sockets and piece timers go
    // through QPointer.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // Once a request's header is complete, later bytes on the same connection are ignored, so
      // each connection is answered once.
      if (socket->property("seen").toBool()) return;
      // The header may arrive over several reads, so the bytes build up in a property on the
      // socket.
      QByteArray request = socket->property("request").toByteArray() + socket->readAll();
      socket->setProperty("request", request);
      if (!request.contains("\r\n\r\n")) return;
      socket->setProperty("seen", true);
      // The second space-separated field of the request line: "GET /a HTTP/1.1" gives "/a"; a
      // proxied request gives the whole URL.
      const std::string path = request.split(' ').value(1).toStdString();
      paths.push_back(path);
      heads.push_back(request.left(request.indexOf("\r\n\r\n")).toStdString());
      // A per-path reply wins over the mode.
      if (auto at = rawAt.find(path); at != rawAt.end()) return AnswerRaw(socket, at->second);
      switch (mode) {
        case Mode::Respond: Answer(socket); break;
        case Mode::Raw: AnswerRaw(socket, raw); break;
        case Mode::Pieces: SendPieces(socket, pieces, 0, pause); break;
        case Mode::Close: socket->abort(); break;
        case Mode::Hold: held.emplace_back(socket); break;
        case Mode::Endless: Stream(socket, false); break;
        case Mode::EndlessHeaders: Stream(socket, true); break;
      }
    });
  }
};

HttpTestServer::HttpTestServer() : impl_(std::make_unique<Impl>()) {
  // Port 0 lets the system pick a free port, which Port reads back.
  if (!impl_->server.listen(QHostAddress::LocalHost, 0))
    throw std::runtime_error("the test server could not listen: " + impl_->server.errorString().toStdString());
  QObject::connect(&impl_->server, &QTcpServer::newConnection, &impl_->server, [this] {
    while (QTcpSocket* socket = impl_->server.nextPendingConnection()) impl_->Serve(socket);
  });
}

HttpTestServer::~HttpTestServer() = default;

std::string HttpTestServer::HostPort() const { return "127.0.0.1:" + std::to_string(Port()); }

int HttpTestServer::Port() const { return impl_->server.serverPort(); }

void HttpTestServer::Respond(int status, const std::string& body, const std::string& contentType) {
  impl_->mode = Impl::Mode::Respond;
  impl_->status = status;
  impl_->body = body;
  impl_->contentType = contentType;
}

void HttpTestServer::RespondRaw(const std::string& reply) {
  impl_->mode = Impl::Mode::Raw;
  impl_->raw = reply;
}

void HttpTestServer::RespondInPieces(const std::vector<std::string>& pieces, int pauseMilliseconds) {
  impl_->mode = Impl::Mode::Pieces;
  impl_->pieces = pieces;
  impl_->pause = pauseMilliseconds;
}

void HttpTestServer::RespondRawAt(const std::string& path, const std::string& reply) { impl_->rawAt[path] = reply; }

void HttpTestServer::CloseAtOnce() { impl_->mode = Impl::Mode::Close; }

void HttpTestServer::Hold() { impl_->mode = Impl::Mode::Hold; }

void HttpTestServer::Endless() { impl_->mode = Impl::Mode::Endless; }

void HttpTestServer::EndlessHeaders() { impl_->mode = Impl::Mode::EndlessHeaders; }

void HttpTestServer::Release() {
  // Only sockets still connected get the reply set by Respond; deleted or closed ones are skipped,
  // and the list is emptied, so Held reads 0 afterwards.
  for (const QPointer<QTcpSocket>& socket : impl_->held)
    if (socket && socket->state() == QAbstractSocket::ConnectedState) impl_->Answer(socket);
  impl_->held.clear();
}

const std::vector<std::string>& HttpTestServer::Paths() const { return impl_->paths; }

const std::vector<std::string>& HttpTestServer::Heads() const { return impl_->heads; }

int HttpTestServer::Held() const { return static_cast<int>(impl_->held.size()); }

bool HttpTestServer::HeldClosedWithin(int milliseconds) const {
  for (const QPointer<QTcpSocket>& socket : impl_->held)
    if (socket && socket->state() == QAbstractSocket::ConnectedState && !socket->waitForDisconnected(milliseconds))
      return false;
  return true;
}

}  // namespace harness
