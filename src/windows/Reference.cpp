#include "windows/Reference.h"

#include <string>

#include "framework/Browser.h"
#include "framework/Errors.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "shared/Addresses.h"
#include "windows/Design.h"

namespace {
fw::Props Bold(fw::Props settings) {
  settings.insert(settings.end(), {{"TextFont", std::string("System")}, {"Bold", true}, {"TextUnit", 0}});
  return settings;
}

struct ButtonDesign {
  const char* name;
  int top;
  const char* caption;
  void (Reference::*action)(fw::PushButton&);
};
const ButtonDesign Buttons[] = {
    {"PushButton1", 77, "Reference 1", &Reference::PushButton1_Action},
    {"PushButton2", 117, "Reference 2", &Reference::PushButton2_Action},
    {"PushButton3", 157, "Reference 3", &Reference::PushButton3_Action},
};
}  // namespace

Reference& Reference::Instance() { return fw::Instance<Reference>(); }

void Reference::Layout() {
  Apply(design::FixedWindow("Internet References", 321, 197, false));
}

void Reference::CreateControls() {
  CreateControls0();
}

void Reference::CreateControls0() {
  fw::Props text = Bold(fw::Place(21, 19, 280, 37));
  text.insert(text.end(), {{"Text", std::string("Here are three wonderful bingo references available on the internet.")},
                           {"TextAlign", 1}, {"Multiline", true}, {"TextColor", fw::RGB(0, 0, 0)},
                           {"Selectable", false}, {"Transparent", false}, {"TabIndex", 0}});
  New<fw::Label>("StaticText1").Apply(text);
  int tabIndex = 1;
  for (const ButtonDesign& design : Buttons) {
    fw::PushButton& button = New<fw::PushButton>(design.name);
    fw::Props settings = Bold(fw::Place(101, design.top, 120, 20));
    settings.insert(settings.end(), {{"Caption", std::string(design.caption)}, {"Default", false},
                                     {"Cancel", false}, {"ButtonStyle", 0}, {"TabIndex", tabIndex++}});
    button.Apply(settings);
    button.Action = [this, action = design.action](fw::PushButton& pressed) { (this->*action)(pressed); };
  }
}

fw::Label& Reference::StaticText1() const {
  return fw::ControlNamed<fw::Label>(*this, "StaticText1");
}
fw::PushButton& Reference::PushButton1() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton1");
}
fw::PushButton& Reference::PushButton2() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton2");
}
fw::PushButton& Reference::PushButton3() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton3");
}

void Reference::PushButton1_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(1)); }
void Reference::PushButton2_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(2)); }
void Reference::PushButton3_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(3)); }
