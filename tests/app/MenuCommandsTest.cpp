// The menu commands: the three radio groups, the other bound commands, the framework's own
// Edit and Quit commands, chosen as a person chooses them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <cstdlib>
#include <map>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

using harness::CheckedEntries;
using harness::Seen;
using Names = std::vector<std::string>;

namespace {

fw::MenuItem& Item(const std::string& name) { return fw::Need(MenuBar1::Instance().Lookup(name), name); }

// Runs the handler bound to the item, as the framework's dispatch does, and gives its result.
bool Handled(const std::string& name) {
  bool result = false;
  EXPECT_TRUE(App::Instance().HandleMenu(name, result)) << name << " is not bound";
  return result;
}

enum class Group { Batch, Colour, Sound };  // in the order of their menus on the bar

struct RadioCase {
  std::string item;
  Group group;
  int number;          // SoundFlag (0 or 1) or BatchSize
  std::string colour;  // FontColor
  fw::Color scheme;
  bool returns;
};

const RadioCase RadioCases[] = {
    {"SoundOff", Group::Sound, 0, "", {}, false},
    {"SoundOn", Group::Sound, 1, "", {}, false},
    {"PrintBatchSizeBingoSheets1", Group::Batch, 5, "", {}, false},
    {"PrintBatchSizeBingoSheets2", Group::Batch, 10, "", {}, false},
    {"PrintBatchSizeBingoSheets3", Group::Batch, 20, "", {}, false},
    {"PrintBatchSizeBingoSheets4", Group::Batch, 50, "", {}, false},
    {"PrintBatchSizeBingoSheets5", Group::Batch, 100, "", {}, false},
    {"PrintBatchSizeBingoSheets", Group::Batch, 1, "", {}, false},
    {"FontColorGreen", Group::Colour, 0, "Green", fw::RGB(8, 152, 1), true},
    {"FontColorRed", Group::Colour, 0, "Red", fw::RGB(255, 0, 0), true},
    {"FontColorOrange", Group::Colour, 0, "Orange", fw::RGB(255, 150, 0), true},
    {"FontColorPurple", Group::Colour, 0, "Purple", fw::RGB(242, 0, 255), true},
    {"FontColorBlack", Group::Colour, 0, "Black", fw::RGB(0, 0, 0), true},
    {"FontColorBlue", Group::Colour, 0, "Blue", fw::RGB(0, 0, 255), true},
};

// Puts a value into the group's global that no item stands for.
void Unsettle(Group group) {
  if (group == Group::Sound) Module1::SoundFlag = !Module1::SoundFlag;
  if (group == Group::Batch) Module1::BatchSize = 7;
  if (group == Group::Colour) Module1::FontColor = "Pink";
}

void ExpectGlobal(const RadioCase& c, Window1& w) {
  if (c.group == Group::Sound) {
    EXPECT_EQ(Module1::SoundFlag, c.number == 1);
  } else if (c.group == Group::Batch) {
    EXPECT_EQ(Module1::BatchSize, c.number);
  } else {
    EXPECT_EQ(Module1::FontColor, c.colour);
    EXPECT_EQ(Module1::C, c.scheme);
    EXPECT_EQ(w.ThisCall().TextColor(), c.scheme);
  }
}

// A real key press on the main window, which must be the active window for its shortcuts.
void PressKeys(Window1& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  w.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  QTest::keyClick(w.Frame(), key, modifiers);
}

class MenuCommands : public harness::ProgramTest {};

}  // namespace

TEST_F(MenuCommands, RadioGroupsWriteTheirGlobalAndMarkOnlyTheChosenItem) {
  Window1& w = harness::StartProgram();
  std::map<Group, std::string> marked = {
      {Group::Batch, "PrintBatchSizeBingoSheets"}, {Group::Colour, "FontColorBlue"}, {Group::Sound, "SoundOn"}};
  for (const RadioCase& c : RadioCases) {
    SCOPED_TRACE(c.item);
    Unsettle(c.group);
    EXPECT_EQ(Handled(c.item), c.returns);
    marked[c.group] = c.item;
    ExpectGlobal(c, w);
    EXPECT_EQ(CheckedEntries(MenuBar1::Instance()),
              (Names{marked[Group::Batch], marked[Group::Colour], marked[Group::Sound]}));

    // The same through the toolkit's action, which would toggle its own mark if left alone.
    Unsettle(c.group);
    Item(c.item).Action()->trigger();
    ExpectGlobal(c, w);
    EXPECT_EQ(CheckedEntries(MenuBar1::Instance()),
              (Names{marked[Group::Batch], marked[Group::Colour], marked[Group::Sound]}));
  }
}

TEST_F(MenuCommands, AStoredBatchSizeOutsideTheSizesMarksNothingUntilAChoice) {
  harness::WriteBytes(harness::PreferencesFile(), "True\n21084\n1\n7\nBlue\n");
  harness::StartProgram();
  EXPECT_EQ(Module1::BatchSize, 7);
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()), (Names{"FontColorBlue", "SoundOn"}));
  fw::ChooseMenuItem(Item("PrintBatchSizeBingoSheets3"));
  EXPECT_EQ(Module1::BatchSize, 20);
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()), (Names{"PrintBatchSizeBingoSheets3", "FontColorBlue", "SoundOn"}));
}

TEST_F(MenuCommands, ChoosingTheMarkedColourAgainReappliesIt) {
  Window1& w = harness::StartProgram();
  fw::ChooseMenuItem(Item("FontColorBlack"));
  w.StaticText1().SetTextColor(fw::RGB(255, 0, 0));
  Module1::C = fw::RGB(255, 0, 0);
  fw::ChooseMenuItem(Item("FontColorBlack"));
  EXPECT_EQ(Module1::C, fw::RGB(0, 0, 0));
  EXPECT_EQ(w.StaticText1().TextColor(), fw::RGB(0, 0, 0));
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()), (Names{"PrintBatchSizeBingoSheets", "FontColorBlack", "SoundOn"}));
}

TEST_F(MenuCommands, TheOtherBoundCommandsReturnTheirResultsAndQuitAndEditAreTheFrameworks) {
  fw::seams().printDialog = [] { return fw::PrintAnswer{}; };  // the person cancels printing
  harness::StartProgram();
  const std::pair<const char*, bool> commands[] = {{"Helpshow", false},          {"FilePrint", false},
                                                   {"ReferenceShow", false},     {"VelloranHelpAbout", false},
                                                   {"FilePrintHelp", true},      {"CheckforUpdateCheckNow", true}};
  for (const auto& [name, returns] : commands) EXPECT_EQ(Handled(name), returns) << name;
  bool result = false;
  for (const char* name : {"FileQuit", "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    EXPECT_FALSE(App::Instance().HandleMenu(name, result)) << name << " has a handler of the program";
}

TEST_F(MenuCommands, EditCommandsActOnTheFocusedPatternChooser) {
  Window1& w = harness::StartProgram();
  auto* combo = qobject_cast<QComboBox*>(w.ComboBox1().Widget());
  ASSERT_NE(combo, nullptr);
  QLineEdit* field = combo->lineEdit();
  w.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  combo->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  field->setText("Corners");

  fw::ChooseMenuItem(Item("EditSelectAll"));
  EXPECT_EQ(field->selectedText(), "Corners");
  fw::ChooseMenuItem(Item("EditCut"));
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "Corners");
  fw::ChooseMenuItem(Item("EditPaste"));
  fw::ChooseMenuItem(Item("EditPaste"));
  EXPECT_EQ(field->text(), "CornersCorners");
  fw::ChooseMenuItem(Item("EditUndo"));
  EXPECT_EQ(field->text(), "Corners");
  field->setSelection(0, 3);
  fw::ChooseMenuItem(Item("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text(), "Cor");
  fw::ChooseMenuItem(Item("EditClear"));
  EXPECT_EQ(field->text(), "ners");
  fw::ChooseMenuItem(Item("EditClear"));  // no selection: nothing to clear
  EXPECT_EQ(field->text(), "ners");
}

TEST_F(MenuCommands, QuitByItsShortcutWritesThePreferencesWithTheChosenValues) {
  Window1& w = harness::StartProgram();
  fw::ChooseMenuItem(Item("SoundOff"));
  fw::ChooseMenuItem(Item("PrintBatchSizeBingoSheets5"));
  fw::ChooseMenuItem(Item("FontColorOrange"));
  w.Slider1().SetValue(15000);
  PressKeys(w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(App::Instance().Quitting());
  EXPECT_EQ(harness::ReadBytes(harness::PreferencesFile()), "False\n15000\n1\n100\nOrange\n");
  EXPECT_TRUE(Seen().dialogs.empty());
}

TEST_F(MenuCommands, QuitWritesThePreferencesOnce) {
  harness::StartProgram();
  // Every save now fails and says so: the number of messages is the number of saves.
  std::string place = harness::PreferencesFolder() + "/plain-file";
  harness::WriteBytes(place, "x");
  setenv("XDG_CONFIG_HOME", place.c_str(), 1);
  fw::ChooseMenuItem(Item("FileQuit"));
  EXPECT_TRUE(App::Instance().Quitting());
  ASSERT_EQ(Seen().dialogs.size(), 1u);
  EXPECT_NE(Seen().dialogs[0].Message.find(place + "/velloran30.txt"), std::string::npos);
  App::Instance().Quit();  // a second quit adds nothing
  EXPECT_EQ(Seen().dialogs.size(), 1u);
}
