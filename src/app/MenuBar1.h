// The one menu bar of the application and of the main window.
#pragma once
#include <memory>

#include "framework/Menu.h"

class MenuBar1 : public fw::MenuBar {
 public:
  // The single bar, built on first use and kept until the program ends.
  static MenuBar1& Instance();
  // Releases the bar at exit; the next Instance() would build a new one.
  static void Release();

  MenuBar1();

 private:
  // Each builds one menu: File, Edit, Print Batch Size, Font Color, Sound, References,
  // Check for Update, Help.
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();
  void Untitled5();
  void Untitled6();
  void Untitled7();
};
