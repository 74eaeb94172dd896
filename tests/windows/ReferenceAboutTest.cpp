// The references window and the about box: their buttons hand addresses to the browser, the
// about box shows the running version, and each window exists once. Their keys are pressed with
// the other secondary windows' in tests/app/WindowKeysTest.cpp.
#include <gtest/gtest.h>

#include "shared/Addresses.h"
#include "app/App.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"
#include "windows/AboutBox.h"
#include "windows/Reference.h"

using harness::Seen;

namespace {
// The three fixtures add nothing to harness::ProgramTest. Their names only group the tests by
// window.
class ReferenceWindow : public harness::ProgramTest {};
class AboutBoxWindow : public harness::ProgramTest {};
class SecondaryWindows : public harness::ProgramTest {};
}  // namespace

TEST_F(ReferenceWindow, EachButtonOpensItsPageEveryTimeAndTheWindowStaysOpen) {
  harness::StartProgram();
  EXPECT_FALSE(App::Instance().ReferenceShow_Action());
  Reference& window = Reference::Instance();
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Title(), "Internet References");
  EXPECT_EQ(window.StaticText1().Text(), "Here are three wonderful bingo references available on the internet.");

  // The buttons are clicked in the order 1, 2, 3, 1. Repeating the first shows that a button hands
  // its address to the browser each time it is pressed, not only once.
  harness::Click(window.PushButton1());
  harness::Click(window.PushButton2());
  harness::Click(window.PushButton3());
  harness::Click(window.PushButton1());
  const std::vector<std::string> pages = {addresses::ReferencePage(1), addresses::ReferencePage(2),
                                          addresses::ReferencePage(3), addresses::ReferencePage(1)};
  // Seen().urls lists every address handed to the browser in click order, so the expected list
  // ends with page 1 again.
  EXPECT_EQ(Seen().urls, pages);
  // rfind with position 0 tests a prefix, so each address must begin with plain http.
  for (const std::string& page : pages) EXPECT_EQ(page.rfind("http://", 0), 0u) << page;
  // Only neighbouring pages are compared, so pages 1 and 3 may still be equal.
  EXPECT_NE(pages[0], pages[1]);
  EXPECT_NE(pages[1], pages[2]);
  EXPECT_TRUE(harness::IsOpen<Reference>());
  EXPECT_TRUE(window.Visible());
}

TEST_F(AboutBoxWindow, ShowsTheRunningVersionAndItsButtonsWriteToTheAuthorAndOpenTheMakersSite) {
  harness::StartProgram();
  EXPECT_FALSE(App::Instance().VelloranHelpAbout_Action());
  AboutBox& box = AboutBox::Instance();
  EXPECT_EQ(box.Title(), "About...");
  EXPECT_EQ(box.StaticText1().Text(), "Velloran");
  // The label must equal LongVersion exactly, not a fixed string.
  EXPECT_EQ(box.StaticText4().Text(), App::Instance().LongVersion());

  harness::Click(box.PushButton1());
  harness::Click(box.PushButton2());
  // ASSERT stops the test before urls[0] or urls[1] is read when fewer than two addresses were
  // recorded.
  ASSERT_EQ(Seen().urls.size(), 2u);
  EXPECT_EQ(Seen().urls[0], addresses::AuthorMail());
  EXPECT_EQ(Seen().urls[0].rfind("mailto:", 0), 0u);
  // The site is opened at the bare host, with no path.
  EXPECT_EQ(Seen().urls[1], "http://" + addresses::MakerHost());
  EXPECT_TRUE(box.Visible());
}

TEST_F(SecondaryWindows, EachMenuCommandTwiceGivesOneWindow) {
  harness::StartProgram();
  App::Instance().VelloranHelpAbout_Action();
  // Comparing addresses after a second command shows the live window is reused rather than
  // rebuilt.
  AboutBox* about = &AboutBox::Instance();
  App::Instance().VelloranHelpAbout_Action();
  EXPECT_EQ(&AboutBox::Instance(), about);
  App::Instance().ReferenceShow_Action();
  Reference* references = &Reference::Instance();
  App::Instance().ReferenceShow_Action();
  EXPECT_EQ(&Reference::Instance(), references);
  // Closed, the window is forgotten; the command builds a fresh one.
  references->Close();
  // Settle runs the pending events so that the close has been carried out before IsOpen is
  // checked.
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Reference>());
  App::Instance().ReferenceShow_Action();
  EXPECT_TRUE(Reference::Instance().Visible());
}
