// Closing the main window keeps the settings and ends the program, also when the program is
// already quitting.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/Application.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {

// Keeps the last non-blank line read, so blank lines at the end do not hide it; gives an empty
// string when the file is missing or holds only blank lines, so a close that saved nothing fails
// the comparison.
std::string LastLineOfPreferences() {
  std::ifstream in(harness::PreferencesFile());
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

class WindowLifecycle : public harness::ProgramTest {};

}  // namespace

TEST_F(WindowLifecycle, ClosingTheWindowWritesThePreferencesAndQuits) {
  Window1& w = harness::StartProgram();
  // Set after the program has started, so "Purple" can reach the file only through a save done on
  // close.
  Module1::FontColor = "Purple";
  w.Close();
  harness::Settle();
  EXPECT_EQ(LastLineOfPreferences(), "Purple");
  EXPECT_TRUE(fw::Application::Current()->Quitting());
}

TEST_F(WindowLifecycle, QuittingTheProgramClosesTheWindowWhichQuitsOnceMore) {
  harness::StartProgram();
  Module1::FontColor = "Orange";
  // Quit(0) is the entry point here, so the window must be closed by the quit itself; the colour
  // in the file shows that this close still saved, and Quitting must stay true after the close
  // quits once more.
  fw::Application::Current()->Quit(0);
  harness::Settle();
  EXPECT_EQ(LastLineOfPreferences(), "Orange");
  EXPECT_TRUE(fw::Application::Current()->Quitting());
}
