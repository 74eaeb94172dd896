// A design table built on a window: its controls in the table's order with their names, indices
// and settings, each event bound to the window's handler, and a misspelt setting refused.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Design.h"
#include "framework/Errors.h"
#include "framework/HTTPSocket.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/Window.h"
#include "support/ProgramTest.h"

namespace {

// A window declared by a table, recording what reaches its handlers.
class Designed : public fw::Window {
 public:
  // Each handler appends one entry, so this list keeps the order in which calls reached the
  // handlers.
  std::vector<std::string> heard;

  void Go_Action(fw::PushButton& button) { heard.push_back("Action " + button.Name()); }
  void Title_Open(fw::Label& label) { heard.push_back("Open " + label.Text()); }
  // Answers x > y so that a test can see the handler's result pass back through the bound event:
  // (5, 2) gives true, (2, 5) false.
  bool Board_MouseDown(fw::Canvas&, int x, int y) {
    heard.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
    return x > y;
  }
  void Link_Error(fw::HTTPSocket&, int code) { heard.push_back("Error " + std::to_string(code)); }
  void Link_PageReceived(fw::HTTPSocket&, const std::string& url, int status, const fw::InternetHeaders&,
                         const std::string&) {
    heard.push_back("Page " + url + " " + std::to_string(status));
  }

 protected:
  // Each row gives the kind, name, index (-1 outside a control array), settings and bindings. Cell
  // 1 comes before Cell 0, so the order of the table and the order of the indices differ; Link has
  // no settings and binds two events at once through BindAll.
  void CreateControls() override {
    fw::BuildControls(*this,
                      {{fw::Kind<fw::Label>, "Title", -1,
                        fw::Join(fw::Place(10, 10, 100, 20), {{"Text", std::string("Hello")}, {"TabIndex", 0}}),
                        fw::Bind<&fw::Label::Open, &Designed::Title_Open>},
                       {fw::Kind<fw::Rectangle>, "Cell", 1, fw::Place(10, 40, 30, 30)},
                       {fw::Kind<fw::Rectangle>, "Cell", 0, fw::Place(45, 40, 30, 30)},
                       {fw::Kind<fw::PushButton>, "Go", -1,
                        fw::Join(fw::Place(10, 80, 80, 20), {{"Caption", std::string("Go")}}),
                        fw::Bind<&fw::PushButton::Action, &Designed::Go_Action>},
                       {fw::Kind<fw::Canvas>, "Board", -1, fw::Place(120, 10, 50, 50),
                        fw::Bind<&fw::Canvas::MouseDown, &Designed::Board_MouseDown>},
                       {fw::Kind<fw::HTTPSocket>, "Link", -1, {},
                        fw::BindAll<fw::Bind<&fw::HTTPSocket::Error, &Designed::Link_Error>,
                                    fw::Bind<&fw::HTTPSocket::PageReceived, &Designed::Link_PageReceived>>}});
  }
};

class DesignTable : public harness::ProgramTest {};

}  // namespace

TEST_F(DesignTable, MakesTheControlsInTableOrderWithTheirSettings) {
  // The test expects the window from fw::Instance to carry the controls that its table makes.
  Designed& window = fw::Instance<Designed>();
  std::vector<std::pair<std::string, int>> built;
  for (int i = 0; i < window.ControlCount(); ++i)
    built.emplace_back(window.ControlAt(i).Name(), window.ControlAt(i).Index());
  // Cell 1 before Cell 0: ControlAt follows the table, not the indices.
  const std::vector<std::pair<std::string, int>> table = {{"Title", -1}, {"Cell", 1}, {"Cell", 0},
                                                          {"Go", -1},    {"Board", -1}, {"Link", -1}};
  EXPECT_EQ(built, table);
  // Cell 0 is the second Cell row, placed at left 45.
  EXPECT_EQ(fw::ControlNamed<fw::Rectangle>(window, "Cell", 0).Left(), 45);
  EXPECT_EQ(fw::ControlNamed<fw::PushButton>(window, "Go").Caption(), "Go");
  // A later control lies above an earlier one, so the order of the table is the stacking order.
  const auto& layers = window.Content()->children();
  // ControlAt(1) is Cell 1 and ControlAt(2) is Cell 0; the earlier row must come earlier in the
  // content's children, that is, lower in the stack.
  EXPECT_LT(layers.indexOf(window.ControlAt(1).Widget()), layers.indexOf(window.ControlAt(2).Widget()));
}

TEST_F(DesignTable, BindsEachEventToTheWindowsHandler) {
  Designed& window = fw::Instance<Designed>();
  // Push raises Action, which the table binds to Go_Action.
  fw::ControlNamed<fw::PushButton>(window, "Go").Push();
  fw::Canvas& board = fw::ControlNamed<fw::Canvas>(window, "Board");
  EXPECT_TRUE(board.MouseDown(board, 5, 2));  // the handler's answer comes back
  EXPECT_FALSE(board.MouseDown(board, 2, 5));
  fw::HTTPSocket& link = fw::ControlNamed<fw::HTTPSocket>(window, "Link");
  link.Error(link, 7);
  link.PageReceived(link, "http://127.0.0.1/", 200, {}, "");
  // "Open Hello" leads: the label's Open reached Title_Open before any call in this test, and its
  // Text setting was already in place by then.
  const std::vector<std::string> heard = {"Open Hello",        "Action Go", "MouseDown 5,2",
                                          "MouseDown 2,5",     "Error 7",   "Page http://127.0.0.1/ 200"};
  EXPECT_EQ(window.heard, heard);
}

TEST_F(DesignTable, AMisspeltSettingFailsNamingItAndItsControl) {
  // A plain window, with no handlers and no table of its own.
  fw::Window window;
  try {
    // Txet is a misspelt Text; the build must throw a RuntimeException naming both Txet and the
    // Title control, and FAIL marks a build that accepts it.
    fw::BuildControls(window, {{fw::Kind<fw::Label>, "Title", -1, {{"Text", std::string("x")}, {"Txet", 1}}}});
    FAIL() << "Txet was accepted";
  } catch (const fw::RuntimeException& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("Txet"), std::string::npos) << what;
    EXPECT_NE(what.find("Title"), std::string::npos) << what;
  }
}
