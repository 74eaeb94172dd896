// Every test program starts here: headless Qt on a 1920 by 1080 screen, a fresh temporary
// preferences folder, and seams that keep speech and dialogs away from a person.
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Headless.h"

int main(int argc, char** argv) {
  harness::Headless headless(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  harness::InstallQuietSeams();
  return RUN_ALL_TESTS();
}
