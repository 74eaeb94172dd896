// Menu commands are bound by item name and checked like design settings: a binding to a name
// that no menu bar shows is refused when it is made, an item a person can choose without any
// command fails the start-up check, and choosing one anyway is an error, never a silent no-op.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "framework/MenuBuilder.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

using fw::menus::EntryKind;

// A bar of one Go menu (Go, a separator, Stop, Quit) and the standard Edit menu.
class GoBar : public fw::MenuBar {
 public:
  GoBar() {
    fw::menus::BuildMenu(*this, {EntryKind::Item, "GoMenu", "Go", ""},
                         {{EntryKind::Item, "Go", "Go", "Cmd+J"},
                          {EntryKind::Separator, "GoLine", "-", ""},
                          {EntryKind::Item, "Stop", "Stop", ""},
                          {EntryKind::Quit, "GoQuit", "Quit", "Cmd+Q"}});
    fw::menus::BuildMenu(*this, fw::menus::EditMenuTitle(), fw::menus::EditMenuEntries());
  }
};

// A window that binds one name while it is built, with or without a bar of its own.
std::string boundName;
fw::MenuBar* ownBar = nullptr;
class BindingWindow : public fw::Window {
 protected:
  void Layout() override {
    if (ownBar) SetMenuBar(ownBar);
  }
  void AddMenuHandlers() override {
    AddMenuHandler(boundName, [] { return true; });
  }
};

// The error text of the call, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const fw::RuntimeException& error) {
    return error.what();
  }
  return "";
}

class MenuBinding : public harness::ProgramTest {
 protected:
  void TearDown() override {
    ownBar = nullptr;
    ProgramTest::TearDown();
  }
  GoBar appBar;
  fw::Application app;
};

}  // namespace

TEST_F(MenuBinding, TheApplicationBindsOnlyItemsOfItsBar) {
  app.Register();
  EXPECT_NE(ErrorOf([&] { app.AddMenuHandler("Go", [] { return true; }); }), "") << "bound without a bar";
  app.SetMenuBar(&appBar);
  EXPECT_EQ(ErrorOf([&] { app.AddMenuHandler("Go", [] { return true; }); }), "");
  // A misspelt name, and the name of a menu's title that the bar does not have.
  for (const char* name : {"Goo", "FileMenu"}) {
    const std::string error = ErrorOf([&] { app.AddMenuHandler(name, [] { return true; }); });
    EXPECT_NE(error.find(std::string("item ") + name + ","), std::string::npos) << error;
  }
  bool result = false;
  EXPECT_FALSE(app.HandleMenu("Goo", result)) << "a refused binding was kept";
}

TEST_F(MenuBinding, AWindowBindsItemsOfItsOwnBarElseOfTheApplications) {
  app.SetMenuBar(&appBar);
  app.Register();
  struct Case {
    const char* label;
    bool ownBarOfItsOwn;
    const char* name;
    bool accepted;
  };
  GoBar windowBar;
  windowBar.Lookup("Stop")->SetName("Halt");  // an item only the window's own bar has
  const Case cases[] = {
      {"own bar, its item", true, "Halt", true},
      {"own bar, an item only the application's bar has", true, "Stop", false},
      {"no own bar, the application's item", false, "Stop", true},
      {"no own bar, an item of no bar", false, "Halt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ownBar = c.ownBarOfItsOwn ? &windowBar : nullptr;
    boundName = c.name;
    const std::string error = ErrorOf([] { fw::Instance<BindingWindow>(); });
    EXPECT_EQ(error.empty(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
    fw::ReleaseAllWindows();
  }
}

TEST_F(MenuBinding, EveryItemAPersonCanChooseNeedsACommandBesidesQuitAndEdit) {
  app.SetMenuBar(&appBar);
  app.Register();
  app.AddMenuHandler("Go", [] { return true; });
  // Stop alone is left: not the titles, the separator, Quit or the editing commands.
  const std::string error = ErrorOf([&] { app.RequireMenuCommands(); });
  EXPECT_NE(error.find("menu items: Stop"), std::string::npos) << error;
  for (const char* served : {"GoMenu", "GoLine", "GoQuit", "Edit"}) EXPECT_EQ(error.find(served), std::string::npos) << error;

  app.AddMenuHandler("Stop", [] { return false; });
  EXPECT_EQ(ErrorOf([&] { app.RequireMenuCommands(); }), "");
}

TEST_F(MenuBinding, ChoosingAnItemWithoutACommandIsAnErrorThatNamesIt) {
  app.SetMenuBar(&appBar);
  app.Register();
  // An editing command with no text field to act on does nothing, and says nothing.
  fw::ChooseMenuItem(*appBar.Lookup("EditCopy"));
  EXPECT_TRUE(harness::Seen().dialogs.empty());
  EXPECT_FALSE(app.Quitting());

  fw::ChooseMenuItem(*appBar.Lookup("Stop"));
  ASSERT_EQ(harness::Seen().dialogs.size(), 1u);
  EXPECT_NE(harness::Seen().dialogs[0].Message.find("the menu item Stop has no command"), std::string::npos)
      << harness::Seen().dialogs[0].Message;
  EXPECT_TRUE(app.Quitting());
}
