// The colour scheme: each name gives its colour to the headings, the counter, the call display
// and the speed label; other names change nothing, and called numbers keep their colour.
#include <gtest/gtest.h>

#include <vector>

#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

// Lists the eight labels the scheme recolours. StaticText11 and StaticText13 are left out on
// purpose, and the first test checks that they keep their colour.
std::vector<fw::Label*> SchemeLabels(Window1& w) {
  return {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4(),
          &w.StaticText5(), &w.NoBalls(),     &w.ThisCall(),    &w.Speed()};
}

// Checks both the stored scheme colour Module1::C and each label's text colour, naming the label
// on failure.
void ExpectScheme(Window1& w, fw::Color color) {
  EXPECT_EQ(Module1::C, color);
  for (fw::Label* label : SchemeLabels(w)) EXPECT_EQ(label->TextColor(), color) << label->Name();
}

// Stores the name the way the program does and then runs UpdateFont, which applies it.
void Apply(Window1& w, const std::string& name) {
  Module1::FontColor = name;
  w.UpdateFont();
}

class ColourScheme : public harness::ProgramTest {};

}  // namespace

TEST_F(ColourScheme, EachNameGivesItsColourToTheEightLabelsOnly) {
  Window1& w = harness::StartProgram();
  // Recorded before any scheme change; the label must still show this colour after all six names.
  const fw::Color before = w.StaticText11().TextColor();
  const struct {
    const char* name;
    fw::Color color;
  } table[] = {
      {"Green", fw::RGB(8, 152, 1)},    {"Red", fw::RGB(255, 0, 0)},   {"Orange", fw::RGB(255, 150, 0)},
      {"Purple", fw::RGB(242, 0, 255)}, {"Black", fw::RGB(0, 0, 0)},   {"Blue", fw::RGB(0, 0, 255)},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    Apply(w, row.name);
    ExpectScheme(w, row.color);
  }
  EXPECT_EQ(w.StaticText11().TextColor(), before);
  EXPECT_EQ(w.StaticText13().TextColor(), before);
}

TEST_F(ColourScheme, ANameOutsideTheSixLeavesTheColourAsItWas) {
  Window1& w = harness::StartProgram();
  Apply(w, "Orange");
  // The match is exact: case, an empty name and a trailing space each count as unknown, so the
  // colour stays orange.
  for (const char* name : {"", "orange", "Pink", "Blue "}) {
    SCOPED_TRACE(name);
    Apply(w, name);
    ExpectScheme(w, fw::RGB(255, 150, 0));
  }
}

TEST_F(ColourScheme, CalledNumbersKeepTheirColourAndLaterCallsTakeTheNewOne) {
  Window1& w = harness::StartProgram();
  Apply(w, "Green");
  harness::Click(w.StartGame());
  // MyNumber is 1-based and Digit is 0-based, so ball 5 is Digit(4).
  const int first = Module1::MyNumber - 1;
  Apply(w, "Red");
  EXPECT_EQ(w.Digit(first).TextColor(), fw::RGB(8, 152, 1));
  w.GetNumber();
  const int second = Module1::MyNumber - 1;
  EXPECT_EQ(w.Digit(second).TextColor(), fw::RGB(255, 0, 0));
  EXPECT_EQ(w.Digit(first).TextColor(), fw::RGB(8, 152, 1));
  // Every digit not yet called keeps the uncalled grey.
  for (int i = 0; i < 75; ++i) {
    if (i != first && i != second) {
      EXPECT_EQ(w.Digit(i).TextColor(), fw::RGB(100, 100, 100)) << i;
    }
  }
}
