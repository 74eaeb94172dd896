// The menu commands: the three radio groups, the other bound commands, the framework's own
// Edit and Quit commands, chosen as a person chooses them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <cstdlib>
#include <functional>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "game/Choices.h"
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

// The toolkit's menu on the main window under that title.
QMenu* ShownMenu(Window1& w, const std::string& title) {
  for (QAction* action : w.Frame()->menuBar()->actions())
    if (action->text().toStdString() == title) return action->menu();
  return nullptr;
}

// The checked entries of the bar's menu of that name.
Names MarkedIn(const char* menu) { return CheckedEntries(Item(menu)); }

// One settings table and its menu: where it shows, what its handlers answer, the global it
// writes, and how to put a value there that no entry stands for.
template <class Entry, size_t N>
struct Group {
  const char* menu;   // the item name of its menu
  const char* title;  // the menu's text on the bar
  const std::array<Entry, N>& table;
  bool returns;  // what each handler of the group answers
  std::function<std::string(const Entry&)> text;
  std::function<void()> unsettle;
  std::function<void(const Entry&, Window1&)> expectValue;
};

// Walks the table in order: the entry's item shows its text at the entry's place in the real
// menu, and triggering that action (as a person's choice does) writes the entry's value and
// leaves its item the only marked one of the group. A row added to a table without a handler
// bound to it, or bound to another row's handler, fails here.
template <class Entry, size_t N>
void ExpectEveryChoiceTakesEffect(Window1& w, const Group<Entry, N>& group) {
  SCOPED_TRACE(group.title);
  QMenu* shown = ShownMenu(w, group.title);
  ASSERT_NE(shown, nullptr);
  const QList<QAction*> actions = shown->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(N));
  for (size_t i = 0; i < N; ++i) {
    const Entry& entry = group.table[i];
    SCOPED_TRACE(entry.item);
    QAction* action = actions[static_cast<qsizetype>(i)];
    EXPECT_EQ(action, Item(entry.item).Action());
    EXPECT_EQ(action->text().toStdString(), group.text(entry));
    group.unsettle();
    action->trigger();
    group.expectValue(entry, w);
    EXPECT_EQ(MarkedIn(group.menu), Names{entry.item});
    // The handler's own answer, which the framework's dispatch receives.
    group.unsettle();
    EXPECT_EQ(Handled(entry.item), group.returns);
    group.expectValue(entry, w);
    EXPECT_EQ(MarkedIn(group.menu), Names{entry.item});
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

TEST_F(MenuCommands, EveryEntryOfTheSettingsTablesSetsItsValueAndMarksOnlyItsItem) {
  Window1& w = harness::StartProgram();
  ExpectEveryChoiceTakesEffect(
      w, Group<choices::BatchSize, choices::BatchSizes.size()>{
             "PrintBatchSizeMenu", "Print Batch Size", choices::BatchSizes, false,
             [](const choices::BatchSize& e) { return std::string(e.text); }, [] { Module1::BatchSize = 7; },
             [](const choices::BatchSize& e, Window1&) { EXPECT_EQ(Module1::BatchSize, e.value); }});
  ExpectEveryChoiceTakesEffect(
      w, Group<choices::Colour, choices::Colours.size()>{
             "FontColorMenu", "Font Color", choices::Colours, true,
             [](const choices::Colour& e) { return std::string(e.value); },
             [&w] {
               Module1::FontColor = "Pink";
               Module1::C = fw::RGB(1, 2, 3);
               w.ThisCall().SetTextColor(fw::RGB(1, 2, 3));
             },
             [](const choices::Colour& e, Window1& shown) {
               EXPECT_EQ(Module1::FontColor, e.value);
               EXPECT_EQ(Module1::C, e.rgb);
               EXPECT_EQ(shown.ThisCall().TextColor(), e.rgb);
             }});
  ExpectEveryChoiceTakesEffect(
      w, Group<choices::Sound, choices::Sounds.size()>{
             "SoundMenu", "Sound", choices::Sounds, false, [](const choices::Sound& e) { return std::string(e.text); },
             [] { Module1::SoundFlag = !Module1::SoundFlag; },
             [](const choices::Sound& e, Window1&) { EXPECT_EQ(Module1::SoundFlag, e.value); }});
  // Each group kept its own mark through the others' choices: the last entry of each table.
  EXPECT_EQ(CheckedEntries(MenuBar1::Instance()),
            (Names{choices::BatchSizes.back().item, choices::Colours.back().item, choices::Sounds.back().item}));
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
