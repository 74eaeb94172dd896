// The one place where a test replaces what a person answers or perceives. Production code
// leaves every member empty and the framework then does the real thing.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMessageBox;

namespace fw {

struct MessageRequest {
  std::string Title;
  std::string Message;
  std::string Explanation;
  std::vector<std::string> Buttons;  // captions, in the order the dialog shows them
  int DefaultButton = 0;             // index into Buttons
  int Icon = 0;                      // 16 stop, 32 question, 48 caution, 64 note, 0 none
};

// What the print dialog would answer: nothing (cancel), or a PDF file to print into.
struct PrintAnswer {
  std::optional<std::string> PdfFile;
};

struct Seams {
  // Modal dialogs: the real box is built and shown with all its texts and settings; this answers
  // in the person's place while it is up, with the index of the button pressed (in the order of
  // the request's buttons). The live box may be looked at, not changed.
  std::function<int(const MessageRequest&, QMessageBox& shown)> modalAnswer;
  // Speech: the text and the interrupt flag.
  std::function<void(const std::string&, bool)> speak;
  // The print dialog's outcome.
  std::function<PrintAnswer()> printDialog;
  // The browser or mail client.
  std::function<void(const std::string&)> showURL;
  std::function<void()> beep;
  // The random order of a shuffle.
  std::function<void(std::vector<int>&)> shuffle;
  // Seconds since the epoch, for time stamps.
  std::function<long long()> now;
  // Host (and optional :port) of the update server.
  std::optional<std::string> updateHost;
  // The file libcurl is loaded from in place of its soname: a machine where it is missing or
  // broken.
  std::optional<std::string> transferLibrary;
};

Seams& seams();

}  // namespace fw
