// The colour scheme: the name in Module1::FontColor becomes the colour Module1::C, which the
// letter headings, the counter, the call display and the speed label take.
#include <string_view>

#include "game/Module1.h"
#include "game/Window1.h"

namespace {
struct Scheme {
  std::string_view name;
  fw::Color color;
};
constexpr Scheme Schemes[] = {
    {"Blue", fw::RGB(0, 0, 255)},     {"Green", fw::RGB(8, 152, 1)},    {"Red", fw::RGB(255, 0, 0)},
    {"Orange", fw::RGB(255, 150, 0)}, {"Purple", fw::RGB(242, 0, 255)}, {"Black", fw::RGB(0, 0, 0)},
};
}  // namespace

void Window1::UpdateFont() {
  // A name outside the six leaves the colour as it was.
  for (const Scheme& scheme : Schemes)
    if (Module1::FontColor == scheme.name) {
      Module1::C = scheme.color;
      break;
    }
  for (fw::Label* label : {&StaticText1(), &StaticText2(), &StaticText3(), &StaticText4(), &StaticText5(),
                           &NoBalls(), &ThisCall(), &Speed()})
    label->SetTextColor(Module1::C);
  Window1::Instance().Refresh(true);
}
