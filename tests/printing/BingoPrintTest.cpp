// File > Print Bingo Card Batch, printed through the real printer into a PDF and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <set>
#include <tuple>

#include "shared/Addresses.h"
#include "app/MenuBar1.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/PdfText.h"
#include "support/ProgramTest.h"

namespace {

using pdftext::Word;

constexpr double Tolerance = 0.5;  // points: pdftotext places a word by its glyph origin
// Side of one grid square in points: a word's row and column are its offset from the card's corner
// divided by this.
constexpr int Pitch = 52;
constexpr std::array<int, 2> CardLeft = {10, 308};  // left and right cards
constexpr std::array<int, 2> CardTop = {100, 448};  // upper and lower cards

// One card as printed: the words above its grid, and the words in each of its 25 squares.
struct Card {
  std::vector<Word> above;
  std::array<std::vector<Word>, 25> squares;  // row by row
  // Row-major index, so the centre square (2, 2) is squares[12].
  const std::vector<Word>& Square(int row, int column) const { return squares[static_cast<size_t>(row * 5 + column)]; }
};

// Sorts the words of a sheet into its four cards, in reading order, by the centre of each word.
std::array<Card, 4> CardsOf(const pdftext::Page& page) {
  std::array<Card, 4> cards;
  // Words come back in paper coordinates; moving them by the printable corner puts them in the
  // frame that CardLeft and CardTop use.
  const QPointF origin = pdftext::PrintableOrigin();
  for (Word word : page.words) {
    word.xMin -= origin.x();
    word.xMax -= origin.x();
    word.yMin -= origin.y();
    word.yMax -= origin.y();
    const double x = (word.xMin + word.xMax) / 2, y = (word.yMin + word.yMax) / 2;
    // 288 and 380 fall in the gaps between the cards: a word centred at (330, 500) goes to side 1,
    // level 1, card 3, the lower right.
    const int side = x < 288 ? 0 : 1, level = y < 380 ? 0 : 1;
    Card& card = cards[static_cast<size_t>(level * 2 + side)];
    // Truncating division: for that word (330 - 308) / 52 is 0.42, column 0.
    const int column = static_cast<int>((x - CardLeft[static_cast<size_t>(side)]) / Pitch);
    const double below = y - CardTop[static_cast<size_t>(level)];
    // A negative offset means the word is above the grid, such as the header and the letters; at()
    // throws for an index outside 0 to 24, so a word placed past the grid fails the test instead
    // of landing in a wrong square.
    if (below < 0)
      card.above.push_back(word);
    else
      card.squares.at(static_cast<size_t>(static_cast<int>(below / Pitch) * 5 + column)).push_back(word);
  }
  // Top to bottom, then left to right, whatever order the reader found them in.
  auto byPlace = [](const Word& a, const Word& b) { return std::tie(a.yMin, a.xMin) < std::tie(b.yMin, b.xMin); };
  // Sorting by top and then left puts each card's words in reading order.
  for (Card& card : cards) {
    std::sort(card.above.begin(), card.above.end(), byPlace);
    for (auto& square : card.squares) std::sort(square.begin(), square.end(), byPlace);
  }
  return cards;
}

std::vector<std::string> Texts(const std::vector<Word>& words) {
  std::vector<std::string> texts;
  for (const Word& w : words) texts.push_back(w.text);
  return texts;
}

class BingoPrint : public harness::ProgramTest {
 protected:
  // Each call to the print dialog is counted; it answers with the PDF path, or with an empty
  // answer when cancel is set, which the cases below expect to print no page.
  void SetUp() override {
    ProgramTest::SetUp();
    harness::StartProgram();
    fw::seams().printDialog = [this] {
      ++dialogs;
      return cancel ? fw::PrintAnswer{} : fw::PrintAnswer{pdf};
    };
  }

  // Chooses File > Print Bingo Card Batch and reads back what was printed.
  std::vector<pdftext::Page> Print(int batchSize, int cardNumber) {
    Module1::BatchSize = batchSize;
    Module1::CardNumber = cardNumber;
    // The PDF is read straight after the trigger, so the whole batch must already be printed when
    // trigger returns.
    MenuBar1::Instance().Lookup("FilePrint")->Action()->trigger();
    return pdftext::Read(pdf);
  }

  // Declared before pdf so that it is constructed first: pdf's initialiser calls folder.filePath.
  QTemporaryDir folder;
  std::string pdf = folder.filePath("sheets.pdf").toStdString();
  bool cancel = false;
  int dialogs = 0;
};

struct BatchCase {
  int batchSize;
  bool cancel;
  size_t pages;
  // Every printed sheet holds four cards: a batch of 5 from 7 ends at 7 + 20 = 27, and a batch of
  // 100 at 407.
  int cardNumberAfter;  // from 7
};

// gtest uses this to name the parameter in failure messages.
void PrintTo(const BatchCase& c, std::ostream* os) {
  *os << (c.cancel ? "cancelled batch of " : "batch of ") << c.batchSize;
}

class BatchPages : public BingoPrint, public testing::WithParamInterface<BatchCase> {};

TEST_P(BatchPages, PrintsOnePagePerSheetAndAdvancesTheCardNumberByFour) {
  cancel = GetParam().cancel;
  EXPECT_EQ(Print(GetParam().batchSize, 7).size(), GetParam().pages);
  EXPECT_EQ(Module1::CardNumber, GetParam().cardNumberAfter);
  // The dialog is shown once even when the batch is empty, negative or cancelled.
  EXPECT_EQ(dialogs, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BatchPages,
                         testing::Values(BatchCase{1, false, 1, 11}, BatchCase{5, false, 5, 27},
                                         BatchCase{100, false, 100, 407}, BatchCase{0, false, 0, 7},
                                         BatchCase{-3, false, 0, 7}, BatchCase{5, true, 0, 7}),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                           const BatchCase& c = info.param;
                           // Test names may not hold a minus sign, so -3 becomes "BatchMinus3" and
                           // a cancelled 5 becomes "Cancelled5".
                           return (c.cancel ? "Cancelled" : "Batch") + std::string(c.batchSize < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(c.batchSize));
                         });

TEST_F(BingoPrint, SerialNumbersRunOnFromTheCardNumberUnderFree) {
  const auto pages = Print(5, 1);
  ASSERT_EQ(pages.size(), 5u);
  for (size_t s = 0; s < pages.size(); ++s) {
    const auto cards = CardsOf(pages[s]);
    for (size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("sheet " + std::to_string(s + 1) + ", card " + std::to_string(k + 1));
      const auto& centre = cards[k].Square(2, 2);
      // Card k on sheet s shows serial 4s + k + 1, counting from 1; the last card of sheet 2 shows
      // 8.
      ASSERT_EQ(Texts(centre), (std::vector<std::string>{"FREE", std::to_string(4 * s + k + 1)}));
      EXPECT_LT(centre[0].yMax, centre[1].yMax);  // "FREE" above the serial number
    }
  }
  // Twenty cards numbered 1 to 20 leave the next number at 21.
  EXPECT_EQ(Module1::CardNumber, 21);
}

TEST_F(BingoPrint, EveryCardHasItsLettersHeaderAndDistinctNumbersInEachColumnsRange) {
  const auto pages = Print(5, 1234);
  ASSERT_EQ(pages.size(), 5u);
  const std::vector<std::string> header = {"Dovrake", addresses::MakerWebAddress()};
  EXPECT_EQ(Texts(CardsOf(pages[0])[0].Square(2, 2)), (std::vector<std::string>{"FREE", "1234"}));
  for (const auto& page : pages) {
    for (const Card& card : CardsOf(page)) {
      std::vector<std::string> above = Texts(card.above);
      // The byPlace order puts the two header lines first and then the letters from left to right.
      EXPECT_EQ(above, (std::vector<std::string>{header[0], header[1], "B", "I", "N", "G", "O"}));
      int numbers = 0;
      for (int column = 0; column < 5; ++column) {
        std::set<int> seen;
        for (int row = 0; row < 5; ++row) {
          // The centre square holds "FREE" and the serial rather than a number.
          if (column == 2 && row == 2) continue;
          const auto texts = Texts(card.Square(row, column));
          ASSERT_EQ(texts.size(), 1u) << "row " << row << ", column " << column;
          const int number = std::stoi(texts[0]);
          // Column c draws from 1 + 15c to 15 + 15c: B 1 to 15, N 31 to 45, O 61 to 75.
          EXPECT_GE(number, 1 + 15 * column);
          EXPECT_LE(number, 15 + 15 * column);
          seen.insert(number);
          ++numbers;
        }
        // The set counts distinct values, so a repeat shows as a smaller size; the N column has
        // only four squares.
        EXPECT_EQ(seen.size(), column == 2 ? 4u : 5u) << "column " << column;
      }
      // 25 squares less the free centre.
      EXPECT_EQ(numbers, 24);
    }
  }
}

TEST_F(BingoPrint, WithAnUnchangedOrderEachColumnShowsItsFiveSmallestNumbersInOrder) {
  fw::seams().shuffle = [](std::vector<int>&) {};
  const auto pages = Print(1, 1);
  ASSERT_EQ(pages.size(), 1u);
  for (const Card& card : CardsOf(pages[0]))
    for (int column = 0; column < 5; ++column)
      for (int row = 0; row < 5; ++row) {
        const std::string expected = column == 2 && row == 2 ? "FREE" : std::to_string(1 + 15 * column + row);
        ASSERT_FALSE(card.Square(row, column).empty());
        EXPECT_EQ(card.Square(row, column)[0].text, expected) << "row " << row << ", column " << column;
      }
}

TEST_F(BingoPrint, TwoDigitNumbersOfTheBColumnStartTenPointsFurtherLeft) {
  // Every column starts at its ninth value: the B column shows 9, 10, 11, 12, 13.
  fw::seams().shuffle = [](std::vector<int>& entries) { std::rotate(entries.begin(), entries.begin() + 8, entries.end()); };
  const auto pages = Print(1, 1);
  ASSERT_EQ(pages.size(), 1u);
  const auto cards = CardsOf(pages[0]);
  // Expected left edge of the "9" in each card, in points from the printable corner; left cards
  // come first, then right ones.
  const std::array<double, 4> nineAt = {28, 325, 28, 325};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("card " + std::to_string(k + 1));
    ASSERT_EQ(Texts(cards[k].Square(0, 0)), std::vector<std::string>{"9"});
    ASSERT_EQ(Texts(cards[k].Square(1, 0)), std::vector<std::string>{"10"});
    EXPECT_NEAR(cards[k].Square(0, 0)[0].xMin, nineAt[k], Tolerance);
    // The two-digit 10 begins ten points further left than the one-digit 9 above it.
    EXPECT_NEAR(cards[k].Square(1, 0)[0].xMin, nineAt[k] - 10, Tolerance);
  }
}

// A card number near the largest Int32, from the preferences file: the serials wrap round to the
// most negative Int32 as 32-bit arithmetic does, and the file keeps the wrapped number.
TEST_F(BingoPrint, CardNumbersWrapRoundPastTheLargestInt32) {
  // The third line holds the card number 2147483646, and the run prints two sheets.
  harness::WriteBytes(harness::PreferencesFile(), "True\n21084\n2147483646\n2\nBlue\n");
  Window1& w = Window1::Instance();
  // Loads the file into Module1 before the print, as the program's own reading would.
  w.getPlist();
  MenuBar1::Instance().Lookup("FilePrint")->Action()->trigger();
  const auto pages = pdftext::Read(pdf);
  ASSERT_EQ(pages.size(), 2u);
  const std::array<std::array<const char*, 4>, 2> serials = {{
      {"2147483646", "2147483647", "-2147483648", "-2147483647"},
      {"-2147483646", "-2147483645", "-2147483644", "-2147483643"},
  }};
  for (size_t s = 0; s < pages.size(); ++s) {
    const auto cards = CardsOf(pages[s]);
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(Texts(cards[k].Square(2, 2)), (std::vector<std::string>{"FREE", serials[s][k]}))
          << "sheet " << s + 1 << ", card " << k + 1;
  }
  // Eight cards after 2147483646: 2147483654 - 2^32 = -2147483642.
  EXPECT_EQ(Module1::CardNumber, -2147483642);
  w.savePlist();
  // Only the card number line differs from what was written.
  EXPECT_EQ(harness::ReadBytes(harness::PreferencesFile()), "True\n21084\n-2147483642\n2\nBlue\n");
}

}  // namespace
