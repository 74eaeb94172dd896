// The program's start-up and shut-down, in order.
#pragma once

namespace startup {

// Creates the application object with its menu bar, registers it and binds the menu commands.
void EarlyStartup();
// Binds the twenty menu-command names to the application object's handlers, then requires a
// command for every item of the menu bar that a person can choose.
void ApplicationAddMenuHandlers();
// Releases the windows, the global state and the menu bar, in that order, then lets a later
// start have the preferences folder.
void Finalize();
// The whole run: early start-up, the event loop (which raises the Open event), finalisation.
// Where another copy already runs with the same preferences folder, that copy comes to the
// front instead and the run ends at once with status 0.
// An error that escapes start-up or the loop goes to the unhandled-exception routine. Gives the
// process's exit status: 0 after a quit, 1 after such an error.
int Main();

}  // namespace startup
