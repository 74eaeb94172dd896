#include "framework/OneCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

namespace {

namespace fs = std::filesystem;

// The whole conversation: a later start asks, the running copy says yes when it came forward
// and closes the connection without a word when it is closing.
const QByteArray Request = "front\n";
const QByteArray Yes = "yes\n";
// Nothing longer is a request; a peer that sends more without ending its line is cut off.
constexpr qint64 LongestRequest = 64;

// A socket's address holds at most 107 bytes. Where the folder's own path is too long, the
// socket goes to the user's own runtime folder (no other user can put a socket there to answer
// in the running copy's place) under a name made from the folder's real path, which stays the
// same however the folder is spelt.
std::string SocketAddress(const std::string& folder, const std::string& name) {
  const std::string beside = folder + "/" + name + ".socket";
  if (beside.size() < sizeof(sockaddr_un{}.sun_path)) return beside;
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  const QByteArray key = QByteArray::fromStdString(error ? folder : real.string());
  const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
  return FromQt(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)) + "/" + name + "-" +
         digest.toStdString() + ".socket";
}

// Asks the copy serving at the address to come to the front; whether it said it did before the
// deadline. A copy that is not there yet, or no longer, gives no answer.
bool AskToFront(const QString& address, const QDeadlineTimer& deadline) {
  QLocalSocket socket;
  QEventLoop loop;
  QByteArray answer;
  QObject::connect(&socket, &QLocalSocket::connected, &socket, [&socket] { socket.write(Request); });
  QObject::connect(&socket, &QLocalSocket::readyRead, &socket, [&] {
    answer += socket.read(LongestRequest);
    if (answer.contains('\n') || answer.size() >= LongestRequest) loop.quit();
  });
  QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
  // The event loop, not a blocking wait: the copy asked may be served on this very thread.
  socket.connectToServer(address);
  if (socket.state() != QLocalSocket::UnconnectedState) loop.exec();
  return answer == Yes;
}

void Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

OneCopy::OneCopy(std::string name) : name_(std::move(name)) {}

OneCopy::~OneCopy() {
  // The socket goes first, so that no later start is told yes by a copy that has let go.
  server_.reset();
  // The lock file stays: removing it could part a later start that has just opened it from the
  // one after, each then locking a file of its own.
  if (lock_ >= 0) ::close(lock_);
}

OneCopy::Start OneCopy::Begin(std::function<bool()> toFront, int waitMs) {
  toFront_ = std::move(toFront);
  std::string folder;
  try {
    folder = PreferencesFolder().NativePath();
  } catch (const IOException&) {
    return Start::Unguarded;
  }
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  lockPath_ = folder + "/" + name_ + ".lock";
  socketPath_ = SocketAddress(folder, name_);
  // Not waiting on a named pipe, nor following a link out of the folder. The file is the user's
  // alone: anyone who could open it could hold the lock and keep every start waiting.
  lock_ = ::open(lockPath_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  // A folder that refuses a new file may still let the preferences file be written in place:
  // then the folder itself is locked, as every start there does.
  if (lock_ < 0) lock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) return Start::Unguarded;
  // One that another user owns is no guard of this user's: run without it rather than wait on it.
  struct stat owner {};
  if (::fstat(lock_, &owner) != 0 || owner.st_uid != ::getuid()) {
    ::close(lock_);
    lock_ = -1;
    return Start::Unguarded;
  }
  if (S_ISREG(owner.st_mode) && (owner.st_mode & 077) != 0) ::fchmod(lock_, owner.st_mode & 0700);

  // A start that does not run keeps no hold on the lock file.
  auto letGo = [this](Start start) {
    ::close(lock_);
    lock_ = -1;
    return start;
  };
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    // A session that ends during the wait ends the start: its loops would not wait any more.
    if (SessionEnded()) return letGo(Start::Ended);
    if (::flock(lock_, LOCK_EX | LOCK_NB) == 0) {
      Serve();
      return Start::Runs;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return letGo(Start::Unguarded);
    if (AskToFront(ToQt(socketPath_), deadline)) return letGo(Start::HandedOver);
    if (deadline.hasExpired()) return letGo(Start::NoAnswer);
    // The copy is starting and not yet serving, or closing and about to let go.
    Pause(50);
  }
}

void OneCopy::Serve() {
  const QString address = ToQt(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  // A socket left by a copy that was killed: no live copy serves there while this one holds
  // the lock.
  QLocalServer::removeServer(address);
  // Where no socket can be made, later starts find no one to ask and give up at their deadline.
  if (!server_->listen(address)) return;
  QLocalServer* server = server_.get();
  QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
    while (QLocalSocket* peer = server->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
        if (!peer->canReadLine()) {
          if (peer->bytesAvailable() > LongestRequest) peer->abort();
          return;
        }
        bool met = false;
        if (peer->readLine(LongestRequest + 1) == Request) Dispatch([&] { met = toFront_(); });
        if (met) peer->write(Yes);
        peer->disconnectFromServer();
      });
    }
  });
}

void BringToFront(Window& window) {
  QMainWindow* frame = window.Frame();
  // A window still being built shows itself, in front, once it is ready.
  if (!frame->isVisible()) return;
  frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
  frame->raise();
  frame->activateWindow();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace fw
