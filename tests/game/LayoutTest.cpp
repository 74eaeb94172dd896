// The main window as built: its controls in creation order, the arrays found by index, the
// stacking of the overlapping controls, and the mouse and focus behaviour that rests on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <utility>

#include "framework/Text.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

using NameIndex = std::pair<std::string, int>;

// The creation order of the design, element by element.
std::vector<NameIndex> DesignOrder() {
  std::vector<NameIndex> order{{"NoBalls", -1}};
  for (int i = 74; i >= 0; --i) order.emplace_back("Digit", i);
  for (const char* name : {"StartGame", "PauseContinue", "ClearGame", "Timer1", "Slider1", "StaticText8",
                           "StaticText9", "StaticText10"})
    order.emplace_back(name, -1);
  order.emplace_back("Spot", 0);
  for (const char* name : {"StaticText11", "ComboBox1", "StaticText12", "Cover", "Speed", "ThisCall", "Dummy"})
    order.emplace_back(name, -1);
  for (int i = 1; i <= 24; ++i) order.emplace_back("Spot", i);
  for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5",
                           "BloomTimer", "StaticText13", "RubberViews1"})
    order.emplace_back(name, -1);
  return order;
}

// Place of a control in the toolkit's stacking: a higher number lies above a lower one.
int Layer(Window1& w, const fw::Control& control) {
  return static_cast<int>(w.Content()->children().indexOf(control.Widget()));
}

class Layout : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    w = &harness::StartProgram();
  }
  Window1* w = nullptr;
};

}  // namespace

TEST_F(Layout, HoldsItsControlsInCreationOrder) {
  std::vector<NameIndex> built;
  for (int i = 0; i < w->ControlCount(); ++i) built.emplace_back(w->ControlAt(i).Name(), w->ControlAt(i).Index());
  EXPECT_EQ(w->ControlCount(), 124);
  EXPECT_EQ(built, DesignOrder());
}

TEST_F(Layout, ArrayElementsAreFoundByIndex) {
  struct Place {
    int index, left, top;
    const char* text;
  };
  for (const Place& p : {Place{0, 81, 31, "1"}, Place{14, 711, 31, "15"}, Place{15, 81, 81, "16"},
                         Place{74, 711, 234, "75"}}) {
    fw::Label& digit = w->Digit(p.index);
    EXPECT_EQ(digit.Index(), p.index);
    EXPECT_EQ(digit.Text(), p.text);
    EXPECT_EQ(digit.Widget()->geometry(), QRect(p.left, p.top, 45, 52)) << p.index;
  }
  for (int i = 0; i < 75; ++i) EXPECT_EQ(w->Digit(i).Text(), fw::Str(i + 1));
  for (const Place& p : {Place{0, 296, 341, ""}, Place{4, 420, 341, ""}, Place{24, 420, 465, ""}}) {
    fw::Rectangle& spot = w->Spot(p.index);
    EXPECT_EQ(spot.Index(), p.index);
    EXPECT_EQ(spot.Widget()->geometry(), QRect(p.left, p.top, 30, 30)) << p.index;
    EXPECT_EQ(spot.FillColor(), fw::RGB(255, 255, 255));
    EXPECT_EQ(spot.BorderWidth(), 1);
    EXPECT_EQ(spot.TopLeftColor(), fw::RGB(0, 0, 0));
  }
}

TEST_F(Layout, OverlappingControlsStackInCreationOrder) {
  // Stacking follows the control list.
  int below = -1;
  for (int i = 0; i < w->ControlCount(); ++i) {
    if (!w->ControlAt(i).Widget()) continue;  // the timers have no place on the window
    EXPECT_GT(Layer(*w, w->ControlAt(i)), below) << w->ControlAt(i).Name();
    below = Layer(*w, w->ControlAt(i));
  }

  EXPECT_GT(Layer(*w, w->StaticText13()), Layer(*w, w->NoBalls()));
  EXPECT_GT(Layer(*w, w->StaticText12()), Layer(*w, w->NoBalls()));
  EXPECT_GT(Layer(*w, w->Cover()), Layer(*w, w->Spot(0)));
  for (int i = 1; i < 25; ++i) EXPECT_LT(Layer(*w, w->Cover()), Layer(*w, w->Spot(i))) << i;
  for (int i = 0; i < 60; ++i) EXPECT_GT(Layer(*w, w->Digit(i)), Layer(*w, w->Digit(i + 15))) << i;
  EXPECT_GT(Layer(*w, w->StaticText2()), Layer(*w, w->StaticText1()));
  EXPECT_GT(Layer(*w, w->StaticText5()), Layer(*w, w->StaticText4()));

  // What lies on top where two overlap, as the toolkit finds it.
  struct Overlap {
    QPoint at;
    fw::Control* top;
  };
  const Overlap overlaps[] = {
      {{100, 345}, &w->StaticText13()},  // the counter's top 10 units
      {{100, 415}, &w->StaticText12()},  // the counter's bottom 6 units
      {{90, 82}, &w->Digit(0)},          // board rows 0 and 1
      {{90, 184}, &w->Digit(30)},        // board rows 2 and 3
      {{50, 82}, &w->StaticText2()},     // headings "B" and "I"
      {{300, 345}, &w->Cover()},         // over Spot(0)
      {{410, 470}, &w->Cover()},         // over Spot(24)
  };
  for (const Overlap& o : overlaps) EXPECT_EQ(w->Content()->childAt(o.at), o.top->Widget()) << o.top->Name();
}

TEST_F(Layout, EveryPressInsideCoverReachesIt) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Frame()));
  std::vector<QPoint> pressed;
  auto handler = w->Cover().MouseDown;
  w->Cover().MouseDown = [&](fw::Canvas& canvas, int x, int y) {
    pressed.emplace_back(x, y);
    return handler(canvas, x, y);
  };
  // Over Spot(0) (created before Cover), over Spot(7) and Spot(24) (created after it), and a gap.
  const QPoint inside[] = {{5, 5}, {77, 47}, {140, 140}, {30, 30}};
  for (QPoint p : inside) {
    QPoint inWindow = w->Content()->mapTo(w->Frame(), p + QPoint(296, 340));
    QTest::mouseClick(w->Frame()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  }
  EXPECT_EQ(pressed, std::vector<QPoint>(std::begin(inside), std::end(inside)));
  EXPECT_EQ(w->Spot(7).FillColor(), fw::RGB(0, 0, 0));  // the cells still show through
}

TEST_F(Layout, DummyTakesTheFocusFromOutsideTheContentArea) {
  EXPECT_EQ(w->Dummy().Left(), -119);
  EXPECT_LE(w->Dummy().Left() + w->Dummy().Width(), 0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->Frame()));
  EXPECT_TRUE(w->Dummy().HasFocus());  // the game reset gave it the focus
  w->ComboBox1().SetFocus();
  EXPECT_FALSE(w->Dummy().HasFocus());
  w->Dummy().SetFocus();
  EXPECT_TRUE(w->Dummy().HasFocus());
}

TEST_F(Layout, WindowHasItsDesignSizeAndFrame) {
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 552);
  EXPECT_EQ(w->Title(), "");
  w->SetWidth(600);
  w->SetHeight(400);
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 552);
  Qt::WindowFlags flags = w->Frame()->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(Layout, ChoosersStartAsDesigned) {
  EXPECT_EQ(w->ComboBox1().ListCount(), 31);
  EXPECT_EQ(w->ComboBox1().List(0), "(None)");
  EXPECT_EQ(w->ComboBox1().List(30), "Railroad Tracks");
  EXPECT_EQ(w->ComboBox1().Text(), "(None)");
  EXPECT_EQ(w->Dummy().ListCount(), 0);
  EXPECT_EQ(w->Dummy().Text(), "");
}

// Missing families fall back to installed ones, and every text a label shows fits it: the
// design texts and the widest texts the game puts there.
TEST_F(Layout, LabelsUseInstalledFontsAndShowTheirWholeText) {
  std::vector<std::pair<fw::Label*, std::string>> shown{
      {&w->ThisCall(), "G 88"}, {&w->ThisCall(), "O 75"}, {&w->Speed(), "29.9 Sec"}, {&w->NoBalls(), "88"}};
  for (int i = 0; i < w->ControlCount(); ++i)
    if (auto* label = dynamic_cast<fw::Label*>(&w->ControlAt(i))) shown.emplace_back(label, label->Text());
  for (const auto& [label, text] : shown) {
    SCOPED_TRACE(label->Name() + " \"" + text + "\"");
    QFont font = label->Widget()->font();
    // "System" is the toolkit's own interface font, whatever the font configuration makes of it.
    if (label->TextFont() != "System") {
      EXPECT_EQ(QFontInfo(font).family(), font.family());
    }
    EXPECT_EQ(QFontInfo(font).bold(), label->Bold());
    QFontMetrics metrics(font);
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), label->Width());
    EXPECT_LE(metrics.height(), label->Height());
  }
  for (fw::Label* system : {&w->StaticText8(), &w->StaticText9(), &w->StaticText10()}) {
    EXPECT_EQ(system->TextSize(), 0);
    EXPECT_TRUE(system->Bold());
    EXPECT_EQ(system->Widget()->font().family(), QApplication::font().family());
  }
}
