// The help window: its text with the headings emphasised, its own menu bar, one window at most.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QApplication>
#include <QStyle>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>

#include "app/App.h"
#include "framework/Menu.h"
#include "framework/SpellChecker.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"
#include "windows/Help.h"
#include "windows/HelpText.h"
#include "windows/MenuBar2.h"

namespace {

const char* const Headings[] = {"Introduction:",   "Display Size:", "Winning Patterns:", "Font Color Schemes:",
                                "Game Play:",      "Sound:",        "Voice:",            "Bingo Sheets:",
                                "Bingo References:", "Game Preferences:", "Icon Credit:"};

QTextEdit& Editor(Help& help) { return *qobject_cast<QTextEdit*>(help.TextArea1().Widget()); }

// Each line of the shown text, with whether every character of it is bold blue and whether
// any character of it is bold or coloured.
struct ShownLine {
  QString text;
  bool allBoldBlue = true;
  bool anyStyled = false;
};

std::vector<ShownLine> Shown(QTextEdit& edit) {
  std::vector<ShownLine> lines;
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
    ShownLine line{block.text()};
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      const bool bold = format.fontWeight() == QFont::Bold;
      const bool blue = format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color() == QColor(0, 0, 255);
      line.allBoldBlue = line.allBoldBlue && bold && blue;
      line.anyStyled = line.anyStyled || bold || format.hasProperty(QTextFormat::ForegroundBrush);
    }
    lines.push_back(line);
  }
  return lines;
}

// The headings as the person sees them: the lines that are bold blue all through.
std::vector<std::string> BoldBlueLines(QTextEdit& edit) {
  std::vector<std::string> found;
  for (const ShownLine& line : Shown(edit)) {
    if (line.text.isEmpty()) continue;
    if (line.allBoldBlue) found.push_back(line.text.toStdString());
    else EXPECT_FALSE(line.anyStyled) << "partly styled line: " << line.text.toStdString();
  }
  return found;
}

// The help window opened from the main menu, active, with the keyboard in its text.
Help& OpenedHelp() {
  harness::StartProgram();
  App::Instance().Helpshow_Action();
  Help& help = Help::Instance();
  EXPECT_TRUE(QTest::qWaitForWindowActive(help.Frame()));
  Editor(help).setFocus();
  return help;
}

// The words the text area draws with the spell-check underline.
std::vector<std::string> Underlined(QTextEdit& edit) {
  std::vector<std::string> words;
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
      if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
        words.push_back(block.text().mid(range.start, range.length).toStdString());
  return words;
}

class HelpWindow : public harness::ProgramTest {};

}  // namespace

TEST_F(HelpWindow, ShowsTheHelpTextWithExactlyTheElevenHeadingsBoldBlueAndTheCaretAtTheStart) {
  harness::StartProgram();
  EXPECT_FALSE(App::Instance().Helpshow_Action());
  Help& help = Help::Instance();
  EXPECT_TRUE(help.Visible());
  EXPECT_EQ(help.Title(), "Velloran Help");
  EXPECT_EQ(help.Width(), 546);
  EXPECT_EQ(help.Height(), 491);

  QTextEdit& edit = Editor(help);
  EXPECT_EQ(BoldBlueLines(edit), std::vector<std::string>(std::begin(Headings), std::end(Headings)));
  // A colon at the end of a line that follows a text line is no heading.
  const auto lines = Shown(edit);
  auto plain = std::find_if(lines.begin(), lines.end(), [](const ShownLine& l) { return l.text == "To print Dovrake Bingo sheets:"; });
  ASSERT_NE(plain, lines.end());
  EXPECT_FALSE(plain->anyStyled);

  EXPECT_EQ(help.TextArea1().SelStart(), 0);
  EXPECT_EQ(help.TextArea1().SelLength(), 0);
  EXPECT_FALSE(edit.textCursor().hasSelection());
  EXPECT_EQ(edit.textCursor().position(), 0);
  EXPECT_FALSE(edit.isReadOnly());
}

TEST_F(HelpWindow, TextLinesEndInCarriageReturnsAndHeadingsAreFoundByScanning) {
  const std::string& text = helptext::Text();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_NE(text.back(), '\r');
  // A heading is the first line and each line after an empty one; offsets count characters.
  const std::string sample = "\xC3\x9C" "ber:\rbody\rnot a heading:\r\rNext:\rmore";
  const auto spans = helptext::Headings(sample);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].start, 0);
  EXPECT_EQ(spans[0].length, 5);
  EXPECT_EQ(spans[1].start, 27);
  EXPECT_EQ(spans[1].length, 5);
}

TEST_F(HelpWindow, ShowHelpTwiceGivesOneWindowAndReopeningRestoresTheStoredText) {
  harness::StartProgram();
  App::Instance().Helpshow_Action();
  Help* first = &Help::Instance();
  App::Instance().Helpshow_Action();
  EXPECT_EQ(&Help::Instance(), first);

  // The person types at the start; the change lasts until the window closes.
  first->Show();
  Editor(*first).setFocus();
  QTest::keyClicks(&Editor(*first), "Typed ");
  EXPECT_EQ(first->TextArea1().Text().rfind("Typed Introduction:", 0), 0u);
  first->Close();
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Help>());

  App::Instance().Helpshow_Action();
  Help& again = Help::Instance();
  EXPECT_EQ(again.TextArea1().Text(), helptext::Text());
  EXPECT_EQ(BoldBlueLines(Editor(again)).size(), 11u);
}

TEST_F(HelpWindow, HasItsOwnMenuBarWithFileAndEditOnly) {
  harness::StartProgram();
  App::Instance().Helpshow_Action();
  Help& help = Help::Instance();
  ASSERT_EQ(help.GetMenuBar(), &MenuBar2::Instance());
  const MenuBar2& bar = MenuBar2::Instance();
  ASSERT_EQ(bar.Count(), 2);
  struct Expected {
    const char* name;
    const char* text;
    const char* shortcut;
  };
  const std::vector<std::vector<Expected>> menus = {
      {{"FileMenu", "&File", ""}, {"FilePrintHelp", "Print Help", "Cmd+P"}},
      {{"EditMenu", "&Edit", ""},
       {"EditUndo", "&Undo", "Cmd+Z"},
       {"UntitledMenu1", "-", ""},
       {"EditCut", "Cu&t", "Cmd+X"},
       {"EditCopy", "&Copy", "Cmd+C"},
       {"EditPaste", "&Paste", "Cmd+V"},
       {"EditClear", "Clear", ""},
       {"UntitledMenu0", "-", ""},
       {"EditSelectAll", "Select &All", "Cmd+A"}}};
  for (int m = 0; m < 2; ++m) {
    const auto& expected = menus[static_cast<size_t>(m)];
    const fw::MenuItem& title = bar.Item(m);
    EXPECT_EQ(title.Name(), expected[0].name);
    EXPECT_EQ(title.Text(), expected[0].text);
    ASSERT_EQ(title.Count(), static_cast<int>(expected.size()) - 1);
    for (int i = 0; i < title.Count(); ++i) {
      const fw::MenuItem& item = title.Item(i);
      const Expected& e = expected[static_cast<size_t>(i) + 1];
      EXPECT_EQ(item.Name(), e.name);
      EXPECT_EQ(item.Text(), e.text);
      EXPECT_EQ(item.KeyboardShortcut(), e.shortcut) << e.name;
      EXPECT_TRUE(item.AutoEnable());
      EXPECT_FALSE(item.Checked());
    }
  }
  EXPECT_EQ(&help.FilePrintHelp(), bar.Lookup("FilePrintHelp"));
  EXPECT_EQ(&help.EditSelectAll(), bar.Lookup("EditSelectAll"));
  // The toolkit's bar of the window shows the two menus.
  const auto titles = help.Frame()->menuBar()->actions();
  ASSERT_EQ(titles.size(), 2);
  EXPECT_EQ(titles[0]->text(), "&File");
  EXPECT_EQ(titles[1]->text(), "&Edit");
}

TEST_F(HelpWindow, SelectAllFromItsEditMenuSelectsTheHelpText) {
  Help& help = OpenedHelp();
  fw::ChooseMenuItem(help.EditSelectAll());
  EXPECT_EQ(help.TextArea1().SelStart(), 0);
  EXPECT_EQ(help.TextArea1().SelLength(), static_cast<int>(helptext::Text().size()));
}

// The headings' emphasis is how the window opens, not an edit: Undo has nothing to take back
// until the person edits, and then takes back only the person's edit.
TEST_F(HelpWindow, UndoRightAfterOpeningKeepsTheHeadingsAndUndoesOnlyWhatThePersonTyped) {
  Help& help = OpenedHelp();
  QTextEdit& edit = Editor(help);
  const std::vector<std::string> headings(std::begin(Headings), std::end(Headings));
  EXPECT_FALSE(edit.document()->isUndoAvailable());

  // More presses than there are headings, by either way to Undo.
  for (int i = 0; i < 12; ++i) QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  for (int i = 0; i < 12; ++i) fw::ChooseMenuItem(help.EditUndo());
  EXPECT_EQ(BoldBlueLines(edit), headings);
  EXPECT_EQ(help.TextArea1().Text(), helptext::Text());

  QTest::keyClicks(&edit, "Typed ");
  ASSERT_EQ(help.TextArea1().Text(), "Typed " + helptext::Text());
  EXPECT_TRUE(edit.document()->isUndoAvailable());
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(help.TextArea1().Text(), helptext::Text());
  EXPECT_EQ(BoldBlueLines(edit), headings);
  QTest::keyClicks(&edit, "Again ");
  fw::ChooseMenuItem(help.EditUndo());
  EXPECT_EQ(help.TextArea1().Text(), helptext::Text());
  EXPECT_FALSE(edit.document()->isUndoAvailable());
  EXPECT_EQ(BoldBlueLines(edit), headings);
}

// The program's own words are spelt as the dictionary and the menus spell them, and its own
// names are in the checker's word list; a word the person misspells is underlined all the same.
TEST_F(HelpWindow, TheShippedTextOpensWithoutAnUnderlineWhileATypedMisspellingGetsOne) {
  ASSERT_TRUE(fw::SpellChecker::English()->HasDictionary()) << "the US English dictionary is not installed";
  Help& help = OpenedHelp();
  QTextEdit& edit = Editor(help);
  EXPECT_EQ(Underlined(edit), std::vector<std::string>{});

  QTest::keyClicks(&edit, "Velloran by Dovrake calls numbres. ");
  EXPECT_EQ(Underlined(edit), std::vector<std::string>{"numbres"});
}

// The dictionary takes some 9 MB: it goes when the window closes, and the next window loads it
// again with the program's own names entered, so it checks as the first did.
TEST_F(HelpWindow, ClosingTheWindowLetsTheDictionaryGoAndTheNextWindowChecksAsTheFirst) {
  ASSERT_TRUE(fw::SpellChecker::English()->HasDictionary()) << "the US English dictionary is not installed";
  Help& first = OpenedHelp();
  const std::weak_ptr<fw::SpellChecker> dictionary = fw::SpellChecker::English();  // the window's
  first.Close();
  harness::Settle();
  ASSERT_FALSE(harness::IsOpen<Help>());
  EXPECT_TRUE(dictionary.expired());

  App::Instance().Helpshow_Action();
  Help& again = Help::Instance();
  ASSERT_TRUE(QTest::qWaitForWindowActive(again.Frame()));
  QTextEdit& edit = Editor(again);
  edit.setFocus();
  EXPECT_EQ(Underlined(edit), std::vector<std::string>{});
  QTest::keyClicks(&edit, "Dovrake numbres ");
  EXPECT_EQ(Underlined(edit), std::vector<std::string>{"numbres"});
}
