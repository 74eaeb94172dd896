#include "windows/AboutBox.h"

#include <string>

#include "framework/Application.h"
#include "framework/Browser.h"
#include "framework/Errors.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "shared/Addresses.h"
#include "windows/Design.h"

namespace {
const char* const Credits = "Programming\rJ. Dovrake\r\rTesting\rM. Dovrake";

fw::Props With(fw::Props settings, const fw::Props& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

fw::Props Button(int top, const char* caption, int tabIndex) {
  return With(fw::Place(72, top, 120, 21),
              {{"TextUnit", 0}, {"Caption", std::string(caption)}, {"TextFont", std::string("System")},
               {"Bold", true}, {"Default", false}, {"Cancel", false}, {"ButtonStyle", 0}, {"TabIndex", tabIndex}});
}

// A label of black, unselectable, opaque text.
fw::Props Text(fw::Props place, const std::string& text, const char* font, bool bold, int align, bool multiline,
               int tabIndex) {
  return With(std::move(place), {{"TextUnit", 0}, {"Text", text}, {"TextFont", std::string(font)}, {"Bold", bold},
                                 {"TextAlign", align}, {"Multiline", multiline}, {"TextColor", fw::RGB(0, 0, 0)},
                                 {"Selectable", false}, {"Transparent", false}, {"TabIndex", tabIndex}});
}
}  // namespace

AboutBox& AboutBox::Instance() { return fw::Instance<AboutBox>(); }

void AboutBox::Layout() {
  Apply(design::FixedWindow("About...", 264, 258, false));
}

void AboutBox::CreateControls() {
  CreateControls0();
}

void AboutBox::CreateControls0() {
  fw::PushButton& mail = New<fw::PushButton>("PushButton1");
  mail.Apply(Button(180, "Email Author", 0));
  mail.Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
  fw::PushButton& site = New<fw::PushButton>("PushButton2");
  site.Apply(Button(217, "Visit Web Site", 1));
  site.Action = [this](fw::PushButton& b) { PushButton2_Action(b); };

  New<fw::Label>("StaticText2").Apply(Text(fw::Place(80, 86, 104, 87), Credits, "System", false, 1, true, 2));
  fw::Label& name = New<fw::Label>("StaticText1");
  name.SetTextSize(30);
  name.Apply(Text(fw::Place(20, 20, 224, 45), "Velloran", "Arial", true, 1, false, 3));
  fw::Label& versionTitle = New<fw::Label>("StaticText3");
  versionTitle.SetTextSize(12);
  versionTitle.Apply(Text(fw::Place(76, 60, 56, 20), "Version:", "Arial", true, 0, false, 4));
  fw::Label& version = New<fw::Label>("StaticText4");
  version.SetTextSize(12);
  version.Apply(Text(fw::Place(133, 60, 55, 20), "4.0.0 Intel", "Arial", true, 2, false, 5));
  version.Open = [this](fw::Label& label) { StaticText4_Open(label); };
}

fw::PushButton& AboutBox::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }
fw::PushButton& AboutBox::PushButton2() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton2"); }
fw::Label& AboutBox::StaticText2() const { return fw::ControlNamed<fw::Label>(*this, "StaticText2"); }
fw::Label& AboutBox::StaticText1() const { return fw::ControlNamed<fw::Label>(*this, "StaticText1"); }
fw::Label& AboutBox::StaticText3() const { return fw::ControlNamed<fw::Label>(*this, "StaticText3"); }
fw::Label& AboutBox::StaticText4() const { return fw::ControlNamed<fw::Label>(*this, "StaticText4"); }

void AboutBox::PushButton1_Action(fw::PushButton&) { fw::ShowURL(addresses::AuthorMail()); }
void AboutBox::PushButton2_Action(fw::PushButton&) { fw::ShowURL(addresses::MakerHomePage()); }

void AboutBox::StaticText4_Open(fw::Label& label) { label.SetText(fw::Need(fw::Application::Current(), "the application object").LongVersion()); }
