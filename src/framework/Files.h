// Files: the user's preferences folder, and text files read and written one line at a time.
// Every failure is an IOException whose message says what could not be done and why.
#pragma once
#include <cstddef>
#include <string>

namespace fw {

// A file or folder, named by its path; it need not exist.
class FolderItem {
 public:
  explicit FolderItem(std::string path);

  const std::string& NativePath() const { return path_; }
  // The item of that name inside this folder.
  FolderItem Child(const std::string& name) const;
  bool Exists() const;
  // Whether it is a regular file, or a symbolic link to one.
  bool IsRegularFile() const;
  // Moves the item (a symbolic link itself, not what it names) to a free name in its own
  // folder: `name`, or where that is taken `name-2`, `name-3` and so on. Nothing that is there
  // is replaced. Gives the item under its new name.
  FolderItem MoveAside(const std::string& name) const;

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
  // Reads the whole file at once. Only a regular file of at most `largestFile` bytes is taken:
  // a named pipe, a device, a folder or a larger file is refused before it could block the
  // program or fill its memory.
  TextInputStream(const FolderItem& file, std::size_t largestFile, std::size_t largestLine);

  // The next line without its ending; the empty text once the file is used up. A line longer
  // than `largestLine` bytes is refused.
  std::string ReadLine();

 private:
  std::string path_;
  std::string text_;
  std::size_t largestLine_;
  std::size_t next_ = 0;
  int lineNumber_ = 0;
};

// Writes a text file anew, lines ended by LF. Nothing reaches the disk before Close, so a
// stream dropped without Close leaves the old file as it was. The folder is created when it
// is missing.
//
// Close writes the text to a temporary file in the same folder and renames that over the old
// file, so a failure part-way leaves the old file whole. Where the folder refuses a new file
// or the rename, Close writes the file itself in place instead, as deleting and creating it
// anew would. Either way the entry of that name becomes a regular file: a symbolic link there
// is replaced, not followed, as is an empty folder. Temporary files that an earlier save left
// behind when it was cut short are removed first.
class TextOutputStream {
 public:
  explicit TextOutputStream(const FolderItem& file);

  void WriteLine(const std::string& line);
  // Puts the new file in place of the old one.
  void Close();

 private:
  std::string path_;
  std::string text_;
  bool closed_ = false;
};

// A write past the file-size limit (ulimit -f) ends the process with SIGXFSZ unless the signal
// is ignored; ignored, the write fails with an error that can be reported. Called at start-up.
void IgnoreFileSizeLimitSignal();

}  // namespace fw
