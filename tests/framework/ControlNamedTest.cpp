// A window's control found by name (and index) as its class: a missing control and a control of
// another class fail alike, with a NilObjectException naming what was asked for.
#include <gtest/gtest.h>

#include <string>

#include "framework/Errors.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/Window.h"
#include "support/ProgramTest.h"

namespace {

struct Lookup {
  std::string label;
  bool byIndex;
  std::string name;
  int index;
  std::string named;  // what the exception names
};

class ControlNamed : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    window_ = new fw::Window();  // closed, and so destroyed, by TearDown
    caption_ = &window_->New<fw::Label>("Caption");
    cells_[0] = &window_->New<fw::Rectangle>("Cell", 0);
    cells_[1] = &window_->New<fw::Rectangle>("Cell", 1);
  }
  void TearDown() override {
    window_->Close();
    ProgramTest::TearDown();
  }
  fw::Window* window_ = nullptr;
  fw::Label* caption_ = nullptr;
  fw::Rectangle* cells_[2] = {};
};

// Asks for a push button where the window has none: each failure is the same exception.
std::string FailureOf(const fw::Window& window, const Lookup& lookup) {
  try {
    if (lookup.byIndex)
      fw::ControlNamed<fw::PushButton>(window, lookup.name, lookup.index);
    else
      fw::ControlNamed<fw::PushButton>(window, lookup.name);
  } catch (const fw::NilObjectException& error) {
    return error.what();
  }
  return "no exception";
}

TEST_F(ControlNamed, FindsTheControlThatWasCreatedUnderThatNameAndIndex) {
  EXPECT_EQ(&fw::ControlNamed<fw::Label>(*window_, "Caption"), caption_);
  // The elements of a control array share the name; the index tells them apart.
  EXPECT_EQ(&fw::ControlNamed<fw::Rectangle>(*window_, "Cell", 0), cells_[0]);
  EXPECT_EQ(&fw::ControlNamed<fw::Rectangle>(*window_, "Cell", 1), cells_[1]);
  // Found again after a later control: the lookup does not depend on what was created last.
  window_->New<fw::Label>("Later");
  EXPECT_EQ(&fw::ControlNamed<fw::Label>(*window_, "Caption"), caption_);
}

TEST_F(ControlNamed, AMissingControlAndOneOfAnotherClassAreBothANilObjectException) {
  const Lookup lookups[] = {
      {"another class", false, "Caption", -1, "Caption"},
      {"no such name", false, "Nothing", -1, "Nothing"},
      {"element of another class", true, "Cell", 0, "Cell(0)"},
      {"no such index", true, "Cell", 2, "Cell(2)"},
  };
  for (const Lookup& lookup : lookups)
    EXPECT_EQ(FailureOf(*window_, lookup), "no object: " + lookup.named) << lookup.label;
}

}  // namespace
