// A moment of the calendar, made at the current date and time, with the system's short forms.
#pragma once
#include <string>

namespace fw {

class Date {
 public:
  // Now, from the clock (which a test may set).
  Date();

  // The local time and date in the system's short formats, e.g. "14:05" and "3/7/25".
  std::string ShortTime() const;
  std::string ShortDate() const;

 private:
  long long seconds_;
};

}  // namespace fw
