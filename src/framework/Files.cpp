#include "framework/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "framework/Errors.h"
#include "framework/private/QtConvert.h"

namespace fw {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Reason(int error) { return std::system_category().message(error); }

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::string& why) {
  throw IOException(what + " " + Quoted(path) + ": " + why);
}

[[noreturn]] void FailWith(const std::string& what, const std::string& path, int error) {
  Fail(what, path, Reason(error));
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes it now; the result of close is itself a report of the last writes.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Why an item that is there cannot be used as a text file; empty for a regular file.
std::string NotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

std::string SizeText(std::size_t bytes) {
  return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KB" : std::to_string(bytes) + " bytes";
}

void MakeFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw IOException("cannot create the folder " + Quoted(folder.string()) + ": " + error.message());
}

fs::path FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Writes all of the text, or gives the error that stopped it.
int WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// The temporary files of a save are the file's name, a dot and six letters or digits.
bool IsTemporaryName(const std::string& name, const std::string& file) {
  if (name.size() != file.size() + 7 || name.compare(0, file.size(), file) != 0 || name[file.size()] != '.')
    return false;
  for (std::size_t i = file.size() + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// A save holds a lock on its temporary file until it ends, and the lock dies with its process:
// a temporary file that nobody holds is a leftover of a save that was cut short. Whatever
// cannot be removed is left for a later save.
void RemoveLeftovers(const std::string& path) {
  const std::string file = fs::path(path).filename().string();
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(path), error), end; !error && it != end; it.increment(error)) {
    const fs::path& candidate = it->path();
    if (!IsTemporaryName(candidate.filename().string(), file)) continue;
    Descriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) ::unlink(candidate.c_str());
  }
}

// A new temporary file beside the file, locked, with the mode a newly created file gets.
int CreateTemporary(const std::string& path, std::string& name) {
  static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + ".";
    for (int i = 0; i < 6; ++i) name += Letters[pick(random)];
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

bool FolderRefuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Makes the rename itself last through a crash of the machine; a folder that cannot be synced
// still holds the new file.
void SyncFolder(const std::string& path) {
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}

// Writes the text beside the file and renames it over the file. Gives false, with nothing
// changed, where the folder does not allow that.
bool ReplaceByRename(const std::string& path, const std::string& text) {
  std::string temporary;
  Descriptor fd(CreateTemporary(path, temporary));
  if (fd.Get() < 0) {
    if (FolderRefuses(errno)) return false;
    FailWith("cannot create", path, errno);
  }
  auto abandon = [&](const char* what, int error) {
    ::unlink(temporary.c_str());
    FailWith(what, path, error);
  };
  if (int error = WriteAll(fd.Get(), text)) abandon("cannot write", error);
  if (::fsync(fd.Get()) != 0) abandon("cannot write", errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    // An empty folder of that name goes, as deleting it would remove it; a full one stays.
    bool replaced = error == EISDIR && ::rmdir(path.c_str()) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
      ::unlink(temporary.c_str());
      if (FolderRefuses(error)) return false;
      FailWith("cannot replace", path, error);
    }
  }
  SyncFolder(path);
  // Closing releases the lock; the file is already in place.
  fd.Close();
  return true;
}

// Truncates the file and writes it anew, through a symbolic link as creating it would.
void WriteInPlace(const std::string& path, const std::string& text) {
  // Not waiting: a named pipe without a reader refuses at once instead of blocking.
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
  if (fd.Get() < 0) FailWith("cannot create", path, errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) FailWith("cannot write", path, errno);
  if (std::string why = NotARegularFile(info.st_mode); !why.empty()) Fail("cannot write", path, why);
  if (::ftruncate(fd.Get(), 0) != 0) FailWith("cannot write", path, errno);
  if (int error = WriteAll(fd.Get(), text)) FailWith("cannot write", path, error);
  if (::fsync(fd.Get()) != 0 || fd.Close() != 0) FailWith("cannot write", path, errno);
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const {
  return FolderItem((fs::path(path_) / name).string());
}

bool FolderItem::Exists() const { return QFileInfo::exists(ToQt(path_)); }

bool FolderItem::IsRegularFile() const {
  struct stat info {};
  return ::stat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FolderItem FolderItem::MoveAside(const std::string& name) const {
  const fs::path folder = FolderOf(path_);
  for (unsigned long number = 1;; ++number) {
    const std::string target = (folder / (number == 1 ? name : name + "-" + std::to_string(number))).string();
    int moved = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    // A file system that cannot rename without replacing: the name is looked at first, which
    // holds as long as nothing else names files in this folder.
    if (moved != 0 && errno == EINVAL) {
      struct stat taken {};
      if (::lstat(target.c_str(), &taken) == 0) {
        errno = EEXIST;
      } else if (errno == ENOENT) {
        moved = ::rename(path_.c_str(), target.c_str());
      }
    }
    if (moved == 0) {
      SyncFolder(target);
      return FolderItem(target);
    }
    if (int error = errno; error != EEXIST)
      throw IOException("cannot move " + Quoted(path_) + " to " + Quoted(target) + ": " + Reason(error));
  }
}

FolderItem PreferencesFolder() {
  QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (location.isEmpty()) throw IOException("the user's preferences folder is not known");
  return FolderItem(FromQt(location));
}

TextInputStream::TextInputStream(const FolderItem& file, std::size_t largestFile, std::size_t largestLine)
    : path_(file.NativePath()), largestLine_(largestLine) {
  // Looked at before it is opened: opening a named pipe waits for a writer, and opening a
  // device can set it going.
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) FailWith("cannot open", path_, errno);
  if (std::string why = NotARegularFile(info.st_mode); !why.empty()) Fail("cannot open", path_, why);
  Descriptor fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) FailWith("cannot open", path_, errno);
  // The name may have come to stand for something else in between.
  if (::fstat(fd.Get(), &info) != 0) FailWith("cannot open", path_, errno);
  if (std::string why = NotARegularFile(info.st_mode); !why.empty()) Fail("cannot open", path_, why);

  // One byte more than allowed is read, so that a file that grew meanwhile is refused as well.
  const std::string tooLarge = "it is larger than " + SizeText(largestFile);
  if (static_cast<unsigned long long>(info.st_size) > largestFile) Fail("cannot read", path_, tooLarge);
  text_.resize(largestFile + 1);
  std::size_t got = 0;
  while (got < text_.size()) {
    ssize_t n = ::read(fd.Get(), text_.data() + got, text_.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailWith("cannot read", path_, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > largestFile) Fail("cannot read", path_, tooLarge);
  text_.resize(got);
  // A byte-order mark that some editors put first is no part of the text.
  if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) next_ = 3;
}

std::string TextInputStream::ReadLine() {
  ++lineNumber_;
  const std::size_t start = next_;
  const std::size_t end = std::min(text_.find_first_of("\r\n", start), text_.size());
  if (end - start > largestLine_)
    Fail("cannot read", path_, "its line " + std::to_string(lineNumber_) + " is longer than " + SizeText(largestLine_));
  next_ = end;
  if (next_ < text_.size() && text_[next_++] == '\r' && next_ < text_.size() && text_[next_] == '\n') ++next_;
  return text_.substr(start, end - start);
}

TextOutputStream::TextOutputStream(const FolderItem& file) : path_(file.NativePath()) { MakeFolderOf(path_); }

void TextOutputStream::WriteLine(const std::string& line) {
  if (closed_) throw IOException("the file " + Quoted(path_) + " is already closed");
  text_ += line;
  text_ += '\n';
}

void TextOutputStream::Close() {
  if (closed_) return;
  closed_ = true;
  RemoveLeftovers(path_);
  if (!ReplaceByRename(path_, text_)) WriteInPlace(path_, text_);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace fw
