// Whether a window class has a live window, asked without building one.
#pragma once
#include <typeinfo>

#include "framework/Window.h"

namespace live {

template <class W>
bool IsOpen() {
  return fw::detail::FindImplicit(typeid(W)) != nullptr;
}

}  // namespace live
