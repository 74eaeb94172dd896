#include "game/Module1.h"

namespace Module1 {

bool SoundFlag = false;
int BatchSize = 0;
std::string FontColor;
int CardNumber = 0;
std::shared_ptr<std::vector<int>> NumberSet;
std::string String1;
int Balls = 0;
int Plays = 0;
int MyNumber = 0;
fw::Color C = fw::RGB(0, 0, 0);

void Initialise() {
  // Run again after Release, it must leave what a new process starts with, not the last run's
  // settings and game (a stored colour name outside the six would keep the old scheme).
  SoundFlag = false;
  BatchSize = 0;
  FontColor.clear();
  CardNumber = 0;
  NumberSet = std::make_shared<std::vector<int>>(75, 0);
  String1.clear();
  Balls = 0;
  Plays = 0;
  MyNumber = 0;
  C = fw::RGB(0, 0, 0);
}

namespace {
// Dynamic initialisation of this file runs after the constant-initialised globals above.
const bool initialised = (Initialise(), true);
}  // namespace

void Release() {
  NumberSet.reset();
  String1.clear();
  String1.shrink_to_fit();
  FontColor.clear();
  FontColor.shrink_to_fit();
}

}  // namespace Module1
