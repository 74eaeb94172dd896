// The application object: shows the main window when the application opens, handles the
// main menu bar's commands, and prints bingo sheets.
// Its methods span three folders: the class and its menu commands here in app, the sheet
// printing they call in printing (printing::BingoPrint), the help printing in windows
// (helpprint::PrintHelp).
#pragma once
#include "framework/Application.h"

class App : public fw::Application {
 public:
  // The program's version, from the build.
  App();

  // The registered application object; a NilObjectException before start-up has made it.
  static App& Instance();

  // Menu commands, bound by item name at start-up; each returns whether it handled the command.
  bool SoundOn_Action();
  bool SoundOff_Action();
  bool Helpshow_Action();
  bool FilePrint_Action();
  bool ReferenceShow_Action();
  bool PrintBatchSizeBingoSheets1_Action();
  bool PrintBatchSizeBingoSheets2_Action();
  bool PrintBatchSizeBingoSheets3_Action();
  bool PrintBatchSizeBingoSheets_Action();
  bool PrintBatchSizeBingoSheets4_Action();
  bool PrintBatchSizeBingoSheets5_Action();
  bool VelloranHelpAbout_Action();
  bool FontColorBlue_Action();
  bool FontColorGreen_Action();
  bool FontColorRed_Action();
  bool FontColorOrange_Action();
  bool FontColorPurple_Action();
  bool FilePrintHelp_Action();
  bool CheckforUpdateCheckNow_Action();
  bool FontColorBlack_Action();

  // Prints one batch of bingo sheets.
  void BingoPrint();

  // The main window, Window1.
  fw::Window* MainWindow() override;
  fw::Window* LiveMainWindow() override;

 protected:
  void Event_Open() override;
  // The session manager asks for the settings now: the main window writes its preferences file,
  // as it does when it closes, and the program runs on.
  void Event_SaveState() override;
};
