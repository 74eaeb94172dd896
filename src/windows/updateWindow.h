// The Update window: fetches the update file as it opens, then reports the running version as
// current or offers the version the file names. It keeps nothing between events.
#pragma once
#include <string>

#include "framework/HTTPSocket.h"
#include "framework/Window.h"

namespace fw {
class Label;
class ProgressBar;
class PushButton;
}  // namespace fw

class updateWindow : public fw::Window {
 public:
  // The live Update window, built when there is none; building it sends the request.
  static updateWindow& Instance();

  // What the request for the update file may take. The file is a few hundred bytes from the
  // maker's own server; anything far larger, far slower or sent elsewhere is no update file.
  static constexpr fw::HTTPLimits TransferLimits{
      30000,      // milliseconds without receiving a byte
      64 * 1024,  // bytes of body
      10,         // redirects in a row, each within the same scheme, host and port
  };

  // The codes of a complete reply that is no update file, shown as a communication error
  // beside the client's own (fw::HTTPSocket): a final status outside 200-299 gives the status
  // itself (300-999, no client code lies there), a body without the start and end tag of
  // CurrentVersion gives NotAnUpdateFileError.
  static constexpr int NotAnUpdateFileError = 2001;

  fw::Label& Label1() const;
  fw::ProgressBar& ProgressBar1() const;
  fw::HTTPSocket& hp() const;
  fw::PushButton& PushButton1() const;

  void hp_PageReceived(fw::HTTPSocket& socket, const std::string& url, int status,
                       const fw::InternetHeaders& headers, const std::string& body);
  void hp_Error(fw::HTTPSocket& socket, int code);
  // Cancel: closes the window; a request still under way is dropped with it.
  void PushButton1_Action(fw::PushButton& button);

  // The tags of an element of the update file, and its value: the text between the first
  // start tag in the body and the first end tag after it, unchanged.
  std::string startTag(const std::string& name) const;
  std::string endTag(const std::string& name) const;
  std::string returnValue(const std::string& body, const std::string& name) const;
  // The upgrade offer: download, the maker's web site, or cancel.
  void askUpgrade(const std::string& version, const std::string& description, const std::string& download,
                  bool free);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  // Whether the version text's first three fields are the running version's numbers.
  static bool IsRunningVersion(const std::string& version);
  // Whether the body holds the start tag of the element and an end tag after it.
  bool HasElement(const std::string& body, const std::string& name) const;
};
