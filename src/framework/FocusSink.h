// A place to park the keyboard focus.
#pragma once
#include "framework/ComboBox.h"

namespace fw {

// A combo box that serves only to hold the keyboard focus, placed where nobody sees it (wholly
// outside its window's content): it takes the focus but no typing, and shows no caret. An
// editable field would blink its caret while it has the focus, waking the program twice a second
// for a caret nobody can see. Otherwise it is a combo box like any other.
class FocusSink : public ComboBox {
 public:
  explicit FocusSink(Window& owner);
};

}  // namespace fw
