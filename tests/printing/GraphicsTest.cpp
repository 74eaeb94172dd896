// The page surface of a print job, printed into a PDF through the real printer and read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/Printing.h"
#include "framework/Seams.h"
#include "support/PdfText.h"
#include "support/ProgramTest.h"

namespace {

class Graphics : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    fw::seams().printDialog = [this] { return fw::PrintAnswer{pdf}; };
    origin = pdftext::PrintableOrigin();
  }

  // Runs the drawing on a new job and reads back the pages it printed.
  template <class Draw>
  std::vector<pdftext::Page> Printed(Draw draw) {
    {
      std::unique_ptr<fw::Graphics> g = fw::OpenPrinterDialog();
      EXPECT_NE(g, nullptr);
      if (g) draw(*g);
    }
    return pdftext::Read(pdf);
  }

  QTemporaryDir folder;
  std::string pdf = folder.filePath("page.pdf").toStdString();
  QPointF origin;  // the printable area's corner on the paper, in points
};

TEST_F(Graphics, PlacesATextByItsBaselineInPointsFromThePrintableCorner) {
  const auto pages = Printed([](fw::Graphics& g) {
    g.TextFont("Helvetica");  // a family that may be missing here: it falls back
    g.TextSize(20);
    g.DrawString("Placed", 100, 200);
  });
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].words.size(), 1u);
  const pdftext::Word& word = pages[0].words[0];
  EXPECT_EQ(word.text, "Placed");
  EXPECT_NEAR(word.xMin, origin.x() + 100, 0.5);
  // The box runs from above the ascenders to below the descenders of a 20-point font.
  EXPECT_NEAR(word.yMax - word.yMin, 20 * 1.15, 20 * 0.15);
  EXPECT_GT(origin.y() + 200, word.yMin + 10);
  EXPECT_LT(origin.y() + 200, word.yMax);
}

TEST_F(Graphics, WrapsAtBlanksButNeverCutsAWord) {
  const auto pages = Printed([](fw::Graphics& g) {
    g.TextSize(12);
    g.DrawString("alpha beta gamma", 50, 100, 40);
    g.DrawString("Extraordinarily", 50, 300, 10);
  });
  ASSERT_EQ(pages.size(), 1u);
  const auto& words = pages[0].words;
  ASSERT_EQ(words.size(), 4u);
  for (size_t i = 0; i < words.size(); ++i) EXPECT_NEAR(words[i].xMin, origin.x() + 50, 0.5) << words[i].text;
  EXPECT_EQ(words[0].text, "alpha");
  EXPECT_EQ(words[1].text, "beta");
  EXPECT_EQ(words[2].text, "gamma");
  EXPECT_EQ(words[3].text, "Extraordinarily");
  EXPECT_LT(words[0].yMax, words[1].yMax);
  EXPECT_LT(words[1].yMax, words[2].yMax);
}

TEST_F(Graphics, CondenseShortensTheTextToOneLineOfTheWrapWidth) {
  const auto pages = Printed([](fw::Graphics& g) {
    g.TextSize(12);
    g.DrawString("alpha beta gamma delta epsilon", 50, 100, 80, true);
  });
  ASSERT_EQ(pages.size(), 1u);
  const auto& words = pages[0].words;
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front().text, "alpha");
  EXPECT_LE(words.back().xMax, origin.x() + 50 + 80 + 0.5);
  EXPECT_EQ(words.back().yMin, words.front().yMin);
  EXPECT_NE(words.back().text.find("\u2026"), std::string::npos);
}

TEST_F(Graphics, NextPageStartsANewPageAndNothingDrawnPrintsNoPage) {
  const auto pages = Printed([](fw::Graphics& g) {
    g.DrawString("one", 10, 20);
    g.NextPage();
    g.NextPage();
    g.DrawString("three", 10, 20);
  });
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].words.size(), 1u);
  EXPECT_TRUE(pages[1].words.empty());
  ASSERT_EQ(pages[2].words.size(), 1u);
  EXPECT_NEAR(pages[2].words[0].xMin, origin.x() + 10, 0.5);

  QFile::remove(QString::fromStdString(pdf));
  EXPECT_TRUE(Printed([](fw::Graphics&) {}).empty());
}

}  // namespace
