// The Self Test window: the running version and the button that starts an update check.
#pragma once
#include "framework/Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

class selfTest : public fw::Window {
 public:
  // The live Self Test window, built (not yet shown) when there is none.
  static selfTest& Instance();

  fw::Label& Label1() const;
  fw::Label& Label2() const;
  fw::PushButton& PushButton1() const;

  // Shows the running application's long version.
  void Label2_Open(fw::Label& label);
  // "Check for Updates": shows the Update window, which checks as it opens.
  void PushButton1_Action(fw::PushButton& button);

 protected:
  void Layout() override;
  void CreateControls() override;
};
