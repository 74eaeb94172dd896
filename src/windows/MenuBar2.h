// The help window's menu bar: File (Print Help) and the standard Edit menu.
#pragma once
#include "framework/Menu.h"

class MenuBar2 : public fw::MenuBar {
 public:
  // The single bar, built on first use and kept until the program ends.
  static MenuBar2& Instance();
  // Releases the bar at exit; the next Instance() would build a new one.
  static void Release();

  MenuBar2();

 private:
  // Each builds one menu: File, Edit.
  void Untitled0();
  void Untitled1();
};
