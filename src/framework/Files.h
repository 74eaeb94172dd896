// Files: the user's preferences folder, and text files read and written one line at a time.
// Every failure is an IOException whose message says what could not be done and why.
#pragma once
#include <memory>
#include <string>

class QFile;
class QSaveFile;

namespace fw {

// A file or folder, named by its path; it need not exist.
class FolderItem {
 public:
  explicit FolderItem(std::string path);

  const std::string& NativePath() const { return path_; }
  // The item of that name inside this folder.
  FolderItem Child(const std::string& name) const;
  bool Exists() const;
  bool Directory() const;

 private:
  std::string path_;
};

// The user's preferences folder: the configuration folder of the desktop (XDG_CONFIG_HOME when
// set, else ~/.config). It may not exist yet; writing a file into it creates it.
FolderItem PreferencesFolder();

// Reads a text file line by line. A line ends at LF, CR or CRLF, so files made on any system
// read alike; the text is UTF-8.
class TextInputStream {
 public:
  // Opens the file for reading.
  explicit TextInputStream(const FolderItem& file);
  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // The next line without its ending; the empty text once the file is used up.
  std::string ReadLine();
  bool EndOfFile() const;

 private:
  std::string path_;
  std::unique_ptr<QFile> file_;
};

// Writes a text file anew, lines ended by LF. The lines go to a temporary file in the same
// folder, which takes the old file's place only when Close has written and flushed all of it:
// a failure at any point, or a stream dropped without Close, leaves the old file as it was.
// The folder is created when it is missing.
class TextOutputStream {
 public:
  explicit TextOutputStream(const FolderItem& file);
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  void WriteLine(const std::string& line);
  // Puts the new file in place of the old one.
  void Close();

 private:
  std::string path_;
  std::unique_ptr<QSaveFile> file_;
};

}  // namespace fw
