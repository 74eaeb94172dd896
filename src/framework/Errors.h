// Run-time errors. They are ordinary C++ exceptions; the framework's dispatch of every event
// catches them, so none escapes into the toolkit's event loop.
#pragma once
#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  virtual const char* Kind() const { return "RuntimeException"; }
};

class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(const std::string& what = "an object was expected but there was none")
      : RuntimeException(what) {}
  const char* Kind() const override { return "NilObjectException"; }
};

class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* Kind() const override { return "IOException"; }
};

class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* Kind() const override { return "OutOfBoundsException"; }
};

// A reference that must exist: the object, or a NilObjectException naming what was missing.
template <class T>
T& Need(T* object, const std::string& what) {
  if (object == nullptr) throw NilObjectException("no object: " + what);
  return *object;
}

}  // namespace fw
