// The main window: the board of 75 numbers, the call display and counter, the game buttons,
// the calling-speed slider and the winning-pattern grid with its chooser.
// Its methods are spread over seven files of src/game, one per concern:
//   Window1Layout.cpp     the design: window settings, controls, event bindings (Layout,
//                         CreateControls)
//   Window1Accessors.cpp  Instance and the control and menu-item accessors
//   WindowLifecycle.cpp   open, grow to the screen (BloomTimer_Action), resize, close
//   GameEngine.cpp        the game: Initialize, GetNumber, the three game buttons, Timer1, Slider1
//   WinningPatterns.cpp   the pattern grid: setPattern, clearSpots, fillSpots, ComboBox1, Cover
//   ColourScheme.cpp      UpdateFont
//   Preferences.cpp       getPlist, savePlist
#pragma once
#include <string>

#include "framework/Canvas.h"
#include "framework/ComboBox.h"
#include "framework/Label.h"
#include "framework/Menu.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/RubberViews.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "framework/Window.h"

class Window1 : public fw::Window {
 public:
  // The live main window, created when there is none.
  static Window1& Instance();

  // Control accessors: each finds its control by name (and index, for the two arrays).
  fw::Label& NoBalls();
  fw::Label& Digit(int index);
  fw::PushButton& StartGame();
  fw::PushButton& PauseContinue();
  fw::PushButton& ClearGame();
  fw::Timer& Timer1();
  fw::Slider& Slider1();
  fw::Label& StaticText8();
  fw::Label& StaticText9();
  fw::Label& StaticText10();
  fw::Rectangle& Spot(int index);
  fw::Label& StaticText11();
  fw::ComboBox& ComboBox1();
  fw::Label& StaticText12();
  fw::Canvas& Cover();
  fw::Label& Speed();
  fw::Label& ThisCall();
  fw::ComboBox& Dummy();
  fw::Label& StaticText1();
  fw::Label& StaticText2();
  fw::Label& StaticText3();
  fw::Label& StaticText4();
  fw::Label& StaticText5();
  fw::Timer& BloomTimer();
  fw::Label& StaticText13();
  fw::RubberViews& RubberViews1();

  // Control event handlers.
  void StartGame_Action(fw::PushButton& button);
  void PauseContinue_Action(fw::PushButton& button);
  void ClearGame_Action(fw::PushButton& button);
  void Timer1_Action(fw::Timer& timer);
  void Slider1_ValueChanged(fw::Slider& slider);
  void ComboBox1_TextChanged(fw::ComboBox& combo);
  bool Cover_MouseDown(fw::Canvas& canvas, int x, int y);
  void BloomTimer_Action(fw::Timer& timer);

  // Menu-item accessors: each finds its entry by name in the window's menu bar.
  fw::MenuItem& HelpMenu();
  fw::AppleMenuItem& VelloranHelpAbout();
  fw::MenuItem& Helpshow();
  fw::AppleMenuItem& CheckforUpdateMenu();
  fw::MenuItem& CheckforUpdateCheckNow();
  fw::MenuItem& ReferenceMenu();
  fw::MenuItem& ReferenceShow();
  fw::MenuItem& SoundMenu();
  fw::MenuItem& SoundOff();
  fw::MenuItem& SoundOn();
  fw::MenuItem& FontColorMenu();
  fw::MenuItem& FontColorBlack();
  fw::MenuItem& FontColorPurple();
  fw::MenuItem& FontColorOrange();
  fw::MenuItem& FontColorRed();
  fw::MenuItem& FontColorGreen();
  fw::MenuItem& FontColorBlue();
  fw::MenuItem& PrintBatchSizeMenu();
  fw::MenuItem& PrintBatchSizeBingoSheets5();
  fw::MenuItem& PrintBatchSizeBingoSheets4();
  fw::MenuItem& PrintBatchSizeBingoSheets3();
  fw::MenuItem& PrintBatchSizeBingoSheets2();
  fw::MenuItem& PrintBatchSizeBingoSheets1();
  fw::MenuItem& PrintBatchSizeBingoSheets();
  fw::MenuItem& EditMenu();
  fw::MenuItem& EditSelectAll();
  fw::MenuItem& UntitledMenu0();
  fw::MenuItem& EditClear();
  fw::MenuItem& EditPaste();
  fw::MenuItem& EditCopy();
  fw::MenuItem& EditCut();
  fw::MenuItem& UntitledMenu1();
  fw::MenuItem& EditUndo();
  fw::MenuItem& FileMenu();
  fw::QuitMenuItem& FileQuit();
  fw::MenuItem& FilePrint();
  fw::MenuItem& FilePrintHelp();

  // Game, patterns, colour scheme and preferences.
  void Initialize();
  void savePlist();
  void getPlist();
  void setPattern();
  void clearSpots();
  void fillSpots();
  void GetNumber();
  void UpdateFont();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_Resized() override;

 private:
  // The preferences file that the load could not use and could not set aside: it holds the
  // person's settings, so the save leaves it as it is. Empty when there is none.
  std::string leaveAlone_;
};
