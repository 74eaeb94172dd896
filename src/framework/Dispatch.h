// Every call from the toolkit into the program's handlers goes through Dispatch, so that an
// error escaping a handler reaches the one unhandled-exception routine and never the event loop.
#pragma once
#include <exception>
#include <functional>
#include <string>

namespace fw {

// Shows the error to the user and ends the program normally.
void UnhandledException(const std::string& kind, const std::string& message);

// Describes an exception caught by a catch (...) block, by kind and message.
void UnhandledCurrentException();

template <class F>
void Dispatch(F&& handler) {
  try {
    handler();
  } catch (...) {
    UnhandledCurrentException();
  }
}

}  // namespace fw
