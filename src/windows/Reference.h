// The references window: three buttons, each opening one bingo web page in the browser.
#pragma once
#include "framework/Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

class Reference : public fw::Window {
 public:
  // The live references window, built (not yet shown) when there is none.
  static Reference& Instance();

  fw::Label& StaticText1() const;
  fw::PushButton& PushButton1() const;
  fw::PushButton& PushButton2() const;
  fw::PushButton& PushButton3() const;

  void PushButton1_Action(fw::PushButton& button);
  void PushButton2_Action(fw::PushButton& button);
  void PushButton3_Action(fw::PushButton& button);

 protected:
  void Layout() override;
  void CreateControls() override;
};
