// Window and control design settings as the framework applies them to the real widgets: a
// misspelt or unknown setting fails loudly, the frame kinds give the window type and modality,
// and the application's menu bar serves the shortcuts of a window without a bar of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDebug>
#include <QMainWindow>
#include <QMetaProperty>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Label.h"
#include "framework/Menu.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

// Each case fills exactly one of the two lists; the test applies the control list only when the
// window list is empty.
struct TypoCase {
  const char* name;
  fw::Props window;
  fw::Props control;
};

// Lets gtest print a case by its name in failure output instead of as raw bytes.
void PrintTo(const TypoCase& c, std::ostream* os) { *os << c.name; }

class UnknownSetting : public harness::ProgramTest, public testing::WithParamInterface<TypoCase> {};
class WindowSettings : public harness::ProgramTest {};

}  // namespace

TEST_P(UnknownSetting, ThrowsAndNamesIt) {
  fw::Window window;
  fw::PushButton& button = window.New<fw::PushButton>("PushButton1");
  // Chooses the list that will be applied. For example, "ControlCaption" has an empty window list,
  // so {{"Captoin", "Cancel"}} is used and goes to the button.
  const fw::Props& settings = GetParam().window.empty() ? GetParam().control : GetParam().window;
  // The key of the first setting is the name the error must mention, so every case needs at least
  // one setting in the list it uses.
  const std::string name = settings.front().first;
  try {
    if (GetParam().window.empty())
      button.Apply(settings);
    else
      window.Apply(settings);
    // Reached only when Apply returns without throwing. An exception of another type is not caught
    // here, and gtest reports it as a failure too.
    FAIL() << name << " was accepted";
  } catch (const fw::RuntimeException& error) {
    // A substring search, so the message may wrap the setting's name in any other text.
    EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
  }
}

// The last argument turns each case name into the instance's test name suffix, for example
// Typos/UnknownSetting.ThrowsAndNamesIt/WindowTitle.
INSTANTIATE_TEST_SUITE_P(
    Typos, UnknownSetting,
    testing::Values(TypoCase{"WindowTitle", {{"Titel", std::string("Update")}}, {}},
                    TypoCase{"WindowButton", {{"CloseBox", true}}, {}},
                    TypoCase{"ControlCaption", {}, {{"Captoin", std::string("Cancel")}}},
                    // A setting of another kind of control: a push button has no fill colour.
                    TypoCase{"OtherKindsSetting", {}, {{"FillColor", fw::RGB(0, 0, 0)}}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Every property the toolkit reports for the widget and the widgets inside it, by name.
std::map<std::string, QString> Properties(const QWidget& top) {
  std::map<std::string, QString> all;
  // The top widget sits at position 0, followed by each descendant in the order findChildren
  // returns them, which is recursive by default.
  QList<const QObject*> objects = {&top};
  for (const QWidget* inner : top.findChildren<QWidget*>()) objects.push_back(inner);
  // The position is part of each key, so two widgets of the same class get separate entries.
  // Comparing two snapshots therefore relies on the children coming back in the same order both
  // times.
  for (int o = 0; o < objects.size(); ++o) {
    const QMetaObject* meta = objects[o]->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      QVariant value = property.read(objects[o]);
      QString shown;
      // Writes the variant's debug text into the string, which gives a comparable value for every
      // property type.
      QDebug(&shown) << value;
      all[std::to_string(o) + " " + meta->className() + "." + property.name()] = shown;
    }
  }
  return all;
}

}  // namespace

// Takes one snapshot of every property of the shown window, applies settings that must change
// nothing, takes a second snapshot and compares the two key by key.
TEST_F(WindowSettings, InertSettingsAreAcceptedWhereTheyChangeNothing) {
  fw::Window window;
  window.Apply({{"Width", 300}, {"Height", 200}, {"Title", std::string("Inert")}});
  fw::Label& label = window.New<fw::Label>("Label1");
  label.Apply({{"Text", std::string("Calls")}, {"Width", 80}, {"Height", 20}});
  window.Show();
  // The first snapshot is taken only once the window is actually on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Frame()));
  const auto before = Properties(*window.Frame());

  // Values other than the designs' own as well: an inert setting is ignored whatever it holds.
  window.Apply({{"Placement", 2}, {"LiveResize", true}, {"MacProcID", 1986}, {"MaxWidth", 100}, {"MaxHeight", 100},
                {"FullScreen", true}, {"MenuBarVisible", false}, {"Composite", true}, {"HasBackColor", true},
                {"BackColor", fw::RGB(255, 0, 0)}});
  label.Apply({{"TextUnit", 2}, {"TabIndex", 3}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", true},
               {"LockBottom", true}, {"UseFocusRing", false}, {"Selectable", true}, {"Format", std::string("#.00")},
               {"Mask", std::string("999")}, {"AcceptFocus", true}});
  harness::Settle();
  const auto after = Properties(*window.Frame());
  // Equal sizes, plus every earlier key being found by at(), mean both snapshots hold the same set
  // of properties; at() throws if a key has gone.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, value] : before) EXPECT_EQ(after.at(name), value) << name;
}

// Reads the font and tooltip straight from the QWidget, so this checks what the toolkit really
// holds and not just the framework's stored values.
TEST_F(WindowSettings, ItalicUnderlineAndHelpTagReachTheWidget) {
  fw::Window window;
  fw::Label& label = window.New<fw::Label>("Label1");
  label.Apply({{"Italic", true}, {"Underline", true}, {"HelpTag", std::string("the version")}});
  EXPECT_TRUE(label.Widget()->font().italic());
  EXPECT_TRUE(label.Widget()->font().underline());
  EXPECT_EQ(label.Widget()->toolTip(), "the version");
}

// kind is the number given to the Frame setting; type and modality are what Qt must then report
// for the frame.
struct FrameCase {
  const char* name;
  int kind;
  Qt::WindowType type;
  Qt::WindowModality modality;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameKind : public harness::ProgramTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameKind, GivesTheWindowTypeAndModality) {
  fw::Window window;
  window.Apply({{"Frame", GetParam().kind}, {"Title", std::string("Framed")}, {"CloseButton", true}});
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Frame()));
  EXPECT_EQ(window.Frame()->windowType(), GetParam().type);
  EXPECT_EQ(window.Frame()->windowModality(), GetParam().modality);
  // The two sides are compared as bools. A modal frame must be the active modal widget, and a
  // non-modal one must not be.
  EXPECT_EQ(QApplication::activeModalWidget() == window.Frame(), GetParam().modality == Qt::ApplicationModal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FrameKind,
                         testing::Values(FrameCase{"Document", 0, Qt::Window, Qt::NonModal},
                                         FrameCase{"MovableModal", 1, Qt::Dialog, Qt::ApplicationModal}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only kinds 0 and 1 are covered by FrameKind; 2 and a negative value must both throw rather than
// be ignored.
TEST_F(WindowSettings, AFrameKindWithoutBehaviourHereThrows) {
  fw::Window window;
  EXPECT_THROW(window.Apply({{"Frame", 2}}), fw::RuntimeException);
  EXPECT_THROW(window.Apply({{"Frame", -1}}), fw::RuntimeException);
}

namespace {

// A global because HandlingWindow's handler captures nothing; the test resets it to 0 before it
// starts.
int byWindow = 0;

// Windows without a menu bar of their own: one handles the application bar's command itself.
class HandlingWindow : public fw::Window {
 protected:
  void AddMenuHandlers() override {
    // The handler returns true once it has raised the count. The test shows that the application's
    // handler then does not run.
    AddMenuHandler("Go", [] { return ++byWindow > 0; });
  }
};
// Registers no handler, so the command has to reach the application.
class PlainWindow : public fw::Window {};

class ApplicationMenuBar : public harness::ProgramTest {};

template <class W>
void PressGoIn() {
  W& window = fw::Instance<W>();
  window.Show();
  // The shortcut is pressed only after the window is active, since the key click goes to this
  // frame.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.Frame()));
  // The item's "Cmd+J" shortcut is expected to answer to Control+J.
  QTest::keyClick(window.Frame(), Qt::Key_J, Qt::ControlModifier);
  // Closing the window makes the next PressGoIn run with a different window active.
  window.Close();
}

}  // namespace

TEST_F(ApplicationMenuBar, ServesTheShortcutsOfWindowsWithoutABarOfTheirOwn) {
  byWindow = 0;
  fw::MenuBar bar;
  // Builds a bar with one menu, "GoMenu", holding one item, "Go". Each unique_ptr hands ownership
  // first to the menu and then to the bar.
  auto menu = std::make_unique<fw::MenuItem>();
  menu->SetName("GoMenu");
  menu->SetText("Go");
  auto item = std::make_unique<fw::MenuItem>();
  item->SetName("Go");
  item->SetText("Go");
  item->SetKeyboardShortcut("Cmd+J");
  menu->Append(std::move(item));
  bar.Append(std::move(menu));
  // The app is declared after the bar, so it is destroyed first while the bar it points to still
  // exists.
  fw::Application app;
  app.SetMenuBar(&bar);
  app.Register();
  int byApplication = 0;
  // Counts into a local captured by reference, which the checks below read.
  app.AddMenuHandler("Go", [&byApplication] { return ++byApplication > 0; });

  // The active window's own handler wins; a window without one leaves the command to the
  // application.
  PressGoIn<HandlingWindow>();
  EXPECT_EQ(byWindow, 1);
  EXPECT_EQ(byApplication, 0);
  PressGoIn<PlainWindow>();
  EXPECT_EQ(byWindow, 1);
  EXPECT_EQ(byApplication, 1);
  fw::ReleaseAllWindows();
}
