// Calling a game on the real main window: real clicks on the game buttons, real timer ticks,
// the draw order and the answers to the Clear Game question set through the seams.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "framework/Seams.h"
#include "framework/Text.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

// The colour of a digit that has not been called yet.
constexpr fw::Color Grey = fw::RGB(100, 100, 100);

// The draw comes out in this order first (balls 1 to 75), the other balls after them.
void DrawFirst(std::vector<int> balls) {
  // Replaces the shuffle seam with a fixed order. balls is captured by value, so the lambda stays
  // valid after this function returns.
  fw::seams().shuffle = [balls](std::vector<int>& entries) {
    std::vector<int> order;
    // The entries hold 0-based values. Those not in balls keep their given order at the front of
    // the array.
    for (int v : entries)
      if (std::find(balls.begin(), balls.end(), v + 1) == balls.end()) order.push_back(v);
    // The game draws from the end of the array backwards.
    for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball) order.push_back(*ball - 1);
    entries = order;
  };
}

// One column of the game's state table; an empty optional is a setting the state leaves open.
struct State {
  const char* name;
  int timerMode;
  bool startEnabled, startDefault;
  bool pauseShown;
  std::optional<bool> pauseEnabled, pauseDefault;
  const char* pauseCaption;
  bool clearShown;
  std::optional<bool> clearEnabled, clearDefault;
  bool chooserEnabled;
};

// Ready: no timer, Start enabled and default, Pause and Clear hidden, the chooser enabled.
const State Ready{"Ready", 0, true, true, false, {}, {}, "", false, {}, {}, true};
// Calling and Paused differ only in the timer mode, the Pause caption and whether the chooser is
// enabled.
const State Calling{"Calling", 2, false, false, true, true, true, "Pause", true, true, false, false};
const State Paused{"Paused", 0, false, false, true, true, true, "Continue", true, true, false, true};
// Finished shows Pause disabled with its default state left open, and Clear enabled as the default
// button.
const State Finished{"Finished", 0, false, false, true, false, {}, "Pause", true, true, true, false};

void ExpectState(Window1& w, const State& s) {
  SCOPED_TRACE(s.name);
  EXPECT_EQ(w.Timer1().Mode(), s.timerMode);
  EXPECT_EQ(w.StartGame().Enabled(), s.startEnabled);
  EXPECT_EQ(w.StartGame().Default(), s.startDefault);
  EXPECT_EQ(w.PauseContinue().Visible(), s.pauseShown);
  if (s.pauseEnabled) {
    EXPECT_EQ(w.PauseContinue().Enabled(), *s.pauseEnabled);
  }
  if (s.pauseDefault) {
    EXPECT_EQ(w.PauseContinue().Default(), *s.pauseDefault);
  }
  EXPECT_EQ(w.PauseContinue().Caption(), s.pauseCaption);
  EXPECT_EQ(w.ClearGame().Visible(), s.clearShown);
  if (s.clearEnabled) {
    EXPECT_EQ(w.ClearGame().Enabled(), *s.clearEnabled);
  }
  if (s.clearDefault) {
    EXPECT_EQ(w.ClearGame().Default(), *s.clearDefault);
  }
  EXPECT_EQ(w.ComboBox1().Enabled(), s.chooserEnabled);
  // Ready is recognised by its address, so only this exact constant gets the "Ready" and "0" text
  // checks.
  if (&s == &Ready) {
    EXPECT_EQ(w.ThisCall().Text(), "Ready");
    EXPECT_EQ(w.NoBalls().Text(), "0");
  } else {
    EXPECT_EQ(w.NoBalls().Text(), fw::Str(Module1::Balls));
    // substr(2) drops the letter and the space, so "N 33" gives "33".
    EXPECT_EQ(w.ThisCall().Text().substr(2), fw::Str(Module1::MyNumber));
  }
}

// Counts the labels' paints: what each showed when it was last drawn.
class PaintWatch : public QObject {
 public:
  // The text each label showed at its most recent paint, keyed by widget.
  std::map<QObject*, QString> shownText;
  std::map<QObject*, bool> shownBold;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* label = qobject_cast<QLabel*>(watched)) {
        shownText[watched] = label->text();
        shownBold[watched] = label->font().bold();
      }
    // Returning false lets every paint still reach the label; the filter only records.
    return false;
  }
};

class GameEngine : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    w = &harness::StartProgram();
  }
  // Calls the timer's handler directly, so a test can advance the game one call at a time without
  // waiting.
  void Tick() { w->Timer1_Action(w->Timer1()); }
  Window1* w = nullptr;
};

}  // namespace

TEST_F(GameEngine, WholeGameCallsEveryBallOnceAndEndsFinished) {
  ExpectState(*w, Ready);
  harness::Click(w->StartGame());
  // Start makes the first call itself, so the loop begins at the second ball.
  std::vector<int> called{Module1::MyNumber};
  for (int k = 2; k <= 75; ++k) {
    Tick();
    called.push_back(Module1::MyNumber);
    ASSERT_EQ(Module1::Balls, k);
    ASSERT_EQ(Module1::Plays, 75 - k);
    // Plays counts down as balls are called, and the current ball is the NumberSet entry at index
    // Plays, plus one. After k = 2 calls, Plays is 73.
    ASSERT_EQ(Module1::MyNumber, (*Module1::NumberSet)[static_cast<size_t>(Module1::Plays)] + 1);
  }
  // After sorting, equality with 1 to 75 means each ball was called exactly once.
  std::sort(called.begin(), called.end());
  std::vector<int> all(75);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(called, all);

  ExpectState(*w, Finished);
  EXPECT_EQ(w->NoBalls().Text(), "75");
  for (int i = 0; i < 75; ++i) {
    EXPECT_TRUE(w->Digit(i).Bold()) << i;
    EXPECT_EQ(w->Digit(i).TextColor(), Module1::C) << i;
  }
}

TEST_F(GameEngine, StartAndContinueCallAtOnceLaterCallsComeFromTheTimer) {
  harness::Click(w->StartGame());
  EXPECT_EQ(Module1::Balls, 1);
  ExpectState(*w, Calling);

  // A 10 ms period lets the two timer calls arrive quickly; 5000 is only the wait's timeout.
  w->Timer1().SetPeriod(10);
  EXPECT_TRUE(QTest::qWaitFor([] { return Module1::Balls >= 3; }, 5000));
  ExpectState(*w, Calling);

  harness::Click(w->PauseContinue());
  ExpectState(*w, Paused);
  const int paused = Module1::Balls;
  // Had the pause left the calling timer running, its next tick (due within 10 ms) would come
  // before this probe, which falls due later: the toolkit fires timers in the order they fall due.
  bool probed = false;
  QTimer::singleShot(30, Qt::PreciseTimer, w->Frame(), [&probed] { probed = true; });
  ASSERT_TRUE(QTest::qWaitFor([&probed] { return probed; }, 5000));
  EXPECT_EQ(Module1::Balls, paused);

  harness::Click(w->PauseContinue());
  // Continue makes one call at once, before any timer tick.
  EXPECT_EQ(Module1::Balls, paused + 1);
  ExpectState(*w, Calling);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Module1::Balls >= paused + 2; }, 5000));
}

TEST_F(GameEngine, ContinueMakingTheLastCallFinishesTheGame) {
  harness::Click(w->StartGame());
  // Start makes call 1 and the ticks make calls 2 to 74; the pause and continue below make call
  // 75.
  for (int k = 2; k <= 74; ++k) Tick();
  harness::Click(w->PauseContinue());
  harness::Click(w->PauseContinue());
  EXPECT_EQ(Module1::Balls, 75);
  ExpectState(*w, Finished);
}

TEST_F(GameEngine, CallTextsAtTheLetterBoundaries) {
  struct Call {
    int ball;
    const char* display;
    const char* speech;
  };
  // The speech text is the letter, a dash, the number and a dot, then the letter followed by the
  // digits split by a comma. A single digit gets a leading comma: 15 gives "B1,5" and 7 gives
  // "B,7".
  const Call calls[] = {
      {1, "B 1", "B-1. B,1"},       {7, "B 7", "B-7. B,7"},       {15, "B 15", "B-15. B1,5"},
      {16, "I 16", "I-16. I1,6"},   {30, "I 30", "I-30. I3,0"},   {31, "N 31", "N-31. N3,1"},
      {42, "N 42", "N-42. N4,2"},   {45, "N 45", "N-45. N4,5"},   {46, "G 46", "G-46. G4,6"},
      {60, "G 60", "G-60. G6,0"},   {61, "O 61", "O-61. O6,1"},   {75, "O 75", "O-75. O7,5"},
  };
  std::vector<int> balls;
  for (const Call& c : calls) balls.push_back(c.ball);
  DrawFirst(balls);
  // Initialize runs after the seam is set, since SetUp started the program before DrawFirst was
  // called.
  w->Initialize();
  Module1::SoundFlag = true;
  // Cleared so that the check for k + 1 spoken texts counts only this game's calls.
  harness::Seen().spoken.clear();

  harness::Click(w->StartGame());
  for (size_t k = 0; k < std::size(calls); ++k) {
    if (k > 0) Tick();
    const Call& c = calls[k];
    SCOPED_TRACE(c.ball);
    EXPECT_EQ(Module1::MyNumber, c.ball);
    EXPECT_EQ(w->ThisCall().Text(), c.display);
    EXPECT_EQ(Module1::String1, c.speech);
    ASSERT_EQ(harness::Seen().spoken.size(), k + 1);
    EXPECT_EQ(harness::Seen().spoken.back(), c.speech);
  }
}

TEST_F(GameEngine, SoundOffSpeaksNothingButBuildsTheText) {
  DrawFirst({9});
  w->Initialize();
  Module1::SoundFlag = false;
  harness::Seen().spoken.clear();
  harness::Click(w->StartGame());
  EXPECT_EQ(Module1::String1, "B-9. B,9");
  EXPECT_TRUE(harness::Seen().spoken.empty());
}

TEST_F(GameEngine, CallIsDrawnBeforeItIsSpoken) {
  DrawFirst({33});
  w->Initialize();
  Module1::SoundFlag = true;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Frame()));
  PaintWatch watch;
  for (fw::Control* c : {static_cast<fw::Control*>(&w->NoBalls()), static_cast<fw::Control*>(&w->ThisCall()),
                         static_cast<fw::Control*>(&w->Digit(32))})
    c->Widget()->installEventFilter(&watch);
  std::map<QObject*, QString> drawnAtSpeech;
  bool digitBoldAtSpeech = false;
  // When speech starts, copies what each watched label last painted. The checks below therefore
  // see only paints that happened before the speaking.
  fw::seams().speak = [&](const std::string&, bool) {
    drawnAtSpeech = watch.shownText;
    // Digit(32) is ball 33.
    digitBoldAtSpeech = watch.shownBold[w->Digit(32).Widget()];
  };
  harness::Click(w->StartGame());
  EXPECT_EQ(drawnAtSpeech[w->NoBalls().Widget()], "1");
  EXPECT_EQ(drawnAtSpeech[w->ThisCall().Widget()], "N 33");
  EXPECT_TRUE(digitBoldAtSpeech);
}

TEST_F(GameEngine, ClearGameAnsweredCancelWhileCallingChangesNothing) {
  harness::Click(w->StartGame());
  Tick();
  // The answer is a button index into the Buttons list checked below, where 1 is "Cancel".
  harness::Seen().answers = {1};  // Cancel
  harness::Click(w->ClearGame());

  ASSERT_EQ(harness::Seen().dialogs.size(), 1u);
  const fw::MessageRequest& asked = harness::Seen().dialogs.back();
  EXPECT_EQ(asked.Message, "Are you sure that you want to clear the game?");
  EXPECT_EQ(asked.Title, "");
  EXPECT_EQ(asked.Buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(asked.DefaultButton, 1);
  EXPECT_EQ(asked.Icon, 48);

  // Start plus one tick; the cancelled clear left the count at 2.
  EXPECT_EQ(Module1::Balls, 2);
  EXPECT_EQ(w->NoBalls().Text(), "2");
  ExpectState(*w, Calling);
}

TEST_F(GameEngine, ClearGameAnsweredOkGivesAFreshReadyGame) {
  harness::Click(w->StartGame());
  Tick();
  harness::Click(w->PauseContinue());
  // Picks the fourth list entry while the chooser is enabled; Clear must reset it to "(None)".
  w->ComboBox1().SetText(w->ComboBox1().List(3));  // a pattern, chosen while paused
  w->SetLeft(250);
  w->SetTop(180);
  harness::Seen().answers = {0};  // OK
  harness::Click(w->ClearGame());

  ExpectState(*w, Ready);
  EXPECT_FALSE(w->ClearGame().Enabled());
  EXPECT_EQ(Module1::Balls, 0);
  EXPECT_EQ(Module1::Plays, 75);
  for (int i = 0; i < 75; ++i) {
    EXPECT_EQ(w->Digit(i).TextColor(), Grey) << i;
    EXPECT_FALSE(w->Digit(i).Bold()) << i;
  }
  for (int i = 0; i < 25; ++i) EXPECT_EQ(w->Spot(i).FillColor(), fw::RGB(255, 255, 255)) << i;
  EXPECT_EQ(w->ComboBox1().Text(), "(None)");
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 43);

  harness::Click(w->StartGame());
  EXPECT_EQ(Module1::Balls, 1);
  ExpectState(*w, Calling);
}

TEST_F(GameEngine, ChooserIsEnabledOnlyInReadyAndPaused) {
  EXPECT_TRUE(w->ComboBox1().Enabled());
  harness::Click(w->StartGame());
  EXPECT_FALSE(w->ComboBox1().Enabled());
  harness::Click(w->PauseContinue());
  EXPECT_TRUE(w->ComboBox1().Enabled());
  harness::Click(w->PauseContinue());
  EXPECT_FALSE(w->ComboBox1().Enabled());
  while (Module1::Balls < 75) Tick();
  EXPECT_FALSE(w->ComboBox1().Enabled());
  // PauseContinue is disabled in Finished, so the click must leave the state unchanged.
  harness::Click(w->PauseContinue());  // disabled in Finished: the click does nothing
  EXPECT_FALSE(w->ComboBox1().Enabled());
  ExpectState(*w, Finished);
}

TEST_F(GameEngine, SliderSetsThePeriodAndTheLabel) {
  struct Row {
    int value, period;
    const char* label;
  };
  // In every row the period is 31000 minus the slider value, for example 21084 gives 9916.
  const Row rows[] = {
      {1000, 30000, "30 Sec"}, {7000, 24000, "24 Sec"}, {21084, 9916, "10 Sec"}, {26000, 5000, "5 Sec"},
      {1099, 29901, "30 Sec"},  // the fractions are cut off, not rounded
      {1100, 29900, "29.9 Sec"},
  };
  for (const Row& r : rows) {
    w->Slider1().SetValue(r.value);
    EXPECT_EQ(w->Timer1().Period(), r.period) << r.value;
    EXPECT_EQ(w->Speed().Text(), r.label) << r.value;
  }
  // The user moves the thumb to the fast end with the keyboard.
  w->Slider1().SetValue(1000);
  // End moves the thumb to the slider's maximum. A period of 5000 means that maximum is 26000.
  QTest::keyClick(w->Slider1().Widget(), Qt::Key_End);
  EXPECT_EQ(w->Speed().Text(), "5 Sec");
  EXPECT_EQ(w->Timer1().Period(), 5000);
}
