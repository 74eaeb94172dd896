// Speech through the system's synthesizer, with the voice and rate of the system's settings.
#pragma once
#include <string>

namespace fw {

// Starts speaking and returns at once; with interrupt, speech still playing is cut off first.
// Where no synthesizer or no audio device can be reached, nothing is heard and nothing fails.
void Speak(const std::string& text, bool interrupt);

}  // namespace fw
