// Serial numbers are printed through Format with eight optional digits.
#include <gtest/gtest.h>

#include "framework/Text.h"

TEST(SerialFormat, GivesThePlainDigitsWithoutLeadingZerosOrSeparators) {
  const std::pair<double, const char*> cases[] = {{1, "1"}, {21, "21"}, {1234, "1234"}, {12345678, "12345678"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(fw::Format(value, "########"), expected) << value;
}
