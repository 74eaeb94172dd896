// Small helpers for the secondary windows' design tables.
#pragma once
#include "framework/Errors.h"
#include "framework/Props.h"
#include "framework/Window.h"

namespace design {

// The window settings these windows share; each adds its title, size and buttons.
fw::Props FixedWindow(const char* title, int width, int height, bool minimizeButton);

// The window's control of that name as its class; a NilObjectException when there is none.
template <class C>
C& ControlNamed(const fw::Window& window, const char* name) {
  return fw::Need(dynamic_cast<C*>(window.ControlByName(name)), name);
}

// Closes the live window of the class, if there is one; never builds one only to close it.
template <class W>
void CloseIfOpen() {
  if (fw::Window* live = fw::detail::FindImplicit(typeid(W))) live->Close();
}

}  // namespace design
