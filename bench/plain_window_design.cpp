// Run when the benchmarks are built: starts the program offscreen, as the tests do, and writes
// its main window as it opens (plain::Describe) as the C++ source of plain::MainWindow(), which
// the plain_window program is built from. So the start-up benchmark's plain yardstick always
// holds the controls and menus that the program's window has.
//   plain_window_design <source to write>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "PlainDesign.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/Headless.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: plain_window_design <source to write>\n";
    return 2;
  }
  const std::filesystem::path target = argv[1];
  harness::Headless headless(argc, argv);
  harness::InstallQuietSeams();
  Window1& window = harness::StartProgram();
  harness::Settle();
  const plain::Window design = plain::Describe(window);

  const std::filesystem::path written = target.string() + ".new";
  {
    std::ofstream out(written);
    plain::WriteSource(design, out);
    if (!out.flush()) {
      std::cerr << "plain_window_design: cannot write " << written << "\n";
      return 1;
    }
  }
  std::filesystem::rename(written, target);
  std::cout << "The main window's " << window.ControlCount() << " controls (" << design.controls.size()
            << " widgets, " << design.timers << " timers) and " << design.menus.size()
            << " menu bar entries written to " << target << "\n";
  return 0;
}
