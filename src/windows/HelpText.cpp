/*
 * Holds the help text as a table of lines, joins them once with carriage returns, and finds the
 * section headings in any text by line rules. A non-empty line is a heading when it is the first
 * line or follows an empty line. Offsets are counted in characters, not bytes, so the spans match
 * what the text area selects.
 */
#include "windows/HelpText.h"

#include <iterator>

namespace helptext {

namespace {
// An empty entry is the blank line that makes the following line a heading, so a body line placed
// after an empty entry would also be emphasised.
const char* const Lines[] = {
    "Introduction:",
    "Velloran runs a game of bingo for you. It draws the numbers 1 to 75 in a random order, shows "
    "each call large, keeps track of every number called and can speak the calls aloud.",
    "The main window shows the board of called numbers in five columns: B 1-15, I 16-30, "
    "N 31-45, G 46-60 and O 61-75. Below the board you choose the winning pattern from a list, "
    "and a small grid displays it. The current call is shown in large letters beside the count "
    "of numbers called so far. The slider sets the calling speed, and the buttons Start Game, "
    "Pause and Clear Game run the game.",
    "",
    "Display Size:",
    "A display of 800 x 600 or larger is advised. One second after Velloran starts, the main "
    "window grows to fill your display, whatever its aspect ratio.",
    "",
    "Winning Patterns:",
    "Choose a pattern from the drop-down list, or make your own by clicking the cells of the "
    "small grid: a click turns a black cell white and a white cell black. The pattern can be set "
    "or changed before a game starts and while the game is paused.",
    "",
    "Font Color Schemes:",
    "The color scheme of the main window can be changed at any time from the Font Color menu.",
    "",
    "Game Play:",
    "Click Start Game to begin calling. The board keeps track of every number called. When a "
    "player calls bingo, click Pause to stop the calling, so that the player's numbers can be "
    "compared with the board and the winning pattern. The button then reads Continue: click it "
    "to resume the calling. Click Clear Game at the end of a game to start a new one.",
    "",
    "Sound:",
    "Velloran can speak each call. Turn this on and off from the Sound menu.",
    "",
    "Voice:",
    "The calls are spoken with the system voice chosen in your system's speech preferences. The "
    "normal speaking rate is recommended.",
    "",
    "Bingo Sheets:",
    "Each printed bingo sheet carries four unique, numbered bingo cards.",
    "To print Dovrake Bingo sheets:",
    "    a. Choose the quantity (1, 5, 10, 20, 50 or 100) in the Print Batch Size menu.",
    "    b. Print with File > Print Bingo Card Batch. Make sure the number of copies in the "
    "print dialog is 1: any other number prints that many identical sheets.",
    "",
    "Bingo References:",
    "The References menu links to three bingo web sites.",
    "",
    "Game Preferences:",
    "The sound setting, calling speed, font color, print batch size and sheet numbering are "
    "saved automatically from one run of Velloran to the next.",
    "",
    "Icon Credit:",
    "Application icon designed and drawn by the Dovrake studio.",
};
}  // namespace

const std::string& Text() {
  // Built on the first call and kept, so the join runs once and every caller gets the same text.
  static const std::string text = [] {
    std::string all = Lines[0];
    // The separator goes before each line after the first, so no carriage return ends the text.
    for (size_t i = 1; i < std::size(Lines); ++i) all += std::string("\r") + Lines[i];
    return all;
  }();
  return text;
}

const std::vector<std::string>& OwnWords() {
  static const std::vector<std::string> words = {"Velloran", "Dovrake"};
  return words;
}

std::vector<Span> Headings(const std::string& text) {
  std::vector<Span> headings;
  bool afterBreak = true;  // the first line counts as if an empty line stood before it
  int offset = 0;          // in characters: a byte that continues a UTF-8 sequence adds none
  int lineStart = 0;
  // Records a heading only for a non-empty line after a break; an empty line starts a new break.
  // For example, "A:\rbody\r\rB:" gives {0,2} and {9,2}: "body" follows a non-empty line and is
  // skipped, the empty third line sets afterBreak, and "B:" is taken.
  auto endLine = [&] {
    const int length = offset - lineStart;
    if (afterBreak && length > 0) headings.push_back({lineStart, length});
    afterBreak = length == 0;
  };
  for (unsigned char byte : text) {
    if (byte == '\r') {
      endLine();
      // The carriage return itself counts as one character, and the next line starts just after
      // it.
      lineStart = ++offset;
    } else if ((byte & 0xC0) != 0x80) {
      ++offset;
    }
  }
  // The last line has no carriage return after it, so it is closed here. An empty text yields no
  // heading.
  endLine();
  return headings;
}

}  // namespace helptext
