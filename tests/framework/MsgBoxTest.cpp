// MsgBox button codes: the buttons, icon and default button a code asks for, and the result
// code of the button pressed; once through the modal seam and once on a real message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "framework/MsgBox.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {
using Buttons = std::vector<std::string>;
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

namespace {

// The labels of a real box that carry text (the icon's label carries none).
std::vector<QLabel*> TextLabels(QMessageBox& box) {
  std::vector<QLabel*> labels;
  for (QLabel* label : box.findChildren<QLabel*>())
    if (!label->text().isEmpty()) labels.push_back(label);
  return labels;
}

}  // namespace

// Text from outside the program (a downloaded description) reaches the screen as typed: markup
// visible, nothing clickable, nothing loaded; line breaks and leading blanks kept.
TEST_F(MsgBox, EveryTextOfARealBoxIsPlainAndHasNoLinks) {
  const std::string message = "Version <i>9</i> is now available.";
  const std::string explanation =
      "  Two lines:\n<b>x</b> <a href=\"file:///etc/passwd\">y</a> <img src=\"/dev/zero\">\n   end";
  int boxes = 0;
  harness::Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    EXPECT_EQ(box.text().toStdString(), message);
    EXPECT_EQ(box.informativeText().toStdString(), explanation);
    const std::vector<QLabel*> labels = TextLabels(box);
    EXPECT_EQ(labels.size(), 2u);
    for (QLabel* label : labels) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_FALSE(label->openExternalLinks());
      EXPECT_FALSE(label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
    }
  };
  fw::MessageDialog dialog;
  dialog.Title = "New version available!";
  dialog.Message = message;
  dialog.Explanation = explanation;
  dialog.CancelButton = "Cancel";
  dialog.AlternateButton = "Go to Website";
  harness::Seen().answers = {1};
  EXPECT_EQ(dialog.ShowModal(), fw::MessageDialog::Pressed::Alternate);
  EXPECT_EQ(boxes, 1);
}

// The toolkit puts the application's name into a title bar whose title is empty.
TEST_F(MsgBox, AnEmptyTitleShowsNoTextInTheTitleBar) {
  QString title = "unset";
  harness::Seen().onBox = [&](QMessageBox& box) {
    ASSERT_NE(box.windowHandle(), nullptr);
    title = box.windowHandle()->title();
  };
  EXPECT_EQ(fw::MsgBox("Are you sure that you want to clear the game?", 305, ""), 2);
  EXPECT_FALSE(title.isEmpty()) << "an empty title is replaced by the application's name";
  EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
}

struct LongText {
  const char* name;
  std::string message, explanation;
  friend void PrintTo(const LongText& c, std::ostream* os) { *os << c.name; }
};

class MsgBoxFits : public harness::ProgramTest, public testing::WithParamInterface<LongText> {};

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Whether the box shows the text in full: in a plain label wide enough for it, or in a plain
// read-only view whose every line wraps within its width, showing the text's start as it opens and
// its end once scrolled to the bottom.
testing::AssertionResult ShownInFull(QMessageBox& box, const std::string& text) {
  const auto inBox = [&](QWidget& widget) { return box.rect().contains(QRect(widget.mapTo(&box, QPoint(0, 0)), widget.size())); };
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label->isVisible() && label->text().toStdString() == text) {
      if (!inBox(*label)) return testing::AssertionFailure() << "in a label that runs out of the box";
      if (label->textFormat() != Qt::PlainText) return testing::AssertionFailure() << "in a label that is not plain";
      if (label->width() < label->minimumSizeHint().width())
        return testing::AssertionFailure() << "in a label " << label->width() << " wide, cut off";
      return testing::AssertionSuccess() << "in a label";
    }
  for (QPlainTextEdit* view : box.findChildren<QPlainTextEdit*>()) {
    if (!view->isVisible() || view->toPlainText().toStdString() != text) continue;
    if (!inBox(*view)) return testing::AssertionFailure() << "in a view that runs out of the box";
    if (!view->isReadOnly() || view->textInteractionFlags() != Qt::TextSelectableByMouse)
      return testing::AssertionFailure() << "in a view that can be edited or has links";
    if (view->lineWrapMode() != QPlainTextEdit::WidgetWidth ||
        view->wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
      return testing::AssertionFailure() << "in a view whose lines run past its right edge";
    QTextCursor start(view->document()), end(view->document());
    end.movePosition(QTextCursor::End);
    const QRect inView = view->viewport()->rect();
    if (!inView.contains(view->cursorRect(start))) return testing::AssertionFailure() << "its start out of view";
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QRect last = view->cursorRect(end);
    view->verticalScrollBar()->setValue(0);
    if (!inView.contains(last)) return testing::AssertionFailure() << "its end out of reach at " << last.y();
    return testing::AssertionSuccess() << "in a view";
  }
  return testing::AssertionFailure() << "not on show";
}

// Whatever the length of its texts, the box lies on the screen with every button inside it.
TEST_P(MsgBoxFits, OnTheScreenWithItsButtonsInside) {
  int boxes = 0;
  harness::Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().height();
    EXPECT_EQ(box.buttons().size(), 3);
    for (QAbstractButton* button : box.buttons()) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_TRUE(button->isVisible());
      const QRect inBox(button->mapTo(&box, QPoint(0, 0)), button->size());
      EXPECT_TRUE(box.rect().contains(inBox));
    }
    EXPECT_EQ(box.informativeText().toStdString(), GetParam().explanation);
    // Both texts are on show in full, if need be by scrolling.
    for (const std::string& text : {GetParam().message, GetParam().explanation})
      if (!text.empty()) {
        EXPECT_TRUE(ShownInFull(box, text)) << text.substr(0, 40);
      }
  };
  fw::MessageDialog dialog;
  dialog.Message = GetParam().message;
  dialog.Explanation = GetParam().explanation;
  dialog.CancelButton = "Cancel";
  dialog.AlternateButton = "Go to Website";
  EXPECT_EQ(dialog.ShowModal(), fw::MessageDialog::Pressed::Action);
  EXPECT_EQ(boxes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MsgBoxFits,
    testing::Values(LongText{"ShortTexts", "Version 9 is now available.", "Faster calls."},
                    LongText{"ManyLines", "Version 9 is now available.", Repeated("A line of the release notes.\n", 2000)},
                    LongText{"ThirtyTwoThousandShortLines", "Version 9 is now available.", Repeated("x\n", 31999) + "end"},
                    // Too tall for the screen only once the box has wrapped its lines.
                    LongText{"WrappedLinesJustTooTall", "Version 9 is now available.",
                             Repeated(Repeated("words ", 13) + "notes\n", 35)},
                    LongText{"OneEndlessWord", "Version 9 is now available.", Repeated("x", 60000)},
                    LongText{"LongWrappedParagraph", "Version 9 is now available.", Repeated("word ", 12000)},
                    LongText{"LongMessageToo", "Version " + Repeated("9.", 20000) + " is now available.",
                             Repeated("Notes. ", 5000)},
                    LongText{"LongMessageOnly", Repeated("Version 9 is now available.\n", 3000), ""}),
    [](const testing::TestParamInfo<LongText>& info) { return std::string(info.param.name); });

// In the scrolling form a short text beside a long one keeps its whole height: it reads as a label
// would, with nothing to scroll.
TEST_F(MsgBox, AShortMessageAboveALongExplanationIsInFullViewWithoutScrolling) {
  int boxes = 0;
  harness::Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    for (QPlainTextEdit* view : box.findChildren<QPlainTextEdit*>()) {
      if (view->toPlainText() != box.text()) continue;
      EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
      QTextCursor end(view->document());
      end.movePosition(QTextCursor::End);
      EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect(end)));
      return;
    }
    ADD_FAILURE() << "the message is not in a view of its own";
  };
  fw::MessageDialog dialog;
  dialog.Message = "Version 9 is now available. Would you like to automatically download this update (using your web "
                   "browser)?";
  dialog.Explanation = Repeated("x\n", 2000);
  dialog.ShowModal();
  EXPECT_EQ(boxes, 1);
}
