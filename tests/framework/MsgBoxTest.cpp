// MsgBox button codes: the buttons, icon and default button a code asks for, and the result
// code of the button pressed; once through the modal seam and once on a real message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "framework/MsgBox.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {
using Buttons = std::vector<std::string>;
}

namespace {
class MsgBox : public harness::ProgramTest {};
}  // namespace

TEST_F(MsgBox, ButtonCodesGiveButtonsIconDefaultAndResult) {
  struct Case {
    int code;
    Buttons buttons;
    int icon, defaultButton, pressed, result;
  };
  const Case cases[] = {
      {305, {"OK", "Cancel"}, 48, 1, 0, 1},  // the Clear Game question: OK
      {305, {"OK", "Cancel"}, 48, 1, 1, 2},
      {0, {"OK"}, 0, 0, 0, 1},
      {16, {"OK"}, 16, 0, 0, 1},
      {4 + 32, {"Yes", "No"}, 32, 0, 1, 7},
      {3 + 64 + 512, {"Yes", "No", "Cancel"}, 64, 2, 0, 6},
      {2, {"Abort", "Retry", "Ignore"}, 0, 0, 2, 5},
      {5 + 256, {"Retry", "Cancel"}, 0, 1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    harness::Seen().dialogs.clear();
    harness::Seen().answers = {c.pressed};
    EXPECT_EQ(fw::MsgBox("Question", c.code, "Title"), c.result);
    ASSERT_EQ(harness::Seen().dialogs.size(), 1u);
    const fw::MessageRequest& shown = harness::Seen().dialogs.back();
    EXPECT_EQ(shown.Buttons, c.buttons);
    EXPECT_EQ(shown.Icon, c.icon);
    EXPECT_EQ(shown.DefaultButton, c.defaultButton);
    EXPECT_EQ(shown.Message, "Question");
    EXPECT_EQ(shown.Title, "Title");
  }
}

// Without the seam a real box opens; Return presses its default button.
TEST_F(MsgBox, RealBoxFor305HasTheCautionIconAndCancelAsDefault) {
  fw::seams().modalAnswer = nullptr;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultCaption;
  QStringList captions;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    icon = box->icon();
    if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start(10);
  EXPECT_EQ(fw::MsgBox("Are you sure that you want to clear the game?", 305, ""), 2);
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(defaultCaption, "Cancel");
  captions.sort();
  EXPECT_EQ(captions, (QStringList{"Cancel", "OK"}));
}
