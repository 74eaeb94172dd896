#include "framework/HTTPSocket.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace fw {

// Owns the toolkit's client and watches the window: closing it drops the request, so a late
// answer can never reach a window that is gone or about to go.
struct HTTPSocket::Client : QObject {
  explicit Client(HTTPSocket& socket) : socket(socket) {
    if (QMainWindow* frame = socket.Owner().Frame()) frame->installEventFilter(this);
  }
  ~Client() override { Drop(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) Drop();
    return QObject::eventFilter(watched, event);
  }

  void Drop() {
    if (!reply) return;
    QNetworkReply* gone = reply;
    reply = nullptr;
    gone->disconnect(this);  // abort() reports finished at once; that must reach nobody
    gone->abort();
    gone->deleteLater();
  }

  void Finished(QNetworkReply* done) {
    if (done != reply) return;
    reply = nullptr;
    done->deleteLater();
    const std::string url = done->url().toString().toStdString();
    const QVariant status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
      const int code = static_cast<int>(done->error());
      Dispatch([&] {
        if (socket.Error) socket.Error(socket, code);
      });
      return;
    }
    // Any HTTP answer is a page, whatever its status: the caller decides what a status means.
    InternetHeaders headers;
    for (const auto& [name, value] : done->rawHeaderPairs())
      headers.emplace_back(name.toStdString(), value.toStdString());
    const std::string body = done->readAll().toStdString();
    const int code = status.toInt();
    Dispatch([&] {
      if (socket.PageReceived) socket.PageReceived(socket, url, code, headers, body);
    });
  }

  HTTPSocket& socket;
  QNetworkAccessManager manager;
  QNetworkReply* reply = nullptr;
};

HTTPSocket::HTTPSocket(Window& owner) : Control(owner), client_(std::make_unique<Client>(*this)) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const std::string& url) {
  client_->Drop();
  QNetworkRequest request{QUrl(QString::fromStdString(url))};
  QNetworkReply* reply = client_->manager.get(request);
  client_->reply = reply;
  QObject::connect(reply, &QNetworkReply::finished, client_.get(), [client = client_.get(), reply] {
    client->Finished(reply);
  });
}

void HTTPSocket::Disconnect() { client_->Drop(); }

bool HTTPSocket::Busy() const { return client_->reply != nullptr; }

}  // namespace fw
