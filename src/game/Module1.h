// The program's global state: the settings that the menus change and the preferences file
// keeps, and the state of the game being called. Every part of the program reads and writes
// these directly, on the one user-interface thread.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"

namespace Module1 {

extern bool SoundFlag;         // speak each call
extern int BatchSize;          // card sheets per print batch
extern std::string FontColor;  // colour-scheme name
extern int CardNumber;         // serial number of the next printed card
// Draw order of the current game: values 0 to 74, value v standing for ball v + 1. The game
// draws from the end backwards. Created with 75 entries before the program starts.
extern std::shared_ptr<std::vector<int>> NumberSet;
extern std::string String1;  // text of the latest call as handed to speech
extern int Balls;            // numbers called so far in this game
extern int Plays;            // numbers still to be drawn
extern int MyNumber;         // the ball just called
extern fw::Color C;          // colour of the current scheme; black until one is applied

// The module's initialiser: creates NumberSet with 75 entries, replacing any earlier one, and
// gives every other global its starting value. It runs during static initialisation, before the
// program's start-up; a run of the program within the same process (a benchmark's repeated
// start-up) runs it again after Release.
void Initialise();

// Releases NumberSet, String1 and FontColor, in that order, at exit.
void Release();

}  // namespace Module1
