// Modal message boxes: the button codes of MsgBox, and MessageDialog.
#pragma once
#include <string>
#include <vector>

namespace fw {

// Button codes of MsgBox: the sum of a button set, an icon and the default button.
//   sets:    0 OK, 1 OK+Cancel, 2 Abort+Retry+Ignore, 3 Yes+No+Cancel, 4 Yes+No, 5 Retry+Cancel
//   icons:   16 stop, 32 question, 48 caution, 64 note
//   default: 0 first, 256 second, 512 third
// Result: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
namespace msgbox {
inline constexpr int OKButton = 0;
inline constexpr int OKCancelButtons = 1;
inline constexpr int AbortRetryIgnoreButtons = 2;
inline constexpr int YesNoCancelButtons = 3;
inline constexpr int YesNoButtons = 4;
inline constexpr int RetryCancelButtons = 5;

// Icons, of MsgBox and of MessageDialog alike.
inline constexpr int StopIcon = 16;
inline constexpr int QuestionIcon = 32;
inline constexpr int CautionIcon = 48;
inline constexpr int NoteIcon = 64;

inline constexpr int FirstButtonDefault = 0;
inline constexpr int SecondButtonDefault = 256;
inline constexpr int ThirdButtonDefault = 512;

// The button pressed.
inline constexpr int OKPressed = 1;
inline constexpr int CancelPressed = 2;
inline constexpr int AbortPressed = 3;
inline constexpr int RetryPressed = 4;
inline constexpr int IgnorePressed = 5;
inline constexpr int YesPressed = 6;
inline constexpr int NoPressed = 7;
}  // namespace msgbox

int MsgBox(const std::string& text, int buttons = 0, const std::string& title = "");

// A dialog with a message, an explanation, an icon and up to three buttons.
class MessageDialog {
 public:
  std::string Title;
  std::string Message;
  std::string Explanation;
  int Icon = 0;  // one of the msgbox icons, or 0 for none
  std::string ActionButton = "OK";
  std::string CancelButton;       // shown when not empty
  std::string AlternateButton;    // shown when not empty
  enum class Pressed { Action, Cancel, Alternate };
  // Shows the dialog modally and returns which button was pressed.
  Pressed ShowModal();
};

}  // namespace fw
