// The text and number helpers, with positions and fields counted from 1.
#include <gtest/gtest.h>

#include "framework/Text.h"

TEST(Text, StrOfARealPrintsNoNeedlessDecimals) {
  // The case 35 - 51 / 10.0 is computed, not written, yet must print the same "29.9" as the
  // literal, whatever binary rounding the subtraction leaves.
  const std::pair<double, const char*> cases[] = {
      {10, "10"}, {30, "30"}, {29.9, "29.9"}, {5.1, "5.1"}, {35 - 51 / 10.0, "29.9"},
      {0, "0"},   {-2.5, "-2.5"}, {0.1, "0.1"}, {1234567, "1234567"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(fw::Str(value), text) << value;
  EXPECT_EQ(fw::Str(75), "75");
  EXPECT_EQ(fw::Str(-3), "-3");
}

TEST(Text, ValReadsTheNumberAtTheStart) {
  // Leading spaces are skipped and reading stops at the first character that cannot continue a
  // decimal number, so "12abc" gives 12, "0x1A" gives only its 0, and empty or wordy text gives 0.
  const std::pair<const char*, double> cases[] = {
      {"21084", 21084}, {"  3.5", 3.5}, {"-4", -4}, {"12abc", 12}, {"", 0}, {"abc", 0}, {"0x1A", 0}, {"inf", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(fw::Val(text), value) << text;
}

TEST(Text, FormatFillsItsPattern) {
  // "#" is an optional digit and "0" a forced one: zero under "#" prints nothing, and 12.6 rounds
  // to 13.
  const std::tuple<double, const char*, const char*> cases[] = {
      {5, "000", "005"}, {1234, "0000", "1234"}, {0, "#", ""}, {0, "0", "0"}, {12.6, "#", "13"}, {-3, "0", "-3"},
      // Optional digits give the plain digits: no leading zeros, no separators.
      {1, "########", "1"}, {21, "########", "21"}, {1234, "########", "1234"}, {12345678, "########", "12345678"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(fw::Format(value, pattern), text) << pattern;
}

TEST(Text, PositionsAndFieldsCountFromOne) {
  EXPECT_EQ(fw::InStr("Slow and Fast", "Fast"), 10);
  EXPECT_EQ(fw::InStr("abcabc", "c"), 3);
  // Searching from position 4 skips the first "c" and finds the second at 6.
  EXPECT_EQ(fw::InStr(4, "abcabc", "c"), 6);
  EXPECT_EQ(fw::InStr("abc", "z"), 0);
  // An empty needle or a start beyond the text gives 0, the same as not found.
  EXPECT_EQ(fw::InStr("abc", ""), 0);
  EXPECT_EQ(fw::InStr(9, "abc", "a"), 0);

  const std::tuple<const char*, int, int, const char*> mids[] = {
      {"Velloran", 1, 3, "Vel"}, {"Velloran", 6, 99, "ran"}, {"Velloran", 0, 2, ""}, {"Velloran", 9, 1, ""},
  };
  for (const auto& [text, start, count, part] : mids) EXPECT_EQ(fw::Mid(text, start, count), part) << start;
  EXPECT_EQ(fw::Mid("Velloran", 4), "loran");
  EXPECT_EQ(fw::Left("B-15", 1), "B");
  EXPECT_EQ(fw::Right("B-15", 2), "15");
  EXPECT_EQ(fw::Right("7", 2), "7");

  const std::tuple<const char*, const char*, int, const char*> fields[] = {
      {"3.0.1", ".", 1, "3"}, {"3.0.1", ".", 3, "1"}, {"3.0.1", ".", 4, ""},
      {"a, b", ", ", 2, "b"}, {"a..b", ".", 2, ""},   {"abc", ".", 0, ""},
  };
  for (const auto& [text, separator, n, field] : fields) EXPECT_EQ(fw::NthField(text, separator, n), field) << n;
}

TEST(Text, RealStoredIntoAnIntegerIsCutTowardZero) {
  EXPECT_EQ(fw::ToInt32(2008.4), 2008);
  EXPECT_EQ(fw::ToInt32(30.8), 30);
  // Cutting toward zero gives -1 for -1.9, not -2.
  EXPECT_EQ(fw::ToInt32(-1.9), -1);
}

// "é" is two bytes and "€" three in UTF-8, but one character each.
TEST(Text, PositionsAndLengthsCountCharactersNotBytes) {
  EXPECT_EQ(fw::Len("Café"), 4);
  EXPECT_EQ(fw::Len("€1,00"), 5);
  EXPECT_EQ(fw::Len(""), 0);
  EXPECT_EQ(fw::InStr("éé<Free>", "<Free>"), 3);
  // In "é€é€" the characters are é at 1, € at 2, é at 3 and € at 4, so a search from 2 finds é at
  // 3.
  EXPECT_EQ(fw::InStr(2, "é€é€", "é"), 3);
  EXPECT_EQ(fw::InStr(5, "é€é€", "€"), 0);
  // Counted in bytes, x would sit at 14; counted in characters it is the 13th.
  EXPECT_EQ(fw::Mid("abcdefghijkéx", 13, 1), "x");
  EXPECT_EQ(fw::Mid("Café au lait", 4, 1), "é");
  EXPECT_EQ(fw::Mid("Café", 5, 1), "");
  EXPECT_EQ(fw::Mid("né€", 2), "é€");
  EXPECT_EQ(fw::Left("éa", 1), "é");
  EXPECT_EQ(fw::Right("aé€", 2), "é€");
  // A stray byte that is no whole character counts as one, and is never split off another.
  EXPECT_EQ(fw::Len("a\xA9" "b"), 3);
  // The byte \xC3 is not followed by a continuation byte, so it stands alone and "b" remains a
  // separate character.
  EXPECT_EQ(fw::Mid("a\xC3" "b", 2, 1), "\xC3");
}
