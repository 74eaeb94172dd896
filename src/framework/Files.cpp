#include "framework/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "framework/Errors.h"

namespace fw {

namespace {

QString ToQt(const std::string& path) { return QString::fromStdString(path); }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void Fail(const std::string& what, const std::string& path, const QString& reason) {
  // A short write leaves no reason of its own: the disk or a size limit took only part of it.
  std::string why = reason.isEmpty() ? "only part of it could be written" : reason.toStdString();
  throw IOException(what + " " + Quoted(path) + ": " + why);
}

void MakeFolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw IOException("cannot create the folder " + Quoted(folder.string()) + ": " + error.message());
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const {
  return FolderItem((std::filesystem::path(path_) / name).string());
}

bool FolderItem::Exists() const { return QFileInfo::exists(ToQt(path_)); }

bool FolderItem::Directory() const { return QFileInfo(ToQt(path_)).isDir(); }

FolderItem PreferencesFolder() {
  QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (location.isEmpty()) throw IOException("the user's preferences folder is not known");
  return FolderItem(location.toStdString());
}

TextInputStream::TextInputStream(const FolderItem& file)
    : path_(file.NativePath()), file_(std::make_unique<QFile>(ToQt(path_))) {
  if (!file_->open(QIODevice::ReadOnly)) Fail("cannot open", path_, file_->errorString());
  // A byte-order mark that some editors put first is no part of the text.
  if (file_->peek(3) == QByteArray("\xEF\xBB\xBF", 3)) file_->skip(3);
}

TextInputStream::~TextInputStream() = default;

std::string TextInputStream::ReadLine() {
  std::string line;
  char c = 0;
  while (file_->getChar(&c)) {
    if (c == '\n') return line;
    if (c == '\r') {
      char next = 0;
      if (file_->peek(&next, 1) == 1 && next == '\n') file_->getChar(&next);
      return line;
    }
    line.push_back(c);
  }
  if (file_->error() != QFileDevice::NoError) Fail("cannot read", path_, file_->errorString());
  return line;
}

bool TextInputStream::EndOfFile() const { return file_->atEnd(); }

TextOutputStream::TextOutputStream(const FolderItem& file) : path_(file.NativePath()) {
  MakeFolderOf(path_);
  file_ = std::make_unique<QSaveFile>(ToQt(path_));
  if (!file_->open(QIODevice::WriteOnly)) Fail("cannot create", path_, file_->errorString());
}

// Without a commit the temporary file is removed and the old file stays.
TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::WriteLine(const std::string& line) {
  if (!file_->isOpen()) throw IOException("the file " + Quoted(path_) + " is already closed");
  std::string text = line + "\n";
  if (file_->write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
    Fail("cannot write", path_, file_->errorString());
}

void TextOutputStream::Close() {
  if (!file_->isOpen()) return;
  // The commit would rename a file that its final flush left short: flush and test first.
  if (!file_->flush()) Fail("cannot write", path_, file_->errorString());
  if (!file_->commit()) Fail("cannot write", path_, file_->errorString());
}

}  // namespace fw
