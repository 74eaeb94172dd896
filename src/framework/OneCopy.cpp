#include "framework/OneCopy.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/private/QtConvert.h"

namespace fw {

namespace {

namespace fs = std::filesystem;

// The whole conversation: a later start asks, and the running copy says that it came forward,
// that it is closing, or that it is closing but waits for the person; a copy that cannot tell
// closes the connection without a word.
const QByteArray Request = "front\n";
const QByteArray CameForward = "yes\n";
const QByteArray IsClosing = "closing\n";
const QByteArray ClosingAsks = "asking\n";
// Nothing longer is a request; a peer that sends more without ending its line is cut off.
constexpr qint64 LongestRequest = 64;
// A later start asks at once; a peer that says nothing for this long holds a descriptor of the
// running copy's for nothing and is cut off.
constexpr int IdleConnectionMs = 2000;

enum class Reply { None, Front, Closing, ClosingAsks };

// Whether the folder is the user's alone: made when missing, and then the user's own folder
// (not a link to one), closed to everyone else (made so where it was not).
bool UsersOwnFolder(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return (info.st_mode & 07777) == 0700 || ::chmod(path.c_str(), 0700) == 0;
}

// The user's runtime folder, where no other user can reach a socket or hold a lock: the session's
// XDG_RUNTIME_DIR, or where there is none (or it will not do), the one that the toolkit's
// programs use then, "runtime-" and the user's name in the temporary folder. Empty where neither
// is the user's alone, or the address of the file named `leaf` there would be too long for a
// socket's.
std::string RuntimeFolder(const std::string& leaf) {
  // The toolkit gives no temporary folder where TMPDIR names none that exists.
  const QString temporary = QDir::tempPath();
  std::string fallback = (temporary.isEmpty() ? std::string("/tmp") : FromQt(temporary)) + "/runtime-";
  if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr)
    fallback += user->pw_name;
  else
    fallback += std::to_string(::geteuid());
  const char* session = std::getenv("XDG_RUNTIME_DIR");
  for (const std::string& folder : {std::string(session != nullptr ? session : ""), fallback}) {
    if ((folder + "/" + leaf).size() < sizeof(sockaddr_un{}.sun_path) && UsersOwnFolder(folder)) return folder;
  }
  return {};
}

// The folder's real path, the same however it is spelt; as written where it has none.
std::string RealPath(const std::string& folder) {
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  return error ? fs::absolute(folder, error).lexically_normal().string() : real.string();
}

// Opens, making it when missing, a lock file of the user's own, closed to everyone else (made so
// where it was not): anyone who could open it could hold the lock and keep every start waiting,
// or write an address of their own in it. Not waiting on a named pipe, nor following a link.
// -1 where there can be none: the folder refuses a new file, or the name stands for a link,
// something other than a file, or another user's file.
int OpenOwnLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  if ((info.st_mode & 077) != 0) ::fchmod(fd, info.st_mode & 0700);
  return fd;
}

// The lock file holds the running copy's address on a line of its own, so that a later start
// finds the copy however its own runtime folder is set; an empty address empties it.
void WriteAddress(int lock, const std::string& address) {
  if (::ftruncate(lock, 0) != 0 || address.empty()) return;
  const std::string line = address + "\n";
  if (::pwrite(lock, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size())) {
    // Half an address is none: a later start reads only a whole line.
    if (::ftruncate(lock, 0) != 0) return;
  }
}

// The address in the lock file; empty until the copy that holds it has written a whole line.
std::string AddressIn(int lock) {
  char text[sizeof(sockaddr_un{}.sun_path) + 1];
  const ssize_t got = ::pread(lock, text, sizeof text, 0);
  if (got <= 0) return {};
  const std::string_view written(text, static_cast<size_t>(got));
  const size_t end = written.find('\n');
  return end == std::string_view::npos ? std::string() : std::string(written.substr(0, end));
}

// Asks the copy serving at the address to come to the front; its reply before the deadline. A
// copy that is not there yet, or no longer, gives none.
Reply AskToFront(const QString& address, const QDeadlineTimer& deadline) {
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
  if (answer == CameForward) return Reply::Front;
  if (answer == IsClosing) return Reply::Closing;
  if (answer == ClosingAsks) return Reply::ClosingAsks;
  return Reply::None;
}

const QByteArray& Word(OneCopy::Answer answer) {
  switch (answer) {
    case OneCopy::Answer::Front: return CameForward;
    case OneCopy::Answer::Closing: return IsClosing;
    case OneCopy::Answer::ClosingAsks: break;
  }
  return ClosingAsks;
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
  if (runtimeLock_ >= 0) ::close(runtimeLock_);
}

OneCopy::Start OneCopy::Begin(std::function<Answer()> toFront, int waitMs) {
  toFront_ = std::move(toFront);
  try {
    folder_ = PreferencesFolder().NativePath();
  } catch (const IOException&) {
    return Start::Unguarded;
  }
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  const std::string key = QCryptographicHash::hash(QByteArray::fromStdString(RealPath(folder_)),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(32)
                              .toStdString();
  const std::string inRuntime = name_ + "-" + key;
  const std::string runtime = RuntimeFolder(inRuntime + ".socket");
  if (!runtime.empty()) socketPath_ = runtime + "/" + inRuntime + ".socket";
  // Beside the preferences file, the lock guards the file for every session that reaches it,
  // whatever its runtime folder. Where none can be had there, the runtime folder holds it.
  lockPath_ = folder_ + "/" + name_ + ".lock";
  lock_ = OpenOwnLockFile(lockPath_);
  const std::string runtimeLockPath = runtime.empty() ? std::string() : runtime + "/" + inRuntime + ".lock";
  if (lock_ < 0 && !runtime.empty()) {
    lockPath_ = runtimeLockPath;
    lock_ = OpenOwnLockFile(lockPath_);
  } else if (lock_ >= 0 && !runtime.empty()) {
    // A copy that started while nothing could be locked beside the file holds the runtime
    // folder's lock alone, and runs on even once the file is free: the start takes that lock
    // as well, so the two never run side by side.
    runtimeLock_ = OpenOwnLockFile(runtimeLockPath);
  }
  if (lock_ < 0) {
    lockPath_.clear();
    return Start::Unguarded;
  }

  // A start that does not run keeps no hold on the lock file.
  auto letGo = [this](Start start) {
    ::close(lock_);
    lock_ = -1;
    if (runtimeLock_ >= 0) ::close(runtimeLock_);
    runtimeLock_ = -1;
    return start;
  };
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    // A session that ends during the wait ends the start: its loops would not wait any more.
    if (SessionEnded()) return letGo(Start::Ended);
    int held = lock_;
    if (::flock(lock_, LOCK_EX | LOCK_NB) == 0) {
      if (runtimeLock_ < 0 || ::flock(runtimeLock_, LOCK_EX | LOCK_NB) == 0) {
        Serve();
        return Start::Runs;
      }
      const int error = errno;
      ::flock(lock_, LOCK_UN);
      if (error == EINTR) continue;
      if (error != EWOULDBLOCK) {
        // The runtime folder's lock cannot be taken at all: the one beside the file guards.
        ::close(runtimeLock_);
        runtimeLock_ = -1;
        continue;
      }
      // The copy that holds the runtime folder's lock alone runs on this folder.
      held = runtimeLock_;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EWOULDBLOCK) {
      return letGo(Start::Unguarded);
    }
    // No address yet: the copy is starting and not yet serving.
    const std::string address = AddressIn(held);
    const Reply reply = address.empty() ? Reply::None : AskToFront(ToQt(address), deadline);
    if (reply == Reply::Front) return letGo(Start::HandedOver);
    // The person has to answer first: waiting would only keep them guessing.
    if (reply == Reply::ClosingAsks) return letGo(Start::Closing);
    if (deadline.hasExpired()) return letGo(Start::NoAnswer);
    // Starting and not yet serving, or closing and about to let go.
    Pause(50);
  }
}

void OneCopy::Serve() {
  // What an earlier copy wrote is no longer true.
  WriteAddress(lock_, {});
  if (runtimeLock_ >= 0) WriteAddress(runtimeLock_, {});
  // Without a runtime folder there is no socket: later starts find no one to ask and say so.
  if (socketPath_.empty()) return;
  const QString address = ToQt(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  // A socket left by a copy that was killed: no live copy serves there while this one holds
  // the lock.
  QLocalServer::removeServer(address);
  if (!server_->listen(address)) {
    server_.reset();
    return;
  }
  // The folder already keeps everyone else out; the socket does too, whatever the umask.
  ::chmod(socketPath_.c_str(), 0600);
  WriteAddress(lock_, socketPath_);
  if (runtimeLock_ >= 0) WriteAddress(runtimeLock_, socketPath_);
  QLocalServer* server = server_.get();
  QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
    while (QLocalSocket* peer = server->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      QTimer::singleShot(IdleConnectionMs, peer, [peer] {
        peer->abort();
        peer->deleteLater();
      });
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
        if (!peer->canReadLine()) {
          if (peer->bytesAvailable() > LongestRequest) peer->abort();
          return;
        }
        std::optional<Answer> answer;
        if (peer->readLine(LongestRequest + 1) == Request) Dispatch([&] { answer = toFront_(); });
        if (answer) peer->write(Word(*answer));
        peer->disconnectFromServer();
      });
    }
  });
}

}  // namespace fw
