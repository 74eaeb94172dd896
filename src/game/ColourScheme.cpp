// The colour scheme: the name in Module1::FontColor becomes the colour Module1::C, which the
// letter headings, the counter, the call display and the speed label take.
#include "game/Choices.h"
#include "game/Module1.h"
#include "game/Window1.h"

void Window1::UpdateFont() {
  // A name outside the six leaves the colour as it was.
  for (const choices::Colour& scheme : choices::Colours)
    if (Module1::FontColor == scheme.value) {
      Module1::C = scheme.rgb;
      break;
    }
  for (fw::Label* label : {&StaticText1(), &StaticText2(), &StaticText3(), &StaticText4(), &StaticText5(),
                           &NoBalls(), &ThisCall(), &Speed()})
    label->SetTextColor(Module1::C);
  Window1::Instance().Refresh(true);
}
