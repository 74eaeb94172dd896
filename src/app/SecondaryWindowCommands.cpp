// Commands that open the help, references, about and update-check windows, and print the help.
// Each window exists at most once: a command while it is open shows that same window again.
#include "app/App.h"
#include "windows/AboutBox.h"
#include "windows/Help.h"
#include "windows/HelpPrint.h"
#include "windows/Reference.h"
#include "windows/selfTest.h"

bool App::Helpshow_Action() {
  Help::Instance().Show();
  return false;
}

bool App::ReferenceShow_Action() {
  Reference::Instance().Show();
  return false;
}

bool App::VelloranHelpAbout_Action() {
  AboutBox::Instance().Show();
  return false;
}

bool App::FilePrintHelp_Action() { return helpprint::PrintHelp(); }

bool App::CheckforUpdateCheckNow_Action() {
  selfTest::Instance().Show();
  return true;
}
