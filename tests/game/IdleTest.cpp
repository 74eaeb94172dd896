// While no game runs or a game is paused the program has nothing to do until the person acts:
// no timer is left running that would wake it, with the keyboard focus where the game put it.
// The timers are read from the event dispatcher, which holds every timer the program and the
// toolkit's widgets have started.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

// Every timer registered for the application object, the widgets and their helpers, as
// "class every N ms". A single-shot QTimer is left out: it fires once and stops by itself (the
// main window's grow step, one second after it opens).
std::vector<std::string> RunningTimers() {
  std::vector<QObject*> objects{qApp};
  for (QObject* child : qApp->findChildren<QObject*>()) objects.push_back(child);
  for (QWidget* widget : QApplication::allWidgets()) {
    objects.push_back(widget);
    for (QObject* child : widget->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
      if (!child->isWidgetType()) objects.push_back(child);
  }
  std::vector<std::string> running;
  for (QObject* object : objects) {
    if (auto* timer = qobject_cast<QTimer*>(object); timer && timer->isSingleShot()) continue;
    for (const auto& info : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
      std::string owner = object->metaObject()->className();
      if (object->parent()) owner += std::string(" in ") + object->parent()->metaObject()->className();
      running.push_back(owner + " every " + std::to_string(info.interval) + " ms");
    }
  }
  return running;
}

QComboBox& Chooser(Window1& w) { return *qobject_cast<QComboBox*>(w.ComboBox1().Widget()); }

struct Rest {
  const char* name;
  std::function<void(Window1&)> reach;  // from the program just started, its window active
  bool focusInSink;                     // the game has put the focus in the sink
};

void PrintTo(const Rest& rest, std::ostream* out) { *out << rest.name; }

const Rest Rests[] = {
    {"ReadyAtStart", [](Window1&) {}, true},
    {"ReadyAfterAPatternPickedFromTheList",
     [](Window1& w) {
       QComboBox& combo = Chooser(w);
       combo.showPopup();
       ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.view()->window()));
       QTest::keyClick(combo.view(), Qt::Key_Down);
       QTest::keyClick(combo.view(), Qt::Key_Return);
     },
     true},
    {"ReadyAfterAnEditLeftWithTab",
     [](Window1& w) {
       Chooser(w).setFocus();
       QTest::keyClicks(Chooser(w).lineEdit(), "Kite");
       QTest::keyClick(Chooser(w).lineEdit(), Qt::Key_Tab);
     },
     true},
    {"Paused",
     [](Window1& w) {
       harness::Click(w.StartGame());
       harness::Click(w.PauseContinue());
     },
     false},
    {"ReadyAfterClearGame",
     [](Window1& w) {
       harness::Click(w.StartGame());
       harness::Click(w.PauseContinue());
       harness::Seen().answers = {0};  // OK
       harness::Click(w.ClearGame());
       w.SetFocus();  // back from the question
       ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
     },
     true},
};

class Idle : public harness::ProgramTest, public testing::WithParamInterface<Rest> {};
class IdleSink : public harness::ProgramTest {};

}  // namespace

TEST_P(Idle, NoTimerRunsWhileThePersonHasNotActed) {
  Window1& w = harness::StartProgram();
  w.SetFocus();  // the active window, as on a desktop: only there does a field take the focus
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  GetParam().reach(w);
  harness::Settle();

  if (GetParam().focusInSink) {
    EXPECT_TRUE(w.Dummy().HasFocus());
    EXPECT_EQ(w.Dummy().Text(), "");
  }
  EXPECT_EQ(RunningTimers(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Window1, Idle, testing::ValuesIn(Rests),
                         [](const testing::TestParamInfo<Rest>& rest) { return rest.param.name; });

// The sink only parks the focus: letters typed there change nothing, and Return still reaches
// the window, whose default button starts the game.
TEST_F(IdleSink, KeysPressedInTheSinkChangeNothingAndReturnStillStartsTheGame) {
  Window1& w = harness::StartProgram();
  w.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Frame()));
  ASSERT_TRUE(w.Dummy().HasFocus());
  QTest::keyClicks(QApplication::focusWidget(), "abc");
  EXPECT_EQ(w.Dummy().Text(), "");
  EXPECT_TRUE(w.Dummy().HasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  harness::Settle();
  EXPECT_EQ(w.NoBalls().Text(), "1");
}
