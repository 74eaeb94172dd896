#include "framework/Design.h"

namespace fw {

Props Join(Props a, const Props& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void BuildControls(Window& window, const DesignTable& table) {
  for (const ControlDesign& design : table) {
    Control& control = design.kind(window, design.name, design.index);
    control.Apply(design.settings);
    // Each handled event is bound as soon as its control has its design settings.
    if (design.bind) design.bind(window, control);
  }
}

}  // namespace fw
