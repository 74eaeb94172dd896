// Printing a batch of bingo sheets: four numbered cards of random numbers on every page.
#include "printing/BingoPrint.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Int32.h"
#include "framework/Printing.h"
#include "framework/Random.h"
#include "framework/Text.h"
#include "game/Module1.h"
#include "shared/Addresses.h"
#include "shared/BingoLetters.h"

namespace {

struct Place {
  int x;
  int y;
};

// Where everything of one card stands on the page. The positions are absolute and were tuned
// by eye for each card, so the cards are not exact shifts of one another.
struct CardLayout {
  std::array<int, 5> columnLeft;  // squares, B to O
  std::array<int, 5> rowTop;      // squares, rows 1 to 5
  std::array<Place, 5> letter;    // B, I, N, G, O
  Place header;
  Place serial;
  Place free;
  std::array<int, 5> numberX;  // B (for 1 to 9), I, N, G, O
  std::array<int, 5> numberY;  // baselines of rows 1 to 5
};

// Cards in reading order: top left, top right, bottom left, bottom right.
constexpr std::array<CardLayout, 4> Cards = {{
    {{10, 62, 114, 166, 218}, {100, 152, 204, 256, 308},
     {{{28, 90}, {85, 90}, {130, 90}, {180, 90}, {233, 90}}}, {20, 55}, {120, 250}, {120, 235},
     {28, 70, 123, 174, 226}, {135, 187, 239, 291, 343}},
    {{308, 360, 412, 464, 516}, {100, 152, 204, 256, 308},
     {{{323, 90}, {380, 90}, {426, 90}, {476, 90}, {529, 90}}}, {318, 55}, {418, 250}, {418, 235},
     {325, 368, 420, 472, 524}, {135, 187, 239, 291, 343}},
    {{10, 62, 114, 166, 218}, {448, 500, 552, 604, 656},
     {{{28, 438}, {85, 438}, {130, 438}, {180, 438}, {233, 438}}}, {20, 403}, {120, 598}, {120, 583},
     {28, 70, 123, 174, 226}, {485, 537, 589, 641, 693}},
    {{308, 360, 412, 464, 516}, {448, 500, 552, 604, 656},
     {{{323, 438}, {380, 438}, {426, 438}, {476, 438}, {529, 438}}}, {318, 403}, {418, 598}, {418, 583},
     {325, 368, 420, 472, 524}, {485, 537, 589, 641, 693}},
}};

constexpr int SquareSize = 50;
constexpr int TwoDigitShiftB = 10;  // a B number of two digits starts this much further left
constexpr int FreeColumn = 2;       // N
constexpr int FreeRow = 2;          // row 3

void DrawGrids(fw::Graphics& g) {
  for (const CardLayout& card : Cards)
    for (int top : card.rowTop)
      for (int left : card.columnLeft) g.DrawRect(left, top, SquareSize, SquareSize);
}

void DrawLetters(fw::Graphics& g) {
  g.TextFont("Helvetica");
  g.TextSize(30);
  for (const CardLayout& card : Cards)
    for (size_t c = 0; c < bingo::Letters.size(); ++c) g.DrawString(bingo::Letters[c], card.letter[c].x, card.letter[c].y, 10, false);
}

void DrawHeaders(fw::Graphics& g) {
  g.TextSize(10);
  const std::string header = "Dovrake  " + addresses::MakerWebAddress();
  for (const CardLayout& card : Cards) g.DrawString(header, card.header.x, card.header.y, 300, false);
}

// The card number is an Int32 from the preferences file: past the largest one the serials wrap
// round to the most negative.
void DrawSerialNumbers(fw::Graphics& g) {
  for (size_t k = 0; k < Cards.size(); ++k)
    g.DrawString(fw::Format(fw::Int32Add(Module1::CardNumber, static_cast<int>(k)), "########"), Cards[k].serial.x,
                 Cards[k].serial.y, 100, false);
  Module1::CardNumber = fw::Int32Add(Module1::CardNumber, 4);
}

// Every column of every card gets a fresh fill and shuffle of its fifteen values.
void DrawNumbers(fw::Graphics& g, std::vector<int>& work) {
  g.TextSize(30);
  for (int column = 0; column < 5; ++column) {
    const int base = 1 + 15 * column;
    for (const CardLayout& card : Cards) {
      for (int j = 0; j < 15; ++j) work[static_cast<size_t>(j)] = base + j;
      fw::Shuffle(work);
      for (int row = 0; row < 5; ++row) {
        if (column == FreeColumn && row == FreeRow) {
          g.TextSize(14);
          g.DrawString("FREE", card.free.x, card.free.y, 100, false);
          g.TextSize(30);
          continue;
        }
        const int number = work[static_cast<size_t>(row)];
        int x = card.numberX[static_cast<size_t>(column)];
        if (column == 0 && number >= 10) x -= TwoDigitShiftB;
        g.DrawString(fw::Str(number), x, card.numberY[static_cast<size_t>(row)], 100, false);
      }
    }
  }
}

}  // namespace

void printing::BingoPrint() {
  std::unique_ptr<fw::Graphics> g = fw::OpenPrinterDialog();
  if (!g) return;
  for (int sheet = 1; sheet <= Module1::BatchSize; ++sheet) {
    std::vector<int> work(15);
    DrawGrids(*g);
    DrawLetters(*g);
    DrawHeaders(*g);
    DrawSerialNumbers(*g);
    DrawNumbers(*g, work);
    // The last sheet leaves the loop here, so the counter never steps past the batch size,
    // which may be the largest Int32.
    if (sheet == Module1::BatchSize) break;
    g->NextPage();
  }
}
