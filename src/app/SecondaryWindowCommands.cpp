// Commands that open the help, references, about and update-check windows, and print the help.
// Those windows are not part of this build yet: each command returns its result and opens
// nothing.
#include "app/App.h"

bool App::Helpshow_Action() { return false; }
bool App::ReferenceShow_Action() { return false; }
bool App::VelloranHelpAbout_Action() { return false; }
bool App::FilePrintHelp_Action() { return true; }
bool App::CheckforUpdateCheckNow_Action() { return true; }
