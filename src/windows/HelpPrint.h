// Print Help: the help window's text, page by page, each page with a footer of its number and
// the time the printout was asked for; the help window closes afterwards, printed or not.
#pragma once

namespace helpprint {

// The whole command, for both menu bars. Returns true (handled), also when cancelled.
bool PrintHelp();

}  // namespace helpprint
