// The about box: the product's name, the running version, the credits, and buttons that write
// to the author or open the maker's web site.
#pragma once
#include "framework/Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

class AboutBox : public fw::Window {
 public:
  // The live about box, built (not yet shown) when there is none.
  static AboutBox& Instance();

  fw::PushButton& PushButton1() const;
  fw::PushButton& PushButton2() const;
  fw::Label& StaticText2() const;
  fw::Label& StaticText1() const;
  fw::Label& StaticText3() const;
  fw::Label& StaticText4() const;

  void PushButton1_Action(fw::PushButton& button);
  void PushButton2_Action(fw::PushButton& button);
  // Shows the running application's long version in place of the design text.
  void StaticText4_Open(fw::Label& label);

 protected:
  void Layout() override;
  void CreateControls() override;
};
