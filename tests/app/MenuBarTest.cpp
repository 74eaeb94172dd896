// The main menu bar: its eight menus, the one shared instance, the two families of accessors,
// and the toolkit's menu bar that mirrors it on the main window. The entries of the Print Batch
// Size, Font Color and Sound menus are the rows of the settings tables: MenuCommandsTest walks
// those tables through the real menus, so they are not written out again here.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MenuItemAccessors.h"
#include "app/Startup.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {

enum class Kind { Plain, Apple, Quit };

struct EntryRow {
  Kind kind;
  std::string name, text;
  const char* shortcut;  // nullptr: none assigned (separators)
};

struct MenuRow {
  EntryRow title;
  std::vector<EntryRow> items;
  bool settingsTable = false;  // the entries are the rows of a settings table
};

// An entry of a settings table: a plain item with no shortcut.
const EntryRow TableRow{Kind::Plain, "", "", ""};

constexpr Kind P = Kind::Plain;

const std::vector<MenuRow> Menus = {
    {{P, "FileMenu", "&File", ""},
     {{P, "FilePrintHelp", "Print Help", "Cmd+P"},
      {P, "FilePrint", "Print Bingo Card Batch", "Cmd+Shift+P"},
      {Kind::Quit, "FileQuit", "Quit", "Cmd+Q"}}},
    {{P, "EditMenu", "&Edit", ""},
     {{P, "EditUndo", "&Undo", "Cmd+Z"},
      {P, "UntitledMenu1", "-", nullptr},
      {P, "EditCut", "Cu&t", "Cmd+X"},
      {P, "EditCopy", "&Copy", "Cmd+C"},
      {P, "EditPaste", "&Paste", "Cmd+V"},
      {P, "EditClear", "Clear", ""},
      {P, "UntitledMenu0", "-", nullptr},
      {P, "EditSelectAll", "Select &All", "Cmd+A"}}},
    {{P, "PrintBatchSizeMenu", "Print Batch Size", ""}, {}, true},
    {{P, "FontColorMenu", "Font Color", ""}, {}, true},
    {{P, "SoundMenu", "Sound", ""}, {}, true},
    {{P, "ReferenceMenu", "References", ""}, {{P, "ReferenceShow", "Show References", ""}}},
    {{Kind::Apple, "CheckforUpdateMenu", "Check for Update", ""}, {{P, "CheckforUpdateCheckNow", "Check Now", ""}}},
    {{P, "HelpMenu", "Help ", ""},
     {{P, "Helpshow", "Show Help", ""}, {Kind::Apple, "VelloranHelpAbout", "About...", ""}}},
};

// A table row's name and text are the table's, checked where the table is walked.
void ExpectEntry(const fw::MenuItem& item, const EntryRow& row) {
  SCOPED_TRACE(row.name.empty() ? item.Name() : row.name);
  if (!row.name.empty()) {
    EXPECT_EQ(item.Name(), row.name);
    EXPECT_EQ(item.Text(), row.text);
  }
  EXPECT_EQ(item.KeyboardShortcut(), row.shortcut ? row.shortcut : "");
  EXPECT_EQ(item.IsSeparator(), row.shortcut == nullptr);
  EXPECT_TRUE(item.AutoEnable());
  EXPECT_FALSE(item.Checked());
  EXPECT_EQ(dynamic_cast<const fw::AppleMenuItem*>(&item) != nullptr, row.kind == Kind::Apple);
  EXPECT_EQ(dynamic_cast<const fw::QuitMenuItem*>(&item) != nullptr, row.kind == Kind::Quit);
}

// The toolkit shows "Cmd" as the platform's command key, Ctrl here.
QKeySequence Keys(const char* shortcut) {
  QString text = QString(shortcut ? shortcut : "").replace("Cmd", "Ctrl");
  return QKeySequence(text);
}

class MenuBar : public harness::ProgramTest {};

}  // namespace

TEST_F(MenuBar, HoldsEightMenusOfEntriesAsTheTableBeforeAnyMark) {
  startup::EarlyStartup();  // the bar exists, and is unmarked, before the main window opens
  MenuBar1& bar = MenuBar1::Instance();
  ASSERT_EQ(bar.Count(), static_cast<int>(Menus.size()));
  for (int m = 0; m < bar.Count(); ++m) {
    const MenuRow& row = Menus[static_cast<size_t>(m)];
    ExpectEntry(bar.Item(m), row.title);
    if (!row.settingsTable) {
      ASSERT_EQ(bar.Item(m).Count(), static_cast<int>(row.items.size())) << row.title.name;
    }
    for (int i = 0; i < bar.Item(m).Count(); ++i)
      ExpectEntry(bar.Item(m).Item(i), row.settingsTable ? TableRow : row.items[static_cast<size_t>(i)]);
  }
  EXPECT_TRUE(harness::CheckedEntries(bar).empty());
}

TEST_F(MenuBar, IsOneInstanceSharedByTheApplicationAndTheMainWindow) {
  MenuBar1& first = MenuBar1::Instance();
  EXPECT_EQ(&MenuBar1::Instance(), &first);
  EXPECT_EQ(first.Count(), 8);  // built once
  Window1& w = harness::StartProgram();
  EXPECT_EQ(App::Instance().GetMenuBar(), &first);
  EXPECT_EQ(w.GetMenuBar(), &first);
}

TEST_F(MenuBar, ShowsOnTheMainWindowWithItsTextsAndShortcuts) {
  Window1& w = harness::StartProgram();
  QMenuBar* shown = w.Frame()->menuBar();
  const QList<QAction*> titles = shown->actions();
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(Menus.size()));
  for (size_t m = 0; m < Menus.size(); ++m) {
    QAction* title = titles[static_cast<qsizetype>(m)];
    EXPECT_EQ(title->text().toStdString(), Menus[m].title.text);
    ASSERT_NE(title->menu(), nullptr);
    if (Menus[m].settingsTable) continue;
    const std::vector<EntryRow>& rows = Menus[m].items;
    const QList<QAction*> items = title->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      const EntryRow& row = rows[i];
      QAction* item = items[static_cast<qsizetype>(i)];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(item->isSeparator(), row.shortcut == nullptr);
      // A separator is a bare line: no text for the style to draw beside it.
      EXPECT_EQ(item->text().toStdString(), item->isSeparator() ? "" : row.text);
      if (item->isSeparator()) continue;
      EXPECT_EQ(item->shortcut(), Keys(row.shortcut));
      EXPECT_TRUE(item->isEnabled());
    }
  }
}

TEST_F(MenuBar, GlobalAndWindowAccessorsReachTheSameItems) {
  Window1& w = harness::StartProgram();
  struct Pair {
    fw::MenuItem* (*global)();
    fw::MenuItem& (Window1::*window)();
  };
  const Pair pairs[] = {
      {&SoundOn, &Window1::SoundOn},
      {&SoundOff, &Window1::SoundOff},
      {&FontColorBlue, &Window1::FontColorBlue},
      {&FontColorGreen, &Window1::FontColorGreen},
      {&FontColorRed, &Window1::FontColorRed},
      {&FontColorOrange, &Window1::FontColorOrange},
      {&FontColorPurple, &Window1::FontColorPurple},
      {&FontColorBlack, &Window1::FontColorBlack},
      {&PrintBatchSizeBingoSheets, &Window1::PrintBatchSizeBingoSheets},
      {&PrintBatchSizeBingoSheets1, &Window1::PrintBatchSizeBingoSheets1},
      {&PrintBatchSizeBingoSheets2, &Window1::PrintBatchSizeBingoSheets2},
      {&PrintBatchSizeBingoSheets3, &Window1::PrintBatchSizeBingoSheets3},
      {&PrintBatchSizeBingoSheets4, &Window1::PrintBatchSizeBingoSheets4},
      {&PrintBatchSizeBingoSheets5, &Window1::PrintBatchSizeBingoSheets5},
  };
  for (const Pair& pair : pairs) {
    fw::MenuItem& fromWindow = (w.*pair.window)();
    SCOPED_TRACE(fromWindow.Name());
    ASSERT_EQ(pair.global(), &fromWindow);
    bool marked = fromWindow.Checked();
    pair.global()->SetChecked(!marked);
    EXPECT_EQ(fromWindow.Checked(), !marked);
  }
  // The three entries of the framework's own kinds keep them through the window's accessors.
  EXPECT_EQ(&w.FileQuit(), MenuBar1::Instance().Lookup("FileQuit"));
  EXPECT_EQ(&w.VelloranHelpAbout(), MenuBar1::Instance().Lookup("VelloranHelpAbout"));
  EXPECT_EQ(&w.CheckforUpdateMenu(), MenuBar1::Instance().Lookup("CheckforUpdateMenu"));
}
