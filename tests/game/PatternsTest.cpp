// The winning-pattern grid: the named patterns, edits that name none, and the cells toggled by
// real mouse presses on the Cover at the design size and at a grown size.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <string>
#include <vector>

#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color White = fw::RGB(255, 255, 255);

// The grid as a picture, rows top first: X black, '.' white.
std::string Picture(Window1& w) {
  std::string picture;
  for (int i = 0; i < 25; ++i) {
    if (i > 0 && i % 5 == 0) picture += " / ";
    picture += w.Spot(i).FillColor() == Black ? 'X' : '.';
  }
  return picture;
}

// Paints the grid from a picture (every character but X is white).
void Paint(Window1& w, const std::string& picture) {
  int i = 0;
  for (char ch : picture)
    if (ch == 'X' || ch == '.') w.Spot(i++).SetFillColor(ch == 'X' ? Black : White);
}

// The complement of a picture, so that a pattern has to repaint every cell.
std::string Inverse(std::string picture) {
  for (char& ch : picture) ch = ch == 'X' ? '.' : ch == '.' ? 'X' : ch;
  return picture;
}

struct Named {
  const char* name;
  const char* picture;
};

const Named Patterns[] = {
    {"(None)", "..... / ..... / ..... / ..... / ....."},
    {"Letter C", "XXXXX / X.... / X.... / X.... / XXXXX"},
    {"Letter E", "XXXXX / X.... / XXX.. / X.... / XXXXX"},
    {"Letter F", "XXXXX / X.... / XXX.. / X.... / X...."},
    {"Letter L", "X.... / X.... / X.... / X.... / XXXXX"},
    {"Letter N", "X...X / XX..X / X.X.X / X..XX / X...X"},
    {"Letter O", ".XXX. / X...X / X...X / X...X / .XXX."},
    {"Letter T", "XXXXX / ..X.. / ..X.. / ..X.. / ..X.."},
    {"Letter U", "X...X / X...X / X...X / X...X / XXXXX"},
    {"Letter X", "X...X / .X.X. / ..X.. / .X.X. / X...X"},
    {"Letter Y", "X...X / .X.X. / ..X.. / ..X.. / ..X.."},
    {"Postage Stamp", "XX... / XX... / ..... / ..... / ....."},
    {"Double Stamps", "XX... / XX... / ..... / ...XX / ...XX"},
    {"Triple Stamps", "...XX / ...XX / ..... / XX.XX / XX.XX"},
    {"Clover Leaf", "XX.XX / XX.XX / ..... / XX.XX / XX.XX"},
    {"Four Corners", "X...X / ..... / ..... / ..... / X...X"},
    {"Inside 4 Corners", "..... / .X.X. / ..... / .X.X. / ....."},
    {"Plus Sign", "..X.. / ..X.. / XXXXX / ..X.. / ..X.."},
    {"Divide Sign", "..... / ..X.. / XXXXX / ..X.. / ....."},
    {"Six-Pack", "XXX.. / XXX.. / ..... / ..... / ....."},
    {"Nine-Pack", "XXX.. / XXX.. / XXX.. / ..... / ....."},
    {"Inside Diamond", "..... / ..X.. / .X.X. / ..X.. / ....."},
    {"Outside Diamond", "..X.. / .X.X. / X...X / .X.X. / ..X.."},
    {"Inside Picture Frame", "..... / .XXX. / .X.X. / .XXX. / ....."},
    {"Outside Picture Frame", "XXXXX / X...X / X...X / X...X / XXXXX"},
    {"Open House", ".XXXX / XXXXX / XXXXX / XXXXX / XXXXX"},
    {"Full House", "XXXXX / XXXXX / XXXXX / XXXXX / XXXXX"},
    {"Mini Full House", "XXXXX / XXXXX / XXXXX / ..... / ....."},
    {"Picnic Table", "XXXXX / .X.X. / ..X.. / .X.X. / X...X"},
    {"Kite", "XX... / XX... / ..X.. / ...X. / ....X"},
    {"Railroad Tracks", ".X.X. / .X.X. / .X.X. / .X.X. / .X.X."},
};

// The cell a press toggles, or -1 when it toggles none; the toggle is undone afterwards.
int CellToggledBy(Window1& w, int x, int y) {
  const std::string before = Picture(w);
  harness::PressAt(w.Cover().Widget(), x, y);
  const std::string after = Picture(w);
  int toggled = -1, changes = 0;
  for (int i = 0, at = 0; at < static_cast<int>(after.size()); ++at) {
    if (after[at] != 'X' && after[at] != '.') continue;
    if (after[at] != before[at]) toggled = i, ++changes;
    ++i;
  }
  Paint(w, before);
  return changes > 1 ? -2 : toggled;
}

struct Press {
  int x, y, cell;
};

void ExpectPresses(Window1& w, std::initializer_list<Press> presses) {
  for (const Press& p : presses) EXPECT_EQ(CellToggledBy(w, p.x, p.y), p.cell) << "press at " << p.x << ", " << p.y;
}

QComboBox& Chooser(Window1& w) { return *qobject_cast<QComboBox*>(w.ComboBox1().Widget()); }

// How a person takes a row of the opened list.
enum class Take { ArrowKeysAndReturn, MouseClick };

// A pick from the chooser's list as a user makes it: the list opened, the row reached with the
// arrow keys and taken with Return, or clicked with the mouse.
void PickFromTheList(Window1& w, const std::string& name, Take take = Take::ArrowKeysAndReturn) {
  QComboBox& combo = Chooser(w);
  const int row = combo.findText(QString::fromStdString(name));
  ASSERT_GE(row, 0) << name;
  combo.showPopup();
  QAbstractItemView& list = *combo.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
  if (take == Take::MouseClick) {
    list.scrollTo(combo.model()->index(row, 0));
    const QRect rowRect = list.visualRect(combo.model()->index(row, 0));
    ASSERT_TRUE(list.viewport()->rect().contains(rowRect.center()));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowRect.center());
  } else {
    for (int key = 0; key < combo.count() && list.currentIndex().row() != row; ++key)
      QTest::keyClick(&list, list.currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list.currentIndex().row(), row);
    QTest::keyClick(&list, Qt::Key_Return);
  }
  harness::Settle();
  ASSERT_FALSE(list.window()->isVisible());
  ASSERT_EQ(combo.currentText().toStdString(), name);
}

// Types into the chooser's field over its whole text, without finishing the edit.
void TypeIntoTheChooser(Window1& w, const char* text) {
  QComboBox& combo = Chooser(w);
  combo.setFocus();
  combo.lineEdit()->selectAll();
  QTest::keyClicks(combo.lineEdit(), text);
}

class WinningPatterns : public harness::ProgramTest {};

}  // namespace

TEST_F(WinningPatterns, TheChooserListsEveryPatternAndEachPaintsItsPicture) {
  Window1& w = harness::StartProgram();
  fw::ComboBox& chooser = w.ComboBox1();
  ASSERT_EQ(chooser.ListCount(), 31);
  EXPECT_EQ(chooser.Text(), "(None)");
  for (int row = 0; row < 31; ++row) {
    const Named& expected = Patterns[row];
    EXPECT_EQ(chooser.List(row), expected.name);
    // Start from the inverse, so that every cell has to be painted; pick from the list as a
    // user does.
    Paint(w, Inverse(expected.picture));
    chooser.SetListIndex(row == 0 ? 1 : row - 1);
    Paint(w, Inverse(expected.picture));
    chooser.SetListIndex(row);
    EXPECT_EQ(Picture(w), expected.picture) << expected.name;
  }
}

TEST_F(WinningPatterns, ChoosingAgainRepaintsCellsToggledByHand) {
  Window1& w = harness::StartProgram();
  w.ComboBox1().SetText("Full House");
  w.ComboBox1().SetText("Mini Full House");
  EXPECT_EQ(Picture(w), "XXXXX / XXXXX / XXXXX / ..... / .....");
  harness::PressAt(w.Cover().Widget(), 15, 15);
  EXPECT_EQ(w.Spot(0).FillColor(), White);
  EXPECT_EQ(w.ComboBox1().Text(), "Mini Full House");  // a toggle leaves the chooser's text
  w.ComboBox1().SetText("Open House");
  EXPECT_EQ(Picture(w), ".XXXX / XXXXX / XXXXX / XXXXX / XXXXX");
}

// The person picks the row the chooser already shows, after a cell was toggled by hand: the
// pick repaints the whole grid although the chooser's text stays as it was.
class PickingTheShownRowAgain : public harness::ProgramTest, public testing::WithParamInterface<Take> {};

TEST_P(PickingTheShownRowAgain, RepaintsCellsToggledByHand) {
  Window1& w = harness::StartProgram();
  w.SetFocus();  // the active window, as on a desktop, so that the focus can be followed
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  PickFromTheList(w, "Letter X", GetParam());
  ASSERT_EQ(Picture(w), "X...X / .X.X. / ..X.. / .X.X. / X...X");
  harness::PressAt(w.Cover().Widget(), 15, 15);
  harness::PressAt(w.Cover().Widget(), 75, 15);
  ASSERT_EQ(Picture(w), "..X.X / .X.X. / ..X.. / .X.X. / X...X");
  ASSERT_EQ(w.ComboBox1().Text(), "Letter X");

  PickFromTheList(w, "Letter X", GetParam());
  EXPECT_EQ(Picture(w), "X...X / .X.X. / ..X.. / .X.X. / X...X");
  EXPECT_TRUE(w.Dummy().HasFocus());

  // The same holds for "(None)", the row shown at start, and again for every further pick.
  PickFromTheList(w, "(None)", GetParam());
  harness::PressAt(w.Cover().Widget(), 15, 15);
  PickFromTheList(w, "(None)", GetParam());
  EXPECT_EQ(Picture(w), "..... / ..... / ..... / ..... / .....");
}

INSTANTIATE_TEST_SUITE_P(WinningPatterns, PickingTheShownRowAgain,
                         testing::Values(Take::ArrowKeysAndReturn, Take::MouseClick),
                         [](const testing::TestParamInfo<Take>& take) {
                           return take.param == Take::MouseClick ? "ClickedWithTheMouse" : "TakenWithReturn";
                         });

// The text went from the pattern's name to another and back: the handler runs for the pick
// whether or not the edit in between was finished with Return.
class PickingAgainAfterAnEdit : public harness::ProgramTest, public testing::WithParamInterface<bool> {};

TEST_P(PickingAgainAfterAnEdit, RepaintsTheGridWithThePickedPattern) {
  const bool finishedWithReturn = GetParam();
  Window1& w = harness::StartProgram();
  PickFromTheList(w, "Letter X");
  ASSERT_EQ(Picture(w), "X...X / .X.X. / ..X.. / .X.X. / X...X");
  harness::PressAt(w.Cover().Widget(), 15, 15);  // cell 0 toggled by hand, so the grid is stale

  TypeIntoTheChooser(w, "My own pattern");
  if (finishedWithReturn) QTest::keyClick(Chooser(w).lineEdit(), Qt::Key_Return);
  ASSERT_EQ(Chooser(w).currentText(), "My own pattern");
  ASSERT_EQ(Picture(w), "....X / .X.X. / ..X.. / .X.X. / X...X");  // a name of no pattern

  PickFromTheList(w, "Letter X");
  EXPECT_EQ(w.ComboBox1().Text(), "Letter X");
  EXPECT_EQ(Picture(w), "X...X / .X.X. / ..X.. / .X.X. / X...X");
}

INSTANTIATE_TEST_SUITE_P(WinningPatterns, PickingAgainAfterAnEdit, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& edit) {
                           return edit.param ? "EditFinishedWithReturn" : "EditLeftOpen";
                         });

TEST_F(WinningPatterns, AnEditedTextThatNamesNoPatternLeavesTheGridAndMovesTheFocus) {
  Window1& w = harness::StartProgram();
  w.ComboBox1().SetText("Kite");
  harness::PressAt(w.Cover().Widget(), 150, 15);  // and a cell toggled by hand
  const std::string before = Picture(w);
  TypeIntoTheChooser(w, "Kite of Mine");
  QTest::keyClick(Chooser(w).lineEdit(), Qt::Key_Return);
  harness::Settle();
  EXPECT_EQ(w.ComboBox1().Text(), "Kite of Mine");
  EXPECT_EQ(Picture(w), before);
  EXPECT_TRUE(w.Dummy().HasFocus());
  EXPECT_FALSE(w.ComboBox1().HasFocus());
}

TEST_F(WinningPatterns, PressesAtTheDesignSizeToggleTheCellOfTheirStrip) {
  Window1& w = harness::StartProgram();
  ASSERT_EQ(w.Cover().Width(), 154);
  ASSERT_EQ(w.Cover().Height(), 154);
  // Strips of 30 from 1: 1-30, 31-60, 61-90, 91-120, 121-150; 0 and 151-153 hit none, and a
  // press on a line belongs to the strip left of it or above it.
  ExpectPresses(w, {{15, 15, 0}, {1, 1, 0}, {30, 30, 0}, {31, 31, 6}, {60, 60, 6}, {61, 61, 12},
                    {120, 120, 18}, {121, 15, 4}, {121, 121, 24}, {150, 150, 24}, {150, 1, 4}, {1, 150, 20},
                    {0, 15, -1}, {15, 0, -1}, {151, 15, -1}, {15, 153, -1}, {153, 153, -1}});
  // A second press at the same place toggles the cell back.
  harness::PressAt(w.Cover().Widget(), 15, 15);
  EXPECT_EQ(w.Spot(0).FillColor(), Black);
  harness::PressAt(w.Cover().Widget(), 15, 15);
  EXPECT_EQ(w.Spot(0).FillColor(), White);
}

TEST_F(WinningPatterns, PressesOnACoverGrownTo277By245ToggleTheCellOfTheirStrip) {
  Window1& w = harness::StartProgram();
  // The window size at which the scaling kit makes the Cover 277 by 245.
  w.SetWidth(1439);
  w.SetHeight(878);
  harness::Settle();
  ASSERT_EQ(w.Cover().Width(), 277);
  ASSERT_EQ(w.Cover().Height(), 245);
  // Columns 1-55, 56-110, 111-165, 166-220, 221-275; rows 1-49, 50-98, 99-147, 148-196, 197-245.
  ExpectPresses(w, {{60, 100, 11}, {1, 1, 0}, {55, 49, 0}, {56, 50, 6}, {110, 98, 6}, {111, 99, 12},
                    {220, 196, 18}, {221, 197, 24}, {275, 245, 24}, {275, 1, 4}, {1, 245, 20},
                    {276, 10, -1}, {0, 10, -1}, {10, 0, -1}});
}

TEST_F(WinningPatterns, NothingChangesWhileNumbersAreCalledOrAfterTheLastCall) {
  Window1& w = harness::StartProgram();
  w.ComboBox1().SetText("Letter T");
  const std::string tee = Picture(w);
  harness::Click(w.StartGame());  // calling
  ASSERT_FALSE(w.ComboBox1().Enabled());
  ExpectPresses(w, {{15, 15, -1}, {75, 75, -1}, {150, 150, -1}});
  harness::Click(w.PauseContinue());  // paused: the grid can be changed again
  ExpectPresses(w, {{75, 75, 12}});
  harness::Click(w.PauseContinue());  // calling again
  while (w.NoBalls().Text() != "75") w.GetNumber();  // finished
  ASSERT_FALSE(w.ComboBox1().Enabled());
  ExpectPresses(w, {{15, 15, -1}, {150, 150, -1}});
  EXPECT_EQ(Picture(w), tee);
}
