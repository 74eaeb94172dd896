// What the program hands to the desktop: a web or mail address for the browser or mail client,
// and the system's alert sound.
#pragma once
#include <string>

namespace fw {

// Opens the address in the user's browser (http) or mail program (mailto).
void ShowURL(const std::string& url);

void Beep();

}  // namespace fw
