// The upgrade offer as the person sees it, for what a server may send: the longest description
// the check accepts, all of it reachable with the buttons on the screen; and version texts and
// descriptions holding direction marks and right-to-left letters, which stay inside them while the
// program's own sentence reads as written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "app/App.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/HttpTestServer.h"
#include "support/ProgramTest.h"
#include "windows/selfTest.h"
#include "windows/updateWindow.h"

using harness::Seen;

namespace {

constexpr int CancelOffer = 2;

// The invisible marks around a paragraph of outside text.
const std::string LeftToRightMark = "\u200E", FirstStrongIsolate = "\u2068", PopIsolate = "\u2069";
const std::string RightToLeftOverride = "\u202E", PopFormatting = "\u202C";

// A paragraph of outside text as the offer shows it.
std::string Isolated(const std::string& paragraph) { return LeftToRightMark + FirstStrongIsolate + paragraph + PopIsolate; }

class OfferBox : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    harness::StartProgram();
    fw::seams().updateHost = server_.HostPort();
  }

  // The update check as the person starts it, against a server whose update file offers this
  // version with this description; look runs on the offer while it is up, then Cancel answers it.
  void Offer(const std::string& version, const std::string& description, const std::function<void(QMessageBox&)>& look) {
    server_.Respond(200, "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version +
                             "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>Yes</Free>\n</Update>\n");
    Seen().onBox = look;
    Seen().answers.push_back(CancelOffer);
    EXPECT_TRUE(App::Instance().CheckforUpdateCheckNow_Action());
    harness::Click(selfTest::Instance().PushButton1());
    ASSERT_TRUE(QTest::qWaitFor([] { return !Seen().dialogs.empty() || fw::LiveInstance<updateWindow>() == nullptr; }, 20000));
    ASSERT_EQ(Seen().dialogs.size(), 1u);
    EXPECT_EQ(Seen().dialogs[0].Title, "New version available!");
  }

  harness::HttpTestServer server_;
};

// The view in the box that shows this text, if any.
QPlainTextEdit* ViewOf(QMessageBox& box, const QString& text) {
  for (QPlainTextEdit* view : box.findChildren<QPlainTextEdit*>())
    if (view->isVisible() && view->toPlainText() == text) return view;
  return nullptr;
}

// Whether the view shows its last line once scrolled to the end, and that line reads so.
testing::AssertionResult EndInReach(QPlainTextEdit& view, const QString& lastLine) {
  if (view.document()->lastBlock().text() != lastLine)
    return testing::AssertionFailure() << "ends in \"" << view.document()->lastBlock().text().toStdString() << "\"";
  QTextCursor end(view.document());
  end.movePosition(QTextCursor::End);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  const QRect shown = view.cursorRect(end);
  if (!view.viewport()->rect().contains(shown)) return testing::AssertionFailure() << "its end out of view at " << shown.y();
  return testing::AssertionSuccess();
}

}  // namespace

// A description of 32,000 short lines, about all that the largest body the check accepts holds.
TEST_F(OfferBox, TheLongestDescriptionIsAllThereWithTheButtonsOnTheScreen) {
  std::string description, shown;
  for (int line = 0; line < 31999; ++line) {
    const std::string letter(1, static_cast<char>('a' + line % 26));
    description += letter + "\n";
    shown += Isolated(letter) + "\n";
  }
  description += "The last line.";
  shown += Isolated("The last line.");
  int boxes = 0;
  Offer("9.9.9", description, [&](QMessageBox& box) {
    ++boxes;
    EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
    EXPECT_EQ(box.buttons().size(), 3);
    for (QAbstractButton* button : box.buttons()) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_TRUE(button->isVisible());
      EXPECT_TRUE(box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())));
    }
    EXPECT_EQ(box.informativeText().toStdString(), shown);
    QPlainTextEdit* notes = ViewOf(box, box.informativeText());
    ASSERT_NE(notes, nullptr) << "the description is not on show";
    EXPECT_TRUE(EndInReach(*notes, QString::fromStdString(Isolated("The last line."))));
    // The program's sentence above it is in full view as the box opens.
    QPlainTextEdit* sentence = ViewOf(box, box.text());
    ASSERT_NE(sentence, nullptr) << "the offer's sentence is not on show";
    EXPECT_EQ(sentence->verticalScrollBar()->maximum(), 0) << "the sentence scrolls";
    EXPECT_TRUE(EndInReach(*sentence, box.text()));
  });
  EXPECT_EQ(boxes, 1);
}

namespace {

// Whether the characters from..to-1 of a label's text are drawn left to right in their order, the
// text laid out as the label lays out its own: each paragraph on a line of its own, in the
// direction the toolkit gives it.
testing::AssertionResult ReadsAsWritten(const QLabel& label, int from, int to) {
  QTextDocument document;
  document.setDefaultFont(label.font());
  document.setPlainText(label.text());
  const QTextBlock paragraph = document.findBlock(from);
  if (to > paragraph.position() + paragraph.length())
    return testing::AssertionFailure() << "characters " << from << " to " << to << " span paragraphs";
  QTextLayout layout(paragraph.text(), label.font());
  QTextOption option;
  option.setTextDirection(paragraph.textDirection());
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  for (int at = from; at + 1 < to; ++at) {
    const qreal here = line.cursorToX(at - paragraph.position()), next = line.cursorToX(at + 1 - paragraph.position());
    if (here >= next)
      return testing::AssertionFailure() << "\"" << label.text().mid(at, 2).toStdString() << "\" at " << at
                                         << " is drawn from x " << here << " and its next character from x " << next;
  }
  return testing::AssertionSuccess();
}

struct OutsideVersion {
  const char* name;
  std::string version;  // as the server sends it
  std::string shown;    // as the offer's sentence holds it
  friend void PrintTo(const OutsideVersion& c, std::ostream* os) { *os << c.name; }
};

class VersionInTheOffer : public OfferBox, public testing::WithParamInterface<OutsideVersion> {};

}  // namespace

TEST_P(VersionInTheOffer, StaysInsideItsIsolateWhileTheSentenceReadsAsWritten) {
  const std::string before = "Version ";
  const std::string after = " is now available. (You are using version " + App::Instance().ShortVersion() +
                            ".) This is a free upgrade. Would you like to automatically download this update (using "
                            "your web browser)?";
  Offer(GetParam().version, "Faster calls.", [&](QMessageBox& box) {
    auto* sentence = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(sentence, nullptr);
    ASSERT_TRUE(sentence->isVisible());
    EXPECT_EQ(sentence->text().toStdString(), before + GetParam().shown + after);
    const int start = static_cast<int>(QString::fromStdString(before + GetParam().shown).size());
    EXPECT_TRUE(ReadsAsWritten(*sentence, 0, static_cast<int>(QString::fromStdString(before).size())));
    EXPECT_TRUE(ReadsAsWritten(*sentence, start, static_cast<int>(sentence->text().size())));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionInTheOffer,
    testing::Values(
        OutsideVersion{"RightToLeftOverride", "9.9.9\u202EThis", Isolated("9.9.9\u202EThis" + PopFormatting)},
        // A pop of an isolate it never opened would end the isolate around it: it is left out.
        OutsideVersion{"StrayPopIsolate", "9.9.9\u2069\u202EThis", Isolated("9.9.9\u202EThis" + PopFormatting)},
        // An isolate left open would take the closing mark meant for the one around it.
        OutsideVersion{"IsolateLeftOpen", "9.9.9\u2067\u202EThis",
                       Isolated("9.9.9\u2067\u202EThis" + PopFormatting + PopIsolate)},
        // A new paragraph starts without the isolate around the text: each paragraph has its own.
        OutsideVersion{"OverrideAfterALineBreak", "9.9\n\u202EThis",
                       Isolated("9.9") + "\n" + Isolated("\u202EThis" + PopFormatting)},
        OutsideVersion{"RightToLeftLettersAfterAParagraphSeparator", "9.9\u2029\u05D2\u05E8\u05E1\u05D4",
                       Isolated("9.9") + "\u2029" + Isolated("\u05D2\u05E8\u05E1\u05D4")},
        OutsideVersion{"RightToLeftLetters", "\u05D2\u05E8\u05E1\u05D4 9", Isolated("\u05D2\u05E8\u05E1\u05D4 9")},
        OutsideVersion{"ClosedEmbeddingKept", "9.9.9 \u202Bbeta\u202C", Isolated("9.9.9 \u202Bbeta\u202C")},
        OutsideVersion{"StrayPopFormatting", "\u202C\u202EThis", Isolated("\u202EThis" + PopFormatting)},
        OutsideVersion{"Plain", "9.9.9", Isolated("9.9.9")},
        OutsideVersion{"Empty", "", ""}),
    [](const testing::TestParamInfo<OutsideVersion>& info) { return std::string(info.param.name); });

// The description stands in a text of its own, isolated paragraph by paragraph as well, with its
// marks kept and closed where each paragraph ends.
TEST_F(OfferBox, TheDescriptionIsIsolatedParagraphByParagraph) {
  const std::string description = "  \u202ENotes\u2069\n\n\u05E9\u05DC\u05D5\u05DD!\r\nend ";
  Offer("9.9.9", description, [](QMessageBox&) {});
  EXPECT_EQ(Seen().dialogs[0].Explanation, Isolated("  \u202ENotes" + PopFormatting) + "\n\n" +
                                               Isolated("\u05E9\u05DC\u05D5\u05DD!") + "\r\n" + Isolated("end "));
}
