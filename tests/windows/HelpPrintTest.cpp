// Print Help from either menu bar, printed by the real printer into a PDF and read back.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "app/App.h"
#include "framework/Date.h"
#include "framework/Menu.h"
#include "framework/TextArea.h"
#include "game/Window1.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/PdfText.h"
#include "support/ProgramTest.h"
#include "windows/Help.h"
#include "windows/HelpText.h"

namespace {

constexpr long long Moment = 1741356300;  // a fixed clock, so the stamp is known

// One printed page: its footer (the words on the footer line) and the rest of its words.
struct PrintedPage {
  std::vector<std::string> footer;
  std::vector<std::string> body;
};

class HelpPrint : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    fw::seams().now = [] { return Moment; };
    fw::seams().printDialog = [this] { return fw::PrintAnswer{pdf_}; };
    harness::StartProgram();
  }

  // The stamp as the footer shows it, split into words as the PDF reader splits them.
  static std::vector<std::string> StampWords() {
    const fw::Date date;
    std::vector<std::string> words;
    for (const QString& w : QString::fromStdString(date.ShortTime() + ", " + date.ShortDate()).split(' ', Qt::SkipEmptyParts))
      words.push_back(w.toStdString());
    return words;
  }

  // Sorts the words of each page into the footer line (at 720 points below the top of the
  // printable area) and the body above it.
  std::vector<PrintedPage> Printed() const {
    const double top = pdftext::PrintableOrigin().y();
    std::vector<PrintedPage> pages;
    for (const pdftext::Page& page : pdftext::Read(*pdf_)) {
      PrintedPage printed;
      for (const pdftext::Word& word : page.words) {
        const bool onFooter = word.yMin - top < 720 && word.yMax - top > 712;
        (onFooter ? printed.footer : printed.body).push_back(word.text);
        EXPECT_LT(word.yMax - top, onFooter ? 724 : 708.5) << word.text;
      }
      pages.push_back(printed);
    }
    return pages;
  }

  std::vector<std::string> Footer(int page) const {
    std::vector<std::string> words = {"page", std::to_string(page)};
    for (const std::string& w : StampWords()) words.push_back(w);
    return words;
  }

  // The font names the PDF uses, through poppler's pdffonts.
  std::string Fonts() const {
    QProcess pdffonts;
    pdffonts.start("pdffonts", {QString::fromStdString(*pdf_)});
    EXPECT_TRUE(pdffonts.waitForFinished(60000));
    return pdffonts.readAllStandardOutput().toStdString();
  }

  QTemporaryDir folder_;
  std::optional<std::string> pdf_ = (folder_.path() + "/help.pdf").toStdString();
};

}  // namespace

TEST_F(HelpPrint, FromTheMainMenuWithNoHelpWindowPrintsTheStoredTextWithBoldHeadingsAndClosesIt) {
  ASSERT_FALSE(harness::IsOpen<Help>());
  EXPECT_TRUE(App::Instance().FilePrintHelp_Action());
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Help>());

  const auto pages = Printed();
  ASSERT_GE(pages.size(), 1u);
  std::string printed;
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].footer, Footer(static_cast<int>(i) + 1));
    for (const std::string& w : pages[i].body) printed += w + " ";
  }
  for (const char* heading : {"Introduction:", "Icon Credit:", "To print Dovrake Bingo sheets:"})
    EXPECT_NE(printed.find(heading), std::string::npos) << heading;
  // Only the headings are bold: the footers are not, and the body font setting draws nothing.
  EXPECT_NE(Fonts().find("Bold"), std::string::npos) << Fonts();
}

TEST_F(HelpPrint, CancelPrintsNothingClosesTheHelpWindowAndIsHandled) {
  fw::seams().printDialog = [] { return fw::PrintAnswer{}; };
  App::Instance().Helpshow_Action();
  EXPECT_TRUE(App::Instance().FilePrintHelp_Action());
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Help>());
  EXPECT_TRUE(Printed().empty());
  // With no help window open either, cancelling leaves none behind.
  EXPECT_TRUE(App::Instance().FilePrintHelp_Action());
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Help>());
}

TEST_F(HelpPrint, TheHelpWindowsOwnPrintHelpPrintsTheEditedTextThenClosesTheWindow) {
  App::Instance().Helpshow_Action();
  Help& help = Help::Instance();
  help.TextArea1().SetText("Edited help\rsecond line");
  ASSERT_TRUE(QTest::qWaitForWindowActive(help.Frame()));
  // Cmd+P in the help window runs the help window's own Print Help.
  QTest::keyClick(help.Frame(), Qt::Key_P, Qt::ControlModifier);
  harness::Settle();
  EXPECT_FALSE(harness::IsOpen<Help>());
  const auto pages = Printed();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].body, (std::vector<std::string>{"Edited", "help", "second", "line"}));
  EXPECT_EQ(pages[0].footer, Footer(1));
}

TEST_F(HelpPrint, ALongTextPrintsPagesNumberedOneToThreeWithTheSameStampAndNoLineCut) {
  App::Instance().Helpshow_Action();
  std::string text;
  for (int i = 1; i <= 130; ++i) text += (i > 1 ? "\r" : "") + std::string("line") + std::to_string(i);
  Help::Instance().TextArea1().SetText(text);
  EXPECT_TRUE(Help::Instance().FilePrintHelp_Action());
  const auto pages = Printed();
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> all;
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].footer, Footer(static_cast<int>(i) + 1));
    all.insert(all.end(), pages[i].body.begin(), pages[i].body.end());
  }
  // Every line printed exactly once, in order.
  ASSERT_EQ(all.size(), 130u);
  for (int i = 1; i <= 130; ++i) EXPECT_EQ(all[static_cast<size_t>(i - 1)], "line" + std::to_string(i));
}

TEST_F(HelpPrint, AnEmptyTextPrintsOnePageWithOnlyTheFooter) {
  App::Instance().Helpshow_Action();
  Help::Instance().TextArea1().SetText("");
  EXPECT_TRUE(App::Instance().FilePrintHelp_Action());
  const auto pages = Printed();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].body.empty());
  EXPECT_EQ(pages[0].footer, Footer(1));
}
